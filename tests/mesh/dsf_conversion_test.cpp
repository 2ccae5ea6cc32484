// Converting a tile with DSFTool, and unpacking a 7z-packed tile into the unpack folder for the
// time of it, with a stand-in process runner that plays 7-Zip and DSFTool: the commands, that the
// installed tile is only ever read whatever fails, that the unpack folder goes on every way out
// (and a leftover one at the next import), that a kept text cut short is converted again, and
// that a link at the text's or a raster's name is removed, never followed.

#include "mesh/dsf_conversion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "mesh/dsf_import.h"
#include "mesh/dsf_import_error.h"
#include "mesh/kept_dsf_text.h"
#include "platform/tool_process.h"
#include "project/program_state.h"
#include "project/recording_run_context.h"
#include "support/test_files.h"

namespace qlr {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGoodText =
    "I\n800\nDSF2TEXT\n\nTERRAIN_DEF terrain_Water\n# Result code: 0\n";

// 7-Zip's unpack: the archive's one file into the "-o" folder, under the tile's own name.
int UnpackUnderTheTileName(const Command& c) {
  test::WriteFile(fs::path(c[2].text.substr(2)) / fs::path(c[3].text).filename(), "XPLNEDSF unpacked");
  return 0;
}

int WriteGoodText(const Command& c) {
  test::WriteFile(c[4].text, kGoodText);
  return 0;
}

// Plays 7-Zip and DSFTool: by default 7-Zip unpacks and DSFTool writes a good text; a test
// replaces either.
class FakeTools final : public ToolRunner {
 public:
  std::vector<std::string> commands;
  std::function<int(const Command&)> sevenZip = UnpackUnderTheTileName;
  std::function<int(const Command&)> dsftool = WriteGoodText;

  int Run(const Command& c) override {
    commands.push_back(CommandLineText(c));
    return c[0].text == "wine" ? dsftool(c) : sevenZip(c);
  }
};

class DSFConversion : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder);
    gen.tiles.DSFFiles = {tile};
    gen.paths.DSFToolPath = "/opt/x plane/DSFTool \"2\".exe";
    gen.paths.SevenZipPath = "/usr/bin/7za";
    gen.tools = &tools;
  }

  std::set<std::string> FolderFiles() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      names.insert(entry.path().filename().string());
    return names;
  }

  std::string ToText(const std::string& from) const {
    return "wine \"/opt/x plane/DSFTool \"2\".exe\" --dsf2text \"" + from + "\" \"" + tile + ".txt\"";
  }

  test::TempDir dir;
  test::ScopedChdir cwd{dir.path()};
  const fs::path folder = dir / "Earth nav data" / "+30-090";
  const std::string tile = (folder / "+33-090.dsf").string();
  const fs::path unpackFolder = dir / "quillmere-unpack";
  const std::string unpacked = (unpackFolder / "+33-090.dsf").string();
  const std::string packed = "7z\xBC\xAF\x27\x1C packed tile bytes";
  FakeTools tools;
  Generation gen;
  RecordingRunContext ctx;
};

TEST_F(DSFConversion, APlainTileIsConvertedWhereItLies) {
  test::WriteFile(tile, "XPLNEDSF a plain tile");
  ReadDSFTriangles(gen, ctx);
  EXPECT_EQ(tools.commands, std::vector<std::string>{ToText(tile)});
  EXPECT_EQ(ctx.logEntries(), (std::vector<LogEntry>{{"Converting original DSF 1", true},
                                                     {"Reading DSF 1", true},
                                                     {"Finding triangles within DSF 1", true}}));
  EXPECT_EQ(test::ReadFile(tile), "XPLNEDSF a plain tile");
  EXPECT_EQ(FolderFiles(), std::set<std::string>{"+33-090.dsf"});
  EXPECT_FALSE(fs::exists(unpackFolder));
  EXPECT_EQ(gen.tables.TerrainDefCount, 2);
}

// 7-Zip unpacks the tile from where it lies, under its ".dsf" name, into the unpack folder of
// the program's folder; DSFTool converts that copy into the text beside the installed tile.
TEST_F(DSFConversion, APackedTileIsUnpackedIntoTheUnpackFolderAndOnlyRead) {
  test::WriteFile(tile, "xplnedsf: the magic bytes in lower case mean a packed tile");
  const std::string original = test::ReadFile(tile);
  bool emptyFolderWhileUnpacking = false, ownerOnlyFolder = false, copyWhileConverting = false;
  tools.sevenZip = [&](const Command& c) {
    emptyFolderWhileUnpacking = fs::is_empty(unpackFolder) && test::ReadFile(tile) == original;
    ownerOnlyFolder = fs::symlink_status(unpackFolder).permissions() == fs::perms::owner_all;
    test::WriteFile(unpacked, "XPLNEDSF unpacked");
    return c.size() == 4 ? 0 : 1;
  };
  tools.dsftool = [&](const Command& c) {
    copyWhileConverting = test::ReadFile(unpacked) == "XPLNEDSF unpacked" && test::ReadFile(tile) == original;
    test::WriteFile(c[4].text, kGoodText);
    return 0;
  };
  ReadDSFTriangles(gen, ctx);
  EXPECT_EQ(tools.commands,
            (std::vector<std::string>{
                "\"/usr/bin/7za\" e \"-o" + unpackFolder.string() + "\" \"" + tile + "\"", ToText(unpacked)}));
  EXPECT_TRUE(emptyFolderWhileUnpacking);
  EXPECT_TRUE(ownerOnlyFolder) << "no one else can put anything where 7-Zip writes";
  EXPECT_TRUE(copyWhileConverting);
  EXPECT_EQ(test::ReadFile(tile), original);
  EXPECT_EQ(FolderFiles(), std::set<std::string>{"+33-090.dsf"});
  EXPECT_FALSE(fs::exists(unpackFolder));
}

TEST_F(DSFConversion, AnExistingTextIsReadWithoutAnyCommand) {
  test::WriteFile(tile, packed);
  test::WriteFile(tile + ".txt", kGoodText);
  ReadDSFTriangles(gen, ctx);
  EXPECT_TRUE(tools.commands.empty());
  EXPECT_EQ(ctx.logLines(),
            (std::vector<std::string>{"Reading DSF 1", "Finding triangles within DSF 1"}));
  EXPECT_EQ(FolderFiles(), std::set<std::string>{"+33-090.dsf"});
}

// Whatever fails, the packed tile stays as it was under its own name, nothing else is left
// beside it and the unpack folder is gone before the error goes on.
TEST_F(DSFConversion, APackedTileStaysAsItWasWhenTheConversionFails) {
  struct Case {
    const char* what;
    std::function<int(const Command&)> sevenZip, dsftool;
    std::vector<std::string> message;  // texts the error names; none for a ToolStartError
    std::size_t commands;
  };
  const auto startError = [](const Command&) -> int { throw ToolStartError("cannot start"); };
  const auto nothing = [](const Command&) { return 2; };
  const auto otherName = [&](const Command&) {
    test::WriteFile(unpackFolder / "another.dsf", "XPLNEDSF");
    return 0;
  };
  // A full disk: 7-Zip leaves part of the tile under its name and exits with an error.
  const auto partOfTheTile = [&](const Command&) {
    test::WriteFile(unpacked, "XPLNEDSF the first part of the tile");
    return 2;
  };
  const auto folderOfTheTileName = [&](const Command&) {
    test::WriteFile(fs::path(unpacked) / "inside", "x");
    return 0;
  };
  const auto emptyText = [](const Command& c) {
    test::WriteFile(c[4].text, "");
    return 0;
  };
  const auto textEndingWith = [](const std::string& last) {
    return [last](const Command& c) {
      test::WriteFile(c[4].text, "I\n800\nDSF2TEXT\n\n" + last + "\n");
      return 0;
    };
  };
  const std::vector<Case> cases = {
      {"7-Zip unpacks nothing", nothing, tools.dsftool, {"7-Zip did not unpack the DSF tile " + tile, "status 2"}, 1},
      {"7-Zip fails after unpacking part of the tile", partOfTheTile, tools.dsftool,
       {"7-Zip did not unpack the DSF tile " + tile, "status 2"}, 1},
      {"7-Zip unpacks a file of another name", otherName, tools.dsftool,
       {"7-Zip did not unpack the DSF tile " + tile}, 1},
      {"7-Zip unpacks a folder of the tile's name", folderOfTheTileName, tools.dsftool,
       {"7-Zip did not unpack the DSF tile " + tile}, 1},
      {"7-Zip cannot be started", startError, tools.dsftool, {}, 1},
      {"DSFTool cannot be started", tools.sevenZip, startError, {}, 2},
      {"DSFTool writes no text", tools.sevenZip, nothing, {"DSFTool did not convert the DSF tile " + tile}, 2},
      {"DSFTool writes an empty text", tools.sevenZip, emptyText,
       {"DSFTool could not convert the DSF tile " + tile}, 2},
      {"DSFTool reports an error", tools.sevenZip, textEndingWith("# Result code: 2"),
       {"DSFTool could not convert the DSF tile " + tile, "# Result code: 2"}, 2},
      {"DSFTool's text is cut short", tools.sevenZip, textEndingWith("PATCH_VERTEX 1 1 1 0 0"),
       {"DSFTool could not convert the DSF tile " + tile, "PATCH_VERTEX 1 1 1 0 0"}, 2},
  };
  for (const Case& c : cases) {
    test::WriteFile(tile, packed);
    tools.commands.clear();
    tools.sevenZip = c.sevenZip;
    tools.dsftool = c.dsftool;
    try {
      ReadDSFTriangles(gen, ctx);
      ADD_FAILURE() << c.what << ": no error";
    } catch (const ToolStartError&) {
      EXPECT_TRUE(c.message.empty()) << c.what;
    } catch (const DSFImportError& e) {
      EXPECT_FALSE(c.message.empty()) << c.what << ": " << e.what();
      for (const std::string& part : c.message) {
        EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << c.what << ": " << e.what();
      }
    }
    EXPECT_EQ(tools.commands.size(), c.commands) << c.what;
    EXPECT_EQ(test::ReadFile(tile), packed) << c.what;
    EXPECT_EQ(FolderFiles(), std::set<std::string>{"+33-090.dsf"}) << c.what << ": the next run converts afresh";
    EXPECT_FALSE(fs::exists(unpackFolder)) << c.what;
  }
}

// A run killed while it unpacked or converted leaves the unpack folder behind; the next import
// removes it, whatever that tile needs.
TEST_F(DSFConversion, ALeftoverUnpackFolderIsRemovedByTheNextImport) {
  struct Case {
    const char* what;
    std::string tileBytes;
    bool keptText;
  };
  const std::vector<Case> cases = {
      {"a packed tile", packed, false},
      {"a plain tile", "XPLNEDSF a plain tile", false},
      {"a tile with a whole text beside it", packed, true},
  };
  for (const Case& c : cases) {
    test::WriteFile(tile, c.tileBytes);
    if (c.keptText) test::WriteFile(tile + ".txt", kGoodText);
    test::WriteFile(unpacked, "XPLNEDSF copy of a killed run");
    test::WriteFile(unpackFolder / "+33-090.dsf.part", "7-Zip's half-written file");
    bool freshFolder = false;
    tools.sevenZip = [&](const Command& cmd) {
      freshFolder = fs::is_empty(unpackFolder);
      return UnpackUnderTheTileName(cmd);
    };
    ReadDSFTriangles(gen, ctx);
    EXPECT_FALSE(fs::exists(unpackFolder)) << c.what;
    if (c.tileBytes == packed && !c.keptText) {
      EXPECT_TRUE(freshFolder) << c.what << ": 7-Zip unpacks into an empty folder";
    }
    EXPECT_EQ(test::ReadFile(tile), c.tileBytes) << c.what;
  }
}

// A text left beside the tile by a run killed while DSFTool wrote it lacks the closing line: it
// counts as absent, goes with its raster files, and the tile is converted again. Only the
// rasters of that tile's text go.
TEST_F(DSFConversion, AKeptTextCutShortIsConvertedAgain) {
  struct Case {
    const char* name;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"cut in a line", "I\n800\nDSF2TEXT\n\nTERRAIN_DEF terr"},
      {"cut after a line", "I\n800\nDSF2TEXT\n\nTERRAIN_DEF terrain_Water\n"},
      {"empty", ""},
      {"result code not zero", "I\n800\nDSF2TEXT\n\n# Result code: 3\n"},
      {"result line not last", "I\n800\nDSF2TEXT\n# Result code: 0\nTERRAIN_DEF terrain_Water\n"},
  };
  const std::vector<std::string> ours = {"+33-090.dsf.txt.elevation.raw", "+33-090.dsf.txt.sea level.raw"};
  const std::vector<std::string> others = {"+34-090.dsf.txt.elevation.raw", "+33-090.dsf.txt.raw",
                                           "+33-090.raw", "notes.raw"};
  for (const Case& c : cases) {
    test::WriteFile(tile, packed);
    test::WriteFile(tile + ".txt", c.text);
    for (const std::string& name : ours) test::WriteFile(folder / name, "raster of the cut text");
    for (const std::string& name : others) test::WriteFile(folder / name, "someone else's");
    tools.commands.clear();
    ctx.clearEvents();
    bool textAndRastersGone = false;
    tools.dsftool = [&](const Command& cmd) {
      textAndRastersGone = !fs::exists(tile + ".txt");
      for (const std::string& name : ours) textAndRastersGone = textAndRastersGone && !fs::exists(folder / name);
      test::WriteFile(cmd[4].text, kGoodText);
      return 0;
    };
    ReadDSFTriangles(gen, ctx);
    EXPECT_EQ(tools.commands.size(), 2u) << c.name;
    EXPECT_TRUE(textAndRastersGone) << c.name;
    EXPECT_EQ(ctx.logLines().front(), "Converting original DSF 1") << c.name;
    EXPECT_EQ(gen.tables.TerrainDefCount, 2) << c.name << ": the new text was read";
    for (const std::string& name : others) EXPECT_TRUE(fs::exists(folder / name)) << c.name << ": " << name;
    EXPECT_EQ(test::ReadFile(tile), packed) << c.name;
    for (const std::string& name : others) fs::remove(folder / name);
  }
}

// A whole text is used as it stands, whatever its line ends and blank lines after the closing line.
TEST_F(DSFConversion, AWholeKeptTextIsUsedWhateverItsLineEnds) {
  const std::vector<std::string> texts = {
      "I\r\n800\r\nDSF2TEXT\r\n\r\nTERRAIN_DEF terrain_Water\r\n# Result code: 0\r\n",
      "I\r800\rDSF2TEXT\r\rTERRAIN_DEF terrain_Water\r# Result code: 0\r",
      "I\n800\nDSF2TEXT\n\nTERRAIN_DEF terrain_Water\n# Result code: 0",
      "I\n800\nDSF2TEXT\n\nTERRAIN_DEF terrain_Water\n# Result code: 0\n\n \t\n",
  };
  for (const std::string& text : texts) {
    test::WriteFile(tile, packed);
    test::WriteFile(tile + ".txt", text);
    ReadDSFTriangles(gen, ctx);
    EXPECT_TRUE(tools.commands.empty()) << text;
    EXPECT_EQ(gen.tables.TerrainDefCount, 2) << text;
  }
}

// A link at the name of the tile's text or of its raster, dangling or pointing at a file or a
// folder elsewhere (a user's mistake, or someone else's trick): it is never read as the tile's
// text, and DSFTool, which writes through whatever stands at its names, never meets it. The link
// goes, and nothing is made or changed where it pointed.
TEST_F(DSFConversion, ALinkAtTheTextOrRasterNameIsRemovedNeverFollowed) {
  enum class Target { Nothing, WholeText, Folder };
  struct Case {
    const char* name;
    const char* at;  // appended to the tile's path
    Target target;
  };
  const std::vector<Case> cases = {
      {"dangling link at the text", ".txt", Target::Nothing},
      {"link to a whole text elsewhere at the text", ".txt", Target::WholeText},
      {"link to a folder at the text", ".txt", Target::Folder},
      {"dangling link at the raster", ".txt.elevation.raw", Target::Nothing},
      {"link to a file at the raster", ".txt.elevation.raw", Target::WholeText},
      {"link to a folder at the raster", ".txt.elevation.raw", Target::Folder},
  };
  const fs::path elsewhere = dir / "elsewhere";
  for (const Case& c : cases) {
    fs::remove_all(elsewhere);
    fs::create_directories(elsewhere);
    test::WriteFile(tile, "XPLNEDSF a plain tile");
    const fs::path link = tile + c.at;
    const fs::path target = elsewhere / "target";
    if (c.target == Target::Folder) {
      test::WriteFile(target / "inside", "someone else's");
      fs::create_directory_symlink(target, link);
    } else {
      if (c.target == Target::WholeText) test::WriteFile(target, kGoodText);
      fs::create_symlink(target, link);
    }
    const test::FileTree before = test::ReadFileTree(elsewhere);
    tools.commands.clear();
    bool linkGoneBeforeDSFTool = false;
    tools.dsftool = [&](const Command& cmd) {
      linkGoneBeforeDSFTool = !fs::exists(fs::symlink_status(link));
      test::WriteFile(cmd[4].text, kGoodText);
      test::WriteFile(cmd[4].text + ".elevation.raw", "the tile's raster");
      return 0;
    };
    ReadDSFTriangles(gen, ctx);
    EXPECT_EQ(tools.commands, std::vector<std::string>{ToText(tile)}) << c.name;
    EXPECT_TRUE(linkGoneBeforeDSFTool) << c.name;
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(link))) << c.name;
    EXPECT_EQ(test::ReadFileTree(elsewhere), before) << c.name;
    EXPECT_EQ(test::ReadFile(tile), "XPLNEDSF a plain tile") << c.name;
    DiscardDSFText(tile);
  }
}

TEST_F(DSFConversion, ATileThatCannotBeReadStopsTheRunBeforeAnythingChanges) {
  for (const char* bytes : {"", "XPLNEDS"}) {
    test::WriteFile(tile, bytes);
    EXPECT_THROW(ReadDSFTriangles(gen, ctx), DSFImportError)
        << "a tile of " << std::string(bytes).size() << " bytes";
    EXPECT_EQ(test::ReadFile(tile), bytes);
  }
  fs::remove(tile);
  EXPECT_THROW(ReadDSFTriangles(gen, ctx), DSFImportError) << "a missing tile";
  EXPECT_TRUE(tools.commands.empty());
  EXPECT_TRUE(FolderFiles().empty());
}

}  // namespace
}  // namespace qlr

// Converting a tile with DSFTool, and unpacking a 7z-packed tile for the time of it, with a
// stand-in process runner that plays 7-Zip and DSFTool: the commands, the renames, and that the
// user's tile is kept under its own name whatever fails.

#include "mesh/dsf_conversion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "mesh/dsf_import.h"
#include "mesh/dsf_import_error.h"
#include "platform/tool_process.h"
#include "project/program_state.h"
#include "project/recording_run_context.h"
#include "support/test_files.h"

namespace qlr {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGoodText =
    "I\n800\nDSF2TEXT\n\nTERRAIN_DEF terrain_Water\n# Result code: 0\n";

// Plays 7-Zip and DSFTool: by default 7-Zip unpacks the tile from its ".7z" name and DSFTool
// writes a good text; a test replaces either.
class FakeTools final : public ToolRunner {
 public:
  std::vector<std::string> commands;
  std::function<int(const Command&)> sevenZip = [](const Command& c) {
    const std::string archive = c[3].text;
    test::WriteFile(archive.substr(0, archive.size() - 3), "XPLNEDSF unpacked");
    return 0;
  };
  std::function<int(const Command&)> dsftool = [](const Command& c) {
    test::WriteFile(c[4].text, kGoodText);
    return 0;
  };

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

  test::TempDir dir;
  test::ScopedChdir cwd{dir.path()};
  const fs::path folder = dir / "Earth nav data" / "+30-090";
  const std::string tile = (folder / "+33-090.dsf").string();
  const std::string packed = "7z\xBC\xAF\x27\x1C packed tile bytes";
  FakeTools tools;
  Generation gen;
  RecordingRunContext ctx;
};

TEST_F(DSFConversion, APlainTileIsConvertedWhereItLies) {
  test::WriteFile(tile, "XPLNEDSF a plain tile");
  ReadDSFTriangles(gen, ctx);
  EXPECT_EQ(tools.commands,
            std::vector<std::string>{"wine \"/opt/x plane/DSFTool \"2\".exe\" --dsf2text \"" +
                                     tile + "\" \"" + tile + ".txt\""});
  EXPECT_EQ(ctx.logEntries(), (std::vector<LogEntry>{{"Converting original DSF 1", true},
                                                     {"Reading DSF 1", true},
                                                     {"Finding triangles within DSF 1", true}}));
  EXPECT_EQ(test::ReadFile(tile), "XPLNEDSF a plain tile");
  EXPECT_EQ(FolderFiles(), std::set<std::string>{"+33-090.dsf"});
  EXPECT_EQ(gen.tables.TerrainDefCount, 2);
}

TEST_F(DSFConversion, APackedTileIsUnpackedUnderItsOwnNameAndGetsItBack) {
  test::WriteFile(tile, "xplnedsf: the magic bytes in lower case mean a packed tile");
  const std::string original = test::ReadFile(tile);
  bool renamedWhileUnpacking = false, unpackedWhileConverting = false;
  tools.sevenZip = [&](const Command& c) {
    renamedWhileUnpacking = !fs::exists(tile) && test::ReadFile(tile + ".7z") == original;
    test::WriteFile(tile, "XPLNEDSF unpacked");
    return c.size() == 4 ? 0 : 1;
  };
  tools.dsftool = [&](const Command& c) {
    unpackedWhileConverting = test::ReadFile(tile) == "XPLNEDSF unpacked";
    test::WriteFile(c[4].text, kGoodText);
    return 0;
  };
  ReadDSFTriangles(gen, ctx);
  EXPECT_EQ(tools.commands,
            (std::vector<std::string>{
                "\"/usr/bin/7za\" e \"-o" + folder.string() + "\" \"" + tile + ".7z\"",
                "wine \"/opt/x plane/DSFTool \"2\".exe\" --dsf2text \"" + tile + "\" \"" + tile +
                    ".txt\""}));
  EXPECT_TRUE(renamedWhileUnpacking);
  EXPECT_TRUE(unpackedWhileConverting);
  EXPECT_EQ(test::ReadFile(tile), original);
  EXPECT_EQ(FolderFiles(), std::set<std::string>{"+33-090.dsf"});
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

// Whatever fails between the rename and the rename back, the packed tile is back under its own
// name with its own bytes before the error goes on, and nothing else is left beside it.
TEST_F(DSFConversion, APackedTileGetsItsNameBackWhenTheConversionFails) {
  struct Case {
    const char* what;
    std::function<int(const Command&)> sevenZip, dsftool;
    std::string message;  // expected in the error's text; empty for a ToolStartError
    std::size_t commands;
  };
  const auto startError = [](const Command&) -> int { throw ToolStartError("cannot start"); };
  const auto nothing = [](const Command&) { return 2; };
  const auto badText = [](const Command& c) {
    test::WriteFile(c[4].text, "I\n800\nDSF2TEXT\n\n# Result code: 2\n");
    return 0;
  };
  const std::vector<Case> cases = {
      {"7-Zip unpacks nothing", nothing, tools.dsftool, "7-Zip did not unpack the DSF tile " + tile,
       1},
      {"7-Zip cannot be started", startError, tools.dsftool, "", 1},
      {"DSFTool cannot be started", tools.sevenZip, startError, "", 2},
      {"DSFTool writes no text", tools.sevenZip, nothing,
       "DSFTool did not convert the DSF tile " + tile, 2},
      {"DSFTool reports an error", tools.sevenZip, badText,
       "DSFTool could not convert the DSF tile " + tile, 2},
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
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << c.what << ": " << e.what();
      EXPECT_FALSE(c.message.empty()) << c.what << ": " << e.what();
    }
    EXPECT_EQ(tools.commands.size(), c.commands) << c.what;
    EXPECT_EQ(test::ReadFile(tile), packed) << c.what;
    EXPECT_EQ(FolderFiles(), std::set<std::string>{"+33-090.dsf"}) << c.what;
  }
}

TEST_F(DSFConversion, NothingChangesWhenThePackedTileCannotTakeItsTemporaryName) {
  test::WriteFile(tile, packed);
  test::WriteFile(tile + ".7z", "someone else's file");
  try {
    ReadDSFTriangles(gen, ctx);
    ADD_FAILURE() << "no error";
  } catch (const DSFImportError& e) {
    EXPECT_NE(std::string(e.what()).find("Nothing was changed"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(tools.commands.empty());
  EXPECT_EQ(test::ReadFile(tile), packed);
  EXPECT_EQ(test::ReadFile(tile + ".7z"), "someone else's file");

  // A rename the system refuses: a file of /proc, whose first bytes are not "XPLNEDSF".
  const std::string refused = "/proc/version";
  if (!fs::exists(refused)) GTEST_SKIP() << "no " << refused;
  gen.tiles.DSFFiles = {refused};
  try {
    ReadDSFTriangles(gen, ctx);
    ADD_FAILURE() << "no error";
  } catch (const DSFImportError& e) {
    EXPECT_NE(std::string(e.what()).find("Cannot rename the DSF tile " + refused),
              std::string::npos)
        << e.what();
    EXPECT_NE(std::string(e.what()).find("Nothing was changed"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(tools.commands.empty());
  EXPECT_TRUE(fs::exists(refused));
}

TEST_F(DSFConversion, WhenEvenTheNameCannotBeGivenBackTheErrorSaysWhereTheTileIs) {
  test::WriteFile(tile, packed);
  // An archive that unpacks to a folder of the tile's name: the packed tile cannot be renamed
  // back over it.
  tools.sevenZip = [&](const Command&) {
    test::WriteFile(fs::path(tile) / "inside", "x");
    return 0;
  };
  try {
    ReadDSFTriangles(gen, ctx);
    ADD_FAILURE() << "no error";
  } catch (const DSFImportError& e) {
    EXPECT_NE(std::string(e.what()).find("it is kept as " + tile + ".7z"), std::string::npos)
        << e.what();
  }
  EXPECT_EQ(test::ReadFile(tile + ".7z"), packed);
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

// The text file writer: what is written comes out in order and byte for byte, across buffer
// ends, for texts larger than a buffer and for cells of every kind; each mode meets the file
// already there as it should; a link or folder left at a temporary name is removed, never
// written through; a file that cannot be opened or written is named in the error; and a
// replacement that fails at any point, or is dropped, leaves the earlier file as it was and no
// temporary file beside it.

#include "project/text_file_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <span>
#include <stdexcept>
#include <string>

#include "project/file_replacement.h"
#include "support/file_size_limit.h"
#include "support/test_files.h"

namespace qlr {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMegabyte = std::size_t{1} << 20;

// The names in a folder, sorted: a temporary file left beside the file shows here (its
// megabytes of text would not help a failure message).
std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// The folder holds the one file, with the text, and nothing else.
void ExpectTheFolderHoldsOnly(const test::TempDir& dir, const std::string& name,
                              const std::string& text) {
  EXPECT_EQ(Names(dir.path()), std::set<std::string>{name});
  EXPECT_EQ(test::ReadFile(dir / name), text);
}

// Writes the same pieces to the file and to the expected text.
class BothWays {
 public:
  explicit BothWays(TextFileWriter& out) : out_(out) {}
  void Text(const std::string& text) {
    out_.Write(text);
    expected += text;
  }
  void Line(const std::string& text) {
    out_.WriteLine(text);
    expected += text + "\n";
  }
  void Cell(const TextCell& cell) {
    out_.Write(cell);
    expected += cell.str();
  }
  void CellLine(const std::string& head, std::span<const TextCell> cells) {
    out_.WriteCellLine(head, cells);
    expected += head;
    for (const TextCell& cell : cells) expected += " " + cell.str();
    expected += "\n";
  }
  // A whole number between two blanks, in a row of pieces.
  void Number(long long number, const std::string& written) {
    out_ << ' ' << number << std::string_view(" ");
    expected += " " + written + " ";
  }
  std::string expected;

 private:
  TextFileWriter& out_;
};

struct WriteCase {
  const char* name;
  std::function<void(BothWays&)> write;
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class TextFileWriterWrites : public ::testing::TestWithParam<WriteCase> {};

TEST_P(TextFileWriterWrites, TheFileHoldsExactlyWhatWasWritten) {
  test::TempDir dir;
  const std::string path = (dir / "out.txt").string();
  TextFileWriter out(path, WriteMode::Create);
  BothWays both(out);
  GetParam().write(both);
  out.Close();
  EXPECT_EQ(test::ReadFile(path), both.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextFileWriterWrites,
    ::testing::Values(
        WriteCase{"Nothing", [](BothWays&) {}},
        WriteCase{"LinesOverSeveralBuffers",
                  [](BothWays& w) {
                    for (int i = 0; i < 400000; ++i) w.Line("PATCH_VERTEX " + std::to_string(i));
                  }},
        WriteCase{"TextsLargerThanABufferBetweenSmallOnes",
                  [](BothWays& w) {
                    w.Line("first");
                    w.Text(std::string(9 * kMegabyte, 'a'));
                    w.Line("middle");
                    w.Text(std::string(4 * kMegabyte, 'b'));
                    w.Text(std::string(4 * kMegabyte - 1, 'c'));
                    w.Line("last");
                  }},
        WriteCase{"CellsOfEveryKindAcrossBufferEnds",
                  [](BothWays& w) {
                    const TextCell cells[] = {TextCell("-89.123456789"), TextCell("Image"),
                                              TextCell("a text kept on the heap"),
                                              TextCell::Number(-0.0), TextCell("")};
                    for (int i = 0; i < 300000; ++i) {
                      w.Cell(cells[i % 5]);
                      w.Text(" ");
                    }
                  }},
        WriteCase{"CellLinesOverSeveralBuffers",
                  [](BothWays& w) {
                    const TextCell cells[] = {TextCell("-89.123456789"), TextCell::Number(33.5),
                                              TextCell("-0.000000000"), TextCell("1"),
                                              TextCell("a text kept on the heap"), TextCell(""),
                                              TextCell::Number(123456789.000000001)};
                    for (int i = 0; i < 100000; ++i) {
                      w.CellLine("PATCH_VERTEX", std::span<const TextCell>(cells).first(
                                                     static_cast<std::size_t>(i % 8)));
                    }
                  }},
        WriteCase{"ACellLineLargerThanABuffer",
                  [](BothWays& w) {
                    w.Line("before");
                    const TextCell cells[] = {TextCell(std::string(5 * kMegabyte, 'h')),
                                              TextCell::Number(-1.25)};
                    w.CellLine("PATCH_VERTEX", cells);
                    w.Line("after");
                  }},
        WriteCase{"WholeNumbersInARowOfPieces",
                  [](BothWays& w) {
                    w.Text("index");
                    w.Number(0, "0");
                    w.Number(-45, "-45");
                    w.Number(4294967296LL, "4294967296");
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

struct ModeCase {
  const char* name;
  WriteMode mode;
  std::optional<std::string> earlier;  // the file already there, if any
  std::string expected;
};

class TextFileWriterModes : public ::testing::TestWithParam<ModeCase> {};

// The folder holds the file with the expected text and nothing else: no temporary file either.
TEST_P(TextFileWriterModes, MeetTheFileAlreadyThere) {
  const ModeCase& c = GetParam();
  test::TempDir dir;
  const std::string path = (dir / "out.txt").string();
  if (c.earlier) test::WriteFile(path, *c.earlier);

  TextFileWriter out(path, c.mode);
  out.WriteLine("new");
  out.Close();

  ExpectTheFolderHoldsOnly(dir, "out.txt", c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextFileWriterModes,
    ::testing::Values(
        ModeCase{"CreateEmptiesTheEarlierFile", WriteMode::Create, "earlier\n", "new\n"},
        ModeCase{"CreateMakesAMissingFile", WriteMode::Create, std::nullopt, "new\n"},
        ModeCase{"AppendGoesAfterTheEarlierText", WriteMode::Append, "earlier\n",
                 "earlier\nnew\n"},
        ModeCase{"AppendMakesAMissingFile", WriteMode::Append, std::nullopt, "new\n"},
        ModeCase{"TemporaryTakesThePlaceOfTheEarlierFile", WriteMode::Temporary, "earlier\n",
                 "new\n"},
        ModeCase{"TemporaryMakesAMissingFile", WriteMode::Temporary, std::nullopt, "new\n"},
        ModeCase{"ReplaceTakesThePlaceOfTheEarlierFile", WriteMode::Replace, "earlier\n", "new\n"},
        ModeCase{"ReplaceMakesAMissingFile", WriteMode::Replace, std::nullopt, "new\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// What a reader finds at the name while a replacement is being written: the earlier file, whole.
TEST(TextFileWriterReplace, TheEarlierFileStaysWholeUntilTheReplacementIsClosed) {
  test::TempDir dir;
  const std::string path = (dir / "model.ac").string();
  test::WriteFile(path, "earlier\n");

  TextFileWriter out(path, WriteMode::Replace);
  const std::string text(9 * kMegabyte, 'n');
  out.Write(text);
  EXPECT_EQ(test::ReadFile(path), "earlier\n");
  EXPECT_TRUE(fs::is_regular_file(TemporarySibling(path)));

  out.Close();
  EXPECT_TRUE(test::ReadFile(path) == text);
  EXPECT_FALSE(fs::exists(TemporarySibling(path)));
}

struct FailureCase {
  const char* name;
  std::size_t limit;  // bytes a file may hold: a disk that fills up there
  std::function<void(TextFileWriter&)> write;
};

class TextFileWriterFullDisk : public ::testing::TestWithParam<FailureCase> {};

// Wherever the disk fills up (in the last bytes written at Close, in a buffer written on the
// second thread, in a text larger than a buffer), the error names the file, the earlier file
// stays as it was and the temporary file is gone.
TEST_P(TextFileWriterFullDisk, AReplacementLeavesTheEarlierFile) {
  const FailureCase& c = GetParam();
  test::TempDir dir;
  const std::string path = (dir / "model.ac").string();
  test::WriteFile(path, "earlier model\n");
  try {
    const test::ScopedFileSizeLimit fullDisk(c.limit);
    TextFileWriter out(path, WriteMode::Replace);
    c.write(out);
    out.Close();
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("Cannot write the file " + path + ": "),
              std::string::npos)
        << e.what();
  }
  ExpectTheFolderHoldsOnly(dir, "model.ac", "earlier model\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextFileWriterFullDisk,
    ::testing::Values(FailureCase{"AtClose", 64,
                                  [](TextFileWriter& out) {
                                    for (int i = 0; i < 100; ++i) out.WriteLine("numvert 3");
                                  }},
                      FailureCase{"InABufferWrittenAlongsideTheNext", kMegabyte,
                                  [](TextFileWriter& out) {
                                    const std::string line(1023, 'v');
                                    for (int i = 0; i < 12 * 1024; ++i) out.WriteLine(line);
                                  }},
                      FailureCase{"InATextLargerThanABuffer", kMegabyte,
                                  [](TextFileWriter& out) {
                                    out.WriteLine("AC3Db");
                                    out.Write(std::string(9 * kMegabyte, 'v'));
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// The text that was to replace the file is given up (the step making it threw): the earlier
// file stays and the temporary file goes.
TEST(TextFileWriterReplace, ADroppedReplacementLeavesTheEarlierFile) {
  test::TempDir dir;
  const std::string path = (dir / "model.ac").string();
  test::WriteFile(path, "earlier model\n");
  {
    TextFileWriter out(path, WriteMode::Replace);
    out.Write(std::string(9 * kMegabyte, 'v'));
  }
  ExpectTheFolderHoldsOnly(dir, "model.ac", "earlier model\n");
}

// A folder stands at the name: the complete text cannot be moved there. The folder is left as
// it was, the error names both names, and the temporary file goes.
TEST(TextFileWriterReplace, AReplacementThatCannotBeMovedIntoPlaceIsRemoved) {
  test::TempDir dir;
  const std::string path = (dir / "model.ac").string();
  test::WriteFile(dir / "model.ac" / "kept.txt", "kept\n");
  TextFileWriter out(path, WriteMode::Replace);
  out.WriteLine("AC3Db");
  try {
    out.Close();
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("\"" + path + "\""), std::string::npos) << e.what();
  }
  EXPECT_EQ(test::ReadFileTree(dir.path()), (test::FileTree{{"model.ac/kept.txt", "kept\n"}}));
}

std::string ModeName(const ::testing::TestParamInfo<WriteMode>& info) {
  switch (info.param) {
    case WriteMode::Create: return "Create";
    case WriteMode::Append: return "Append";
    case WriteMode::Temporary: return "Temporary";
    case WriteMode::Replace: return "Replace";
  }
  return "Unknown";
}

class TextFileWriterOpening : public ::testing::TestWithParam<WriteMode> {};

// In Replace mode too the error names the file the caller asked for, and leaves nothing behind.
TEST_P(TextFileWriterOpening, AFileThatCannotBeOpenedIsNamed) {
  test::TempDir dir;
  const std::string path = (dir / "missing" / "out.txt").string();
  try {
    TextFileWriter out(path, GetParam());
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("Cannot write the file " + path + ": "),
              std::string::npos)
        << e.what();
  }
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

INSTANTIATE_TEST_SUITE_P(Modes, TextFileWriterOpening,
                         ::testing::Values(WriteMode::Create, WriteMode::Append,
                                           WriteMode::Temporary, WriteMode::Replace),
                         ModeName);

// What may stand at a temporary name when the writer gets there, and points elsewhere.
enum class LeftAtTheName { LinkToAFile, LinkToNothing, LinkToAFolder, FolderHoldingALink };

struct TemporaryNameCase {
  const char* name;
  WriteMode mode;
  LeftAtTheName left;
};

void PrintTo(const TemporaryNameCase& c, std::ostream* os) { *os << c.name; }

class TextFileWriterTemporaryName : public ::testing::TestWithParam<TemporaryNameCase> {};

// A link at the temporary name (a POL file's ".quillmere-new", a new tile's text) pointing at an
// installed tile: the writer removes it and makes its own file, so the tile and the folder it
// lies in stay byte for byte as they were, and the text reaches the file the caller named.
TEST_P(TextFileWriterTemporaryName, NeverWritesThroughWhatStandsThere) {
  const TemporaryNameCase& c = GetParam();
  test::TempDir dir;
  const fs::path installed = dir / "Global Scenery";
  test::WriteFile(installed / "+33-090.dsf", "XPLNEDSF installed tile");
  const test::FileTree before = test::ReadFileTree(installed);
  const fs::path path = dir / "Test_2_2.pol";
  const fs::path temporary =
      c.mode == WriteMode::Replace ? fs::path(TemporarySibling(path.string())) : path;
  switch (c.left) {
    case LeftAtTheName::LinkToAFile:
      fs::create_symlink(installed / "+33-090.dsf", temporary);
      break;
    case LeftAtTheName::LinkToNothing:
      fs::create_symlink(installed / "+34-090.dsf", temporary);
      break;
    case LeftAtTheName::LinkToAFolder:
      fs::create_directory_symlink(installed, temporary);
      break;
    case LeftAtTheName::FolderHoldingALink:
      fs::create_directory(temporary);
      fs::create_symlink(installed / "+33-090.dsf", temporary / "+33-090.dsf");
      break;
  }

  TextFileWriter out(path.string(), c.mode);
  out.WriteLine("new");
  out.Close();

  EXPECT_EQ(test::ReadFileTree(installed), before);
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
  EXPECT_EQ(test::ReadFile(path), "new\n");
  EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"Global Scenery", "Test_2_2.pol"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextFileWriterTemporaryName,
    ::testing::Values(
        TemporaryNameCase{"ReplaceLinkToAFile", WriteMode::Replace, LeftAtTheName::LinkToAFile},
        TemporaryNameCase{"ReplaceLinkToNothing", WriteMode::Replace,
                          LeftAtTheName::LinkToNothing},
        TemporaryNameCase{"ReplaceLinkToAFolder", WriteMode::Replace,
                          LeftAtTheName::LinkToAFolder},
        TemporaryNameCase{"ReplaceFolderHoldingALink", WriteMode::Replace,
                          LeftAtTheName::FolderHoldingALink},
        TemporaryNameCase{"TemporaryLinkToAFile", WriteMode::Temporary,
                          LeftAtTheName::LinkToAFile},
        TemporaryNameCase{"TemporaryLinkToNothing", WriteMode::Temporary,
                          LeftAtTheName::LinkToNothing},
        TemporaryNameCase{"TemporaryFolderHoldingALink", WriteMode::Temporary,
                          LeftAtTheName::FolderHoldingALink}),
    [](const auto& info) { return std::string(info.param.name); });

class TextFileWriterDevFull : public ::testing::TestWithParam<WriteMode> {};

// /dev/full refuses every byte: the failure of a block written alongside the next one still
// reaches the caller, naming the file, whether the file was emptied first or added to.
TEST_P(TextFileWriterDevFull, AFailedWriteIsReportedNamingTheFile) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  try {
    TextFileWriter out("/dev/full", GetParam());
    for (int i = 0; i < 3; ++i) out.Write(std::string(3 * kMegabyte, 'x'));
    out.Close();
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("Cannot write the file /dev/full: "), std::string::npos)
        << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, TextFileWriterDevFull,
                         ::testing::Values(WriteMode::Create, WriteMode::Append),
                         ModeName);

}  // namespace
}  // namespace qlr

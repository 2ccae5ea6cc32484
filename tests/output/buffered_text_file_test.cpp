// The buffered text file: what is written comes out in order and byte for byte, across buffer
// ends, for texts larger than a buffer and for cells of every kind; a file that cannot be
// created or written is named in the error.

#include "output/buffered_text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>

#include "support/test_files.h"

namespace qlr {
namespace {

// The large texts are multiples of this: 9, 4 and 4 MiB less one byte in one case, a 5 MiB cell in
// another, and 3 MiB blocks against /dev/full.
constexpr std::size_t kMegabyte = std::size_t{1} << 20;

// Writes the same pieces to the file and to the expected text.
class BothWays {
 public:
  // Holds a reference only, so the BufferedTextFile must outlive it; each test keeps both in the
  // same scope.
  explicit BothWays(BufferedTextFile& out) : out_(out) {}
  void Text(const std::string& text) {
    out_.Write(text);
    expected += text;
  }
  // The expected text adds LF alone, so WriteLine must write no CR.
  void Line(const std::string& text) {
    out_.WriteLine(text);
    expected += text + "\n";
  }
  void Cell(const TextCell& cell) {
    out_.Write(cell);
    expected += cell.str();
  }
  // Expected form is the head, then each cell after one space, then LF; an empty span gives just
  // the head and LF.
  void CellLine(const std::string& head, std::span<const TextCell> cells) {
    out_.WriteCellLine(head, cells);
    expected += head;
    for (const TextCell& cell : cells) expected += " " + cell.str();
    expected += "\n";
  }
  // Public so the test can compare it with the file after Close.
  std::string expected;

 private:
  BufferedTextFile& out_;
};

struct WriteCase {
  const char* name;
  std::function<void(BothWays&)> write;
};

// Lets gtest print the case by its name instead of dumping the struct with its std::function.
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class BufferedTextFileWrites : public ::testing::TestWithParam<WriteCase> {};

TEST_P(BufferedTextFileWrites, TheFileHoldsExactlyWhatWasWritten) {
  test::TempDir dir;
  const std::string path = (dir / "out.txt").string();
  BufferedTextFile out(path);
  BothWays both(out);
  GetParam().write(both);
  // Close comes before the read, so whatever is still held in the buffer must be on disk by then.
  out.Close();
  EXPECT_EQ(test::ReadFile(path), both.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BufferedTextFileWrites,
    ::testing::Values(
        WriteCase{"Nothing", [](BothWays&) {}},
        WriteCase{"LinesOverSeveralBuffers",
                  [](BothWays& w) {
                    // Each line is 14 to 20 bytes, about 7.6 MB in all, so many buffer ends fall
                    // inside a line.
                    for (int i = 0; i < 400000; ++i) w.Line("PATCH_VERTEX " + std::to_string(i));
                  }},
        WriteCase{"TextsLargerThanABufferBetweenSmallOnes",
                  [](BothWays& w) {
                    w.Line("first");
                    // A text far larger than a buffer arrives with a partly filled buffer before
                    // it; the 4 MiB minus one byte text right after a 4 MiB one leaves the total
                    // at an odd length.
                    w.Text(std::string(9 * kMegabyte, 'a'));
                    w.Line("middle");
                    w.Text(std::string(4 * kMegabyte, 'b'));
                    w.Text(std::string(4 * kMegabyte - 1, 'c'));
                    w.Line("last");
                  }},
        WriteCase{"CellsOfEveryKindAcrossBufferEnds",
                  [](BothWays& w) {
                    // The expected text uses cell.str(), so this test does not fix how -0.0 is
                    // formatted, only that the file holds the same bytes as str().
                    const TextCell cells[] = {TextCell("-89.123456789"), TextCell("Image"),
                                              TextCell("a text kept on the heap"),
                                              TextCell::Number(-0.0), TextCell("")};
                    for (int i = 0; i < 300000; ++i) {
                      // i % 5 cycles through the five cells in turn, 60000 times each.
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
                      // i % 8 takes the first 0 to 7 of the seven cells: 0 gives "PATCH_VERTEX"
                      // alone, 7 gives every cell.
                      w.CellLine("PATCH_VERTEX", std::span<const TextCell>(cells).first(
                                                     static_cast<std::size_t>(i % 8)));
                    }
                  }},
        WriteCase{"ACellLineLargerThanABuffer",
                  [](BothWays& w) {
                    w.Line("before");
                    // One cell alone exceeds a buffer, so the line cannot be assembled within one.
                    const TextCell cells[] = {TextCell(std::string(5 * kMegabyte, 'h')),
                                              TextCell::Number(-1.25)};
                    w.CellLine("PATCH_VERTEX", cells);
                    w.Line("after");
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BufferedTextFile, AFileThatCannotBeCreatedIsNamed) {
  test::TempDir dir;
  // The folder "missing" is never made, so opening fails in the constructor and the message must
  // hold the full path.
  const std::string path = (dir / "missing" / "out.txt").string();
  try {
    BufferedTextFile out(path);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
  }
}

// /dev/full refuses every byte: the failure of a block written alongside the next one still
// reaches the caller, naming the file.
TEST(BufferedTextFile, AFailedWriteIsReportedNamingTheFile) {
  // Some systems have no /dev/full; the test is skipped there rather than failing.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  BufferedTextFile out("/dev/full");
  try {
    // Three 3 MiB writes, 9 MiB in all; the error may surface in a Write or in Close, and both are
    // inside the try.
    for (int i = 0; i < 3; ++i) out.Write(std::string(3 * kMegabyte, 'x'));
    out.Close();
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("Cannot write the file /dev/full"), std::string::npos)
        << e.what();
  }
}

}  // namespace
}  // namespace qlr

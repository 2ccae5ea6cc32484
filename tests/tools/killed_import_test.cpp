// Killing the program during the import of an X-Plane 11 tile, the way a user ends a DSFTool that
// hangs under wine: the program itself (the hung DSFTool or 7-Zip lives on), or the program with
// every program it started. The program runs as the user starts it (a batch on Qt's offscreen
// platform, in a process group of its own); stand-ins for 7-Zip and DSFTool do the real work and
// then stop at the stage, so the test knows when to kill. Whatever the moment, every file the
// installation had stays byte for byte as it was, and the next run succeeds.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/tool_process.h"
#include "support/test_files.h"
#include "tools/run_program.h"

namespace qlr {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;
using namespace std::chrono_literals;

// Every file under a folder with its bytes, by path relative to the folder.
Files Snapshot(const fs::path& folder) {
  Files files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = test::ReadFile(entry.path());
  }
  return files;
}

// Every file of `before` is still there with the same bytes.
void ExpectKept(const Files& before, const fs::path& folder, const std::string& when) {
  const Files after = Snapshot(folder);
  for (const auto& [path, bytes] : before) {
    const auto it = after.find(path);
    if (it == after.end()) {
      ADD_FAILURE() << when << ": " << path << " is gone";
    } else {
      EXPECT_TRUE(it->second == bytes) << when << ": " << path << " was changed";
    }
  }
}

struct KillCase {
  const char* name;
  const char* stage;  // "unpack" or "conversion"
  bool withChildren;
};

std::string KillCaseName(const ::testing::TestParamInfo<KillCase>& info) { return info.param.name; }
void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

class KilledImport : public ::testing::TestWithParam<KillCase> {
 protected:
  void SetUp() override {
#ifndef QUILLMERE_WINDOW_PROGRAM
    GTEST_SKIP() << "the window program is not built";
#else
    if (!FindProgram("7za")) GTEST_SKIP() << "7za is not installed";
    const test::ProgramResult made =
        test::RunProgram(test::ToolPath("make-sample-xplane"),
                         {"--output", xplane.string(), "--version", "11", "--west", "-90", "--south", "33", "--east",
                          "-89", "--north", "34", "--triangles", "3000", "--seed", "7", "--packed"});
    ASSERT_EQ(made.status, 0) << made.output;
    fs::create_directories(xplane / "Custom Scenery");
    ASSERT_FALSE(test::ReadFile(tile).starts_with("XPLNEDSF")) << "the installed tile is 7z-packed";
    fs::create_directories(programFolder);
    fs::copy_file(QUILLMERE_WINDOW_PROGRAM, programFolder / "quillmere");
    fs::create_directories(control);
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    WriteTools();
    WriteInput();
#endif
  }

  // 7-Zip and DSFTool stand-ins. When told to stop at their stage, they do their work first and
  // then wait: 7-Zip has unpacked the tile, DSFTool has written half of the text, as a kill while
  // it wrote leaves it.
  void WriteTools() {
    const std::string c = control.string();
    WriteScript(sevenZip, "\"" + FindProgram("7za").value_or("7za") + "\" \"$@\"; status=$?\n" +
                              "if [ \"$1\" = e ] && [ -e \"" + c + "/stop-at-unpack\" ]; then\n" + Stop("unpack") +
                              "fi\nexit $status\n");
    WriteScript(dsfTool, "if [ \"$1\" = --dsf2text ] && [ -e \"" + c + "/stop-at-conversion\" ]; then\n" +
                             "  \"" + test::ToolPath("dsftool") + "\" \"$@\" || exit\n" +
                             "  truncate -s $(( $(wc -c <\"$3\") / 2 )) \"$3\"\n" + Stop("conversion") + "  exit 0\n" +
                             "fi\nexec \"" + test::ToolPath("dsftool") + "\" \"$@\"\n");
  }

  // Says it has reached the stage, then waits until the test ends it.
  std::string Stop(const std::string& stage) const {
    return "  : >\"" + (control / ("at-" + stage)).string() + "\"\n  while :; do sleep 1; done\n";
  }

  static void WriteScript(const fs::path& path, const std::string& body) {
    test::WriteFile(path, "#!/bin/sh\n" + body);
    fs::permissions(path, fs::perms::owner_all);
  }

  // A new-mesh run of 2 x 2 images inside the tile.
  void WriteInput() {
    std::string text = test::ReadFile(std::string(QUILLMERE_SOURCE_DIR) + "/sample/quillmere-sample.txt");
    const std::vector<std::pair<std::string, std::string>> lines = {
        {"Xplane = ", xplane.string()}, {"DSFTool = ", dsfTool.string()}, {"7zip = ", sevenZip.string()},
        {"Scenery = ", "Killed"},       {"LonImages = ", "2"},            {"LatImages = ", "2"},
        {"LonWest = ", "-89.8"},        {"LonEast = ", "-89.3"},          {"LatSouth = ", "33.2"},
        {"LatNorth = ", "33.6"},        {"Method = ", "1"},               {"Version = ", "11"}};
    for (const auto& [key, value] : lines) {
      const std::size_t at = text.find("\n" + key);
      ASSERT_NE(at, std::string::npos) << key;
      const std::size_t end = text.find('\n', at + 1);
      text.replace(at + 1, end - at - 1, key + value);
    }
    test::WriteFile(input, text);
    test::WriteFile(batch, input.string() + "\n");
  }

  std::unique_ptr<test::StartedProgram> Start(const std::string& outputName) {
    return std::make_unique<test::StartedProgram>(
        (programFolder / "quillmere").string(), std::vector<std::string>{"-b", batch.string()},
        std::vector<std::string>{"PATH=" + std::string(QUILLMERE_TOOLS_DIR) + ":" + std::getenv("PATH"),
                                 "QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=" + runtime.string(),
                                 "QUILLMERE_SCREENSHOT=" + (dir / "window.png").string()},
        dir / outputName);
  }

  // Waits until a stand-in has reached the stage; false when the program ended first.
  bool ReachStage(test::StartedProgram& program, const std::string& stage) {
    const auto end = std::chrono::steady_clock::now() + 120s;
    while (std::chrono::steady_clock::now() < end) {
      if (fs::exists(control / ("at-" + stage))) return true;
      if (program.Poll()) return false;
      std::this_thread::sleep_for(20ms);
    }
    return false;
  }

  test::TempDir dir;
  const fs::path xplane = dir / "X-Plane 11";
  const fs::path tileFolder = xplane / "Global Scenery/X-Plane 11 Global Scenery/Earth nav data/+30-090";
  const fs::path tile = tileFolder / "+33-090.dsf";
  const fs::path programFolder = dir / "program";
  const fs::path unpackFolder = programFolder / "quillmere-unpack";
  const fs::path control = dir / "control";
  const fs::path runtime = dir / "runtime";
  const fs::path sevenZip = dir / "7za";
  const fs::path dsfTool = dir / "DSFTool.exe";
  const fs::path input = dir / "killed.txt";
  const fs::path batch = dir / "batch.txt";
};

TEST_P(KilledImport, LeavesTheInstallationAsItWasAndTheNextRunSucceeds) {
  const KillCase& c = GetParam();
  const Files installation = Snapshot(xplane);
  test::WriteFile(control / ("stop-at-" + std::string(c.stage)), "");

  std::unique_ptr<test::StartedProgram> killed = Start("killed-output.txt");
  ASSERT_TRUE(ReachStage(*killed, c.stage)) << test::ReadFile(dir / "killed-output.txt");
  killed->Kill(c.withChildren);
  ASSERT_TRUE(killed->Wait(30s)) << "the program did not end";
  ExpectKept(installation, xplane, "after the kill");
  EXPECT_TRUE(fs::exists(unpackFolder)) << "the killed run left its unpack folder";
  if (std::string(c.stage) == "conversion") {
    EXPECT_TRUE(fs::exists(tile.string() + ".txt")) << "the killed run left a text cut short";
  }

  // The next run, while (without the children's kill) the stopped stand-in still waits.
  fs::remove(control / ("stop-at-" + std::string(c.stage)));
  std::unique_ptr<test::StartedProgram> next = Start("next-output.txt");
  const std::optional<int> status = next->Wait(300s);
  const std::string output = test::ReadFile(dir / "next-output.txt");
  ASSERT_EQ(status, 0) << output;
  EXPECT_EQ(output.find("quillmere: "), std::string::npos) << output;
  const fs::path newTile = xplane / "Custom Scenery/Killed/Earth nav data/+30-090/+33-090.dsf";
  ASSERT_TRUE(fs::exists(newTile)) << output;
  EXPECT_TRUE(test::ReadFile(newTile).starts_with("7z\xBC\xAF\x27\x1C"));
  ExpectKept(installation, xplane, "after the next run");
  EXPECT_FALSE(fs::exists(unpackFolder));
  for (const auto& [path, bytes] : Snapshot(xplane)) {
    EXPECT_TRUE(installation.contains(path) || path.starts_with("Custom Scenery/")) << path << " was left behind";
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, KilledImport,
                         ::testing::Values(KillCase{"DuringTheUnpack", "unpack", false},
                                           KillCase{"WithItsChildrenDuringTheUnpack", "unpack", true},
                                           KillCase{"DuringTheConversion", "conversion", false},
                                           KillCase{"WithItsChildrenDuringTheConversion", "conversion", true}),
                         KillCaseName);

}  // namespace
}  // namespace qlr

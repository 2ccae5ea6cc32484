/*
 * Tests ToolProcess::Run, which starts a Command and returns its exit status, or 128 plus the
 * signal number when the child is killed. Small shell scripts written into a temporary folder act
 * as the tools. They record what they received, such as their arguments or where their standard
 * streams point, in a file that the test then reads back. ScopedEnv changes PATH only for one
 * test, so the lookup tests don't leak into later ones. Any failure to start, from an empty
 * command to a folder, must throw ToolStartError.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/tool_process.h"
#include "support/test_files.h"

namespace qlr {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::ReadLines;
using test::TempDir;
using test::WriteFile;

// owner_all sets the execute bit only for the owner, which is enough because the tests run the
// script as its owner.
void WriteScript(const fs::path& path, const std::string& body) {
  WriteFile(path, "#!/bin/sh\n" + body);
  fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  // The old value, if there is one, is saved before setenv overwrites it, so the destructor can
  // put it back.
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  // A variable that was unset before is removed again rather than left set to an empty value.
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object. The string literals used here
  // do.
  const char* name_;
  std::optional<std::string> old_;
};

// A word is flagged for quoting only when it contains a blank: "exit 3" is flagged, "-c" is not.
Command Args(std::initializer_list<std::string> words) {
  Command command;
  for (const std::string& word : words) command.push_back({word, word.find(' ') != std::string::npos});
  return command;
}

TEST(ToolProcess, GivesTheExitStatus) {
  ToolProcess runner;
  EXPECT_EQ(runner.Run(Args({"/bin/sh", "-c", "exit 0"})), 0);
  EXPECT_EQ(runner.Run(Args({"/bin/sh", "-c", "exit 3"})), 3);
  // The shell kills itself with signal 9, so the expected status is 128 + 9 = 137.
  EXPECT_EQ(runner.Run(Args({"/bin/sh", "-c", "kill -9 $$"})), 128 + 9);
}

TEST(ToolProcess, EveryArgumentArrivesWholeWithBlanksAndQuotes) {
  TempDir dir;
  const fs::path script = dir / "print args";
  const fs::path out = dir / "args.txt";
  // The first argument names the output file, and every later argument goes on its own line. An
  // argument that was split, merged or expanded shows up as a wrong line.
  WriteScript(script, "out=\"$1\"; shift; for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$out\"\n");
  // "a\"b" and "$HOME;rm *" are not flagged, yet they must arrive literally, with no quote removal
  // or shell expansion.
  Command command = {{script.string(), true},
                     {out.string(), true},
                     {"two words", true},
                     {"say \"hi\"", true},
                     {"a\"b", false},
                     {"", true},
                     {"$HOME;rm *", false}};
  ToolProcess runner;
  ASSERT_EQ(runner.Run(command), 0);
  EXPECT_EQ(ReadLines(out),
            (std::vector<std::string>{"two words", "say \"hi\"", "a\"b", "", "$HOME;rm *"}));
}

// The test reads /proc/<pid>/fd, so it needs Linux. All three descriptors must resolve to
// /dev/null.
TEST(ToolProcess, StandardStreamsAreTheNullDevice) {
  TempDir dir;
  const fs::path out = dir / "fds.txt";
  // cat would wait forever on a terminal or pipe; on /dev/null it ends at once.
  WriteScript(dir / "fds",
              "cat; a=$(readlink /proc/$$/fd/0); b=$(readlink /proc/$$/fd/1); c=$(readlink /proc/$$/fd/2)\n"
              "printf '%s\\n' \"$a\" \"$b\" \"$c\" > \"$1\"\n");
  ToolProcess runner;
  ASSERT_EQ(runner.Run(Args({(dir / "fds").string(), out.string()})), 0);
  EXPECT_EQ(ReadLines(out), (std::vector<std::string>{"/dev/null", "/dev/null", "/dev/null"}));
}

TEST(ToolProcess, LooksUpABareNameAlongThePath) {
  TempDir dir;
  fs::create_directories(dir / "empty");
  fs::create_directories(dir / "bin");
  WriteFile(dir / "bin" / "not-runnable-first", "");  // not executable: passed over
  // The probe is found only in bin2, after an empty folder and a folder that holds only
  // "qlr-path-probe-later". A name that merely starts with the wanted name therefore must not
  // match.
  WriteScript(dir / "bin2" / "qlr-path-probe", "echo found > \"$1\"\n");
  WriteScript(dir / "bin" / "qlr-path-probe-later", "exit 0\n");
  // /usr/bin and /bin stay on the path so that the scripts' /bin/sh still runs.
  ScopedEnv path("PATH", (dir / "empty").string() + ":" + (dir / "bin").string() + ":" +
                             (dir / "bin2").string() + ":/usr/bin:/bin");
  ToolProcess runner;
  ASSERT_EQ(runner.Run(Args({"qlr-path-probe", (dir / "out").string()})), 0);
  EXPECT_EQ(ReadFile(dir / "out"), "found\n");
  // The only match on the path is not executable, so Run throws rather than running it.
  EXPECT_THROW(runner.Run(Args({"not-runnable-first"})), ToolStartError);
}

// local-probe is not on PATH. It runs only because it names an existing file in the working
// directory, which is also where its relative "out" ends up.
TEST(ToolProcess, AFirstWordNamingAnExistingFileRunsDirectly) {
  TempDir dir;
  WriteScript(dir / "local-probe", "echo here > out\n");
  test::ScopedChdir chdir(dir.path());
  ScopedEnv path("PATH", "/usr/bin:/bin");
  ToolProcess runner;
  ASSERT_EQ(runner.Run(Args({"local-probe"})), 0);
  EXPECT_EQ(ReadFile(dir / "out"), "here\n");
}

// Each case builds its program path from the per-test folder, so it can point at files made inside
// it.
struct StartFailure {
  const char* name;
  std::string (*program)(const TempDir& dir);
};

class ToolProcessStartFailure : public ::testing::TestWithParam<StartFailure> {};

TEST_P(ToolProcessStartFailure, ThrowsNamingTheProgram) {
  TempDir dir;
  WriteFile(dir / "plain.txt", "not a program");
  // The literal is split so that the hex escape ends after one byte. The 12 counts that byte plus
  // the 11 characters after it.
  WriteFile(dir / "garbage", std::string("\x7f" "ELF garbage", 12));
  fs::permissions(dir / "garbage", fs::perms::owner_all);
  fs::create_directories(dir / "folder");
  const std::string program = GetParam().program(dir);
  ToolProcess runner;
  // Returning normally fails the test, and so does any exception other than ToolStartError. The
  // message must contain the program text.
  try {
    runner.Run(Args({program, "--dsf2text"}));
    FAIL() << "no error for " << program;
  } catch (const ToolStartError& e) {
    EXPECT_NE(std::string(e.what()).find(program), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToolProcessStartFailure,
    ::testing::Values(
        StartFailure{"NotOnPath", [](const TempDir&) { return std::string("qlr-no-such-program-xyz"); }},
        StartFailure{"MissingPath", [](const TempDir& d) { return (d / "missing" / "DSFTool.exe").string(); }},
        StartFailure{"NotExecutable", [](const TempDir& d) { return (d / "plain.txt").string(); }},
        StartFailure{"NotAProgram", [](const TempDir& d) { return (d / "garbage").string(); }},
        StartFailure{"AFolder", [](const TempDir& d) { return (d / "folder").string(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Both a command with no parts and one whose only word is empty must throw.
TEST(ToolProcess, AnEmptyCommandThrows) {
  ToolProcess runner;
  EXPECT_THROW(runner.Run({}), ToolStartError);
  EXPECT_THROW(runner.Run({{"", true}}), ToolStartError);
}

}  // namespace
}  // namespace qlr

#pragma once
// Runs one of the stand-in programs (or the program itself) for a test and keeps what it prints.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qlr::test {

struct ProgramResult {
  int status = -1;
  std::string output;  // standard output and error together
};

// Runs program with args (no shell); extraEnvironment entries ("NAME=value") are added to the
// test's own environment, in place of its own of the same name.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& extraEnvironment = {});

// A program started in a process group of its own (its group id is its process id), so that a
// test can kill it alone or with every program it started. Standard output and error go to a
// file. The destructor kills whatever of the group still runs and waits for the program.
class StartedProgram {
 public:
  StartedProgram(const std::string& program, const std::vector<std::string>& args,
                 const std::vector<std::string>& extraEnvironment,
                 const std::filesystem::path& outputFile);
  ~StartedProgram();
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  // The exit status once the program has ended, nothing while it runs.
  std::optional<int> Poll();
  // Waits up to `limit` for the program to end; its exit status (128 + the signal when a signal
  // ended it), or nothing when it still runs.
  std::optional<int> Wait(std::chrono::milliseconds limit);
  // Sends SIGKILL to the program alone, or to its whole process group.
  void Kill(bool wholeGroup);

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

// A program of the build's tools folder.
std::string ToolPath(const std::string& name);

// The stand-in DSFTool's text of a DSF that a run wrote, made in `work` (7-Zip unpacks the DSF
// there first when it is a 7z archive). Empty, with the reason in `failure`, when 7-Zip or
// DSFTool fails or the text does not end with "# Result code: 0".
std::string WrittenDSFText(const std::filesystem::path& dsf, const std::filesystem::path& work,
                           std::string& failure);

}  // namespace qlr::test

/*
 * Starts programs for tests through posix_spawn, with standard input from the null device and
 * standard output and error sent to one file. RunProgram blocks until the program ends and returns
 * its exit code and everything it printed. StartedProgram keeps a running program in its own
 * process group and caches its status in Poll, so Wait, Kill and the destructor reap it at most
 * once. WrittenDSFText uses RunProgram to unpack a 7z-packed DSF with 7za when needed and then has
 * the tools folder's dsftool turn it into text.
 */
#include "tools/run_program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string_view>
#include <thread>

#include "platform/file_signature.h"
#include "platform/tool_process.h"
#include "support/test_files.h"

extern char** environ;

namespace qlr::test {

namespace {

// True when `entry` ("NAME=value") sets a variable that one of the extra entries sets too.
bool Replaced(std::string_view entry, const std::vector<std::string>& extraEnvironment) {
  // The name keeps its '=', so "PATH=" matches an extra "PATH=/bin" but not "PATHEXT=x".
  const std::string_view name = entry.substr(0, entry.find('=') + 1);
  for (const std::string& extra : extraEnvironment) {
    if (extra.starts_with(name)) return true;
  }
  return false;
}

// argv and envp for posix_spawn (an extra entry replaces the test's own of the same name); they
// point into the strings they were made from.
struct SpawnArguments {
  SpawnArguments(const std::string& program, const std::vector<std::string>& args,
                 const std::vector<std::string>& extraEnvironment) {
    // posix_spawn takes non-const char pointers; they reach into program, args, extraEnvironment
    // and environ, so those must outlive the spawn call.
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    // Both arrays end with a null pointer, as posix_spawn requires.
    argv.push_back(nullptr);
    for (char** e = environ; *e; ++e) {
      if (!Replaced(*e, extraEnvironment)) envp.push_back(*e);
    }
    // Extra entries come after every inherited entry they did not replace.
    for (const std::string& e : extraEnvironment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
  }
  std::vector<char*> argv;
  std::vector<char*> envp;
};

// Starts the program with standard input on the null device and standard output and error into
// outputFile; in a process group of its own when asked.
pid_t Spawn(const std::string& program, const std::vector<std::string>& args,
            const std::vector<std::string>& extraEnvironment, const std::string& outputFile,
            bool ownGroup) {
  SpawnArguments arguments(program, args, extraEnvironment);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // File actions run in order in the child: descriptor 1 is opened before 2 is duplicated from it,
  // so both streams share one open file and one offset in outputFile.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  if (ownGroup) {
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Process group 0 means a new group whose id is the child's pid, which Kill(true) later
    // addresses as -pid.
    posix_spawnattr_setpgroup(&attributes, 0);
  }
  pid_t pid = 0;
  const int error = posix_spawn(&pid, program.c_str(), &actions, &attributes, arguments.argv.data(),
                                arguments.envp.data());
  // Both objects are destroyed before a failure is thrown, so neither leaks.
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn reports failure through its return value, not errno.
  if (error != 0) throw std::runtime_error("cannot start " + program);
  return pid;
}

// Maps a waitpid status to a shell-style code: a normal exit gives its code, death by signal gives
// 128 plus the signal, so SIGKILL (9) gives 137; anything else gives -1.
int ExitStatus(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

// The folder comes from the QUILLMERE_TOOLS_DIR macro; name is appended after a slash unchecked.
std::string ToolPath(const std::string& name) { return std::string(QUILLMERE_TOOLS_DIR) + "/" + name; }

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& extraEnvironment) {
  TempDir dir;
  const std::string outputFile = (dir / "output.txt").string();
  const pid_t pid = Spawn(program, args, extraEnvironment, outputFile, false);
  int status = 0;
  // Blocks with no time limit until the program ends.
  waitpid(pid, &status, 0);
  ProgramResult result;
  // Unlike StartedProgram, a program ended by a signal reports -1 here.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // The file is read while dir is still in scope.
  result.output = ReadFile(outputFile);
  return result;
}

StartedProgram::StartedProgram(const std::string& program, const std::vector<std::string>& args,
                               const std::vector<std::string>& extraEnvironment,
                               const std::filesystem::path& outputFile)
    : pid_(Spawn(program, args, extraEnvironment, outputFile.string(), true)) {}

StartedProgram::~StartedProgram() {
  // Kills the group rather than the program alone, so programs it started do not outlive the test;
  // up to ten seconds are then allowed for the reap.
  Kill(true);
  Wait(std::chrono::seconds(10));
}

std::optional<int> StartedProgram::Poll() {
  if (status_) return status_;
  int status = 0;
  // WNOHANG returns 0 while the program runs; once reaped, the status is cached because a second
  // waitpid on the same pid would no longer find it.
  if (waitpid(pid_, &status, WNOHANG) == pid_) status_ = ExitStatus(status);
  return status_;
}

std::optional<int> StartedProgram::Wait(std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  // Checks every 20 ms; a zero limit still polls once.
  while (!Poll() && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return status_;
}

void StartedProgram::Kill(bool wholeGroup) {
  // The group outlives the program while any program it started still runs.
  if (wholeGroup) {
    kill(-pid_, SIGKILL);
  } else if (!Poll()) {
    // Only an unreaped program is signalled alone, since a reaped pid may already belong to
    // another process.
    kill(pid_, SIGKILL);
  }
}

std::string WrittenDSFText(const std::filesystem::path& dsf, const std::filesystem::path& work,
                           std::string& failure) {
  namespace fs = std::filesystem;
  fs::path plain = dsf;
  // Only a file starting with the 7-Zip signature is unpacked; any other goes to DSFTool as it is.
  if (FileBeginsWith(dsf.string(), SevenZipSignature)) {
    const fs::path unpacked = work / "unpacked";
    // Emptying the folder first keeps a file from an earlier call from counting toward the single
    // file expected.
    fs::remove_all(unpacked);
    fs::create_directories(unpacked);
    // 7za's "e" extracts without folder paths and "-y" answers yes to every prompt; 7za is looked
    // up first, with a fixed fallback path.
    const ProgramResult result = RunProgram(FindProgram("7za").value_or("/usr/bin/7za"),
                                            {"e", "-y", "-o" + unpacked.string(), dsf.string()});
    if (result.status != 0 || std::distance(fs::directory_iterator(unpacked), fs::directory_iterator{}) != 1) {
      failure = "7za did not unpack " + dsf.string() + " into one file: " + result.output;
      return {};
    }
    plain = fs::directory_iterator(unpacked)->path();
  }
  const fs::path text = work / "written.txt";
  const ProgramResult converted = RunProgram(ToolPath("dsftool"), {"--dsf2text", plain.string(), text.string()});
  // The text file may not exist after a failed conversion, so it is read only when present.
  const std::vector<std::string> lines = fs::exists(text) ? ReadLines(text) : std::vector<std::string>{};
  // A conversion counts only when DSFTool exits with 0, wrote lines, and its last line reports
  // result code 0.
  if (converted.status != 0 || lines.empty() || lines.back() != "# Result code: 0") {
    failure = "DSFTool could not read " + dsf.string() + ": " + converted.output;
    return {};
  }
  return ReadFile(text);
}

}  // namespace qlr::test

// Starts an outside program with fork and exec, never through a shell, with its standard streams
// on the null device, and waits for it.

#include "platform/tool_process.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

extern char** environ;

namespace qlr {

namespace {

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A started child reports a failed exec through a close-on-exec pipe: the pipe closes
// unread when the exec succeeds, and carries the child's errno when it fails. posix_spawn's own
// report of a failed exec rests on the child sharing the parent's memory, which a user-mode
// emulator (qemu running an i386 build) does not give, so the start error would depend on the
// machine.
class StartReport {
 public:
  StartReport() {
    if (pipe2(ends_, O_CLOEXEC) != 0) {
      throw ToolStartError(std::string("Cannot prepare a program start: ") + std::strerror(errno));
    }
  }
  ~StartReport() {
    for (int& end : ends_) CloseEnd(end);
  }
  StartReport(const StartReport&) = delete;
  StartReport& operator=(const StartReport&) = delete;

  // In the child, after a failed exec: only async-signal-safe calls here.
  [[noreturn]] void ChildFailed(int error) {
    [[maybe_unused]] ssize_t written = write(ends_[1], &error, sizeof error);
    _exit(127);
  }

  // In the parent: the child's errno when its exec failed, 0 when it succeeded.
  int ExecError() {
    CloseEnd(ends_[1]);
    int error = 0;
    ssize_t got = 0;
    do {
      got = read(ends_[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    return got == static_cast<ssize_t>(sizeof error) ? error : 0;
  }

 private:
  static void CloseEnd(int& end) {
    if (end >= 0) close(end);
    end = -1;
  }
  int ends_[2] = {-1, -1};
};

// In the child: standard input, output and error on the null device. Async-signal-safe only.
bool StreamsToNull() {
  int in = open("/dev/null", O_RDONLY);
  int out = open("/dev/null", O_WRONLY);
  if (in < 0 || out < 0) return false;
  if (dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(out, 2) < 0) return false;
  if (in > 2) close(in);
  if (out > 2) close(out);
  return true;
}

int WaitForExit(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);  // as a shell reports it
  return -1;
}

}  // namespace

std::optional<std::string> FindProgram(const std::string& name) {
  if (name.empty()) return std::nullopt;
  if (IsRegularFile(name)) return name;
  if (name.find('/') != std::string::npos) return std::nullopt;
  const char* pathVariable = std::getenv("PATH");
  std::string_view path = pathVariable ? pathVariable : "/usr/local/bin:/usr/bin:/bin";
  while (true) {
    std::size_t colon = path.find(':');
    std::string folder(path.substr(0, colon));
    std::string candidate = folder.empty() ? name : folder + "/" + name;
    if (IsRegularFile(candidate) && access(candidate.c_str(), X_OK) == 0) return candidate;
    if (colon == std::string_view::npos) break;
    path.remove_prefix(colon + 1);
  }
  return std::nullopt;
}

int ToolProcess::Run(const Command& command) {
  if (command.empty() || command.front().text.empty()) {
    throw ToolStartError("Cannot start a program: the command is empty");
  }
  const std::string& name = command.front().text;
  std::optional<std::string> program = FindProgram(name);
  if (!program) throw ToolStartError("Cannot find the program " + name);
  if (access(program->c_str(), X_OK) != 0) {
    throw ToolStartError("Cannot start the program " + name + ": " + std::strerror(errno));
  }

  std::vector<char*> argv;
  argv.reserve(command.size() + 1);
  for (const CommandArg& arg : command) argv.push_back(const_cast<char*>(arg.text.c_str()));
  argv.push_back(nullptr);

  StartReport report;
  const pid_t pid = fork();
  if (pid < 0) {
    throw ToolStartError("Cannot start the program " + name + ": " + std::strerror(errno));
  }
  if (pid == 0) {
    if (!StreamsToNull()) report.ChildFailed(errno);
    execve(program->c_str(), argv.data(), environ);
    report.ChildFailed(errno);
  }
  if (int error = report.ExecError()) {
    WaitForExit(pid);
    throw ToolStartError("Cannot start the program " + name + ": " + std::strerror(error));
  }
  return WaitForExit(pid);
}

}  // namespace qlr

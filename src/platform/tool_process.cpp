// Starts an outside program with posix_spawn, never through a shell, with its standard streams
// on the null device, and waits for it.

#include "platform/tool_process.h"

#include <fcntl.h>
#include <spawn.h>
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

// posix_spawn file actions that put standard input, output and error on the null device.
class NullStreams {
 public:
  NullStreams() {
    if (int error = posix_spawn_file_actions_init(&actions_)) Fail(error);
    for (int fd : {0, 1, 2}) {
      int error = posix_spawn_file_actions_addopen(&actions_, fd, "/dev/null",
                                                   fd == 0 ? O_RDONLY : O_WRONLY, 0);
      if (error) {
        posix_spawn_file_actions_destroy(&actions_);
        Fail(error);
      }
    }
  }
  ~NullStreams() { posix_spawn_file_actions_destroy(&actions_); }
  NullStreams(const NullStreams&) = delete;
  NullStreams& operator=(const NullStreams&) = delete;
  const posix_spawn_file_actions_t* get() const { return &actions_; }

 private:
  [[noreturn]] static void Fail(int error) {
    throw ToolStartError(std::string("Cannot prepare a program start: ") + std::strerror(error));
  }
  posix_spawn_file_actions_t actions_;
};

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

  NullStreams streams;
  pid_t pid = 0;
  // glibc's posix_spawn reports a failed exec (a file that is no program, say) as its result.
  if (int error = posix_spawn(&pid, program->c_str(), streams.get(), nullptr, argv.data(), environ)) {
    throw ToolStartError("Cannot start the program " + name + ": " + std::strerror(error));
  }
  return WaitForExit(pid);
}

}  // namespace qlr

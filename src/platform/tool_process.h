#pragma once
// Running DSFTool and 7-Zip. Commands are argument lists, run without a shell, so a path with
// blanks or quote characters always reaches the program as one argument. The one-string form
// (parts joined by single blanks, paths in double quotes) is how a command is shown and tested.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qlr {

// One argument; quoted arguments (paths, "-o" folders) are shown in double quotes.
struct CommandArg {
  std::string text;
  bool quoted = false;

  bool operator==(const CommandArg&) const = default;
};

// The program first, then its arguments.
using Command = std::vector<CommandArg>;

// The one-string form of a command.
std::string CommandLineText(const Command& command);

// Splits a one-string command line into its words: blanks, tabs and line ends separate words; a
// part in double quotes is one word (blanks included) without its quotes.
std::vector<std::string> SplitCommandLine(std::string_view line);

// The program a command starts: a first word naming an existing file as it stands, otherwise
// the first executable file of that name along PATH (an empty PATH entry is the working
// directory); nothing when there is none.
std::optional<std::string> FindProgram(const std::string& name);

// Raised when a program cannot be found or started.
class ToolStartError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs one command at a time and waits for it.
class ToolRunner {
 public:
  virtual ~ToolRunner() = default;
  // Runs the command with standard input, output and error on the null device, waits for it to
  // exit and returns its exit status (0 means success). Throws ToolStartError when the program
  // cannot be found or started.
  virtual int Run(const Command& command) = 0;
};

// The real runner: a first word naming an existing file runs directly, any other is looked up
// along PATH; started with fork and exec.
class ToolProcess final : public ToolRunner {
 public:
  int Run(const Command& command) override;
};

}  // namespace qlr

#pragma once
// The program's command-line options. An option is written after one or two hyphens and
// compared case-sensitively; of several occurrences of one option the last counts.
//   sid                 single-image debug mode
//   dbg                 debug output mode
//   -b FILE, -batch FILE, --b=FILE, --batch=FILE
//                       run that batch file when the window first shows

#include <string>
#include <vector>

namespace qlr {

struct CommandLineOptions {
  bool SingleImageDebug = false;
  bool DebugOutput = false;
  bool CmdLineBatch = false;     // b or batch was given
  std::string BatchFileName;     // its value; may be empty

  bool operator==(const CommandLineOptions&) const = default;
};

// Reads the options from the arguments that follow the program name.
CommandLineOptions ParseCommandLine(const std::vector<std::string>& args);

}  // namespace qlr

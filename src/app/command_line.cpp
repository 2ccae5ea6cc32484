#include "app/command_line.h"

#include <optional>
#include <string_view>

namespace qlr {

namespace {

struct OptionHit {
  std::size_t index = 0;
  bool longForm = false;  // written with two hyphens
};

// The last argument that names the option: "-name", "--name" or "--name=value".
std::optional<OptionHit> FindOption(const std::vector<std::string>& args, std::string_view name) {
  for (std::size_t i = args.size(); i-- > 0;) {
    std::string_view arg = args[i];
    if (arg.size() < 2 || arg[0] != '-') continue;
    arg.remove_prefix(1);
    const bool longForm = arg[0] == '-';
    if (longForm) {
      arg.remove_prefix(1);
      arg = arg.substr(0, arg.find('='));
    }
    if (arg == name) return OptionHit{i, longForm};
  }
  return std::nullopt;
}

// The value of an option: after two hyphens the text behind the first "=" of the argument
// (nothing without one); after one hyphen the next argument (nothing when there is none).
std::string OptionValue(const std::vector<std::string>& args, const OptionHit& hit) {
  const std::string& arg = args[hit.index];
  if (hit.longForm) {
    const std::size_t equals = arg.find('=');
    return equals == std::string::npos ? std::string() : arg.substr(equals + 1);
  }
  return hit.index + 1 < args.size() ? args[hit.index + 1] : std::string();
}

}  // namespace

CommandLineOptions ParseCommandLine(const std::vector<std::string>& args) {
  CommandLineOptions options;
  options.SingleImageDebug = FindOption(args, "sid").has_value();
  options.DebugOutput = FindOption(args, "dbg").has_value();
  // The short name wins over the long one when both are given.
  std::optional<OptionHit> batch = FindOption(args, "b");
  if (!batch) batch = FindOption(args, "batch");
  options.CmdLineBatch = batch.has_value();
  if (batch) options.BatchFileName = OptionValue(args, *batch);
  return options;
}

}  // namespace qlr

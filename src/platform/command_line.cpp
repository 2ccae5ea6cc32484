// The one-string form of a command: how a command is shown in messages and tests, and how
// such a line is taken apart again.

#include "platform/tool_process.h"

namespace qlr {

std::string CommandLineText(const Command& command) {
  std::string line;
  for (const CommandArg& arg : command) {
    if (!line.empty()) line += ' ';
    if (arg.quoted) {
      line += '"';
      line += arg.text;
      line += '"';
    } else {
      line += arg.text;
    }
  }
  return line;
}

namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;    // a word has begun (possibly an empty quoted one)
  bool inQuotes = false;
  for (char c : line) {
    if (c == '"') {
      inQuotes = !inQuotes;
      inWord = true;
    } else if (!inQuotes && IsSeparator(c)) {
      if (inWord) words.push_back(std::move(word));
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(std::move(word));
  return words;
}

}  // namespace qlr

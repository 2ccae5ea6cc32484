/*
 * Parses INI text into an ordered list of sections, each holding its keys in order. Load and Parse
 * both split the text with TextLines and pass each line to AddLine, which carries the index of the
 * current section from one call to the next. Storing and lookup both go through SectionIndex and a
 * case-blind compare, so only the first section or key of a name is ever seen.
 */
#include "project/ini_file.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "project/text_lines.h"

namespace qlr {

namespace {

// Blanks, tabs and other control characters around names and values do not count.
std::string_view Trim(std::string_view text) {
  // The cast to unsigned char keeps UTF-8 bytes above 127 as text. Tab, CR and NUL all count as
  // space here.
  auto isSpace = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool SameName(std::string_view a, std::string_view b) {
  // Only ASCII letters are folded; other bytes must match exactly.
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

std::string_view Unquote(std::string_view value) {
  // "\"a b\"" gives a b, while "'x\"" and a lone quote keep their quotes.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

}  // namespace

IniFile IniFile::Load(const std::string& path) {
  // A missing file is an empty one; a folder in the way, or any trouble reading, is an error.
  std::error_code ec;
  // Only a clean "not there" answer reads as an empty file; a failed check goes on to the read
  // below.
  if (!std::filesystem::exists(path, ec) && !ec) return IniFile{};
  if (std::filesystem::is_directory(path, ec)) {
    throw std::runtime_error("Cannot read " + path + ": it is a folder");
  }
  TextLines lines;
  lines.LoadFile(path);
  return FromLines(lines);
}

IniFile IniFile::Parse(std::string text) {
  TextLines lines;
  lines.LoadText(std::move(text));
  return FromLines(lines);
}

IniFile IniFile::FromLines(const TextLines& lines) {
  IniFile ini;
  std::size_t current = NoSection;
  for (std::size_t i = 0; i < lines.size(); ++i) ini.AddLine(lines[i], current);
  return ini;
}

void IniFile::AddLine(std::string_view rawLine, std::size_t& current) {
  const std::string_view line = Trim(rawLine);
  if (line.empty() || line.front() == ';') return;
  // "[ ]" trims to a section named "", and keys under it are kept under that empty name.
  if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
    // A section named twice continues the first one, so its first keys keep counting.
    const std::string_view name = Trim(line.substr(1, line.size() - 2));
    current = SectionIndex(name);
    if (current == NoSection) {
      current = sections_.size();
      sections_.push_back(Section{std::string(name), {}});
    }
    return;
  }
  if (current == NoSection) return;  // the header before the first section
  const std::size_t equals = line.find('=');
  // A line without '=' inside a section is skipped.
  if (equals == std::string_view::npos) return;
  // The split is at the first '=', so "a = b = c" gives key a with value "b = c".
  const std::string_view name = Trim(line.substr(0, equals));
  if (name.empty()) return;
  std::vector<Key>& keys = sections_[current].keys;
  // A linear scan: after "Scenery=A", a later "scenery=B" is dropped and A stays.
  const bool known = std::any_of(keys.begin(), keys.end(),
                                 [&](const Key& key) { return SameName(key.name, name); });
  if (known) return;
  keys.push_back(Key{std::string(name), std::string(Unquote(Trim(line.substr(equals + 1))))});
}

std::size_t IniFile::SectionIndex(std::string_view name) const {
  const auto it = std::find_if(sections_.begin(), sections_.end(),
                               [&](const Section& s) { return SameName(s.name, name); });
  // AddLine never stores a second section of the same name, so the first match is the only one.
  return it == sections_.end() ? NoSection : static_cast<std::size_t>(it - sections_.begin());
}

std::optional<std::string> IniFile::Find(std::string_view section, std::string_view key) const {
  const std::size_t index = SectionIndex(section);
  if (index == NoSection) return std::nullopt;
  for (const Key& k : sections_[index].keys) {
    if (SameName(k.name, key)) return k.value;
  }
  return std::nullopt;
}

std::string IniFile::Read(std::string_view section, std::string_view key,
                          std::string_view fallback) const {
  // A key that is present with an empty value returns "", not the fallback.
  return Find(section, key).value_or(std::string(fallback));
}

}  // namespace qlr

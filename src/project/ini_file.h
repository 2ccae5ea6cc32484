#pragma once
// A settings file in INI form: "[Section]" lines open sections, "name = value" lines inside a
// section give keys. Names match without regard to case, the first of two equal names counts,
// and a value in a matching pair of double or single quotes is read without them. Lines
// before the first section and lines starting with ";" are ignored.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qlr {

class TextLines;

class IniFile {
 public:
  // Reads a file; a file that does not exist reads as empty. Throws std::runtime_error when the
  // file exists but cannot be read.
  static IniFile Load(const std::string& path);
  // Reads the text of a file (lines end in LF, CR LF or CR).
  static IniFile Parse(std::string text);

  // The value of a key, or nothing when the section or the key is missing.
  std::optional<std::string> Find(std::string_view section, std::string_view key) const;
  // The value of a key, or `fallback` when it is missing.
  std::string Read(std::string_view section, std::string_view key, std::string_view fallback) const;

 private:
  struct Key {
    std::string name;
    std::string value;
  };
  struct Section {
    std::string name;
    std::vector<Key> keys;
  };

  static constexpr std::size_t NoSection = static_cast<std::size_t>(-1);

  static IniFile FromLines(const TextLines& lines);
  // The index of the first section of the name, or NoSection.
  std::size_t SectionIndex(std::string_view name) const;
  // Adds one line; `current` is the index of the section the line is in.
  void AddLine(std::string_view line, std::size_t& current);

  std::vector<Section> sections_;
};

}  // namespace qlr

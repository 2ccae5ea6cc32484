/*
 * Checks how IniFile turns settings text into lookups by section and key. Most checks are a table
 * of texts run through Parse and then Find. Find gives std::nullopt when a section or key is
 * absent and a string, possibly empty, when it is present; Read's fallback depends on that
 * difference. The cases fix case-insensitive names, trimming, quote removal, first-wins
 * duplicates, comment lines, keys before any section and three kinds of line ends, and Load is
 * tried on a missing path, a present file and a folder.
 */
#include "project/ini_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/test_files.h"

namespace qlr {
namespace {

// One lookup: the text to parse, the section and key asked for, and the expected Find result,
// where std::nullopt means the key must be absent; name labels a failing case in the output.
struct IniCase {
  const char* name;
  std::string text;
  const char* section;
  const char* key;
  std::optional<std::string> value;
};

TEST(IniFileTest, ReadsKeysByTheSettingsFileRules) {
  // A section header seen again merges into the earlier section, so in the repeated-section cases
  // "Scenery = b" under "[names]" does not replace "a", while the new key "Extra" is still added.
  const std::vector<IniCase> cases = {
      {"plain", "[Names]\nScenery = Test\n", "Names", "Scenery", "Test"},
      {"names ignore case", "[NAMES]\nSCENERY = Test\n", "names", "scenery", "Test"},
      {"name and value trimmed", "[Names]\n \t Scenery\t =   My Scenery  \t\n", "Names", "Scenery",
       "My Scenery"},
      {"no blanks around equals", "[Names]\nScenery=Test\n", "Names", "Scenery", "Test"},
      {"first of two keys counts", "[Names]\nScenery = a\nscenery = b\n", "Names", "Scenery", "a"},
      {"repeated section keeps its first keys",
       "[Names]\nScenery = a\n[Other]\n[names]\nScenery = b\n", "Names", "Scenery", "a"},
      {"repeated section adds new keys", "[Names]\nScenery = a\n[Other]\n[names]\nExtra = c\n",
       "Names", "Extra", "c"},
      {"double quotes removed", "[Names]\nScenery = \"Test\"\n", "Names", "Scenery", "Test"},
      {"single quotes removed", "[Names]\nScenery = 'Test'\n", "Names", "Scenery", "Test"},
      {"quotes keep inner blanks", "[Names]\nScenery = \" a b \"\n", "Names", "Scenery", " a b "},
      {"unmatched quotes kept", "[Names]\nScenery = \"Test'\n", "Names", "Scenery", "\"Test'"},
      {"lone quote kept", "[Names]\nScenery = \"\n", "Names", "Scenery", "\""},
      {"empty quotes", "[Names]\nScenery = \"\"\n", "Names", "Scenery", ""},
      {"empty value is present", "[Paths]\nXplane = \n", "Paths", "Xplane", ""},
      {"equals sign in the value", "[Other]\nKey = a=b\n", "Other", "Key", "a=b"},
      {"semicolon inside a value kept", "[Other]\nKey = a;b\n", "Other", "Key", "a;b"},
      {"comment line ignored", "[Names]\n; Scenery = hidden\nScenery = shown\n", "Names", "Scenery",
       "shown"},
      {"indented comment ignored", "[Names]\n   ;Scenery = hidden\n", "Names", "Scenery",
       std::nullopt},
      {"header before the first section ignored", "Scenery = top\n[Names]\n", "Names", "Scenery",
       std::nullopt},
      {"section name trimmed", "[ Names ]\nScenery = Test\n", "Names", "Scenery", "Test"},
      {"line without equals sign ignored", "[Names]\nScenery\nScenery = Test\n", "Names", "Scenery",
       "Test"},
      {"missing section", "[Names]\nScenery = Test\n", "Paths", "Scenery", std::nullopt},
      {"key of another section", "[Names]\nScenery = a\n[Other]\nVersion = 9\n", "Names", "Version",
       std::nullopt},
      {"CR LF line ends", "#### header ####\r\n\r\n[Names]\r\nScenery = Test\r\n", "Names",
       "Scenery", "Test"},
      {"CR line ends", "[Names]\rScenery = Test\r[Other]\rVersion = 9\r", "Other", "Version", "9"},
      {"no final line end", "[Names]\nScenery = Test", "Names", "Scenery", "Test"},
  };
  // Each case parses its own text, so nothing carries over between cases; the streamed name shows
  // which case failed.
  for (const auto& c : cases) {
    EXPECT_EQ(IniFile::Parse(c.text).Find(c.section, c.key), c.value) << c.name;
  }
}

// "Xplane = " is a present key with an empty value, so Read returns "" rather than the fallback;
// only the absent "7zip" key gives "fallback".
TEST(IniFileTest, ReadGivesTheFallbackOnlyForMissingKeys) {
  const IniFile ini = IniFile::Parse("[Paths]\nXplane = \nDSFTool = /bin/dsftool\n");
  EXPECT_EQ(ini.Read("Paths", "Xplane", "fallback"), "");
  EXPECT_EQ(ini.Read("Paths", "DSFTool", "fallback"), "/bin/dsftool");
  EXPECT_EQ(ini.Read("Paths", "7zip", "fallback"), "fallback");
}

// Load reads a path that does not exist as empty text, giving an IniFile whose lookups all miss,
// but a path that exists and cannot be read throws std::runtime_error.
TEST(IniFileTest, MissingFileReadsAsEmptyAndUnreadableFileThrows) {
  test::TempDir dir;
  EXPECT_EQ(IniFile::Load((dir / "missing.txt").string()).Find("Names", "Scenery"), std::nullopt);

  test::WriteFile(dir / "input.txt", "[Names]\nScenery = Test\n");
  EXPECT_EQ(IniFile::Load((dir / "input.txt").string()).Find("Names", "Scenery"), "Test");

  // A folder in the file's place exists but cannot be read as a file.
  std::filesystem::create_directory(dir / "folder.txt");
  EXPECT_THROW(IniFile::Load((dir / "folder.txt").string()), std::runtime_error);
}

}  // namespace
}  // namespace qlr

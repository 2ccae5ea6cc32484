/*
 * Maps the window's settings to keys of an INI-style input file and back. ReadInputFile loads the
 * file with IniFile and fills Settings and ToolPaths, giving each key a default. InputFileLines
 * writes the same keys back section by section. SaveInputFile picks the ".txt" name, asks before
 * overwriting, and writes those lines. List choices are stored as their item text, the method and
 * imagery-latitude choices as positions counted from 1, and check boxes as yes or no.
 */
#include "project/input_file.h"

#include <algorithm>
#include <filesystem>

#include "project/file_checks.h"
#include "project/ini_file.h"
#include "project/numbers.h"
#include "project/paths_section.h"
#include "project/text_file_writer.h"

namespace qlr {

namespace {

// The item whose text equals the value exactly, case included.
template <std::size_t N>
std::optional<int> FindItem(const std::array<std::string_view, N>& items, std::string_view value) {
  // The compare is exact, so "dds" does not match an item "DDS".
  const auto it = std::find(items.begin(), items.end(), value);
  if (it == items.end()) return std::nullopt;
  return static_cast<int>(it - items.begin());
}

// Selects the matching item; a value that is not in the list keeps the selection.
template <std::size_t N>
void SelectItem(const std::array<std::string_view, N>& items, std::string_view value, int& index) {
  // When the text is not found, index keeps the value it had before the call.
  if (const auto found = FindItem(items, value)) index = *found;
}

// "1" selects the first item; any other text the second.
int FirstItemWhenOne(const std::string& value) { return value == "1" ? 0 : 1; }

// Lists store their selected item's position counted from 1.
std::string Position(int index) { return std::to_string(index + 1); }

}  // namespace

void ReadInputFile(const std::string& fileName, Settings& s, ToolPaths& paths, MessageLog& log) {
  // Returns before logging, so an empty name leaves no trace in the log.
  if (fileName.empty()) return;
  log.AddMessage("Reading input file " + fileName, false);
  // A missing file loads as empty, so every Read below returns its fallback.
  const IniFile ini = IniFile::Load(fileName);

  for (const PathKey& key : PathKeys) {
    // The fallback is the current path, so a missing key keeps it. A key with an empty value reads
    // as "" and is stopped by the check on the next line.
    std::string value = ini.Read(PathsSection, key.key, paths.*key.path);
    if (!value.empty()) paths.*key.path = std::move(value);
  }

  s.txtSceneryName = ini.Read("Names", "Scenery", "");
  s.txtLonImages = ini.Read("Images", "LonImages", "");
  s.txtLatImages = ini.Read("Images", "LatImages", "");
  // These defaults are the values ResetForm puts in the same fields.
  s.txtXstart = ini.Read("Images", "XImageStart", "1");
  s.txtYstart = ini.Read("Images", "YImageStart", "1");
  s.txtNearLOD = ini.Read("LOD", "NearLOD", "0.0");
  s.txtFarLOD = ini.Read("LOD", "FarLOD", "-1.0");

  // Only the exact text "EA" selects the entire area. "ea", a missing key (default "SW") or any
  // other text selects the south-western image.
  s.cmboCoordinates = ini.Read("InitCoords", "CoordsType", "SW") == "EA"
                          ? CoordinatesEntireArea
                          : CoordinatesSouthwesternImage;
  s.txtLatNorth = ini.Read("InitCoords", "LatNorth", "");
  s.txtLatSouth = ini.Read("InitCoords", "LatSouth", "");
  s.txtLonEast = ini.Read("InitCoords", "LonEast", "");
  s.txtLonWest = ini.Read("InitCoords", "LonWest", "");

  // "8", "9" and "10" name their versions; anything else means the newest.
  s.cmboVersion = FindItem(VersionItems, ini.Read("Other", "Version", "8")).value_or(Version11);
  // Position writes index + 1, so a saved "1" reads back as item 0 and "2" as item 1. A missing
  // key defaults to "1".
  s.cmboMethod = FirstItemWhenOne(ini.Read("Other", "Method", "1"));
  s.cmboImageryLatitude = FirstItemWhenOne(ini.Read("Other", "ImageryLatitude", "1"));

  SelectItem(LayerGroupItems, ini.Read("Other", "LayerGroup", "taxiways"), s.cmboLayerGroup);
  SelectItem(LayerOffsetItems, ini.Read("Other", "LayerOffset", "-1"), s.cmboLayerOffset);
  // A missing ImageSize key defaults to "1024", unlike the reset's "2048", and that default is
  // selected only if the list holds that text.
  SelectItem(ImageSizeItems, ini.Read("Images", "ImageSize", "1024"), s.cmboImageSize);
  SelectItem(ImageTypeItems, ini.Read("Images", "ImageType", "PNG"), s.cmboImageType);

  // IsYes looks for "yes" anywhere in the value, in any case, so "YES" and "eyes" both tick the
  // box. "no" and an empty value clear it.
  s.chkCoverWater = IsYes(ini.Read("Other", "CoverWater", "no"));
  s.chkHaveLIT = IsYes(ini.Read("Other", "LITtextures", "no"));
  s.chkNewBlock = IsYes(ini.Read("Other", "NewBlock", "no"));
  s.chkUseOverlays = IsYes(ini.Read("Other", "UseOverlays", "no"));

  log.AddMessage("Input file read", true);
}

std::vector<std::string> InputFileLines(const Settings& s, const ToolPaths& paths) {
  // This title line comes before any section, so IniFile skips it when the file is read back.
  std::vector<std::string> lines{"#### Quillmere Input File - v" + GetVersion() + " ####", ""};
  // The tool paths are written ahead of the settings, right after the title and blank line.
  for (std::string& line : PathsSectionLines(paths)) lines.push_back(std::move(line));
  const std::vector<std::string> settingsLines = {
      "",
      "[Names]",
      KeyLine("Scenery", s.txtSceneryName),
      "",
      "[Images]",
      KeyLine("LonImages", s.txtLonImages),
      KeyLine("LatImages", s.txtLatImages),
      KeyLine("XImageStart", s.txtXstart),
      KeyLine("YImageStart", s.txtYstart),
      KeyLine("ImageSize", ItemText(ImageSizeItems, s.cmboImageSize)),
      KeyLine("ImageType", ItemText(ImageTypeItems, s.cmboImageType)),
      "",
      "[LOD]",
      KeyLine("NearLOD", s.txtNearLOD),
      KeyLine("FarLOD", s.txtFarLOD),
      "",
      "[InitCoords]",
      KeyLine("CoordsType", s.cmboCoordinates == CoordinatesEntireArea ? "EA" : "SW"),
      KeyLine("LonWest", s.txtLonWest),
      KeyLine("LonEast", s.txtLonEast),
      KeyLine("LatSouth", s.txtLatSouth),
      KeyLine("LatNorth", s.txtLatNorth),
      "",
      "[Other]",
      KeyLine("Version", VersionText(s)),
      KeyLine("Method", Position(s.cmboMethod)),
      KeyLine("ImageryLatitude", Position(s.cmboImageryLatitude)),
      KeyLine("LayerGroup", ItemText(LayerGroupItems, s.cmboLayerGroup)),
      KeyLine("LayerOffset", ItemText(LayerOffsetItems, s.cmboLayerOffset)),
      KeyLine("CoverWater", YesNo(s.chkCoverWater)),
      KeyLine("LITtextures", YesNo(s.chkHaveLIT)),
      KeyLine("NewBlock", YesNo(s.chkNewBlock)),
      KeyLine("UseOverlays", YesNo(s.chkUseOverlays)),
  };
  lines.insert(lines.end(), settingsLines.begin(), settingsLines.end());
  return lines;
}

std::string InputFileName(const std::string& chosenFileName) {
  // "proj.ini" becomes "proj.txt", "proj" becomes "proj.txt" and "a.b.c" becomes "a.b.txt".
  return std::filesystem::path(chosenFileName).replace_extension(".txt").string();
}

std::optional<std::string> SaveInputFile(const std::string& chosenFileName,
                                         const Settings& settings, const ToolPaths& paths,
                                         MessageLog& log,
                                         const std::function<bool()>& confirmOverwrite) {
  if (chosenFileName.empty()) return std::nullopt;
  std::string fileName = InputFileName(chosenFileName);
  // The question is asked only when something stands at the name; a folder counts as well.
  if (PathExists(fileName) && !confirmOverwrite()) return std::nullopt;
  log.AddMessage("Saving input file " + fileName, false);
  WriteTextLines(fileName, InputFileLines(settings, paths), WriteMode::Replace);
  log.AddMessage("Input file saved", true);
  // The name returned is the ".txt" name, which may differ from the name that was chosen.
  return fileName;
}

}  // namespace qlr

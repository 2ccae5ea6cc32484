#pragma once
// The generation settings: one field per settings control of the main window, named after the
// control. Text edits hold their text, drop-down lists the index of the selected item, tick
// boxes their state. The window binds its controls to a Settings value; input files read and
// write it; a run works on a copy taken when it starts.

#include <array>
#include <string>
#include <string_view>

namespace qlr {

// Item lists of the drop-down lists, in the order the window shows them.
inline constexpr std::array<std::string_view, 13> ImageSizeItems = {
    "4096", "2048", "1024", "512", "256", "128", "64", "32", "16", "8", "4", "2", "1"};
inline constexpr std::array<std::string_view, 2> ImageTypeItems = {"PNG", "DDS"};
inline constexpr std::array<std::string_view, 2> CoordinatesItems = {"ENTIRE AREA",
                                                                     "SOUTHWESTERN IMAGE"};
inline constexpr std::array<std::string_view, 4> VersionItems = {"8", "9", "10", "11"};
inline constexpr std::array<std::string_view, 2> MethodItems = {"(1) New mesh",
                                                                "(2) Draped Poly"};
inline constexpr std::array<std::string_view, 2> ImageryLatitudeItems = {"(1) Linear",
                                                                         "(2) Mercator"};
inline constexpr std::array<std::string_view, 11> LayerGroupItems = {
    "cars",     "light_objects", "objects",  "roads",     "airports", "markings",
    "runways",  "taxiways",      "shoulders", "beaches",  "terrain"};
inline constexpr std::array<std::string_view, 5> LayerOffsetItems = {"2", "1", "0", "-1", "-2"};

// Indices with a meaning of their own.
inline constexpr int CoordinatesEntireArea = 0;
inline constexpr int CoordinatesSouthwesternImage = 1;
inline constexpr int MethodNewMesh = 0;
inline constexpr int MethodDrapedPoly = 1;
inline constexpr int ImageryLinear = 0;
inline constexpr int ImageryMercator = 1;
inline constexpr int Version8 = 0;
inline constexpr int Version9 = 1;
inline constexpr int Version10 = 2;
inline constexpr int Version11 = 3;

// Default member values are the values the window opens with.
struct Settings {
  std::string txtSceneryName;
  std::string txtLonImages;
  std::string txtLatImages;
  std::string txtXstart = "1";
  std::string txtYstart = "1";
  int cmboImageSize = 2;  // "1024"
  int cmboImageType = 1;  // "DDS"
  std::string txtNearLOD = "0.0";
  std::string txtFarLOD = "-1.0";
  int cmboCoordinates = CoordinatesEntireArea;
  std::string txtLonWest;
  std::string txtLonEast;
  std::string txtLatSouth;
  std::string txtLatNorth;
  int cmboVersion = Version11;
  int cmboMethod = MethodNewMesh;
  int cmboImageryLatitude = ImageryLinear;
  int cmboLayerGroup = 7;   // "taxiways"
  int cmboLayerOffset = 3;  // "-1"
  bool chkCoverWater = false;
  bool chkHaveLIT = false;
  bool chkNewBlock = false;
  bool chkUseOverlays = false;
  bool chkLITonly = false;

  bool operator==(const Settings&) const = default;
};

// Text of the selected item of a list ("" when the index is out of range).
template <std::size_t N>
std::string_view ItemText(const std::array<std::string_view, N>& items, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < N ? items[static_cast<std::size_t>(index)]
                                                          : std::string_view{};
}

// Convenience readers of the selections the steps test most.
inline bool IsVersion10Or11(const Settings& s) {
  return s.cmboVersion == Version10 || s.cmboVersion == Version11;
}
inline bool IsMercator(const Settings& s) { return s.cmboImageryLatitude != ImageryLinear; }
inline std::string_view VersionText(const Settings& s) { return ItemText(VersionItems, s.cmboVersion); }

}  // namespace qlr

#include "project/input_validation.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>

#include "project/dsf_tile_list.h"
#include "project/file_checks.h"
#include "project/numbers.h"
#include "project/run_globals_setup.h"
#include "project/scenery_name.h"
#include "project/whole_number.h"

namespace qlr {

namespace {

constexpr const char* kLongitudes =
    "Your longitudes are incorrectly input.  Please correct them and try again.";
constexpr const char* kLatitudes =
    "Your latitudes are incorrectly input.  Please correct them and try again.";
constexpr const char* kStartNumbers =
    "One of the \"Image # Start\" fields is too large: the last image number must not pass "
    "2147483647, please correct the values in these fields and try again.";

// Names the field as the window's caption shows it.
std::string SceneryNameMessage() {
  return "Your scenery name must name a folder inside Custom Scenery.  Please correct the "
         "field \"" +
         std::string(SceneryNameCaption) +
         "\": it may hold sub-folders, but no \"..\" part and no \"/\" or \"\\\" at its start.";
}

std::string SharedPackageMessage(const SharedPackageName& package) {
  return "Your scenery name must not name the folder \"" + std::string(package.name) +
         "\": Quillmere keeps " + std::string(package.holds) +
         " of all your sceneries there.  Please choose another name in the field \"" +
         std::string(SceneryNameCaption) + "\".";
}

// A span of the south-western image that a grid can be laid out with.
bool HasSize(double span) { return span > 0 && std::isfinite(span); }

// The number of the last image, counted on from the start number, must fit in 32 bits. A start
// that is not a whole number is the run set-up's to refuse.
bool LastImageNumberOverflows(const std::string& start, int images) {
  const std::optional<int> first = ReadWholeNumber(start);
  return first && static_cast<long long>(*first) + images - 1 > std::numeric_limits<int>::max();
}

// The grid that the settings lay out, once the counts read as whole numbers (a count that does
// not is the run set-up's to refuse): it must have a width and a height, or the new tiles would
// have a hole where the area lies, and it must lie on the globe, or the run would look up and
// write tiles that do not exist (a Mercator grid that reaches the pole names a tile "+90-090").
std::optional<std::string> GridFailure(const Settings& s) {
  const std::optional<int> lonImages = ReadWholeNumber(s.txtLonImages);
  const std::optional<int> latImages = ReadWholeNumber(s.txtLatImages);
  if (!lonImages || !latImages || *lonImages <= 0 || *latImages <= 0) return std::nullopt;

  const RunGlobals g = ComputeImageGrid(s, *lonImages, *latImages);
  if (!TileColumnsOnTheGlobe(g) || !HasSize(g.ImageLonSpan)) return kLongitudes;
  if (!TileRowsOnTheGlobe(g, IsMercator(s)) || !HasSize(g.ImageLatSpan)) return kLatitudes;
  if (LastImageNumberOverflows(s.txtXstart, *lonImages) ||
      LastImageNumberOverflows(s.txtYstart, *latImages)) {
    return kStartNumbers;
  }
  return std::nullopt;
}

// The message of the first failing check, or nothing.
std::optional<std::string> FirstFailure(const Settings& s, const ToolPaths& p) {
  const bool needsSevenZip = IsVersion10Or11(s);

  for (const std::string* field :
       {&s.txtSceneryName, &s.txtLonImages, &s.txtLatImages, &s.txtLonWest, &s.txtLonEast,
        &s.txtLatSouth, &s.txtLatNorth, &s.txtNearLOD, &s.txtFarLOD}) {
    if (field->empty()) {
      return "One or more of the fields is empty, please complete the form before attempting to "
             "the generate the scenery files.";
    }
  }

  // Input files are shared between users: a crafted name must not send a run's files out of
  // "Custom Scenery", into the installed default scenery say, nor over the shared packages.
  if (!SceneryNameStaysInside(s.txtSceneryName)) return SceneryNameMessage();
  if (const auto package = SharedPackageOfSceneryName(s.txtSceneryName)) {
    return SharedPackageMessage(*package);
  }

  auto anyPathIs = [&](const std::string& value) {
    return p.XPlanePath == value || p.DSFToolPath == value ||
           (needsSevenZip && p.SevenZipPath == value);
  };
  if (anyPathIs("Not Found")) {
    return "You have not selected at least one of the program paths.  Please select the correct "
           "path using the Quillmere/Paths menu.";
  }
  if (anyPathIs("")) {
    return "You have left a path blank in the input file.  Please select the correct path using "
           "the buttons above.";
  }

  // Equal edges pass here: two commas read as 0 are told apart by the comma check, and the grid
  // check below refuses an area of no width or height.
  if (ParseFloat(s.txtLonWest) > ParseFloat(s.txtLonEast)) return kLongitudes;
  if (ParseFloat(s.txtLatSouth) > ParseFloat(s.txtLatNorth)) return kLatitudes;
  if (!(ParseFloat(s.txtLonImages) > 0) || !(ParseFloat(s.txtLatImages) > 0)) {
    return "One of the \"number of images\" fields is invalid, please correct the values in these "
           "fields and try again.";
  }

  for (const std::string* field : {&s.txtNearLOD, &s.txtFarLOD, &s.txtLonWest, &s.txtLonEast,
                                   &s.txtLatNorth, &s.txtLatSouth}) {
    if (field->find(',') != std::string::npos) {
      return "You must use a period (\".\") for decimation, not a comma (\",\").";
    }
  }

  // For the two tools only existence counts: a folder passes.
  if (!PathExists(p.DSFToolPath) || !DirectoryExists(p.XPlanePath) ||
      (needsSevenZip && !PathExists(p.SevenZipPath))) {
    return "One of your paths is set incorrectly.  Check them and try again.";
  }
  return GridFailure(s);
}

}  // namespace

bool ValidateInputs(const Settings& settings, const ToolPaths& paths, MessageLog& log) {
  const std::optional<std::string> failure = FirstFailure(settings, paths);
  if (!failure) return true;
  log.AddMessage(*failure, true);
  return false;
}

}  // namespace qlr

#include "project/input_validation.h"

#include <initializer_list>
#include <string>

#include "project/file_checks.h"
#include "project/numbers.h"
#include "project/scenery_name.h"

namespace qlr {

namespace {

// Names the field as the window's caption shows it.
const std::string& SceneryNameMessage() {
  static const std::string message =
      "Your scenery name must name a folder inside Custom Scenery.  Please correct the field \"" +
      std::string(SceneryNameCaption) +
      "\": it may hold sub-folders, but no \"..\" part and no \"/\" or \"\\\" at its start.";
  return message;
}

// The message of the first failing check, or nothing.
const char* FirstFailure(const Settings& s, const ToolPaths& p) {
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
  // "Custom Scenery", into the installed default scenery say.
  if (!SceneryNameStaysInside(s.txtSceneryName)) return SceneryNameMessage().c_str();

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

  if (ParseFloat(s.txtLonWest) > ParseFloat(s.txtLonEast)) {
    return "Your longitudes are incorrectly input.  Please correct them and try again.";
  }
  if (ParseFloat(s.txtLatSouth) > ParseFloat(s.txtLatNorth)) {
    return "Your latitudes are incorrectly input.  Please correct them and try again.";
  }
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
  return nullptr;
}

}  // namespace

bool ValidateInputs(const Settings& settings, const ToolPaths& paths, MessageLog& log) {
  const char* failure = FirstFailure(settings, paths);
  if (failure == nullptr) return true;
  log.AddMessage(failure, true);
  return false;
}

}  // namespace qlr

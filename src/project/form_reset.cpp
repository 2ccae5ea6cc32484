#include "project/form_reset.h"

namespace qlr {

void ResetForm(Settings& s, MessageLog& log) {
  log.AddMessage("Resetting form", false);
  // The window's change handlers run as each control changes, so the order is kept.
  s.txtSceneryName.clear();
  s.txtLonImages.clear();
  s.txtLatImages.clear();
  s.txtXstart = "1";
  s.txtYstart = "1";
  s.txtNearLOD = "0.0";
  s.txtFarLOD = "-1.0";
  s.txtLonWest.clear();
  s.txtLonEast.clear();
  s.txtLatNorth.clear();
  s.txtLatSouth.clear();
  s.cmboImageSize = 1;  // "2048"
  s.cmboImageType = 1;  // "DDS"
  s.cmboCoordinates = CoordinatesEntireArea;
  s.cmboMethod = MethodNewMesh;
  s.cmboImageryLatitude = ImageryLinear;
  s.cmboVersion = Version11;
  s.cmboLayerGroup = 7;   // "taxiways"
  s.cmboLayerOffset = 3;  // "-1"
  s.chkCoverWater = false;
  s.chkHaveLIT = false;
  s.chkNewBlock = false;
  s.chkUseOverlays = false;
  log.AddMessage("Form reset", true);
}

}  // namespace qlr

#pragma once
// The main window's controls, named as the settings they hold, with their captions, hints and
// item lists, laid out top to bottom: paths, names and image counts, the coordinates beside the
// options, then the buttons, the status line and the progress bar.

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;

namespace qlr {

struct MainWindowControls {
  QPushButton* btnReadInput = nullptr;
  QPushButton* btnXPlanePath = nullptr;
  QLineEdit* txtXPlanePath = nullptr;

  QLineEdit* txtSceneryName = nullptr;
  QLineEdit* txtLonImages = nullptr;
  QLineEdit* txtLatImages = nullptr;
  QLineEdit* txtXstart = nullptr;
  QLineEdit* txtYstart = nullptr;
  QComboBox* cmboImageryLatitude = nullptr;

  QComboBox* cmboCoordinates = nullptr;
  QLineEdit* txtLatNorth = nullptr;
  QLineEdit* txtLonWest = nullptr;
  QLineEdit* txtLonEast = nullptr;
  QLineEdit* txtLatSouth = nullptr;

  QComboBox* cmboMethod = nullptr;
  QComboBox* cmboImageSize = nullptr;
  QCheckBox* chkNewBlock = nullptr;
  QCheckBox* chkUseOverlays = nullptr;
  QComboBox* cmboVersion = nullptr;
  QComboBox* cmboImageType = nullptr;
  QLineEdit* txtNearLOD = nullptr;
  QLineEdit* txtFarLOD = nullptr;
  QComboBox* cmboLayerGroup = nullptr;
  QComboBox* cmboLayerOffset = nullptr;
  QCheckBox* chkCoverWater = nullptr;
  QCheckBox* chkHaveLIT = nullptr;
  QCheckBox* chkLITonly = nullptr;

  QPushButton* btnSaveInput = nullptr;
  QPushButton* btnGenerateXPlane = nullptr;
  QPushButton* btnCancel = nullptr;
  QLabel* lblStatus = nullptr;
  QProgressBar* ProgressBar = nullptr;
};

// Creates the controls on `form` and lays them out. The lists hold their items; the settings
// values are left to the caller.
MainWindowControls BuildMainWindowControls(QWidget* form);

}  // namespace qlr

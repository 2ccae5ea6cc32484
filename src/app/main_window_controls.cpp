/*
 * Creates every control of the main window as a child of the given form and arranges them in
 * nested layouts. A local Builder makes each label, text field, list, check box and button, giving
 * it its object name and tooltip. BuildMainWindowControls keeps the controls callers need in a
 * MainWindowControls struct; the captions live only in the layouts. It ends by installing one
 * vertical layout on the form that holds the path row, the names grid, the coordinates beside the
 * options, the buttons, the status line and the progress bar. The form must not already have a
 * layout, since Qt ignores a second one.
 */
#include "app/main_window_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>
#include <string_view>

#include "project/scenery_name.h"
#include "project/settings.h"

namespace qlr {

namespace {

// Lists that show twelve rows when they drop down.
constexpr int LongListRows = 12;

// First tooltip line shared by the scenery-name label and field; each adds its own second line
// through Lines.
const char* const SceneryNameHint1 = "No spaces (Ex: KSTF, Starkville, quillmere)";
// Shared by both image-count labels and both image-count fields.
const char* const ImageCountHint =
    "Max is unlimited, but be careful.\nYour computer must be able to handle it.";
// The two method hints are joined with one newline for the label and with a blank line for the
// list.
const char* const MethodHint1 =
    "(1) New mesh: Reconstructs the original X-Plane mesh and maps the images to it "
    "(recommended).";
const char* const MethodHint2 =
    "(2) Draped Poly: Uses draped polygons to lay the images on top of the underlying terrain "
    "(less-efficient).";
// One hint for all five level-of-detail widgets.
const char* const LODHint =
    "If you're not sure what these do, see the help file before changing.";

// Builds the controls of one form; each control gets its name, so that it can be found.
class Builder {
 public:
  // The form becomes the Qt parent of every control built here, so the form deletes them; Builder
  // owns nothing.
  explicit Builder(QWidget* form) : form_(form) {}

  // The hint defaults to an empty string, which leaves the label with no tooltip, as the status
  // labels use.
  QLabel* Label(const char* name, const QString& caption, const QString& hint = {}) {
    auto* label = new QLabel(caption, form_);
    label->setObjectName(name);
    label->setToolTip(hint);
    return label;
  }

  // The field starts empty; read-only state and focus rules are left to the caller.
  QLineEdit* Edit(const char* name, const QString& hint) {
    auto* edit = new QLineEdit(form_);
    edit->setObjectName(name);
    edit->setToolTip(hint);
    return edit;
  }

  // Templated on N so any fixed-size std::array of items can fill a list; items are added in array
  // order, so item i of the array is list index i.
  template <std::size_t N>
  QComboBox* List(const char* name, const std::array<std::string_view, N>& items,
                  const QString& hint, int rows = 0) {
    auto* list = new QComboBox(form_);
    list->setObjectName(name);
    list->setToolTip(hint);
    for (std::string_view item : items) {
      // A string_view need not end in a null, so its data and size go to the UTF-8 conversion
      // together.
      list->addItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
    }
    // Only a positive row count replaces the combo box's own drop-down height; 0, the default,
    // keeps it.
    if (rows > 0) list->setMaxVisibleItems(rows);
    return list;
  }

  // Check boxes take their caption directly; no separate label is made.
  QCheckBox* Check(const char* name, const QString& caption, const QString& hint) {
    auto* box = new QCheckBox(caption, form_);
    box->setObjectName(name);
    box->setToolTip(hint);
    return box;
  }

  // Buttons get a name and caption but no tooltip.
  QPushButton* Button(const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, form_);
    button->setObjectName(name);
    return button;
  }

 private:
  // Parent for each control; not owned.
  QWidget* form_;
};

// Joins two texts with one newline, e.g. "A" and "B" give "A\nB".
QString Lines(const char* first, const char* second) {
  return QString(first) + "\n" + second;
}

// Joins two texts with a blank line between them, e.g. "A" and "B" give "A\n\nB".
QString Paragraphs(const char* first, const char* second) {
  return QString(first) + "\n\n" + second;
}

}  // namespace

// The returned struct holds only pointers; the widgets stay owned by form, and captions not kept
// in it can be found by their object names.
MainWindowControls BuildMainWindowControls(QWidget* form) {
  Builder b(form);
  MainWindowControls c;

  // Paths.
  c.btnReadInput = b.Button("btnReadInput", "Read Input");
  // The path field gets no tooltip; its text is filled by the caller.
  c.btnXPlanePath = b.Button("btnXPlanePath", "X-Plane Path");
  c.txtXPlanePath = b.Edit("txtXPlanePath", {});
  c.txtXPlanePath->setReadOnly(true);
  // Clicking still focuses the field, so the shown path can be selected and copied.
  c.txtXPlanePath->setFocusPolicy(Qt::ClickFocus);  // Tab passes it by
  auto* pathRow = new QHBoxLayout;
  pathRow->addWidget(c.btnReadInput);
  pathRow->addWidget(c.btnXPlanePath);
  // Stretch 1 gives the path field all spare width, while both buttons keep their natural size.
  pathRow->addWidget(c.txtXPlanePath, 1);

  // Names and image counts on the left, image numbering and imagery latitude on the right.
  auto* lblSceneryName =
      b.Label("lblSceneryName", QString::fromUtf8(SceneryNameCaption),
              Lines(SceneryNameHint1, "This will also be the prefix for your terrain and photo files."));
  c.txtSceneryName =
      b.Edit("txtSceneryName",
             Lines(SceneryNameHint1, "This also MUST be the prefix for your terrain and photo files."));
  auto* lblLonImages =
      b.Label("lblLonImages", "How many images are in your scenery from west to east?", ImageCountHint);
  c.txtLonImages = b.Edit("txtLonImages", ImageCountHint);
  auto* lblLatImages =
      b.Label("lblLatImages", "How many images are in your scenery from south to north?", ImageCountHint);
  c.txtLatImages = b.Edit("txtLatImages", ImageCountHint);

  // Each hint is built once and given to both the label and its field.
  const QString xHint = "The number of the first image in the X direction (west to east).";
  const QString yHint = "The number of the first image in the Y direction (south to north).";
  auto* lblImageStart =
      b.Label("lblImageStart", "Image # Start:",
              "Use these fields if you wish to start your image numbering with an offset.");
  auto* lblXstart = b.Label("lblXstart", "X:", xHint);
  c.txtXstart = b.Edit("txtXstart", xHint);
  auto* lblYstart = b.Label("lblYstart", "Y:", yHint);
  c.txtYstart = b.Edit("txtYstart", yHint);
  // Lines from the two options are separated by a blank line in both the label and the list
  // tooltip.
  const QString latitudeHint = Paragraphs(
      "(1) Linear: Uses a linear variation in latitude across the scenery area (most likely, "
      "recommended)",
      "(2) Mercator: Uses a mercator projection of latitude across the scenery area.  Could help "
      "the latitude alignment depending on how you got your images.");
  auto* lblImageryLatitude = b.Label("lblImageryLatitude", "Imagery Latitude:", latitudeHint);
  c.cmboImageryLatitude = b.List("cmboImageryLatitude", ImageryLatitudeItems, latitudeHint);

  // Column 0 stacks the name and the two counts in six rows; column 1 takes the start-number grid,
  // which spans those six rows.
  auto* names = new QGridLayout;
  names->addWidget(lblSceneryName, 0, 0);
  names->addWidget(c.txtSceneryName, 1, 0);
  names->addWidget(lblLonImages, 2, 0);
  names->addWidget(c.txtLonImages, 3, 0);
  names->addWidget(lblLatImages, 4, 0);
  names->addWidget(c.txtLatImages, 5, 0);
  auto* start = new QGridLayout;
  // The caption spans all four columns, so the X and Y pairs can share the row below it.
  start->addWidget(lblImageStart, 0, 0, 1, 4);
  start->addWidget(lblXstart, 1, 0);
  start->addWidget(c.txtXstart, 1, 1);
  start->addWidget(lblYstart, 1, 2);
  start->addWidget(c.txtYstart, 1, 3);
  start->addWidget(lblImageryLatitude, 2, 0, 1, 4);
  start->addWidget(c.cmboImageryLatitude, 3, 0, 1, 4);
  // The empty stretching row 4 keeps the start grid's rows packed at the top of the six rows it
  // spans.
  start->setRowStretch(4, 1);
  names->addLayout(start, 0, 1, 6, 1);
  // With stretch 3 to 1, the left column gets three quarters of any extra width.
  names->setColumnStretch(0, 3);
  names->setColumnStretch(1, 1);

  // The coordinates: North above, West and East side by side, South below.
  const QString coordinatesHint = "What are your input coordinates based on?";
  // The list tells which reference the four coordinates below are given for.
  auto* lblCoordinates = b.Label("lblCoordinates", "Enter the coordinates of the:", coordinatesHint);
  c.cmboCoordinates = b.List("cmboCoordinates", CoordinatesItems, coordinatesHint);
  const QString northHint = "Northern Latitude.\nEx: 33.878534";
  const QString southHint = "Southern Latitude.\nEx: 33.612474";
  const QString westHint = "Western Longitude.\nEx: -88.643745";
  auto* lblLatNorth = b.Label("lblLatNorth", "North", northHint);
  c.txtLatNorth = b.Edit("txtLatNorth", northHint);
  auto* lblLonWest = b.Label("lblLonWest", "West", westHint);
  c.txtLonWest = b.Edit("txtLonWest", westHint);
  auto* lblLonEast = b.Label("lblLonEast", "East", "Eastern Longitude.\nEx: -88.423985");
  c.txtLonEast = b.Edit("txtLonEast", "Eastern Longitude.Ex: -88.423985");
  auto* lblLatSouth = b.Label("lblLatSouth", "South", southHint);
  c.txtLatSouth = b.Edit("txtLatSouth", southHint);
  // North and South span both columns, so their captions are centred and set on the bottom edge to
  // sit right above their centred fields.
  for (QLabel* label : {lblLatNorth, lblLatSouth}) label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);

  // Two columns: rows 0–1 the reference list, 2–3 North, 4–5 West and East, 6–7 South, with row 8
  // stretching to keep them at the top.
  auto* coordinates = new QGridLayout;
  coordinates->addWidget(lblCoordinates, 0, 0, 1, 2);
  coordinates->addWidget(c.cmboCoordinates, 1, 0, 1, 2);
  coordinates->addWidget(lblLatNorth, 2, 0, 1, 2);
  // An alignment in addWidget keeps the field at its own width instead of filling both columns, so
  // it sits centred between West and East.
  coordinates->addWidget(c.txtLatNorth, 3, 0, 1, 2, Qt::AlignHCenter);
  coordinates->addWidget(lblLonWest, 4, 0);
  coordinates->addWidget(lblLonEast, 4, 1);
  coordinates->addWidget(c.txtLonWest, 5, 0);
  coordinates->addWidget(c.txtLonEast, 5, 1);
  coordinates->addWidget(lblLatSouth, 6, 0, 1, 2);
  coordinates->addWidget(c.txtLatSouth, 7, 0, 1, 2, Qt::AlignHCenter);
  coordinates->setRowStretch(8, 1);

  // The options beside the coordinates.
  auto* lblMethod = b.Label("lblMethod", "Method:", Lines(MethodHint1, MethodHint2));
  // Same two hints as the label, but separated by a blank line.
  c.cmboMethod = b.List("cmboMethod", MethodItems, Paragraphs(MethodHint1, MethodHint2));
  const QString sizeHint = "Select the size (in pixels) of your images.";
  auto* lblImageSize = b.Label("lblImageSize", "Image Size:", sizeHint);
  // The image-size list drops down LongListRows rows.
  c.cmboImageSize = b.List("cmboImageSize", ImageSizeItems, sizeHint, LongListRows);
  c.chkNewBlock = b.Check(
      "chkNewBlock", "New Block?",
      "If this is an additional block of scenery in a previously processed DSF, check this box.");
  c.chkUseOverlays = b.Check(
      "chkUseOverlays", "Use Overlays",
      "Check this to use overlay patches.  Allows use of transparency with Method 1.");
  const QString versionHint = "Select which version of X-Plane you are using.";
  auto* lblVersion = b.Label("lblVersion", "X-Plane Version:", versionHint);
  c.cmboVersion = b.List("cmboVersion", VersionItems, versionHint);
  const QString typeHint = "Select which type of image you are using.";
  auto* lblImageType = b.Label("lblImageType", "Image Type:", typeHint);
  c.cmboImageType = b.List("cmboImageType", ImageTypeItems, typeHint);
  // The "Level of Detail" caption heads a row holding both the Near and the Far fields.
  auto* lblLOD = b.Label("lblLOD", "Level of Detail", LODHint);
  auto* lblNearLOD = b.Label("lblNearLOD", "Near", LODHint);
  c.txtNearLOD = b.Edit("txtNearLOD", LODHint);
  auto* lblFarLOD = b.Label("lblFarLOD", "Far", LODHint);
  c.txtFarLOD = b.Edit("txtFarLOD", LODHint);
  const QString groupHint = Lines(
      "Which layer group do you want the images to be in?",
      "This determines what your images are on top of and what's on top of your images.");
  auto* lblLayerGroup = b.Label("lblLayerGroup", "Layer group:", groupHint);
  c.cmboLayerGroup = b.List("cmboLayerGroup", LayerGroupItems, groupHint, LongListRows);
  const QString offsetHint =
      "The offset in meters of your images above or below the selected layer group.";
  auto* lblLayerOffset = b.Label("lblLayerOffset", "Layer offset:", offsetHint);
  c.cmboLayerOffset = b.List("cmboLayerOffset", LayerOffsetItems, offsetHint);
  c.chkCoverWater = b.Check("chkCoverWater", "Cover Water?",
                            "If you want QLR to cover the default X-Plane water, check this box.");
  c.chkHaveLIT = b.Check("chkHaveLIT", "Have LIT (night) textures?",
                         "If you have night textures for your scenery, check this box so QLR will "
                         "generate the code to include them.");
  c.chkLITonly = b.Check("chkLITonly", "LIT only?",
                         "If you have ONLY night textures for your scenery, check this box so QLR "
                         "will generate the code to include them.");

  // Near and Far captions and fields in one row, placed in the options grid beside the LOD
  // caption.
  auto* lod = new QHBoxLayout;
  lod->addWidget(lblNearLOD);
  lod->addWidget(c.txtNearLOD);
  lod->addWidget(lblFarLOD);
  lod->addWidget(c.txtFarLOD);

  // Four columns of caption and list pairs (0–1 and 2–3); check boxes span two or four columns,
  // and row 7 stretches to keep the rows at the top.
  auto* options = new QGridLayout;
  options->addWidget(lblMethod, 0, 0);
  options->addWidget(c.cmboMethod, 0, 1);
  options->addWidget(lblImageSize, 0, 2);
  options->addWidget(c.cmboImageSize, 0, 3);
  options->addWidget(c.chkNewBlock, 1, 0, 1, 2);
  options->addWidget(c.chkUseOverlays, 1, 2, 1, 2);
  options->addWidget(lblVersion, 2, 0);
  options->addWidget(c.cmboVersion, 2, 1);
  options->addWidget(lblImageType, 2, 2);
  options->addWidget(c.cmboImageType, 2, 3);
  options->addWidget(lblLOD, 3, 0);
  // The LOD row spans columns 1 to 3, so Near and Far share the width of both pairs.
  options->addLayout(lod, 3, 1, 1, 3);
  options->addWidget(lblLayerGroup, 4, 0);
  options->addWidget(c.cmboLayerGroup, 4, 1);
  options->addWidget(lblLayerOffset, 4, 2);
  options->addWidget(c.cmboLayerOffset, 4, 3);
  options->addWidget(c.chkCoverWater, 5, 0, 1, 4);
  options->addWidget(c.chkHaveLIT, 6, 0, 1, 2);
  options->addWidget(c.chkLITonly, 6, 2, 1, 2);
  options->setRowStretch(7, 1);

  // Coordinates and options share spare width 2 to 3.
  auto* middle = new QHBoxLayout;
  middle->addLayout(coordinates, 2);
  // The gap follows the font, e.g. an average character width of 7 px gives 14 px.
  middle->addSpacing(form->fontMetrics().averageCharWidth() * 2);
  middle->addLayout(options, 3);

  // Buttons, status line and progress bar.
  c.btnSaveInput = b.Button("btnSaveInput", "Save Input");
  c.btnGenerateXPlane = b.Button("btnGenerateXPlane", "Generate X-Plane");
  c.btnCancel = b.Button("btnCancel", "Cancel");
  // Stretches 1:3:1 give Generate X-Plane three fifths of spare width.
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(c.btnSaveInput, 1);
  buttons->addWidget(c.btnGenerateXPlane, 3);
  buttons->addWidget(c.btnCancel, 1);

  // Built with no hint, so the caption has no tooltip.
  auto* lblStatusCaption = b.Label("lblStatusCaption", "Status:");
  // A copy of the caption's own font, so only the caption turns bold.
  QFont bold = lblStatusCaption->font();
  bold.setBold(true);
  lblStatusCaption->setFont(bold);
  c.lblStatus = b.Label("lblStatus", "Ready ...");
  // Plain text makes a status containing markup-like characters such as '<' show literally instead
  // of being read as rich text.
  c.lblStatus->setTextFormat(Qt::PlainText);
  // A long status must not widen the window.
  c.lblStatus->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  auto* status = new QHBoxLayout;
  status->addWidget(lblStatusCaption);
  status->addWidget(c.lblStatus, 1);

  // Made directly rather than through Builder; it starts empty at 0 of 100 with no percentage
  // text, and TfrmMain::ShowProgress later sets its range to at least 1.
  c.ProgressBar = new QProgressBar(form);
  c.ProgressBar->setObjectName("ProgressBar");
  c.ProgressBar->setRange(0, 100);
  c.ProgressBar->setValue(0);
  c.ProgressBar->setTextVisible(false);

  // Passing form installs this layout on it, and the nested layouts added below become its
  // children.
  auto* layout = new QVBoxLayout(form);
  layout->addLayout(pathRow);
  layout->addLayout(names);
  layout->addLayout(middle);
  layout->addLayout(buttons);
  layout->addLayout(status);
  layout->addWidget(c.ProgressBar);
  return c;
}

}  // namespace qlr

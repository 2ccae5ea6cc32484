/*
 * Copies settings between the main window's controls and a Settings value through three tables,
 * one for each kind of control. Each row of a table pairs a control with its field. ReadSettings
 * and ShowSettings walk the same tables, so a control added to a table is both read and shown.
 * ShowSettings goes through the texts, then the lists, then the tick boxes, each in table order,
 * because change handlers run as the controls change.
 */
#include "app/settings_binding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <string>

namespace qlr {

namespace {

// One table row holds two member pointers: one to the control in MainWindowControls and one to the
// matching Settings field. Because they are member pointers, the rows can be constexpr and work on
// any pair of objects.
template <typename Control, typename Value>
struct Binding {
  Control* MainWindowControls::*control;
  Value Settings::*value;
};

using TextBinding = Binding<QLineEdit, std::string>;
using ListBinding = Binding<QComboBox, int>;
using CheckBinding = Binding<QCheckBox, bool>;

// In the order the form reset puts them, so that change handlers see the same sequence.
constexpr TextBinding Texts[] = {
    {&MainWindowControls::txtSceneryName, &Settings::txtSceneryName},
    {&MainWindowControls::txtLonImages, &Settings::txtLonImages},
    {&MainWindowControls::txtLatImages, &Settings::txtLatImages},
    {&MainWindowControls::txtXstart, &Settings::txtXstart},
    {&MainWindowControls::txtYstart, &Settings::txtYstart},
    {&MainWindowControls::txtNearLOD, &Settings::txtNearLOD},
    {&MainWindowControls::txtFarLOD, &Settings::txtFarLOD},
    {&MainWindowControls::txtLonWest, &Settings::txtLonWest},
    {&MainWindowControls::txtLonEast, &Settings::txtLonEast},
    {&MainWindowControls::txtLatNorth, &Settings::txtLatNorth},
    {&MainWindowControls::txtLatSouth, &Settings::txtLatSouth},
};

// The index of each list is kept, not its text, so the order of a combo box's items must match
// what the Settings values mean.
constexpr ListBinding Lists[] = {
    {&MainWindowControls::cmboImageSize, &Settings::cmboImageSize},
    {&MainWindowControls::cmboImageType, &Settings::cmboImageType},
    {&MainWindowControls::cmboCoordinates, &Settings::cmboCoordinates},
    {&MainWindowControls::cmboMethod, &Settings::cmboMethod},
    {&MainWindowControls::cmboImageryLatitude, &Settings::cmboImageryLatitude},
    {&MainWindowControls::cmboVersion, &Settings::cmboVersion},
    {&MainWindowControls::cmboLayerGroup, &Settings::cmboLayerGroup},
    {&MainWindowControls::cmboLayerOffset, &Settings::cmboLayerOffset},
};

constexpr CheckBinding Checks[] = {
    {&MainWindowControls::chkCoverWater, &Settings::chkCoverWater},
    {&MainWindowControls::chkHaveLIT, &Settings::chkHaveLIT},
    {&MainWindowControls::chkNewBlock, &Settings::chkNewBlock},
    {&MainWindowControls::chkUseOverlays, &Settings::chkUseOverlays},
    {&MainWindowControls::chkLITonly, &Settings::chkLITonly},
};

}  // namespace

Settings ReadSettings(const MainWindowControls& controls) {
  Settings s;
  // The text is converted with toStdString, which gives UTF-8.
  for (const TextBinding& b : Texts) s.*b.value = (controls.*b.control)->text().toStdString();
  // A combo box with no current item gives -1.
  for (const ListBinding& b : Lists) s.*b.value = (controls.*b.control)->currentIndex();
  for (const CheckBinding& b : Checks) s.*b.value = (controls.*b.control)->isChecked();
  return s;
}

void ShowSettings(const MainWindowControls& controls, const Settings& s) {
  for (const TextBinding& b : Texts) {
    const QString text = QString::fromStdString(s.*b.value);
    // A text is set only when it differs, so an unchanged field is left alone and no change
    // handler runs for it.
    if ((controls.*b.control)->text() != text) (controls.*b.control)->setText(text);
  }
  // Lists and tick boxes are set every time. Qt sends their change signals only when the value
  // really changes.
  for (const ListBinding& b : Lists) (controls.*b.control)->setCurrentIndex(s.*b.value);
  for (const CheckBinding& b : Checks) (controls.*b.control)->setChecked(s.*b.value);
}

}  // namespace qlr

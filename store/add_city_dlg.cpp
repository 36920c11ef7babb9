/*
 * Collects a new city's fields and passes them to AddNewLocation(), which checks and stores them.
 * The constructor looks up the three combos and fills them; on OK, Entry() gathers the edits and
 * the selected rows into one NewLocationEntry. The zone row is only an index, so OnOK() hands over
 * the same ZoneRowTable() that was filled at opening, to turn it into a zone number.
 */
#include "store/add_city_dlg.h"

#include <QComboBox>
#include <QLineEdit>

#include "display/colors.h"
#include "display/painted_text.h"
#include "store/add_location.h"
#include "store/city_controls.h"
#include "store/settings_store.h"

namespace quorlith {
namespace {

const PaintedLabel kLabels[] = {
    {10, 15, u"City Name"},    {10, 40, u"Country Name"}, {10, 70, u"Airport Code"},
    {10, 95, u"Country Code"}, {160, 95, u"IDD"},         {10, 125, u"Area Code"},
    {160, 125, u"NDD"},        {10, 155, u"Longitude"},   {10, 180, u"Latitude"},
    {10, 210, u"Timezone"},
};

const PaintedLabel kNote[] = {
    {10, 230, u"NDD/IDD: National/International Dial Code"},
};

}  // namespace

CAddCityDlg::CAddCityDlg(QWidget* parent)
    : CPaintedDialog(kTemplate, parent),
      eastWest_(ControlAs<QComboBox>(kLongitudeCombo)),
      northSouth_(ControlAs<QComboBox>(kLatitudeCombo)),
      zones_(ControlAs<QComboBox>(kZoneCombo)) {
  OnInitDialog();
}

void CAddCityDlg::OnInitDialog() {
  FillZoneCombo(ZoneRowTable(), zones_);
  // Row order carries meaning: Entry() takes row 1 as west, so 122.5 with "West" selected is
  // stored as "-12250".
  AddString(kLongitudeCombo, QStringLiteral("East"));
  AddString(kLongitudeCombo, QStringLiteral("West"));
  eastWest_->setCurrentIndex(0);
  AddString(kLatitudeCombo, QStringLiteral("North"));
  AddString(kLatitudeCombo, QStringLiteral("South"));
  northSouth_->setCurrentIndex(0);
  // Only the selected rows count. A typed row name selects its row as the edit is left;
  // any other text gives way to the row that counts, so the screen shows what is stored.
  for (QComboBox* combo : {eastWest_, northSouth_, zones_}) {
    connect(combo->lineEdit(), &QLineEdit::editingFinished, combo, [combo] {
      // With no current row, as when no zones are listed, there is nothing to restore; Entry()
      // then passes -1 and the entry is refused.
      if (combo->currentIndex() >= 0) combo->setEditText(combo->itemText(combo->currentIndex()));
    });
  }
}

QString CAddCityDlg::Line(int editId) const {
  // A missing control reads as empty text, which is refused for a required field just like a blank
  // edit.
  const auto* edit = ControlAs<QLineEdit>(editId);
  return edit ? AsBuffer(edit->text()) : QString();
}

NewLocationEntry CAddCityDlg::Entry() const {
  NewLocationEntry e;
  e.cityName = Line(kCityNameEdit);
  e.countryName = Line(kCountryNameEdit);
  e.airportCode = Line(kAirportCodeEdit);
  e.countryCode = Line(kCountryCodeEdit);
  e.idd = Line(kIddEdit);
  e.areaCode = Line(kAreaCodeEdit);
  e.ndd = Line(kNddEdit);
  e.longitude = Line(kLongitudeEdit);
  e.latitude = Line(kLatitudeEdit);
  // Only the selected rows count; text typed into the combos is ignored.
  e.west = eastWest_->currentIndex() == 1;
  e.south = northSouth_->currentIndex() == 1;
  e.zoneRow = zones_->currentIndex();
  return e;
}

void CAddCityDlg::OnOK() {
  // A refusal or a taken city name keeps the dialog open with the typed fields in place.
  if (AddNewLocation(this, Entry(), ZoneRowTable())) accept();
}

void CAddCityDlg::OnCommand(int id) {
  if (id == 1)
    OnOK();
  else
    CPaintedDialog::OnCommand(id);
}

void CAddCityDlg::Paint(PaintDc& dc) {
  PaintLabels(dc, kLabels, DisplayColors().header);
  PaintLabels(dc, kNote, DisplayColors().text);
}

}  // namespace quorlith

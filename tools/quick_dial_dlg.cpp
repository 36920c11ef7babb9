#include "tools/quick_dial_dlg.h"

#include <QComboBox>
#include <QLineEdit>

#include "display/colors.h"
#include "display/painted_text.h"
#include "platform/paint.h"
#include "platform/sorted_rows.h"
#include "store/city_controls.h"
#include "store/settings_store.h"
#include "tools/dial_string.h"

namespace quorlith {
namespace {

const PaintedLabel kLabels[] = {
    {10, 20, u"You are in"},
    {10, 60, u"Destination"},
    {10, 100, u"Phone No"},
    {10, 145, u"You dial"},
};

std::optional<QString> SelectedEntry(const QComboBox* picker) {
  const int row = picker->currentIndex();
  if (row < 0) return std::nullopt;
  return AsBuffer(picker->itemText(row));
}

// The area code of the city an entry names; empty without an entry.
QString EntryAreaCode(const std::optional<QString>& entry) {
  QString areaCode;
  if (!entry) return areaCode;
  QString city;
  QString country;
  SplitCityDisplayName(*entry, city, country);
  GetCityAreaCode(city, areaCode);
  return areaCode;
}

}  // namespace

CQuickDialDlg::CQuickDialDlg(QWidget* parent)
    : CPaintedDialog(kTemplate, parent),
      areaCode_(ControlAs<QLineEdit>(kAreaCode)),
      youAreIn_(ControlAs<QComboBox>(kYouAreIn)),
      dialString_(ControlAs<QLineEdit>(kDialString)),
      phoneNumber_(ControlAs<QLineEdit>(kPhoneNumber)),
      destination_(ControlAs<QComboBox>(kDestination)) {
  OnInitDialog();
  // Connected after the initial writes, which raise no notification.
  connect(youAreIn_, &QComboBox::activated, this, &CQuickDialDlg::UpdateDialString);
  connect(destination_, &QComboBox::activated, this, &CQuickDialDlg::OnSelEndOkDestination);
  connect(phoneNumber_, &QLineEdit::textChanged, this, &CQuickDialDlg::UpdateDialString);
  connect(areaCode_, &QLineEdit::textChanged, this, &CQuickDialDlg::UpdateDialString);
}

void CQuickDialDlg::OnInitDialog() {
  // Every read of the opening sees one snapshot of the store, locked once.
  const StoreSnapshot snapshot;
  FillCityCombos({youAreIn_, destination_});
  // No row for the current city leaves both pickers without a selection.
  destination_->setCurrentIndex(SelectCityRow(youAreIn_, CurrentCityShownName()));
  areaCode_->setText(EntryAreaCode(SelectedEntry(youAreIn_)));
}

void CQuickDialDlg::OnSelEndOkDestination() {
  // Replaces a typed area code; the write itself recomputes the dial string too.
  areaCode_->setText(EntryAreaCode(SelectedEntry(destination_)));
  UpdateDialString();
}

void CQuickDialDlg::UpdateDialString() {
  const std::optional<QString> text =
      ComputeDialString({SelectedEntry(youAreIn_), SelectedEntry(destination_),
                         AsBuffer(areaCode_->text()), AsBuffer(phoneNumber_->text())});
  if (text) dialString_->setText(*text);
}

void CQuickDialDlg::Paint(PaintDc& dc) {
  PaintLabels(dc, kLabels, DisplayColors().header);
}

}  // namespace quorlith

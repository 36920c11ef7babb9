/*
 * Lets the user pick a twilight method and see its dawn and dusk angles. Opening fills the list
 * and shows the active angles; picking a row only replaces the two angle texts, and the choice is
 * handed to ChooseTwilightMethod on OK.
 */
#include "astro/twilight_dlg.h"

#include <QComboBox>
#include <QLineEdit>

#include "astro/twilight_help_dlg.h"
#include "astro/twilight_methods.h"
#include "display/colors.h"
#include "display/painted_text.h"
#include "platform/paint.h"

namespace quorlith {
namespace {

const PaintedLabel kLabels[] = {
    {30, 25, u"Dawn/Dusk"},
    {30, 70, u"Dawn Angle"},
    {30, 110, u"Dusk Angle"},
};

}  // namespace

CTwilightDlg::CTwilightDlg(QWidget* parent)
    : CPaintedDialog(kTemplate, parent),
      methods_(ControlAs<QComboBox>(kMethodCombo)),
      dawn_(ControlAs<QLineEdit>(kDawnEdit)),
      dusk_(ControlAs<QLineEdit>(kDuskEdit)) {
  OnInitDialog();
  // Qt emits activated only for a user's pick, so selecting the initial row in code leaves the
  // active angles showing.
  connect(methods_, &QComboBox::activated, this, &CTwilightDlg::OnSelEndOk);
}

void CTwilightDlg::OnInitDialog() {
  const TwilightChoices choices = LoadTwilightChoices(this);
  for (const QString& method : choices.methods) AddString(kMethodCombo, method);
  methods_->setCurrentIndex(choices.selectedRow);
  // The active copy, even when its method is not in the list.
  dawn_->setText(choices.dawnText);
  dusk_->setText(choices.duskText);
}

void CTwilightDlg::OnSelEndOk(int row) {
  QString dawn;
  QString dusk;
  // The list position itself identifies the method, so entries must keep the order
  // LoadTwilightChoices gave.
  ReadMethodAngles(row, dawn, dusk);
  dawn_->setText(AngleText(dawn));
  dusk_->setText(AngleText(dusk));
}

void CTwilightDlg::OnOK() {
  const int row = methods_->currentIndex();
  // With nothing selected, row is -1 and the name empty; the dialog stays open unless
  // ChooseTwilightMethod returns true.
  if (ChooseTwilightMethod(this, row, row < 0 ? QString() : methods_->itemText(row))) accept();
}

void CTwilightDlg::OnCommand(int id) {
  switch (id) {
    case 1:
      OnOK();
      break;
    case kHelpButton: {
      CTwilightHelpDlg help(this);
      help.exec();
      break;
    }
    default:
      CPaintedDialog::OnCommand(id);
  }
}

void CTwilightDlg::Paint(PaintDc& dc) {
  PaintLabels(dc, kLabels, DisplayColors().header);
}

}  // namespace quorlith

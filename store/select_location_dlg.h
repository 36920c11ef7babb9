#pragma once
// Settings > "Change Location": makes the chosen city the current location.

#include "store/city_list_dlg.h"

namespace quorlith {

class CSelectLocationDlg : public CCityListDlg {
  Q_OBJECT

 public:
  static constexpr int kTemplate = 130;
  static constexpr int kCityList = 1005;

  explicit CSelectLocationDlg(QWidget* parent = nullptr);

 protected:
  void OnCommand(int id) override;

 private:
  void OnOK();
};

}  // namespace quorlith

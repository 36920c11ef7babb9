#pragma once
// Settings > "Delete Location": removes a city other than the current location. Its
// list keeps the store's order.

#include "store/city_list_dlg.h"

namespace quorlith {

class CDeleteCityDlg : public CCityListDlg {
  Q_OBJECT

 public:
  static constexpr int kTemplate = 145;
  static constexpr int kCityList = 1030;

  explicit CDeleteCityDlg(QWidget* parent = nullptr);

 protected:
  void OnCommand(int id) override;

 private:
  void OnOK();
};

}  // namespace quorlith

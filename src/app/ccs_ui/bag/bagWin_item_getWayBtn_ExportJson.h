#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// A link to a place where an item can be obtained. It fits `ccui_wayLayer` of the item tip with batch use.
class bagWin_item_getWayBtn_ExportJson final : public ReportingLayout {
  static constexpr ButtonLook link{"com_wayBg2.png", "com_wayBg1.png", "com_wayBg1.png", 18, colour::captionIvory};

 public:
  UI_REPORTING(bagWin_item_getWayBtn_ExportJson, "commonUI0", "bagWin0");

  UI_TOP(ccui_root, panel(300, 40).tag(2351));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(300, 40).tag(2352));
  UI_WIDGET(ccui_wayBtn, ccui_win, pushButton(link, "元宝商城").at(150, 20).tag(2359));
};

}  // namespace ccs_ui

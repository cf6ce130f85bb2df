#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One medal material for sale, for the material holder of the medal page: its slot, name and price in ingots, and a buy button.
class achievementWin_buy_label_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(achievementWin_buy_label_ExportJson, "commonUI0", "achievementWin0");

  UI_TOP(ccui_root, panel(310, 88).tag(110));
  UI_WIDGET(ccui_win, ccui_root, panel(310, 88).tag(111));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::itemRow, 310, 88).at(0, 0, anchor::bottomLeft).tag(112));
  UI_WIDGET(ccui_bg_item, ccui_win, image(frame::itemSlot).lateSize(70, 70).at(47, 44).tag(115));
  UI_WIDGET(ccui_Label_item, ccui_win, label("勋章材料", 18, colour::value).at(100, 58, anchor::left).tag(116));
  UI_WIDGET(ccui_Image, ccui_win, image(frame::ingot).lateSize(36, 26).at(115, 22).tag(117));
  UI_WIDGET(ccui_Label_cost, ccui_win, label("123456", 16, colour::white).at(133, 23, anchor::left).tag(118));
  UI_WIDGET(ccui_btn, ccui_win, pushButton(look::button82, "购买", 18, colour::listHeading).at(253, 43).tag(119));
  UI_WIDGET(ccui_itemLayer, ccui_win, panel(60, 60).at(17, 13).tag(121));
};

}  // namespace ccs_ui

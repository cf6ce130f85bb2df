#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One item of the item picker's list: its slot, its name and the frame that marks it chosen, which shows as built.
class equipCreateWin_upgrade_item_Lable_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(equipCreateWin_upgrade_item_Lable_ExportJson, "commonUI0", "equipsCommon0", "equipCreateWin_upgrade0");

  UI_TOP(ccui_root, panel(304, 88).tag(145));
  UI_WIDGET(ccui_win, ccui_root, panel(304, 88).tag(146));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::itemRow, 304, 88).at(151, 45).tag(147));
  UI_WIDGET(ccui_bg_chose, ccui_win, nineSlice("equipCreate_selectBG.png", {24, 45, 1, 1}, 310, 88).at(150, 44).tag(149));
  UI_WIDGET(ccui_itemBg, ccui_win, image(frame::itemSlot).lateSize(70, 70).at(49, 44).tag(150));
  UI_WIDGET(ccui_itemLayer, ccui_win, panel(56, 56).at(21, 16).tag(151));
  UI_WIDGET(ccui_Label_item, ccui_win, label("ravo", 18, colour::value).at(114, 44, anchor::left).tag(152));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One medal material shown without a price, for the material holder of the medal page: its slot and name, a stamp, and the
/// background of the chosen row, hidden at first.
class achievementWin_preview_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(achievementWin_preview_ExportJson, "commonUI0", "achievementWin0");

  UI_TOP(ccui_root, panel(310, 88).tag(110));
  UI_WIDGET(ccui_win, ccui_root, panel(310, 88).tag(111));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::itemRow, 310, 88).at(0, 0, anchor::bottomLeft).tag(112));
  UI_WIDGET(ccui_bg_chose, ccui_win, nineSlice("com_item4.png", {24, 45, 1, 1}, 310, 88).at(0, 0, anchor::bottomLeft).hidden().tag(114));
  UI_WIDGET(ccui_bg_item, ccui_win, image(frame::itemSlot).lateSize(70, 70).at(47, 44).tag(115));
  UI_WIDGET(ccui_Label_item, ccui_win, label("勋章材料", 18, colour::value).at(96, 47, anchor::left).tag(116));
  UI_WIDGET(ccui_itemLayer, ccui_win, panel(60, 60).at(17, 13).tag(121));
  UI_WIDGET(ccui_Image, ccui_win, image("con_stamp2.png").lateSize(75, 55).at(267, 45).tag(133));
};

}  // namespace ccs_ui

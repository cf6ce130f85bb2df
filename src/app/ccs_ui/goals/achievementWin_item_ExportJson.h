#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The tip of a medal material: its slot, name, type and level over a holder for its property lines. It has no close button.
class achievementWin_item_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(achievementWin_item_ExportJson, "commonUI0", "achievementWin0");

  UI_TOP(ccui_root, panel(328, 498).tag(134));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(328, 498).tag(135));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tip, 304, 490).at(168, 249).tag(136));
  UI_WIDGET(ccui_bg2, ccui_win, nineSlice(frame::innerPanel, 280, 350).at(166, 191).tag(137));
  UI_WIDGET(ccui_bg_item, ccui_win, image(frame::itemSlot).lateSize(70, 70).at(62, 408).tag(138));
  UI_WIDGET(ccui_Image_5, ccui_win, nineSlice(frame::slicedLine, 280, 2).at(166, 452).tag(139));
  UI_WIDGET(ccui_Label_itemName, ccui_win, label("十阶血符10级", 16, colour::white).at(79, 467).tag(140));
  UI_WIDGET(ccui_Label_7, ccui_win, label("类型：", 16, colour::value).at(127, 433).tag(141));
  UI_WIDGET(ccui_Label_7_0, ccui_win, label("等级：", 16, colour::value).at(127, 411).tag(143));
  UI_WIDGET(ccui_Label_type, ccui_win, label("其他", 16, colour::white).at(152, 433, anchor::left).tag(144));
  UI_WIDGET(ccui_Label_lv, ccui_win, label("999", 16, colour::white).at(153, 411, anchor::left).tag(145));
  UI_WIDGET(ccui_layer, ccui_win, panel(275, 350).at(28, 17).tag(146));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/designs/bag_parts.h"

namespace ccs_ui {

/// The compact bag, in the middle of a full screen: only the frame and the item grid's holder.
class bagWin_14_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(bagWin_14_ExportJson, "commonUI0", "bagWin0");

  UI_TOP(ccui_root, panel(1136, 640).tag(3));
  UI_WIDGET(ccui_win, ccui_root, panel(465, 560).at(335.5, 40).tag(4));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::window, 465, 560).at(232.5, 280).tag(1465));
  UI_WIDGET(ccui_tilteBg, ccui_win, nineSlice(bag::titlePlate, 360, 58).at(232.5, 560).tag(1464));
  UI_WIDGET(ccui_bg2, ccui_win, nineSlice(frame::bagPanel, 412, 370).at(232.5, 340).tag(1488));
  UI_WIDGET(ccui_itemLayer, ccui_win, panel(410, 365).at(27.5, 157.5).tag(1490));
  UI_WIDGET(ccui_title1, ccui_win, label("背 包", 22, colour::windowTitle).at(232.5, 560).tag(1501));
  UI_WIDGET(ccui_btnClose, ccui_win, image(frame::close).lateSize(45, 45).at(455, 550).tag(1505));  // an image, not a button
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/designs/bag_parts.h"

namespace ccs_ui {

/// The warehouse, a side window of the bag. The owner puts its item grid into `ccui_itemLayer`.
class bagWin_warehouse_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(bagWin_warehouse_ExportJson, "commonUI0", "bagWin0");

  UI_TOP(ccui_root, panel(466, 560).tag(1506));
  UI_WIDGET(ccui_win, ccui_root, panel(466, 560).tag(1507));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(bag::sideWindow, 466, 560).at(233, 280).tag(1508));
  UI_WIDGET(ccui_titlebg, ccui_win, nineSlice(bag::sideTitleBar, 460, 45).at(233, 539).tag(1509));
  UI_WIDGET(ccui_bg2, ccui_win, nineSlice(frame::innerPanel, 420, 370).at(233, 321).tag(1510));
  UI_WIDGET(ccui_itemLayer, ccui_win, panel(412, 370).at(27, 136).tag(1511));
  UI_WIDGET(ccui_btn, ccui_win, pushButton(look::button137, "整理仓库", 22, colour::captionGold).at(233, 74).tag(1512));
  UI_WIDGET(ccui_title, ccui_win, label("仓 库", 22, colour::listHeading).at(233, 539).tag(1513));
  UI_WIDGET(ccui_count, ccui_win, label("999/999", 18, colour::paleValue).at(396, 153).tag(1514));
  UI_WIDGET(ccui_btnClose, ccui_win, image(frame::close).lateSize(45, 45).at(443, 539).tag(1515));  // an image, not a button
};

}  // namespace ccs_ui

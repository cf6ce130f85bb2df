#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One activity as a picture card: badges and the name picture at the top, what it rewards, a button picture with its name, and a
/// progress bar with a count at the foot.
class activityWinItem_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(activityWinItem_ExportJson, "commonUI0", "activityWin0");

  UI_TOP(ccui_root, panel(200, 253).tag(2));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(200, 253).tag(3));
  UI_WIDGET(ccui_Image_5, ccui_win, image("activity8.png").lateSize(200, 253).at(100, 126).tag(4));
  UI_WIDGET(ccui_label1, ccui_win, image("activity7.png").lateSize(112, 96).at(56, 205).tag(5));
  UI_WIDGET(ccui_text, ccui_win, label("经验 装备碎片", 18, colour::value).at(100, 124).tag(6));
  UI_WIDGET(ccui_Image_19, ccui_win, nineSlice("com_barBg.png", {10, 4, 55, 10}, 180, 15).at(100, 20).tag(7));
  UI_WIDGET(ccui_progress, ccui_win, stretched("com_greenBar.png", 178, 11).at(11, 20, anchor::left).tag(8));
  UI_WIDGET(ccui_system, ccui_win, image("activity21.png").lateSize(64, 58).at(122, 215).tag(9));
  UI_WIDGET(ccui_limit, ccui_win, image("activity11.png").lateSize(87, 79).at(122, 208).tag(10));  // over the system badge
  UI_WIDGET(ccui_name1, ccui_win, image("activity15.png").lateSize(96, 28).at(100, 156).tag(11));

  UI_WIDGET(ccui_btn1, ccui_win, image("mainBtnBg.png").lateSize(142, 44).at(100, 76).tag(12));  // an image, not a button
  UI_WIDGET(ccui_name2, ccui_btn1, label("个人副本", 20, colour::captionIvory).at(71, 22).tag(13));

  // The count and the time share the middle of the bar
  UI_WIDGET(ccui_number, ccui_win, label("0/10", 16, colour::white).at(100, 20).tag(14));
  UI_WIDGET(ccui_timeLabel, ccui_win, label("", 16, colour::white).at(100, 20).tag(15));
};

}  // namespace ccs_ui

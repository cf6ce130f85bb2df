#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The entry dialog of the rebirth temple: two rule notes, a list area for the floor rows, what entering costs and the enter
/// button. The window reaches past the layout's own area on three sides.
class ChangeLifePalaceWin_ExportJson final : public ReportingLayout {
  static constexpr LabelDesign note(Literal text, float fontSize, float x, float y) { return label(text, fontSize, colour::body).at(x, y); }
  static constexpr ImageDesign bullet(float y) { return image("com_tip_point.png").lateSize(24, 25).at(41, y); }

 public:
  UI_REPORTING(ChangeLifePalaceWin_ExportJson, "commonUI0", "ChangeLifePalaceWin0");

  UI_TOP(ccui_root, panel(434, 512).tag(155));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(446, 530).at(-10, -36).tag(156));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::dialog, 446, 486).at(224, 247).tag(157));
  UI_WIDGET(ccui_Image_4, ccui_win, nineSlice("com_second_titleBg.png", {125, 27, 1, 1}, 440, 45).at(223, 506).tag(158));
  UI_WIDGET(ccui_Label_5, ccui_win, label("转生神殿", 22, colour::listHeading).at(228, 504).tag(159));
  // The panel behind the floor list; the heading picture below takes its name.
  UI_SHADOWED(ccui_Image_6, ccui_win, nineSlice(frame::innerPanel, 398, 240).at(224, 249).tag(160));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(398, 240).at(24, 130).tag(161));  // the floor rows
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::close).at(429, 508).tag(163));

  UI_WIDGET(ccui_Label_11, ccui_win, note("只能进入符合当前转生等级满足的转生神殿", 16, 217, 427).tag(166));
  UI_WIDGET(ccui_Label_11_0, ccui_win, note("转生神殿层数越高，掉落的奖励越好", 16, 193, 396).tag(168));
  UI_WIDGET(ccui_enterBtn, ccui_win, pushButton(look::second, "进入副本").at(213, 50).tag(173));

  UI_WIDGET(ccui_Label_20, ccui_win, note("消耗：", 18, 138, 105).tag(175));
  UI_WIDGET(ccui_goods, ccui_win, label("转生神殿卷轴", 18, {255, 244, 0}).at(169, 105, anchor::left).tag(177));
  UI_WIDGET(ccui_num, ccui_win, note("（0/1）", 18, 280, 105).anchored(anchor::left).tag(179));  // owned and needed

  UI_WIDGET(ccui_Image_6, ccui_win, image("ChangeLifePalaceWin_title.png").lateSize(224, 30).at(139, 456).tag(204));
  UI_WIDGET(ccui_Image_7, ccui_win, bullet(425).tag(205));
  UI_WIDGET(ccui_Image_7_0, ccui_win, bullet(391).tag(207));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The kill ranking page of the festival window, the size of its page area: an area for the reward blocks of the places, and
/// on the right the current ranking and the player's own rank and points.
class festivalKillWin_ExportJson final : public ReportingLayout {
  static constexpr ImageDesign titlePlate(float y) { return image("festival_titleBg.png").lateSize(169, 39).at(563, y); }
  static constexpr LabelDesign heading(Literal text, float x, float y) { return label(text, 18, colour::listHeading).at(x, y); }
  static constexpr LabelDesign rankLine(float y) { return label("", 16, colour::lightText).at(500, y, anchor::left); }
  static constexpr ImageDesign divider(float y) { return image("festival_line1.png").lateSize(150, 1).at(562, y); }
  static constexpr LabelDesign ownValue(float y) { return label("", 18, colour::lightText).at(552, y, anchor::left); }

 public:
  UI_REPORTING(festivalKillWin_ExportJson, "commonUI0", "festivalActivityWin0");

  UI_TOP(ccui_root, panel(658, 310).tag(3));
  UI_WIDGET(ccui_win, ccui_root, panel(658, 310).tag(4));
  UI_WIDGET(ccui_bLBg, ccui_win, nineSlice(frame::propertyPanel, 461, 298).at(241, 155).tag(15));
  UI_WIDGET(ccui_bRBg, ccui_win, nineSlice(frame::propertyPanel, 171, 298).at(563, 155).tag(17));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(461, 298).at(9, 5).tag(18));

  // The right-hand column
  UI_WIDGET(ccui_Image_19, ccui_win, titlePlate(278).tag(22));
  UI_WIDGET(ccui_Label_15, ccui_win, heading("当前排名", 563, 281).tag(24));
  UI_WIDGET(ccui_Rank1, ccui_win, rankLine(242).tag(41));
  UI_WIDGET(ccui_Rank2, ccui_win, rankLine(205).tag(43));
  UI_WIDGET(ccui_Rank3, ccui_win, rankLine(169).tag(45));
  UI_WIDGET(ccui_line1, ccui_win, divider(223).tag(46));
  UI_WIDGET(ccui_line2, ccui_win, divider(186).tag(48));
  UI_WIDGET(ccui_line3, ccui_win, divider(149).tag(50));
  UI_WIDGET(ccui_Image_19_0, ccui_win, titlePlate(105).tag(53));
  UI_WIDGET(ccui_Label_15_0, ccui_win, heading("个人信息", 563, 108).tag(54));
  UI_WIDGET(ccui_Label_29, ccui_win, heading("排名：", 516, 67).tag(55));
  UI_WIDGET(ccui_Label_31, ccui_win, heading("积分：", 516, 35).tag(59));
  UI_WIDGET(ccui_rankLabel, ccui_win, ownValue(67).tag(60));
  UI_WIDGET(ccui_pointLabel, ccui_win, ownValue(35).tag(62));
};

}  // namespace ccs_ui

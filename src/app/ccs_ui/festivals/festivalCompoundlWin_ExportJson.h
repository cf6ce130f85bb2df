#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The compound page of the festival window with three material slots in its left column, the size of the window's page area,
/// and a layer for the recipe rows under the heading.
class festivalCompoundlWin_ExportJson final : public ReportingLayout {
  static constexpr ImageDesign materialSlot(float y) { return image("mainItemBg2.png").lateSize(72, 74).at(60, y); }

 public:
  UI_REPORTING(festivalCompoundlWin_ExportJson, "commonUI0", "festivalActivityWin0");

  UI_TOP(ccui_root, panel(658, 310).tag(3));
  UI_WIDGET(ccui_win, ccui_root, panel(658, 310).tag(4));
  UI_WIDGET(ccui_bLBg, ccui_win, nineSlice(frame::propertyPanel, 100, 298).at(11, 6, anchor::bottomLeft).tag(15));
  UI_WIDGET(ccui_bRBg, ccui_win, nineSlice(frame::propertyPanel, 530, 298).at(384, 155).tag(17));
  UI_WIDGET(ccui_Image_27, ccui_win, image("festival_compoundtitleBg.png").lateSize(526, 35).at(383, 283).tag(193));
  UI_WIDGET(ccui_Label_31, ccui_win, label("合成公式", 20, colour::headingCream).at(383, 283).tag(197));
  UI_WIDGET(ccui_Label_33, ccui_win, label("当前数量", 20, colour::listHeading).at(62, 282).tag(199));
  UI_WIDGET(ccui_line, ccui_win, image("festival_compoundLine2.png").lateSize(96, 3).at(61, 264).tag(201));
  UI_WIDGET(ccui_item1, ccui_win, materialSlot(221).tag(205));
  UI_WIDGET(ccui_item2, ccui_win, materialSlot(141).tag(207));
  UI_WIDGET(ccui_item3, ccui_win, materialSlot(60).tag(209));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(530, 254).at(118, 9).tag(210));
};

}  // namespace ccs_ui

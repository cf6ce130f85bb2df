#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One recipe of the festival's compound pages, for their recipe layer: three materials joined by plus signs, the compound button
/// with the count, and what it makes.
class festivalCompoundItem_ExportJson final : public ReportingLayout {
  static constexpr ImageDesign slot(float x) { return image("mainItemBg2.png").lateSize(72, 74).at(x, 51); }
  static constexpr ImageDesign plusSign(float x) { return image("festival_add.png").lateSize(31, 31).at(x, 51); }

 public:
  UI_REPORTING(festivalCompoundItem_ExportJson, "commonUI0", "festivalActivityWin0");

  UI_TOP(ccui_root, panel(538, 100).tag(63));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(538, 100).tag(64));
  UI_WIDGET(ccui_line, ccui_win, image("festival_compoundLine1.png").lateSize(498, 3).at(269, 5).tag(69));
  UI_WIDGET(ccui_item1, ccui_win, slot(53).tag(237));
  UI_WIDGET(ccui_item2, ccui_win, slot(170).tag(239));
  UI_WIDGET(ccui_item3, ccui_win, slot(287).tag(254));
  UI_WIDGET(ccui_item4, ccui_win, slot(482).tag(241));
  UI_WIDGET(ccui_compoundBtn, ccui_win, pushButton(look::plainGreyed, "合成").at(384, 54).tag(68));
  UI_WIDGET(ccui_addImg, ccui_win, plusSign(113).tag(242));
  UI_WIDGET(ccui_addImg2, ccui_win, plusSign(229).tag(256));
  UI_WIDGET(ccui_numLabel, ccui_win, label("9/9", 18, colour::highlightGreen).at(382, 24).tag(355));
};

}  // namespace ccs_ui

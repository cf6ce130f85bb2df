#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The mutant palace's panel in its scene: the time left, the bosses killed on this floor, a list of the floor's functions and one
/// button at the foot.
class aberrancePalaceWin_ExportJson final : public EagerLayout {
  static constexpr LabelDesign caption(Literal text, float y) { return label(text, 18, colour::listHeading).at(10, y, anchor::left); }
  static constexpr LabelDesign value(Literal sample, float x, float y) { return label(sample, 18, colour::white).at(x, y, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(230, 190));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(230, 190));
  UI_WIDGET(ccui_Label_7_0_1_2, ccui_win, caption("本层已击杀BOSS：", 145));
  UI_WIDGET(ccui_Label_7_0_1_2_0, ccui_win, caption("活动剩余时间：", 176));
  UI_WIDGET(ccui_timeLabel, ccui_win, value("00:00:00", 136, 176));
  UI_WIDGET(ccui_numLabel, ccui_win, value("1", 168, 145));
  UI_WIDGET(ccui_Image_167, ccui_win, nineSlice("com_line2.png", {5, 0, 220, 2}, 220, 2).at(115, 160));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(220, 100).at(5, 30));  // three floor rows
  UI_WIDGET(ccui_Image_167_0, ccui_win, nineSlice("com_line2.png", {5, 0, 220, 2}, 220, 2).at(115, 131));
  UI_WIDGET(ccui_btn1, ccui_win, pushButton({"aberrancePalaceWin_btn1.png", "aberrancePalaceWin_btn1.png"}).at(115, 15));
};

}  // namespace ccs_ui

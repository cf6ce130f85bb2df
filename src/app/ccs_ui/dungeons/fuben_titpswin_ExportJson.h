#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The tracker in the scene of a floor-challenge dungeon: the floors challenged and the time left, under a slot of two lines for
/// the dungeon's rules, whose text until the owner writes it describes the slot.
class fuben_titpswin_ExportJson final : public StreamedLayout {
  static constexpr LabelDesign caption(Literal text, float x) { return label(text, 16, colour::listHeading).at(x, 18); }
  static constexpr LabelDesign value(Literal sample, float x) { return label(sample, 16, colour::white).at(x, 18, anchor::left); }

 public:
  UI_STREAMED(fuben_titpswin_ExportJson, "commonUI0", "fuben_titpsUi0");

  UI_TOP(ccui_root, panel(346, 94).tag(1));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(346, 94).tag(2));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice("aberrancePalace_bg2.png", {26, 18, 1, 1}, 346, 94).at(173, 47).tag(3));
  UI_WIDGET(ccui_fengexian, ccui_win, image(frame::line).lateSize(342, 2).at(173, 33).tag(4));
  UI_WIDGET(ccui_Label_1, ccui_win, caption("挑战层数：", 56).tag(5));
  UI_WIDGET(ccui_Label_2, ccui_win, value("20", 96).tag(6));
  UI_WIDGET(ccui_Label_3, ccui_win, value("层", 117).tag(8));
  UI_WIDGET(ccui_Label_4, ccui_win, caption("剩余时间：", 226).tag(10));
  UI_WIDGET(ccui_Label_5, ccui_win, value("00:00:00", 268).tag(12));
  UI_WIDGET(ccui_Label_5_2, ccui_win,
            label("    规则描述：预留2行显示，每行最多可以显示22个字，字体使用黄色。", 16, colour::listHeading)
                .wrapped(320, 46)
                .at(13, 61, anchor::left)
                .tag(14));
};

}  // namespace ccs_ui

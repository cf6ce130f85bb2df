#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The winner-is-king event's panel in its scene: the time left as a bar, the players left, the countdown to the next mystery
/// person and a rule line. Its background, title bar, title and retract image start hidden.
class WinnerList_ExportJson final : public EagerLayout {
  static constexpr Colour orangeRed{255, 96, 0};
  static constexpr LabelDesign text(Literal words, float x, float y) { return label(words, 16, colour::body).at(x, y, anchor::left); }
  static constexpr LabelDesign value(Literal sample, Colour colour, float x, float y) {
    return label(sample, 16, colour).at(x, y, anchor::left);
  }

 public:
  UI_TOP(ccui_root, panel(230, 190));
  UI_WIDGET(ccui_win, ccui_root, panel(230, 190));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(230, 190));
  UI_WIDGET(ccui_bg, ccui_mainLayer, nineSlice("scene_addtionBg.png", {20, 20, 60, 60}, 268, 228).at(134, 114).hidden());
  UI_WIDGET(ccui_Image_9, ccui_mainLayer, stretched(frame::tipTitleBar, 230, 32).at(134, 212).hidden());
  UI_WIDGET(ccui_titleLabel, ccui_mainLayer, label("胜者为王", 18, colour::tipTitle).at(134, 212).z(1).hidden());

  UI_WIDGET(ccui_label1, ccui_mainLayer, text("活动剩余时间：", 10, 172));
  UI_WIDGET(ccui_barBg, ccui_mainLayer, image("com_timeLineBg2.png").at(112, 148));
  UI_WIDGET(ccui_bar, ccui_mainLayer, loadingBar("com_timeLine2.png", 189, 11).at(112, 148));
  UI_WIDGET(ccui_barLabel, ccui_mainLayer, label("00:30:00", 14, colour::white).at(112, 148));
  UI_WIDGET(ccui_label1_0, ccui_mainLayer, text("第", 10, 48));
  UI_WIDGET(ccui_amount, ccui_mainLayer, value("1", orangeRed, 92, 120));
  UI_WIDGET(ccui_label1_0_0, ccui_mainLayer, text("剩余人数：", 10, 120));
  UI_WIDGET(ccui_line, ccui_mainLayer, stretched(frame::line, 220, 2).at(115, 68));

  // The rule line, over two rows
  UI_WIDGET(ccui_label1_0_1, ccui_mainLayer, value("15", colour::greenValue, 27, 48));
  UI_WIDGET(ccui_label1_0_2, ccui_mainLayer, text("分钟后不能再进入，击", 47, 48));
  UI_WIDGET(ccui_label1_0_2_3, ccui_mainLayer, text("杀玩家可获得", 10, 24));
  UI_WIDGET(ccui_label1_0_2_3_4, ccui_mainLayer, value("功勋值", colour::pureRed, 106, 24));
  UI_WIDGET(ccui_label1_0_0_0, ccui_mainLayer, text("。", 154, 24));

  UI_WIDGET(ccui_timeLayer, ccui_mainLayer, panel(200, 30).at(0, 79));
  UI_WIDGET(ccui_label1_0_0_1, ccui_timeLayer, text("下轮神秘人出现：", 10, 15));
  UI_WIDGET(ccui_time, ccui_timeLayer, value("1", orangeRed, 140, 15));

  UI_WIDGET(ccui_retractBtn, ccui_win, image("scene_left1.png").at(252, 212).hidden());  // an image, not a button
};

}  // namespace ccs_ui

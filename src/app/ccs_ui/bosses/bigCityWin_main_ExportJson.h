#pragma once

#include "ccs_ui/designs/boss_parts.h"

namespace ccs_ui {

/// The big-city boss window of the timed boss scenes: six tabs down the left edge, a framed list area for the boss rows, a bare
/// holder for one detail panel that brings its own background, and over both a hidden kill record layer with its filters.
class bigCityWin_main_ExportJson final : public EagerLayout {
  static constexpr AppButtonDesign tab(Literal caption, float captionSize, float x, float y) {
    return appButton(boss::tab, caption, captionSize, colour::body).at(x, y);
  }
  static constexpr ButtonLook filterLook{"bigCityWin_upbtn1.png", "bigCityWin_upbtn2.png", "bigCityWin_upbtn2.png", 20,
                                         colour::captionStraw};
  static constexpr Literal closeFrame = "bigCityWin_closebtn.png";

 public:
  UI_TOP(ccui_root, panel(960, 640));
  UI_WIDGET(ccui_win, ccui_root, panel(960, 640));
  UI_WIDGET(ccui_bg, ccui_win, emptyImage().at(487, 321));  // the owner's background
  UI_WIDGET(ccui_title1, ccui_win, image("bigCityWin_title.png").at(488, 576));

  UI_WIDGET(ccui_btn1, ccui_win, tab("地宫", 22, 0, 455));
  UI_WIDGET(ccui_btn6, ccui_win, tab("神秘", 22, 0, 387));
  UI_WIDGET(ccui_btn7, ccui_win, tab("神龙岛", 20, 1, 320));

  UI_WIDGET(ccui_leftLayer1, ccui_win, panel(581, 517).at(39, 39));
  UI_WIDGET(ccui_bg2, ccui_leftLayer1, nineSlice("bigCityWin_leftBg.png", {32, 32, 1, 1}, 581, 517).at(290, 258));
  UI_WIDGET(ccui_listLayer, ccui_leftLayer1, panel(575, 508).at(2, 4));  // the boss rows
  UI_WIDGET(ccui_rightLayer1, ccui_win, panel(280, 517).at(620, 39));    // one detail panel

  UI_WIDGET(ccui_recordLayer, ccui_win, panel(872, 503).at(52, 50).hidden());
  UI_WIDGET(ccui_bg1, ccui_recordLayer, nineSlice(frame::windowPanel, 880, 520).at(435, 245));
  UI_WIDGET(ccui_Image_27, ccui_recordLayer, nineSlice(frame::innerPanel, 866, 460).at(435, 224));
  UI_WIDGET(ccui_mainLayer, ccui_recordLayer, panel(866, 460).at(2, -6));  // the kill records
  UI_WIDGET(ccui_choice1, ccui_recordLayer, appButton(filterLook, "全 部").at(46, 473));
  UI_WIDGET(ccui_choice2, ccui_recordLayer, appButton(filterLook, "我 的").at(149, 473));

  UI_WIDGET(ccui_closeBtn, ccui_win, appButton({closeFrame, closeFrame, closeFrame}).at(925, 571));
  UI_WIDGET(ccui_btn8, ccui_win, tab("妖塔", 22, -1, 523));
  UI_WIDGET(ccui_btn9, ccui_win, tab("暗黑", 20, 0, 253));
  UI_WIDGET(ccui_btn10, ccui_win, tab("记录", 20, 0, 189));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The first top-grade drop page of the featured events, the size of the older event hall's page area: a banner with a five-digit
/// counter and the event's time, a rule hint and a framed list layer for the reward rows. The column titles start hidden.
class highestFirstWin_ExportJson final : public EagerLayout {
  static constexpr SlicedFrame columnCell{"highestFirstWin_bg2.png", {25, 19, 1, 1}};
  static constexpr ImageDesign column(float width, float x) { return nineSlice(columnCell, width, 39).at(x, 404).hidden(); }
  static constexpr LabelDesign columnTitle(Literal text, float x) { return label(text, 20, colour::body).at(x, 404).hidden(); }
  /// One place of the counter; the owner gives it the frame of its digit.
  static constexpr ImageDesign digit(float x) { return image("highestFirstWin_num0.png").at(x, 470); }
  static constexpr LabelDesign time(float x) { return label("活动时间：", 16, colour::lightGold).at(x, 427, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(670, 505));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(670, 505));
  UI_WIDGET(ccui_bg, ccui_win, image("highestFirstWin_bg1.png").at(335, 446));
  UI_WIDGET(ccui_tips, ccui_win,
            label("提示：仅限世界、VIP、转生、妖塔和活动BOSS极品掉落后，可领取", 16, {82, 255, 0}).at(7, 403, anchor::left));
  UI_WIDGET(ccui_whyBtn, ccui_win, appButton(look::help).at(647, 481));
  UI_WIDGET(ccui_record, ccui_win, image("highestFirstWin_word2.png").at(591, 404));  // an image, not a button

  UI_WIDGET(ccui_title1, ccui_win, column(210, 106));
  UI_WIDGET(ccui_title2, ccui_win, column(196, 309));
  UI_WIDGET(ccui_title3, ccui_win, column(130, 472));
  UI_WIDGET(ccui_title4, ccui_win, column(130, 602));
  UI_WIDGET(ccui_titleLable1, ccui_win, columnTitle("极品级别", 106));
  UI_WIDGET(ccui_titleLable2, ccui_win, columnTitle("奖励", 309));
  UI_WIDGET(ccui_titleLable3, ccui_win, columnTitle("剩余名额", 472));
  UI_WIDGET(ccui_titleLable4, ccui_win, columnTitle("操作", 602));

  UI_WIDGET(ccui_Image_9_0, ccui_win, nineSlice(frame::innerPanel, 660, 380).at(335, 196));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(656, 374).at(10, 10));

  UI_WIDGET(ccui_number1, ccui_win, digit(237));
  UI_WIDGET(ccui_number2, ccui_win, digit(296));
  UI_WIDGET(ccui_number3, ccui_win, digit(354));
  UI_WIDGET(ccui_number4, ccui_win, digit(411));
  UI_WIDGET(ccui_number5, ccui_win, digit(467));
  UI_WIDGET(ccui_tips_0, ccui_win, time(7));
  UI_WIDGET(ccui_time, ccui_win, time(82));
};

}  // namespace ccs_ui

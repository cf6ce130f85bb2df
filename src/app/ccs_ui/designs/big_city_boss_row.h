#pragma once

#include "ccs_ui/designs/boss_parts.h"

namespace ccs_ui::design {

/// A boss of the dark island or the dragon island in the list area of the big-city boss window: the head under its cover, the
/// name, the entry requirement and the refresh state, the refresh count of a cycle and the next cycle's time, under a selection
/// frame. The level caption, the closed mark, the stage and the bar picture are hidden. The rows differ in the head's place.
class BigCityBossRow : public EagerLayout {
  static constexpr LabelDesign caption(Literal text, float x) { return label(text, 18, colour::attributeName).at(x, 27); }
  static constexpr LabelDesign value(float x) { return label("1000", 18, colour::tipText).at(x, 27, anchor::left); }

  const float headX_;

 public:
  UI_TOP(ccui_root, panel(562, 114));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(562, 114));
  UI_WIDGET(ccui_bg1, ccui_win, image("bigCityWin_imperialCityBOSS.png.png").at(282, 58));
  UI_WIDGET(ccui_headPic, ccui_win, image("bigCityWin_BossHead1.png").at(headX_, 58).scaled(0.799999952F));

  UI_WIDGET(ccui_name, ccui_win, label("狂暴野猪怪啊啊", 18, boss::entryGold).at(150, 95, anchor::left));
  UI_WIDGET(ccui_label1, ccui_win, label("等级：", 18, colour::paleValue).at(157, 57).hidden());
  UI_WIDGET(ccui_lv, ccui_win, label("进入要求：", 18, colour::attributeName).at(151, 60, anchor::left));
  UI_WIDGET(ccui_state, ccui_win, label("已刷新", 18, colour::limeGreen).at(487, 61, anchor::left));
  UI_WIDGET(ccui_chosen, ccui_win, nineSlice("bigCityWin_chosen.png", {29, 23, 1, 1}, 570, 116).at(282, 58));
  UI_WIDGET(ccui_lock, ccui_win, image("bigCityWin_close.png").at(140, 68).hidden());
  UI_WIDGET(ccui_step, ccui_win, label("（第一阶）", 20, colour::columnHeading).at(458, 91, anchor::left).hidden());

  UI_WIDGET(ccui_label1_0, ccui_win, caption("每轮刷新频率：", 213));
  UI_WIDGET(ccui_Image_15, ccui_win, image("bigCityWin_jingyangtiao.png").at(342, 28).hidden());
  UI_WIDGET(ccui_refreshNum, ccui_win, value(270));
  UI_WIDGET(ccui_label1_0_0, ccui_win, caption("下轮刷新时间：", 443));
  UI_WIDGET(ccui_time, ccui_win, value(501));
  UI_WIDGET(ccui_scene, ccui_win, label("", 18, colour::paleValue).at(547, 95, anchor::right));  // grows leftwards
  UI_WIDGET(ccui_black, ccui_win, image("bigCityWin_lockHead.png.png").at(72, 56));              // the head cover

 protected:
  explicit BigCityBossRow(float headX) : headX_(headX) {}
};

}  // namespace ccs_ui::design

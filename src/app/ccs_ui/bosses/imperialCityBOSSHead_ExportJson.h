#pragma once

#include "ccs_ui/designs/boss_parts.h"

namespace ccs_ui {

/// A boss of the imperial city in a list of big-city boss rows: the head under its cover, the name, the entry requirement with
/// its value, the suitable career and the refresh state, and the upgrade condition, under a selection frame. The stage and the
/// bar picture are hidden.
class imperialCityBOSSHead_ExportJson final : public EagerLayout {
  static constexpr LabelDesign caption(Literal text, float x, float y) { return label(text, 18, colour::attributeName).at(x, y); }
  static constexpr LabelDesign value(float x, float y) { return label("1000", 18, colour::tipText).at(x, y, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(562, 114));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(562, 114));
  UI_WIDGET(ccui_bg1, ccui_win, image("bigCityWin_imperialCityBOSS.png.png").at(282, 58));
  UI_WIDGET(ccui_headPic, ccui_win, image("bigCityWin_BossHead1.png").at(72, 58).scaled(0.799999952F));

  UI_WIDGET(ccui_name, ccui_win, label("狂暴野猪怪啊啊", 18, boss::entryGold).at(150, 95, anchor::left));
  UI_WIDGET(ccui_lv, ccui_win, label("进入要求：", 18, colour::attributeName).at(151, 60, anchor::left));
  UI_WIDGET(ccui_lvLabel, ccui_win, label("Text Label", 18, colour::tipText).at(272, 60));  // the requirement itself
  UI_WIDGET(ccui_state, ccui_win, label("已刷新", 18, colour::limeGreen).at(487, 61, anchor::left));
  UI_WIDGET(ccui_chosen, ccui_win, nineSlice("bigCityWin_chosen.png", {29, 23, 1, 1}, 570, 116).at(282, 58));
  UI_WIDGET(ccui_step, ccui_win, label("（第一阶）", 18, boss::entryGold).at(329, 95, anchor::left).hidden());

  UI_WIDGET(ccui_label1_0, ccui_win, caption("升级条件：", 196, 27));
  UI_WIDGET(ccui_Image_15, ccui_win, image("bigCityWin_jingyangtiao.png").at(342, 28).hidden());
  UI_WIDGET(ccui_barLabel, ccui_win, value(250, 27));
  UI_WIDGET(ccui_label1_0_0, ccui_win, caption("合适职业：", 370, 60));
  UI_WIDGET(ccui_career, ccui_win, value(412, 60));
  UI_WIDGET(ccui_scene, ccui_win, label("", 18, colour::paleValue).at(547, 95, anchor::right));  // grows leftwards
  UI_WIDGET(ccui_tag, ccui_win, image("bigCityWin_lockHead.png.png").at(72, 56));                // the head cover
};

}  // namespace ccs_ui

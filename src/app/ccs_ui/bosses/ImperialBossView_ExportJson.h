#pragma once

#include "ccs_ui/designs/boss_parts.h"

namespace ccs_ui {

/// The imperial city's boss detail panel, a big-city detail panel with its own background: refresh frequency and place, the
/// entry condition, the last killer and kill time, the scene time left and the super boss lines, each behind a bullet; then the
/// drops, the push box with the opening hours under it, and the enter button.
class ImperialBossView_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(314, 517));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(314, 517));
  UI_WIDGET(ccui_bg, ccui_win, image("bigCityWin_rightBg.png").at(157, 258));
  UI_WIDGET(ccui_title2, ccui_win, image("bigCityWin_bossTips.png").at(147, 497));
  UI_WIDGET(ccui_title3, ccui_win, image("bigCityWin_drops.png").at(157, 246));
  UI_WIDGET(ccui_enterBtn, ccui_win, appButton(boss::panelEnter, "进入副本").at(240, 31));
  UI_WIDGET(ccui_item1, ccui_win, boss::panelSlot(73, 184));
  UI_WIDGET(ccui_item2, ccui_win, boss::panelSlot(158, 184));
  UI_WIDGET(ccui_item3, ccui_win, boss::panelSlot(240, 184));
  UI_WIDGET(ccui_item4, ccui_win, boss::panelSlot(73, 108));
  UI_WIDGET(ccui_item5, ccui_win, boss::panelSlot(158, 108));
  UI_WIDGET(ccui_item6, ccui_win, boss::panelSlot(240, 108));

  UI_WIDGET(ccui_label3, ccui_win, boss::panelCaption("进入条件：", 74, 419));
  UI_WIDGET(ccui_value3, ccui_win, boss::panelValue("1转80级", 114, 419, boss::entryGold));
  UI_WIDGET(ccui_value3_0, ccui_win, boss::boxCaption("boss推送", 56, 42).hidden());
  UI_WIDGET(ccui_label1, ccui_win, boss::panelCaption("刷新频率：", 74, 467));
  UI_WIDGET(ccui_label2, ccui_win, boss::panelCaption("刷新地点：", 74, 443));
  UI_WIDGET(ccui_value1, ccui_win, boss::panelValue("暂无", 114, 467));
  UI_WIDGET(ccui_value2, ccui_win, boss::panelValue("1转80级", 114, 443));
  UI_WIDGET(ccui_label4, ccui_win, boss::panelCaption("上次击杀者：", 82, 395));
  UI_WIDGET(ccui_value5, ccui_win, boss::panelValue("1转80级", 130, 395));
  UI_WIDGET(ccui_tips, ccui_win, label("开放时间：20:00-08:00", 16, colour::limeGreen).at(95, 18));
  UI_WIDGET(ccui_CheckBox1_0, ccui_win, boss::pushBox(60, 45));
  UI_WIDGET(ccui_value3_0_0, ccui_win, boss::panelValue("boss推送", 84, 45));
  UI_WIDGET(ccui_label5, ccui_win, boss::panelCaption("上次击杀时间：", 90, 371));
  UI_WIDGET(ccui_value6, ccui_win, boss::panelValue("1转80级", 146, 371));

  // The super boss: the one-star condition and the progress toward it, or the lines that the highest is active.
  UI_WIDGET(ccui_superLabel1, ccui_win, boss::starLine("1星·炎魔领主出现条件：", 34, 323, colour::tipText));
  UI_WIDGET(ccui_supervalue1, ccui_win, boss::starLine("炎魔领主（0/60）", 34, 299, colour::paleValue));
  UI_WIDGET(ccui_superLabel2, ccui_win, boss::starLine(boss::highestStar, 34, 299, boss::starGold));
  UI_WIDGET(ccui_superLabel3, ccui_win, boss::starLine(boss::highestStar, 34, 275, boss::starGold));

  UI_WIDGET(ccui_mark1, ccui_win, boss::mark(468));
  UI_WIDGET(ccui_mark2, ccui_win, boss::mark(443));
  UI_WIDGET(ccui_mark3, ccui_win, boss::mark(419));
  UI_WIDGET(ccui_mark4, ccui_win, boss::mark(395));
  UI_WIDGET(ccui_mark5, ccui_win, boss::mark(372));
  UI_WIDGET(ccui_mark6, ccui_win, boss::mark(347));
  UI_WIDGET(ccui_mark7, ccui_win, boss::mark(323));
  UI_WIDGET(ccui_mark8, ccui_win, boss::mark(300));
  UI_WIDGET(ccui_label7, ccui_win, boss::panelCaption("场景剩余时间：", 90, 347));
  UI_WIDGET(ccui_value7, ccui_win, boss::panelValue("1转80级", 146, 347, colour::pureRed));
  UI_WIDGET(ccui_mark9, ccui_win, boss::mark(275));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/designs/boss_parts.h"

namespace ccs_ui {

/// The dark island's detail panel of the big-city boss window, with its own background: the refresh frequency, the last killer
/// and kill time, the scene time left this week and today, the bosses left in this cycle and the super boss lines, each behind a
/// bullet; then the drops, the push box, the enter button and the opening hours. A plus button and a second check box are hidden.
class blackIslandBossView_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(314, 517));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(314, 517));
  UI_WIDGET(ccui_bg, ccui_win, image("bigCityWin_rightBg.png").at(157, 258));
  UI_WIDGET(ccui_title2, ccui_win, image("bigCityWin_bossTips.png").at(147, 497));
  UI_WIDGET(ccui_text, ccui_win, label("刷新频率：", 16, colour::attributeName).wrapped(260, 39).at(14, 479, anchor::topLeft));
  UI_WIDGET(ccui_title3, ccui_win, image("bigCityWin_drops.png").at(157, 246));
  UI_WIDGET(ccui_enterBtn, ccui_win, appButton(boss::panelEnter, "进入副本").at(240, 31));
  UI_WIDGET(ccui_item1, ccui_win, boss::panelSlot(73, 184));
  UI_WIDGET(ccui_item2, ccui_win, boss::panelSlot(158, 184));
  UI_WIDGET(ccui_item3, ccui_win, boss::panelSlot(240, 184));
  UI_WIDGET(ccui_item4, ccui_win, boss::panelSlot(73, 108));
  UI_WIDGET(ccui_item5, ccui_win, boss::panelSlot(158, 108));
  UI_WIDGET(ccui_item6, ccui_win, boss::panelSlot(240, 108));

  UI_WIDGET(ccui_label3, ccui_win, boss::panelCaption("本周场景剩余时间：", 106, 382));
  UI_WIDGET(ccui_value3, ccui_win, boss::panelValue("1转80级", 178, 382, colour::pureRed));
  UI_WIDGET(ccui_CheckBox1, ccui_win, boss::pageBox(32, 42).hidden());
  UI_WIDGET(ccui_value3_0, ccui_win, boss::boxCaption("boss推送", 56, 42).hidden());
  UI_WIDGET(ccui_label1, ccui_win, boss::panelCaption("上次击杀者：", 82, 428));
  UI_WIDGET(ccui_label2, ccui_win, boss::panelCaption("上次击杀时间：", 90, 405));
  UI_WIDGET(ccui_value1, ccui_win, boss::panelValue("暂无", 130, 428));
  UI_WIDGET(ccui_value2, ccui_win, boss::panelValue("1转80级", 146, 405));
  UI_WIDGET(ccui_label4, ccui_win, boss::panelCaption("本日场景剩余时间：", 106, 359));
  UI_WIDGET(ccui_value4, ccui_win, boss::panelValue("1转80级", 178, 359, colour::pureRed));
  UI_WIDGET(ccui_Label_29, ccui_win, label("开放时间：20:00-08:00", 16, colour::limeGreen).at(88, 18));
  UI_WIDGET(ccui_CheckBox1_0, ccui_win, boss::pushBox(58, 45));
  UI_WIDGET(ccui_value3_0_0, ccui_win, boss::panelValue("boss推送", 80, 45));
  UI_WIDGET(ccui_label5, ccui_win, boss::panelCaption("本轮boss剩余数量：", 107, 336));
  UI_WIDGET(ccui_value5, ccui_win, boss::panelValue("1转80级", 180, 336, boss::entryGold));
  UI_WIDGET(ccui_addBtn, ccui_win, appButton(look::plus).at(218, 347).hidden());

  // The super boss: the one-star condition and the progress toward it, or the lines that the highest is active.
  UI_WIDGET(ccui_superLabel1, ccui_win, boss::starLine("1星·炎魔领主出现条件：", 34, 313, colour::tipText));
  UI_WIDGET(ccui_supervalue1, ccui_win, boss::starLine("炎魔领主（0/60）", 34, 290, colour::paleValue));
  UI_WIDGET(ccui_superLabel2, ccui_win, boss::starLine(boss::highestStar, 35, 290, boss::starGold));
  UI_WIDGET(ccui_superLabel3, ccui_win, boss::starLine(boss::highestStar, 34, 270, boss::starGold));

  UI_WIDGET(ccui_mark1, ccui_win, boss::mark(427));
  UI_WIDGET(ccui_mark2, ccui_win, boss::mark(404));
  UI_WIDGET(ccui_mark3, ccui_win, boss::mark(382));
  UI_WIDGET(ccui_mark4, ccui_win, boss::mark(359));
  UI_WIDGET(ccui_mark5, ccui_win, boss::mark(336));
  UI_WIDGET(ccui_mark6, ccui_win, boss::mark(313));
  UI_WIDGET(ccui_mark7, ccui_win, boss::mark(290));
  UI_WIDGET(ccui_mark8, ccui_win, boss::mark(269));
};

}  // namespace ccs_ui

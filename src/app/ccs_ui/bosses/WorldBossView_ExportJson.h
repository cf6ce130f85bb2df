#pragma once

#include "ccs_ui/designs/boss_parts.h"

namespace ccs_ui {

/// The world boss page beside the boss list of the boss window; it fills the window's page area. Refresh frequency, place and
/// scene level, the way to the one-star super boss, the drops, the reminder box and the enter button. A hidden notice says that
/// the place opens after a server merge, a hidden tip that the boss then refreshes sooner.
class WorldBossView_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(280, 515));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(280, 515));
  UI_WIDGET(ccui_titleBg2, ccui_win, boss::infoBar());
  UI_WIDGET(ccui_title2, ccui_win, boss::infoTitle());

  UI_WIDGET(ccui_Layer1, ccui_win, panel(270, 200).at(4, 310));
  UI_WIDGET(ccui_label1, ccui_Layer1, boss::caption("刷新频率：", 47, 155));
  UI_WIDGET(ccui_label2, ccui_Layer1, boss::caption("刷新地点：", 47, 123));
  UI_WIDGET(ccui_label3, ccui_Layer1, boss::caption("场景等级：", 47, 91));
  UI_WIDGET(ccui_value1, ccui_Layer1, boss::value("40分钟", 93, 155));
  UI_WIDGET(ccui_value2, ccui_Layer1, boss::value("zu魔宫一层", 93, 123));
  UI_WIDGET(ccui_value3, ccui_Layer1, boss::value("1转80级", 92, 91));
  UI_WIDGET(ccui_label4, ccui_Layer1, label("1星·炎魔领主出现条件：", 18, colour::captionTab).at(2, 62, anchor::left));
  UI_WIDGET(ccui_value4, ccui_Layer1, label("炎魔领主（0/60）", 16, colour::paleValue).at(2, 35, anchor::left));
  UI_WIDGET(ccui_label5, ccui_Layer1, label("已激活最高星级boss！", 16, boss::starGold).at(2, 35, anchor::left));  // over the progress
  UI_WIDGET(ccui_label6, ccui_Layer1, label("有概率刷新1星、2星、3星超级boss！", 16, boss::starGold).at(2, 11, anchor::left));

  UI_WIDGET(ccui_Layer2, ccui_win, panel(270, 200).at(4, 310).hidden());
  UI_WIDGET(ccui_text, ccui_Layer2,
            label("zu魔宫需要1次合服后才会开放！请耐心等待。", 18, colour::body).wrapped(250, 80).at(8, 161, anchor::topLeft));

  UI_WIDGET(ccui_titleBg3, ccui_win, boss::dropsBar());
  UI_WIDGET(ccui_tipsText, ccui_win,
            label("tips：该boss在1次合服后，刷新时间减少", 16, colour::brightGreen).wrapped(260, 50).at(6, 325, anchor::left).hidden());
  UI_WIDGET(ccui_title3, ccui_win, boss::dropsTitle());
  UI_WIDGET(ccui_enterBtn, ccui_win, boss::enterButton(196, 42));
  UI_WIDGET(ccui_item1, ccui_win, boss::dropSlot(52, 219));
  UI_WIDGET(ccui_item2, ccui_win, boss::dropSlot(137, 219));
  UI_WIDGET(ccui_item3, ccui_win, boss::dropSlot(219, 219));
  UI_WIDGET(ccui_item4, ccui_win, boss::dropSlot(52, 126));
  UI_WIDGET(ccui_item5, ccui_win, boss::dropSlot(137, 126));
  UI_WIDGET(ccui_item6, ccui_win, boss::dropSlot(219, 126));

  UI_WIDGET(ccui_CheckBox1, ccui_win, boss::pageBox(32, 42));
  UI_WIDGET(ccui_value3_0, ccui_win, boss::boxCaption("boss提醒", 56, 42));
};

}  // namespace ccs_ui

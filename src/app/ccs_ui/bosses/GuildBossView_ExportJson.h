#pragma once

#include "ccs_ui/designs/boss_parts.h"

namespace ccs_ui {

/// The guild boss page beside the boss list of the boss window; it fills the window's page area. Refresh frequency, place, the
/// guild level required and a tip on stronger bosses, then the drops, the reminder box and the enter button.
class GuildBossView_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(280, 515));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(280, 515));
  UI_WIDGET(ccui_titleBg2, ccui_win, boss::infoBar());
  UI_WIDGET(ccui_title2, ccui_win, boss::infoTitle());

  UI_WIDGET(ccui_Layer1, ccui_win, panel(270, 200).at(8, 307));
  UI_WIDGET(ccui_label1, ccui_Layer1, boss::caption("刷新频率：", 53, 138));
  UI_WIDGET(ccui_label2, ccui_Layer1, boss::caption("刷新地点：", 53, 106));
  UI_WIDGET(ccui_value1, ccui_Layer1, boss::value("40分钟", 95, 138));
  UI_WIDGET(ccui_value2, ccui_Layer1, boss::value("zu魔宫一层", 94, 106));
  UI_WIDGET(ccui_label3, ccui_Layer1, boss::caption("行会所需等级：", 71, 74));
  UI_WIDGET(ccui_value3, ccui_Layer1, boss::value("1级行会", 131, 74));
  UI_WIDGET(ccui_text, ccui_Layer1,
            label("tips：行会boss副本会随着行会等级提升，会有更强的boss出现！", 16, colour::brightGreen).wrapped(260, 50).at(134, 25));

  UI_WIDGET(ccui_titleBg3, ccui_win, boss::dropsBar());
  UI_WIDGET(ccui_title3, ccui_win, boss::dropsTitle());
  UI_WIDGET(ccui_enterBtn, ccui_win, boss::enterButton(201, 42));
  UI_WIDGET(ccui_item1, ccui_win, boss::dropSlot(52, 219));
  UI_WIDGET(ccui_item2, ccui_win, boss::dropSlot(137, 219));
  UI_WIDGET(ccui_item3, ccui_win, boss::dropSlot(219, 219));
  UI_WIDGET(ccui_item4, ccui_win, boss::dropSlot(52, 126));
  UI_WIDGET(ccui_item5, ccui_win, boss::dropSlot(137, 126));
  UI_WIDGET(ccui_item6, ccui_win, boss::dropSlot(219, 126));

  // The push box lies hidden under the reminder box.
  UI_WIDGET(ccui_CheckBox1, ccui_win, boss::pageBox(32, 42).hidden());
  UI_WIDGET(ccui_value3_0, ccui_win, boss::boxCaption("boss推送", 56, 42).hidden());
  UI_WIDGET(ccui_CheckBox9, ccui_win, boss::pageBox(37, 44));
  UI_WIDGET(ccui_value3_01_0, ccui_win, boss::boxCaption("boss提醒", 61, 43));
};

}  // namespace ccs_ui

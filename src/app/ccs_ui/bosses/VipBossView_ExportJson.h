#pragma once

#include "ccs_ui/designs/boss_parts.h"

namespace ccs_ui {

/// The VIP boss page beside the boss list of the boss window; it fills the window's page area. Refresh frequency, place and the
/// VIP level that may enter, the star lines of the super boss, the drops, the reminder box and the enter button. A hidden tip says
/// that the boss refreshes sooner after a server merge.
class VipBossView_ExportJson final : public EagerLayout {
  static constexpr LabelDesign starLine(Literal text, float fontSize, Colour colour, float x, float y) {
    return label(text, fontSize, colour).at(x, y, anchor::left);
  }

 public:
  UI_TOP(ccui_root, panel(280, 515));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(280, 515));
  UI_WIDGET(ccui_titleBg2, ccui_win, boss::infoBar());
  UI_WIDGET(ccui_title2, ccui_win, boss::infoTitle());

  UI_WIDGET(ccui_label1, ccui_win, boss::caption("刷新频率：", 51, 465));
  UI_WIDGET(ccui_label2, ccui_win, boss::caption("刷新地点：", 51, 433));
  UI_WIDGET(ccui_label3, ccui_win, boss::caption("进入条件：", 51, 401));
  UI_WIDGET(ccui_value1, ccui_win, boss::value("40分钟", 98, 468));
  UI_WIDGET(ccui_value2, ccui_win, boss::value("zu魔宫一层", 97, 433));
  UI_WIDGET(ccui_value3, ccui_win, boss::value("VIP999", 97, 401));

  UI_WIDGET(ccui_titleBg3, ccui_win, boss::dropsBar());
  UI_WIDGET(ccui_title3, ccui_win, boss::dropsTitle());
  UI_WIDGET(ccui_enterBtn, ccui_win, boss::enterButton(199, 37));
  UI_WIDGET(ccui_item1, ccui_win, boss::dropSlot(52, 219));
  UI_WIDGET(ccui_item2, ccui_win, boss::dropSlot(137, 219));
  UI_WIDGET(ccui_item3, ccui_win, boss::dropSlot(219, 219));
  UI_WIDGET(ccui_item4, ccui_win, boss::dropSlot(52, 126));
  UI_WIDGET(ccui_item5, ccui_win, boss::dropSlot(137, 126));
  UI_WIDGET(ccui_item6, ccui_win, boss::dropSlot(218, 125));

  UI_WIDGET(ccui_CheckBox2, ccui_win, boss::pageBox(37, 37));
  UI_WIDGET(ccui_value3_01_0_0, ccui_win, boss::boxCaption("boss提醒", 61, 37));
  UI_WIDGET(ccui_tipsText, ccui_win,
            label("tips1：该boss会在1次合服后，刷新时间减少", 16, colour::brightGreen).wrapped(260, 50).at(7, 324, anchor::left).hidden());

  // The super boss: the condition of the one-star boss and the progress toward it, or the line that the highest is active.
  UI_WIDGET(ccui_label4, ccui_win, starLine("1星·炎魔领主出现条件：", 18, colour::captionTab, 5, 372));
  UI_WIDGET(ccui_value4, ccui_win, starLine("炎魔领主（0/60）", 16, colour::paleValue, 5, 345));
  UI_WIDGET(ccui_label5, ccui_win, starLine("已激活最高星boss！", 16, boss::starGold, 6, 344));
  UI_WIDGET(ccui_label6, ccui_win, starLine("有概率刷新1星、2星、3星超级boss！", 16, boss::starGold, 6, 321));
};

}  // namespace ccs_ui

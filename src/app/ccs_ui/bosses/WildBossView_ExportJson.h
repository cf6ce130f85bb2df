#pragma once

#include "ccs_ui/designs/boss_parts.h"

namespace ccs_ui {

/// The page of the wild bosses of the field maps beside the boss list of the boss window; it fills the window's page area. The
/// boss's map, its last killer and kill time, the map's entry condition and the refresh cycle, over the drops, the reminder box and
/// the button that goes to the boss. A hidden notice in the place of the lines says that the map opens after a server merge.
class WildBossView_ExportJson final : public EagerLayout {
  static constexpr LabelDesign caption(Literal text, float fontSize, float y) {
    return label(text, fontSize, colour::captionTab).at(4, y, anchor::left);
  }
  static constexpr LabelDesign value(Literal sample, float fontSize, float x, float y) {
    return label(sample, fontSize, colour::valueGrey).at(x, y, anchor::left);
  }

 public:
  UI_TOP(ccui_root, panel(280, 515));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(280, 515));
  UI_WIDGET(ccui_titleBg2, ccui_win, boss::infoBar());
  UI_WIDGET(ccui_title2, ccui_win, boss::infoTitle());

  UI_WIDGET(ccui_Layer1, ccui_win, panel(270, 200).at(5, 309));
  UI_WIDGET(ccui_label2, ccui_Layer1, caption("上次击杀者：", 16, 113));
  UI_WIDGET(ccui_Label3, ccui_Layer1, caption("上次击杀时间：", 16, 88));
  UI_WIDGET(ccui_value1, ccui_Layer1, label("zu魔宫一层", 16, colour::valueGrey).wrapped(248, 50).at(5, 169, anchor::topLeft));  // the map
  UI_WIDGET(ccui_value2, ccui_Layer1, value("独孤求败", 16, 96, 113));
  UI_WIDGET(ccui_value3, ccui_Layer1, value("20:56", 16, 114, 88));
  UI_WIDGET(ccui_Label4, ccui_Layer1, caption("地图进入条件：", 16, 63));
  UI_WIDGET(ccui_value4, ccui_Layer1, value("20:56", 16, 114, 63));
  UI_WIDGET(ccui_label5, ccui_Layer1, caption("每轮刷新频率：", 16, 38));
  UI_WIDGET(ccui_value5, ccui_Layer1, value("10/24", 16, 114, 38));
  UI_WIDGET(ccui_label6, ccui_Layer1, caption("下轮刷新时间：", 16, 14));
  UI_WIDGET(ccui_value6, ccui_Layer1, value("10/24", 16, 114, 14));
  // The day's boss count, hidden over the next cycle's line.
  UI_WIDGET(ccui_Label8, ccui_Layer1, caption("每日boss数量：", 18, 20).hidden());
  UI_WIDGET(ccui_value8, ccui_Layer1, value("20:56", 18, 133, 20).hidden());

  UI_WIDGET(ccui_Layer2, ccui_win, panel(270, 200).at(4, 310).hidden());
  UI_WIDGET(ccui_text, ccui_Layer2,
            label("zu魔宫需要1次合服后才会开放！请耐心等待。", 18, colour::body).wrapped(250, 80).at(8, 131, anchor::topLeft));

  UI_WIDGET(ccui_titleBg3, ccui_win, boss::dropsBar());
  UI_WIDGET(ccui_title3, ccui_win, boss::dropsTitle());
  UI_WIDGET(ccui_enterBtn, ccui_win, appButton(look::standard, "前往杀怪").at(200, 37));
  UI_WIDGET(ccui_item1, ccui_win, boss::dropSlot(52, 219));
  UI_WIDGET(ccui_item2, ccui_win, boss::dropSlot(137, 219));
  UI_WIDGET(ccui_item3, ccui_win, boss::dropSlot(219, 219));
  UI_WIDGET(ccui_item4, ccui_win, boss::dropSlot(52, 126));
  UI_WIDGET(ccui_item5, ccui_win, boss::dropSlot(137, 126));
  UI_WIDGET(ccui_item6, ccui_win, boss::dropSlot(219, 126));

  UI_WIDGET(ccui_CheckBox, ccui_win, boss::pageBox(32, 42));
  UI_WIDGET(ccui_value3_0_0, ccui_win, boss::boxCaption("boss提醒", 56, 42));
};

}  // namespace ccs_ui

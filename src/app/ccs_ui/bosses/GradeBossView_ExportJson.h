#pragma once

#include "ccs_ui/designs/boss_parts.h"

namespace ccs_ui {

/// The page of the rebirth temple's bosses beside the boss list of the boss window; it fills the window's page area. It opens on
/// the notice that the temple of the player's rebirth level has closed, with the next temple's entry condition; the owner shows
/// the info lines in its place. Under them the drops, the reminder box and the enter button.
class GradeBossView_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(280, 515));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(280, 515));
  UI_WIDGET(ccui_titleBg2, ccui_win, boss::infoBar());
  UI_WIDGET(ccui_title2, ccui_win, boss::infoTitle());

  UI_WIDGET(ccui_Layer1, ccui_win, panel(270, 200).at(8, 307).hidden());
  UI_WIDGET(ccui_label1, ccui_Layer1, boss::caption("刷新频率：", 57, 138));
  UI_WIDGET(ccui_label2, ccui_Layer1, boss::caption("刷新地点：", 57, 106));
  UI_WIDGET(ccui_value1, ccui_Layer1, boss::value("40分钟", 107, 138));
  UI_WIDGET(ccui_value2, ccui_Layer1, boss::value("zu魔宫一层", 106, 106));
  UI_WIDGET(ccui_label3, ccui_Layer1, boss::caption("可进入等级：", 66, 74));
  UI_WIDGET(ccui_value3, ccui_Layer1, boss::value("1转80级", 123, 74));
  UI_WIDGET(ccui_label4, ccui_Layer1, boss::caption("副本关闭时间：", 75, 42));
  UI_WIDGET(ccui_value4, ccui_Layer1, boss::value("3天后", 139, 42));

  UI_WIDGET(ccui_Layer2, ccui_win, panel(270, 200).at(8, 307));
  UI_WIDGET(ccui_label122, ccui_Layer2,
            label("当前对应转生等级的转生神殿已经关闭，请抓紧时间升级挑战下一级别转生神殿。", 18, colour::paleValue)
                .wrapped(250, 100)
                .at(6, 163, anchor::topLeft));
  UI_WIDGET(ccui_Label_41, ccui_Layer2, label("下级转生神殿进入条件：", 20, colour::captionTab).at(110, 45));
  UI_WIDGET(ccui_lv_limit, ccui_Layer2, label("10转", 20, colour::alertRed).at(239, 45));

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

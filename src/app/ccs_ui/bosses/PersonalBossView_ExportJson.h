#pragma once

#include "ccs_ui/designs/boss_parts.h"

namespace ccs_ui {

/// The personal boss page beside the boss list of the boss window; it fills the window's page area. Refresh time, place, entry
/// condition and the day's boss count over the drops, with the enter button in the middle of the bottom row. Hidden for the
/// owner: the follow box, a next-refresh tip, a VIP kill-count hint and the get-way button.
class PersonalBossView_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(280, 515));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(280, 515));
  UI_WIDGET(ccui_titleBg2, ccui_win, boss::infoBar());
  UI_WIDGET(ccui_title2, ccui_win, boss::infoTitle());

  UI_WIDGET(ccui_label1, ccui_win, boss::caption("刷新地点：", 75, 414));
  UI_WIDGET(ccui_label2, ccui_win, boss::caption("进入条件：", 75, 378));
  UI_WIDGET(ccui_Label3, ccui_win, boss::caption("每日BOSS数量：", 98, 342));
  UI_WIDGET(ccui_value1, ccui_win, boss::greyValue("zu魔宫一层", 122, 414));
  UI_WIDGET(ccui_value2, ccui_win, boss::greyValue("99转999级", 122, 378));
  UI_WIDGET(ccui_value3, ccui_win, boss::greyValue("50/2", 164, 342));

  UI_WIDGET(ccui_titleBg3, ccui_win, boss::dropsBar());
  UI_WIDGET(ccui_title3, ccui_win, boss::dropsTitle());
  UI_WIDGET(ccui_enterBtn, ccui_win, boss::enterButton(137, 43));
  UI_WIDGET(ccui_item1, ccui_win, boss::dropSlot(52, 219));
  UI_WIDGET(ccui_item2, ccui_win, boss::dropSlot(137, 219));
  UI_WIDGET(ccui_item3, ccui_win, boss::dropSlot(219, 219));
  UI_WIDGET(ccui_item4, ccui_win, boss::dropSlot(52, 126));
  UI_WIDGET(ccui_item5, ccui_win, boss::dropSlot(137, 126));
  UI_WIDGET(ccui_item6, ccui_win, boss::dropSlot(219, 126));

  UI_WIDGET(ccui_CheckBox4, ccui_win, boss::pageBox(39, 43).hidden());
  UI_WIDGET(ccui_value3_01, ccui_win, boss::boxCaption("关注boss", 61, 43).hidden());
  UI_WIDGET(ccui_tips, ccui_win, label("00:00后刷新boss", 16, colour::captionTab).at(138, 324).hidden());
  // The top line, made after the drops.
  UI_WIDGET(ccui_Label4, ccui_win, boss::caption("刷新时间：", 75, 451));
  UI_WIDGET(ccui_value4, ccui_win, boss::greyValue("50/2", 121, 451));
  UI_WIDGET(ccui_vip, ccui_win, label("提示：当前VIP0每日可击杀1次。", 16, colour::brightGreen).at(15, 345, anchor::left).hidden());
  UI_WIDGET(ccui_wayBtn, ccui_win, appButton({"com_ItemWay2.png", "com_ItemWay2.png", "com_ItemWay2.png"}).at(131, 320).hidden());
};

}  // namespace ccs_ui

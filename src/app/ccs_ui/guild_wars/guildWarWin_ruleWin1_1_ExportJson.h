#pragma once

#include "ccs_ui/designs/guild_war_parts.h"

namespace ccs_ui {

/// The rules tab of the guild war page: an area for the rule text over the three kinds of reward. It has no background.
class guildWarWin_ruleWin1_1_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(708, 450));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(700, 450));
  UI_WIDGET(ccui_Layer1, ccui_win, panel(300, 218).at(235, -2));  // takes the points reward rows
  UI_WIDGET(ccui_Layer2, ccui_win, panel(160, 218).at(538, 0));   // takes the kill-streak reward rows
  UI_WIDGET(ccui_ruleLayer, ccui_win, panel(700, 200).at(-2, 250));

  // Section heads
  UI_WIDGET(ccui_Image_7, ccui_win, guild_war::sectionCell(230).at(118, 235));
  UI_WIDGET(ccui_Image_7_0, ccui_win, guild_war::sectionCell(300).at(384, 235));
  UI_WIDGET(ccui_Image_7_0_1, ccui_win, guild_war::sectionCell(168).at(619, 235));
  UI_WIDGET(ccui_Label_12, ccui_win, label("获胜行会奖励", 20, colour::body).at(127, 235));
  UI_WIDGET(ccui_Label_12_0, ccui_win, label("个人积分奖励", 20, colour::body).at(384, 235));
  UI_WIDGET(ccui_Label_12_0_1, ccui_win, label("连续击杀奖励", 20, colour::body).at(619, 235));

  // The winning guild's reward
  UI_WIDGET(ccui_goods1, ccui_win, image(frame::itemSlot).at(123, 164));
  UI_WIDGET(ccui_goodsname, ccui_win, label("封禁神塔", 20, {255, 252, 0}).at(123, 108));
  UI_WIDGET(ccui_tips1, ccui_win, label("24小时内对失败行会", 18, colour::brightGreen).at(49, 76, anchor::left));
  UI_WIDGET(ccui_tips2, ccui_win, label("有额外属性加成", 18, colour::brightGreen).at(49, 48, anchor::left));
};

}  // namespace ccs_ui

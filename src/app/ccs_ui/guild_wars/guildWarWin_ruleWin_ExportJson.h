#pragma once

#include "ccs_ui/designs/guild_parts.h"
#include "ccs_ui/designs/guild_war_parts.h"

namespace ccs_ui {

/// The guild war rules over the whole of the guild window's content layer: an area for the rule text over the three kinds of reward.
class guildWarWin_ruleWin_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(900, 530));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_bg, ccui_root, image(frame::standInBackground).at(449, 265));
  UI_WIDGET(ccui_win, ccui_root, panel(900, 530));
  UI_WIDGET(ccui_titlebg, ccui_win, guild::titleBar(866).at(449, 501));
  UI_WIDGET(ccui_Layer1, ccui_win, panel(360, 226).at(329, 13));  // takes the points reward rows
  UI_WIDGET(ccui_Layer2, ccui_win, panel(198, 226).at(688, 15));  // takes the kill-streak reward rows
  UI_WIDGET(ccui_ruleLayer, ccui_win, panel(860, 210).at(18, 275));
  UI_WIDGET(ccui_titlebg_1, ccui_win, image("guildWarWin_word4.png").at(449, 501));

  // Section heads
  UI_WIDGET(ccui_Image_7, ccui_win, guild_war::sectionCell(312).at(173, 257));
  UI_WIDGET(ccui_Image_7_0, ccui_win, guild_war::sectionCell(360).at(509, 257));
  UI_WIDGET(ccui_Image_7_0_1, ccui_win, guild_war::sectionCell(198).at(787, 257));
  UI_WIDGET(ccui_Label_12, ccui_win, label("获胜行会奖励", 20, colour::body).at(173, 257));
  UI_WIDGET(ccui_Label_12_0, ccui_win, label("个人积分奖励", 20, colour::body).at(509, 257));
  UI_WIDGET(ccui_Label_12_0_1, ccui_win, label("连续击杀奖励", 20, colour::body).at(787, 257));

  // The winning guild's reward
  UI_WIDGET(ccui_goods1, ccui_win, image(frame::itemSlot).at(171, 163));
  UI_WIDGET(ccui_goodsname, ccui_win, label("封禁神塔", 20, {255, 252, 0}).at(171, 107));
  UI_WIDGET(ccui_tips1, ccui_win, label("24小时内对失败行会", 18, colour::brightGreen).at(97, 75, anchor::left));
  UI_WIDGET(ccui_tips2, ccui_win, label("有额外属性加成", 18, colour::brightGreen).at(97, 47, anchor::left));
};

}  // namespace ccs_ui

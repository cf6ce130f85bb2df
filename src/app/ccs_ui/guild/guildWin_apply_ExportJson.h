#pragma once

#include "ccs_ui/designs/guild_parts.h"

namespace ccs_ui {

/// The pop-up with which a member applies to lead the guild and may rename it. Other conditions and options start hidden.
class guildWin_apply_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(447, 454));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(447, 454));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::tip, 447, 454).at(220, 227));
  UI_WIDGET(ccui_Image_3, ccui_win, guild::titleBar(430).at(222, 430));
  UI_WIDGET(ccui_Label_4, ccui_win, label("申请会长", 20, colour::tipTitle).at(222, 431));

  // Names
  UI_WIDGET(ccui_Label_7, ccui_win, label("新行会名称：", 20, colour::body).at(92, 347));
  UI_WIDGET(ccui_guildName, ccui_win, label("行会的名字啊", 20, {250, 195, 29}).at(152, 391, anchor::left));
  UI_WIDGET(ccui_writeBg, ccui_win, nineSlice(frame::valueField, 220, 42).at(263, 345));  // the owner adds the input

  // Conditions, and the rest of the name lines
  UI_WIDGET(ccui_Image_9, ccui_win, guild::titleBar(430).at(220, 253));
  UI_WIDGET(ccui_Image_10, ccui_win, image("guildWin_word8.png").at(73, 253).hidden());
  UI_WIDGET(ccui_Image_11, ccui_win, nineSlice(frame::innerPanel, 430, 130).at(220, 172));
  UI_WIDGET(ccui_createBtn, ccui_win, appButton(look::standard, "立即申请").at(220, 57));
  UI_WIDGET(ccui_attentionText, ccui_win,
            label("注:不输入新行会名称，则默认之前的名字，行会重新命名后不得修改", 16, {135, 253, 126}).wrapped(382, 44).at(222, 296));
  UI_WIDGET(ccui_costText, ccui_win, label("消耗：", 20, {255, 230, 126}).at(120, 187));
  UI_WIDGET(ccui_gold, ccui_win, image(frame::ingot).at(125, 61).hidden());
  UI_WIDGET(ccui_costText1, ccui_win, label("行会号角*1或200元宝", 16, guild::requirementGreen).at(179, 74).hidden());
  UI_WIDGET(ccui_Label_7_1, ccui_win, label("原行会名称：", 20, colour::body).at(92, 391));

  // The hidden VIP line and goods
  UI_WIDGET(ccui_Label_7_0_4, ccui_win, guild::note("）").at(421, 61).hidden());
  UI_WIDGET(ccui_Label_7_0_0_0, ccui_win, guild::note("（角色需").at(337, 61).hidden());
  UI_WIDGET(ccui_Label_7_0_2_0_0, ccui_win, label("vip4", 18, guild::requirementGreen).at(392, 61).hidden());
  UI_WIDGET(ccui_goodsLayer, ccui_win, panel(380, 116).at(31, 118).hidden());

  // The quota of the leader's special supply
  UI_WIDGET(ccui_tipsLayer, ccui_win, panel(380, 30).at(31, 92).hidden());
  UI_WIDGET(ccui_Label_7_0_2_2, ccui_tipsLayer, label("注：会长特供仅限前5名（剩余名额：", 16, colour::tipTitle).at(179, 11));
  UI_WIDGET(ccui_memberNum, ccui_tipsLayer, label("2/5", 16, guild::requirementGreen).at(323, 12));
  UI_WIDGET(ccui_Label_7_0_2_1_2, ccui_tipsLayer, label("）", 16, colour::tipTitle).at(343, 11));

  // The cost. The last label is a child of the top panel.
  UI_WIDGET(ccui_wayBtn, ccui_win, appButton(look::itemWayNormal).at(380, 131));
  UI_WIDGET(ccui_Label_4_0, ccui_win, label("申请条件", 20, colour::tipTitle).at(220, 256));
  UI_WIDGET(ccui_costText_0_1, ccui_win, label("行会号角不足，自动花费200元宝购买", 16, colour::body).at(238, 30).hidden());
  UI_WIDGET(ccui_CheckBox, ccui_win, checkBox(look::tick).nineSliced(40, 40).at(82, 30).hidden());
  UI_WIDGET(ccui_item, ccui_win, image(frame::itemSlot).at(220, 187));
  UI_WIDGET(ccui_costText_1_2, ccui_win, guild::note("100元宝").at(221, 132));
  UI_WIDGET(ccui_costText_0_0_1, ccui_root, label("（需要VIP3）", 16, colour::brightGreen).at(348, 186));
};

}  // namespace ccs_ui

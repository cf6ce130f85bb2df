#pragma once

#include "ccs_ui/designs/guild_parts.h"

namespace ccs_ui {

/// The pop-up that founds a guild: its name, the cost and the confirm button. Other conditions and options start hidden.
class guildWin_creat_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(447, 454));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(447, 454));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::tip, 447, 454).at(223, 225));
  UI_WIDGET(ccui_Image_3, ccui_win, guild::titleBar(440).at(223, 428));
  UI_WIDGET(ccui_Label_4, ccui_win, label("创建行会", 20, colour::tipTitle).at(223, 429));

  UI_WIDGET(ccui_Label_7, ccui_win, label("行会名称：", 20, colour::body).at(79, 380));
  UI_WIDGET(ccui_writeBg, ccui_win, nineSlice(frame::valueField, 280, 42).at(282, 380));  // the owner adds the input

  // Conditions
  UI_WIDGET(ccui_Image_9, ccui_win, guild::titleBar(440).at(223, 280));
  UI_WIDGET(ccui_Image_10, ccui_win, image("guildWin_word3.png").at(69, 237).hidden());
  UI_WIDGET(ccui_Image_11, ccui_win, nineSlice(frame::innerPanel, 430, 150).at(222, 188));

  // Hidden options: buying the guild horn, a level hint, auto-approve
  UI_WIDGET(ccui_Label_7_0, ccui_win, guild::note("）").at(416, 63).hidden());  // closes the VIP line
  UI_WIDGET(ccui_Label_7_0_1, ccui_win, guild::note("行会号角x1").at(85, 142).hidden());
  UI_WIDGET(ccui_CheckBox1, ccui_win, checkBox(look::tick).nineSliced(40, 40).at(206, 142).hidden());
  UI_WIDGET(ccui_Label_7_0_1_2, ccui_win, guild::note("自动购买").at(263, 143).hidden());
  UI_WIDGET(ccui_Label_7_0_1_2_3, ccui_win, label("（200元宝）", 18, colour::ruleHeading).at(353, 143).hidden());
  UI_WIDGET(ccui_level, ccui_win, label("提升等级", 18, colour::greenValue).at(265, 184).hidden());
  UI_WIDGET(ccui_CheckBox2, ccui_win, checkBox(look::tick).at(47, 69).hidden());
  UI_WIDGET(ccui_Label_7_0_1_2_4, ccui_win, guild::note("自动批准入会").at(67, 70, anchor::left).hidden());

  UI_WIDGET(ccui_createBtn, ccui_win, appButton(look::standard, "立即创建").at(223, 58));
  UI_WIDGET(ccui_attentionText, ccui_win, label("注:命名后不得修改", 18, {135, 253, 126}).at(101, 315));
  UI_WIDGET(ccui_costText, ccui_win, label("消耗：", 20, {255, 230, 126}).at(126, 197));

  // Hidden conditions: the other cost and the VIP level
  UI_WIDGET(ccui_gold, ccui_win, image(frame::ingot).at(116, 62).hidden());
  UI_WIDGET(ccui_costText1, ccui_win, label("行会号角*1或200元宝", 16, guild::requirementGreen).at(183, 86).hidden());
  UI_WIDGET(ccui_Label_7_0_0, ccui_win, guild::note("（角色需").at(332, 62).hidden());
  UI_WIDGET(ccui_Label_7_0_2_0, ccui_win, label("vip4", 18, guild::requirementGreen).at(388, 62).hidden());

  UI_WIDGET(ccui_Label_7_0_3, ccui_win, label("创建条件", 20, colour::tipTitle).at(223, 281));
  UI_WIDGET(ccui_goodsLayer, ccui_win, panel(380, 116).at(28, 132).hidden());

  // The quota of the leader's special supply
  UI_WIDGET(ccui_tipsLayer, ccui_win, panel(380, 30).at(36, 95).hidden());
  UI_WIDGET(ccui_Label_7_0_2, ccui_tipsLayer, label("注：会长特供仅限前5名（剩余名额：", 16, colour::tipTitle).at(165, 22));
  UI_WIDGET(ccui_memberNum, ccui_tipsLayer, label("2/5", 16, guild::requirementGreen).at(306, 22));
  UI_WIDGET(ccui_Label_7_0_2_1, ccui_tipsLayer, label("）", 16, colour::tipTitle).at(330, 22));

  // The cost
  UI_WIDGET(ccui_wayBtn, ccui_win, appButton(look::itemWayNormal).at(368, 129));
  UI_WIDGET(ccui_costText_0, ccui_win, label("行会号角不足，自动花费200元宝购买", 16, colour::body).at(239, 30).hidden());
  UI_WIDGET(ccui_CheckBox, ccui_win, checkBox(look::tick).nineSliced(40, 40).at(82, 30).hidden());
  UI_WIDGET(ccui_item, ccui_win, image(frame::itemSlot).at(223, 198));
  UI_WIDGET(ccui_costText_1, ccui_win, guild::note("100元宝").at(225, 144));
  UI_WIDGET(ccui_costText_0_0, ccui_win, label("（需要VIP3）", 16, colour::brightGreen).at(347, 197));
};

}  // namespace ccs_ui

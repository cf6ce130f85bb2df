#pragma once

#include "ccs_ui/designs/tip_card.h"

namespace ccs_ui {

/// The tip card of one piece of equipment. The owner puts its icon into `ccui_itemLayer` and its attributes into `ccui_mainLayer`.
class equipTipsWin_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(375, 540));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(375, 540));
  UI_WIDGET(ccui_bg1, ccui_win, nineSlice(tip_card::background, 375, 540).at(187.5, 270));
  UI_WIDGET(ccui_bg3, ccui_win, image("equipTipsWin_bg1.png").at(187.5, 448));

  // Head line
  UI_WIDGET(ccui_equipName, ccui_win, label("太虚道剑·1星", 18, colour::itemName).at(12, 517, anchor::left));
  UI_WIDGET(ccui_fight, ccui_win, label("12345", 18, colour::ruleHeading).at(284, 517, anchor::left));
  UI_WIDGET(ccui_Label1, ccui_win, label("战斗力：", 18, colour::ruleHeading).at(250, 517));
  UI_WIDGET(ccui_line1, ccui_win, stretched(frame::line, 360, 2).at(187.5, 499));
  UI_WIDGET(ccui_arrow, ccui_win, image("com_arrow_green.png").at(352, 517));

  // The slot and the caption lines
  UI_WIDGET(ccui_itembg, ccui_win, image(frame::itemSlot).at(57, 448));
  UI_WIDGET(ccui_itemLayer, ccui_win, panel(70, 70).at(22, 413));
  UI_WIDGET(ccui_locked, ccui_win, image("equipTipsWin_lock.png").at(33, 425));
  UI_WIDGET(ccui_Label2, ccui_win, tip_card::caption("职业：", 128, 473));
  UI_WIDGET(ccui_Label3, ccui_win, tip_card::caption("类型：", 128, 448));
  UI_WIDGET(ccui_Label4, ccui_win, tip_card::caption("穿戴要求：", 144, 423));
  UI_WIDGET(ccui_career, ccui_win, tip_card::value("战士", 152, 473));
  UI_WIDGET(ccui_type, ccui_win, tip_card::value("城主", 152, 448));
  UI_WIDGET(ccui_request, ccui_win, tip_card::value("3转", 184, 423));

  // Attributes and state marks
  UI_WIDGET(ccui_bg2, ccui_win, nineSlice("equipTipsWin_bg1.png", {18, 14, 1, 1}, 350, 325).at(183, 234.5));
  UI_WIDGET(ccui_insureIcon, ccui_win, image("equipTipsWin_insurance.png").at(312, 444));
  UI_WIDGET(ccui_insureBg, ccui_win, image("equipTipsWin_bg3.png").at(337, 468));
  UI_WIDGET(ccui_insureNum, ccui_insureBg, label("5", 16, colour::white).at(15, 15));
  UI_WIDGET(ccui_dressedLabel, ccui_win, image("equipTipsWin_onLabel.png").at(328, 29));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(350, 325).at(8, 72));
  UI_WIDGET(ccui_specialBtn, ccui_win, appButton(tip_card::specialButton).at(338, 58).hidden());

  // What recycling and the guild exchange yield
  UI_WIDGET(ccui_Layer1, ccui_win, panel(300, 60).at(10, 8));
  UI_WIDGET(ccui_variable_1, ccui_Layer1, tip_card::caption("回收获得:", 42, 44));
  UI_WIDGET(ccui_variable_3, ccui_Layer1, tip_card::caption("行会兑换:", 42, 16));
  UI_WIDGET(ccui_expLabel, ccui_Layer1, tip_card::value("1234567经验", 82, 44));
  UI_WIDGET(ccui_contributionLabel, ccui_Layer1, tip_card::value("1234567个人贡献", 82, 16));

  // Durability, in the same place
  UI_WIDGET(ccui_Layer2, ccui_win, panel(300, 60).at(10, 8).hidden());
  UI_WIDGET(ccui_variable_111, ccui_Layer2, tip_card::caption("持久度：", 40, 44));
  UI_WIDGET(ccui_variable_2, ccui_Layer2, tip_card::caption("神秘装备可使用神水进行清除", 112, 16));
  UI_WIDGET(ccui_Durability, ccui_Layer2, tip_card::value("1234567经验", 74, 44));

  UI_WIDGET(ccui_equipStep, ccui_win, label("（十一阶）", 18, colour::itemName).at(120, 517, anchor::left));
  UI_WIDGET(ccui_sign, ccui_win, image("equipTipsWin_onLabel2.png").at(312, 444).hidden());
  UI_WIDGET(ccui_goldLabel, ccui_win, label("获得：1000元宝", 14, colour::brightGreen).at(258, 61, anchor::left));
};

}  // namespace ccs_ui

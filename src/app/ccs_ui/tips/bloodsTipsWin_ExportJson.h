#pragma once

#include "ccs_ui/designs/tip_card.h"

namespace ccs_ui {

/// The tip card of a blood talisman. Its two bottom layers start hidden, and lie over the foot of the attribute area.
class bloodsTipsWin_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(375, 500));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(375, 500));
  UI_WIDGET(ccui_bg1, ccui_win, nineSlice(tip_card::background, 375, 498).at(187.5, 250));
  UI_WIDGET(ccui_bg3, ccui_win, image("equipTipsWin_bg1.png").at(187.5, 408));

  // Head line
  UI_WIDGET(ccui_equipName, ccui_win, label("zu", 18, colour::itemName).at(12, 477, anchor::left));
  UI_WIDGET(ccui_fight, ccui_win, label("12345", 18, colour::ruleHeading).at(284, 477, anchor::left));
  UI_WIDGET(ccui_Label1, ccui_win, label("战斗力：", 18, colour::ruleHeading).at(250, 477));
  UI_WIDGET(ccui_line1, ccui_win, stretched(frame::line, 360, 2).at(187.5, 459));
  UI_WIDGET(ccui_arrow, ccui_win, image("com_arrow_green.png").at(352, 477));

  // The slot and the caption lines
  UI_WIDGET(ccui_itembg, ccui_win, image(frame::itemSlot).at(57, 408));
  UI_WIDGET(ccui_itemLayer, ccui_win, panel(70, 70).at(22, 373));
  UI_WIDGET(ccui_locked, ccui_win, image("equipTipsWin_lock.png").at(33, 385));
  UI_WIDGET(ccui_Label2, ccui_win, tip_card::caption("职业：", 128, 433));
  UI_WIDGET(ccui_Label3, ccui_win, tip_card::caption("类型：", 128, 408));
  UI_WIDGET(ccui_Label4, ccui_win, tip_card::caption("穿戴要求：", 144, 383));
  UI_WIDGET(ccui_career, ccui_win, tip_card::value("战士", 152, 433));
  UI_WIDGET(ccui_type, ccui_win, tip_card::value("城主", 152, 408, colour::itemName));
  UI_WIDGET(ccui_request, ccui_win, tip_card::value("3转", 184, 383));

  // Attributes and state marks
  UI_WIDGET(ccui_bg2, ccui_win, nineSlice(frame::innerPanel, 350, 345).at(187.5, 183.5));
  UI_WIDGET(ccui_insureIcon, ccui_win, image("equipTipsWin_insurance.png").at(312, 412).hidden());
  UI_WIDGET(ccui_insureNum, ccui_win, label("5", 18, colour::white).at(312, 392).hidden());
  UI_WIDGET(ccui_dressedLabel, ccui_win, image("equipTipsWin_onLabel.png").at(318, 42));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(350, 345).at(12.5, 11));
  UI_WIDGET(ccui_specialBtn, ccui_win, appButton(tip_card::specialButton).at(334, 90).hidden());

  // What recycling and the guild exchange yield
  UI_WIDGET(ccui_Layer1, ccui_win, panel(300, 60).at(16, 16).hidden());
  UI_WIDGET(ccui_variable_1, ccui_Layer1, tip_card::caption("回收获得:", 42, 44));
  UI_SHADOWED(ccui_variable_2, ccui_Layer1, tip_card::caption("行会兑换:", 42, 16));
  UI_WIDGET(ccui_expLabel, ccui_Layer1, tip_card::value("1234567经验", 82, 44));
  UI_WIDGET(ccui_contributionLabel, ccui_Layer1, tip_card::value("1234567个人贡献", 82, 16));

  // Durability, in the same place
  UI_WIDGET(ccui_Layer2, ccui_win, panel(300, 60).at(16, 16).hidden());
  UI_WIDGET(ccui_variable_111, ccui_Layer2, tip_card::caption("持久度：", 40, 44));
  UI_WIDGET(ccui_variable_2, ccui_Layer2, tip_card::caption("神秘装备可使用神水进行清除", 112, 16));
  UI_WIDGET(ccui_Durability, ccui_Layer2, tip_card::value("1234567经验", 74, 44));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/designs/tip_card.h"

namespace ccs_ui {

/// The tip card of a piece of special gear. Its two upgrade buttons stand outside the layout's box, to the right.
class equipTipsWin_peculiar_ExportJson final : public EagerLayout {
  static constexpr PushButtonDesign upgrade(float y) { return pushButton(look::button106, "升级").at(383, y).z(1); }

 public:
  UI_TOP(ccui_root, panel(328, 500));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(328, 500));
  UI_WIDGET(ccui_bg1, ccui_win, nineSlice(frame::tip, 328, 500).at(164, 250));

  // Head line
  UI_WIDGET(ccui_equipName, ccui_win, label("zu", 20, colour::itemName).at(16, 474, anchor::left));
  UI_WIDGET(ccui_fight, ccui_win, label("123456", 18, colour::ruleHeading).at(250, 474, anchor::left));
  UI_WIDGET(ccui_Label1, ccui_win, label("战斗力:", 18, colour::ruleHeading).at(216, 474));
  UI_WIDGET(ccui_line1, ccui_win, stretched(frame::line, 300, 2).at(164, 455));

  // The slot and the caption lines
  UI_WIDGET(ccui_itembg, ccui_win, image(frame::itemSlot).at(53, 408));
  UI_WIDGET(ccui_itemLayer, ccui_win, panel(70, 70).at(18, 373));
  UI_WIDGET(ccui_locked, ccui_win, image("equipTipsWin_lock.png").at(29, 385));
  UI_WIDGET(ccui_Label2, ccui_win, tip_card::caption("职业：", 122, 433));
  UI_WIDGET(ccui_Label3, ccui_win, tip_card::caption("类型：", 122, 408));
  UI_WIDGET(ccui_Label4, ccui_win, tip_card::caption("穿戴要求：", 138, 383));
  UI_WIDGET(ccui_career, ccui_win, tip_card::value("战士", 146, 433));
  UI_WIDGET(ccui_type, ccui_win, tip_card::value("武器", 146, 408, colour::itemName));
  UI_WIDGET(ccui_btnBg, ccui_win, nineSlice(frame::tipBox, 110, 65).at(383, 32.5));
  UI_WIDGET(ccui_request, ccui_win, tip_card::value("3转", 178, 383));

  UI_WIDGET(ccui_bg2, ccui_win, nineSlice(frame::innerPanel, 304, 350).at(164, 187));
  UI_WIDGET(ccui_dressedLabel, ccui_win, image("equipTipsWin_onLabel.png").at(272, 408));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(295, 340).at(16, 17));
  UI_WIDGET(ccui_lvBtn, ccui_win, upgrade(32));
  UI_WIDGET(ccui_equipStep, ccui_win, label("（十一阶）", 18, colour::itemName).at(42, 474, anchor::left));
  UI_WIDGET(ccui_lvBtn2, ccui_win, upgrade(83));
};

}  // namespace ccs_ui

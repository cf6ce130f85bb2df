#pragma once

#include "ccs_ui/designs/supply_parts.h"

namespace ccs_ui {

/// One tier in the list of a supply page: its goods, a goal reward, and the top-up button with the conditions that unlock it.
class SubsidySupplyItem_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(660, 130));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(660, 130));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::itemCard, 660, 130).at(328, 62));
  UI_WIDGET(ccui_bg_0, ccui_win, stretched(supply::headingPlate, 300, 36).at(150, 106));
  UI_WIDGET(ccui_goodsLayer, ccui_win, panel(320, 80).at(10, 8));
  UI_WIDGET(ccui_chargeBtn, ccui_win, supply::topUpButton(582, 58));
  UI_WIDGET(ccui_chargeLabel, ccui_win, supply::heading(107));

  // The goal reward
  UI_WIDGET(ccui_suit, ccui_win, label("全套", 14, colour::brightGreen).at(389, 108).hidden());
  UI_WIDGET(ccui_goalGoods, ccui_win, image(frame::itemSlot).at(449, 47));
  UI_SHADOWED(ccui_time, ccui_win, label("额外奖励", 18, colour::captionGold).at(356, 60));
  UI_WIDGET(ccui_time, ccui_win, supply::counter(356, 35));
  UI_WIDGET(ccui_get, ccui_win, image(supply::goalMark).at(445, 47));
  UI_WIDGET(ccui_getBtn, ccui_win, appButton(supply::claim, "领取").at(424, 61).hidden());

  // The conditions. The first lies on the top-up button, and both start visible.
  UI_WIDGET(ccui_text1, ccui_win, label("活动第3天解锁", 18, supply::lockedRed).at(582, 58));
  UI_WIDGET(ccui_text2, ccui_win, label("需要完成前1天充值", 16, supply::lockedRed).at(582, 18));
};

}  // namespace ccs_ui

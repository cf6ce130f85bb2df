#pragma once

#include "ccs_ui/designs/supply_parts.h"

namespace ccs_ui {

/// The taller pack row of a supply page: goods, a reward for cumulative top-up with the daily return under it, and the top-up
/// button between the purchase count and the pack's value.
class festivalSpecialSupplyItem3_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(660, 145));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(660, 145));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::itemCard, 660, 145).at(330, 72));
  UI_WIDGET(ccui_bg_0, ccui_win, stretched(supply::headingPlate, 300, 36).at(150, 126));
  UI_WIDGET(ccui_goodsLayer, ccui_win, panel(320, 80).at(4, 20));
  UI_WIDGET(ccui_chargeBtn, ccui_win, supply::topUpButton(582, 54));
  UI_WIDGET(ccui_limit, ccui_win, supply::counter(582, 97));
  UI_WIDGET(ccui_price, ccui_win, label("（礼包价值100元）", 16, supply::valueOrange).at(583, 18));
  UI_WIDGET(ccui_back, ccui_win, label("（每日均返68%）", 16, supply::valueOrange).at(452, 18));
  UI_WIDGET(ccui_chargeLabel, ccui_win, supply::heading(126));

  // The goal reward, with a hidden caption to use in place of the first
  UI_WIDGET(ccui_suit, ccui_win, label("全套", 14, colour::brightGreen).at(389, 108).hidden());
  UI_WIDGET(ccui_goalGoods, ccui_win, image(frame::itemSlot).at(449, 65));
  UI_WIDGET(ccui_label, ccui_win, supply::caption("累充获得\n额外奖励\n", 356, 60));
  UI_WIDGET(ccui_otherlabel, ccui_win, supply::caption("额外", 346, 48).hidden());
  UI_WIDGET(ccui_time, ccui_win, supply::counter(356, 30));
  UI_WIDGET(ccui_get, ccui_win, image(supply::goalMark).at(448, 65));
  UI_WIDGET(ccui_getBtn, ccui_win, appButton(supply::claim, "领取").at(424, 61).hidden());
};

}  // namespace ccs_ui

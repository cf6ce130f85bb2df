#pragma once

#include "ccs_ui/designs/supply_parts.h"

namespace ccs_ui {

/// One pack in the list of a supply page: its goods, a reward for cumulative top-up, and the top-up button between the purchase
/// count and the pack's value.
class festivalSpecialSupplyItem2_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(660, 130));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(660, 130));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::itemCard, 660, 130).at(328, 62));
  UI_WIDGET(ccui_bg_0, ccui_win, stretched(supply::headingPlate, 300, 36).at(150, 106));
  UI_WIDGET(ccui_goodsLayer, ccui_win, panel(320, 80).at(-5, 7));
  UI_WIDGET(ccui_chargeBtn, ccui_win, supply::topUpButton(582, 58));
  UI_WIDGET(ccui_limit, ccui_win, supply::counter(582, 101));
  UI_WIDGET(ccui_price, ccui_win, label("（礼包价值100元）", 16, supply::valueOrange).at(582, 18));
  UI_WIDGET(ccui_chargeLabel, ccui_win, supply::heading(107));

  // The goal reward, with two hidden captions to use in place of the first
  UI_WIDGET(ccui_suit, ccui_win, label("全套", 14, colour::brightGreen).at(389, 108).hidden());
  UI_WIDGET(ccui_goalGoods, ccui_win, emptyImage().at(449, 47));
  UI_WIDGET(ccui_label, ccui_win, supply::caption("累充获得\n额外奖励\n", 356, 48));
  UI_WIDGET(ccui_otherlabel, ccui_win, supply::caption("额外", 346, 48).hidden());
  UI_WIDGET(ccui_nextlabel, ccui_win, supply::caption("下次\n返利", 356, 58).hidden());
  UI_WIDGET(ccui_time, ccui_win, supply::counter(356, 23));
  UI_WIDGET(ccui_get, ccui_win, image(supply::goalMark).at(445, 47));
  UI_WIDGET(ccui_getBtn, ccui_win, appButton(supply::claim, "领取").at(424, 61).hidden());
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/designs/forge_exchange_card.h"

namespace ccs_ui {

/// An offer of the exchange page priced in honour "荣誉"; two fit the card area side by side. Its parts are not all shifted alike
/// from the war-token card's.
class equipCreateWin_exchange_item2_ExportJson final : public design::ForgeExchangeCard {
  static constexpr Variant variant{
      .width = 424,
      .columnX = 213,
      .holderX = 183,
      .minusX = 140,
      .plusX = 288,
      .field = {214, 110},
      .quantity = {214, 112},
      .points = "荣誉",
      .pointsX = 177,
      .hintX = 210,
      .icon = forge::honourIcon,
      .iconX = 216,
      .priceX = 235,
      .name = "equipCreateWin_exchange_name4.png",
  };

 public:
  equipCreateWin_exchange_item2_ExportJson() : ForgeExchangeCard(variant) {}
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/designs/forge_exchange_card.h"

namespace ccs_ui {

/// An offer of the exchange page priced in war tokens "战令"; three fit the card area side by side.
class equipCreateWin_exchange_item1_ExportJson final : public design::ForgeExchangeCard {
  static constexpr Variant variant{
      .width = 288,
      .columnX = 150,
      .holderX = 120,
      .minusX = 77,
      .plusX = 225,
      .field = {151, 111},
      .quantity = {151, 113},
      .points = "战令",
      .pointsX = 117,
      .hintX = 147,
      .icon = forge::tokenIcon,
      .iconX = 152,
      .priceX = 171,
      .name = "equipCreateWin_exchange_name1.png",
  };

 public:
  equipCreateWin_exchange_item1_ExportJson() : ForgeExchangeCard(variant) {}
};

}  // namespace ccs_ui

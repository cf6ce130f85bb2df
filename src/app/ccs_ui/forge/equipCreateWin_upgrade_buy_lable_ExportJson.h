#pragma once

#include "ccs_ui/designs/forge_buy_row.h"

namespace ccs_ui {

/// A material of the enhance tab that can be bought on the spot, for the list under "购买物品".
class equipCreateWin_upgrade_buy_lable_ExportJson final : public design::ForgeBuyRow {
  static constexpr Variant variant{
      .sheet = "equipCreateWin_upgrade0", .slotX = 38, .nameX = 72, .holderX = 10, .ingotX = 90, .priceX = 106, .button = {206, 36}};

 public:
  explicit equipCreateWin_upgrade_buy_lable_ExportJson(CompleteHandler handler = {}) : ForgeBuyRow(variant, std::move(handler)) {
    finishConstruction();
  }
};

}  // namespace ccs_ui

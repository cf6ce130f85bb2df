#pragma once

#include "ccs_ui/designs/forge_buy_row.h"

namespace ccs_ui {

/// A material of the refine tab that can be bought on the spot, for a list beside the refine page.
class equipCreateWin_refined_buy_lable_ExportJson final : public design::ForgeBuyRow {
  static constexpr Variant variant{
      .sheet = "equipCreateWin_refined0", .slotX = 35, .nameX = 68, .holderX = 7, .ingotX = 83, .priceX = 101, .button = {205, 32}};

 public:
  explicit equipCreateWin_refined_buy_lable_ExportJson(CompleteHandler handler = {}) : ForgeBuyRow(variant, std::move(handler)) {
    finishConstruction();
  }
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/designs/soul_casting_chooser.h"

namespace ccs_ui {

/// The soul-casting slot chooser on the large frame; its buttons have no disabled picture.
class equipCreateWin_castsoul_buy_ExportJson final : public design::SoulCastingChooser {
  static constexpr Variant variant{.background = "bag_second_frame1.png", .disabled = {}, .buttonY = 413, .rightColumnX = 133};

 public:
  explicit equipCreateWin_castsoul_buy_ExportJson(CompleteHandler handler = {}) : SoulCastingChooser(variant, std::move(handler)) {
    finishConstruction();
  }
};

}  // namespace ccs_ui

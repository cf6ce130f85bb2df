#pragma once

#include "ccs_ui/designs/soul_casting_chooser.h"

namespace ccs_ui {

/// The soul-casting slot chooser on the inner panel, its buttons lower and its right column further right.
class equipCreateWin_castsoul_chose_ExportJson final : public design::SoulCastingChooser {
  static constexpr Variant variant{
      .background = frame::innerPanel.name, .disabled = forge::choice.disabled, .buttonY = 406, .rightColumnX = 146};

 public:
  explicit equipCreateWin_castsoul_chose_ExportJson(CompleteHandler handler = {}) : SoulCastingChooser(variant, std::move(handler)) {
    finishConstruction();
  }
};

}  // namespace ccs_ui

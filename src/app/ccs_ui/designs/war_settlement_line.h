#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui::design {

/// A line of a war's settlement ranking: the place as a medal and a number, a name and a value.
class WarSettlementLine : public EagerLayout {
  static constexpr LabelDesign text(Literal sample, float x) { return label(sample, 16, colour::white).at(x, 13); }

 public:
  UI_TOP(ccui_root, panel(376, 27));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(376, 27));
  UI_WIDGET(ccui_icon, ccui_win, image("com_rank1.png").at(44, 14));
  UI_WIDGET(ccui_rank, ccui_win, text("5", 44));  // on the medal; the owner shows either or both
  UI_WIDGET(ccui_name, ccui_win, text("Text Label", 174));
  UI_WIDGET(ccui_number, ccui_win, text("100", 319));
};

}  // namespace ccs_ui::design

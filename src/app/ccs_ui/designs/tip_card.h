#pragma once

#include "ccs_ui/layout.h"

/// The lines that the tip cards of equipment and items have in common.
namespace ccs_ui::tip_card {

/// A caption such as "职业：", right of the item slot.
constexpr LabelDesign caption(Literal text, float x, float y) { return label(text, 16, colour::value).at(x, y); }
/// The value after a caption; it grows to the right.
constexpr LabelDesign value(Literal sample, float x, float y, Colour ink = colour::value) {
  return label(sample, 16, ink).at(x, y, anchor::left);
}

inline constexpr SlicedFrame background{"equipTipsWin_bg2.png", {187, 19, 1, 1}};
inline constexpr ButtonLook specialButton{"equipTipsWin_specialBtn2.png", "equipTipsWin_specialBtn1.png", "equipTipsWin_specialBtn2.png"};

}  // namespace ccs_ui::tip_card

#pragma once

#include "ccs_ui/layout.h"

/// What the pages of the settings window share.
namespace ccs_ui::settings {

inline constexpr Literal titleStrip = "sysPptionWin_title.png";
inline constexpr Literal switchOn = "com_switch_open.png";

/// A section's title strip across a page, and the heading on it.
constexpr ImageDesign strip(float width, float x, float y) { return stretched(titleStrip, width, 32).at(x, y); }
constexpr LabelDesign heading(Literal text, float x, float y) { return label(text, 20, colour::tipTitle).at(x, y); }

/// An option of the game and trace pages: a box, and its caption beginning just right of it.
constexpr CheckBoxDesign optionBox(float x, float y) { return checkBox(look::tick).nineSliced(40, 40).at(x, y); }
constexpr LabelDesign optionCaption(Literal text, float x, float y) { return label(text, 18, colour::body).at(x, y, anchor::left); }

}  // namespace ccs_ui::settings

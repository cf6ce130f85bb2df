#pragma once

#include "ccs_ui/layout.h"

/// What the daily wheel, the staged wheel and the staged wheel's rules tables have in common.
namespace ccs_ui::lucky_wheel {

inline constexpr ButtonLook topUp{"new_gocharge1.png", "new_gocharge1.png", "new_gocharge1.png"};

/// One of the ten empty layers on the ring, which are numbered clockwise from the left.
constexpr PanelDesign prizeSlot(float x, float y) { return panel(65, 65).at(x, y); }
/// Turns about the ring's centre, which it is placed at. Unturned, it points at the first slot.
constexpr ImageDesign pointer(Literal picture, float x, float y) { return image(picture).at(x, y, anchor::right); }

// A rules table has a column for each stage: its name, the top-up that opens it, and the top-up for each of its ten draws.
inline constexpr Literal outerColumn = "dailyLuckyWin_tisp2.png";
inline constexpr Literal innerColumn = "dailyLuckyWin_tisp1.png";
constexpr LabelDesign threshold(Literal amount, float x, float y) { return label(amount, 18, colour::body).at(x, y); }
constexpr LabelDesign drawPrice(Literal amount, float x, float y) { return label(amount, 18, {229, 186, 29}).at(x, y); }

}  // namespace ccs_ui::lucky_wheel

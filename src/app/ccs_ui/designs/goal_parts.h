#pragma once

#include "ccs_ui/layout.h"

/// What the card book's cards and card tips have in common.
namespace ccs_ui::goal {

/// A star of a card's row of five, from its left.
constexpr ImageDesign cardStar(float x) { return image("bookWin_star3.png").at(x, 22); }

}  // namespace ccs_ui::goal

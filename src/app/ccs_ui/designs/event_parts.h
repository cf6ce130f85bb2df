#pragma once

#include "ccs_ui/layout.h"

/// What the pages of the events window have in common.
namespace ccs_ui::event {

/// The editor's default button, which no sheet holds: only the caption shows.
inline constexpr ButtonLook claim{"GUI/button.png", {}, {}, 20, colour::captionLight};
constexpr LabelDesign topLine(Literal text, float x, Vec2 anchorPoint) { return label(text, 19, colour::white).at(x, 390, anchorPoint); }
constexpr LabelDesign loginCaption(Literal text, float y) { return label(text, 20, colour::body).at(108, y, anchor::right); }
constexpr LabelDesign detail(Literal text, float x, float y) { return label(text, 20, colour::lightGold).at(x, y, anchor::left); }
/// The player's place or total on a ranking page.
constexpr LabelDesign standing(Literal sample, float x, float y) { return label(sample, 20, colour::rankingName).at(x, y, anchor::left); }
constexpr LabelDesign rankCaption(Literal text, float x, float y) { return label(text, 20, colour::white).at(x, y, anchor::left); }

}  // namespace ccs_ui::event

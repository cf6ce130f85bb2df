#pragma once

#include "ccs_ui/layout.h"

/// What the pages of the activity hall have in common.
namespace ccs_ui::activity {

/// The frame that marks the chosen row of a list of activities; it stands a little outside the row.
inline constexpr SlicedFrame chosenRow{"com_item_choose1.png", {30, 30, 23, 23}};
/// The claim button of the gift windows.
inline constexpr ButtonLook giftClaim{"giftWin_btn1.png", "giftWin_btn2.png", "giftWin_btn2.png", 22, colour::captionRose};

constexpr LabelDesign rowText(Literal text, Colour colour, float x, float y) { return label(text, 18, colour).at(x, y, anchor::left); }
/// An item slot at seven tenths of its size.
constexpr ImageDesign smallSlot(float x, float y) { return image(frame::itemSlot).scaled(0.7F).at(x, y); }

}  // namespace ccs_ui::activity

/// The windows through which the player enters a timed event: a framed window with a banner, the event's rules and times, six
/// drop slots and the enter button.
namespace ccs_ui::event_entry {

inline constexpr SlicedFrame window{"mainViewBg1.png", {210, 155, 10, 10}};
inline constexpr SlicedFrame innerPanel{"mainFrameBg6.png", {55, 45, 1, 1}};
inline constexpr ButtonLook enter{"com_btnStyle1N.png", "com_btnStyle1P.png", "com_btnStyle1N.png", 17, {250, 217, 170}};

constexpr LabelDesign title(Literal text) { return label(text, 24, {251, 153, 0}).at(476, 533); }
constexpr LabelDesign heading(Literal text, float x, float y) { return label(text, 24, colour::headingGold).at(x, y); }
constexpr LabelDesign timeText(Literal text, float x, float y, Colour colour) { return label(text, 20, colour).at(x, y, anchor::topLeft); }
/// A rule line under the heading "活动内容", hanging from its top-left corner.
constexpr LabelDesign rule(Literal text, float x, float y, float boxHeight) {
  return label(text, 16, colour::ruleText).wrapped(625, boxHeight).at(x, y, anchor::topLeft);
}
/// Slot `i` of the six, counted from 1.
constexpr ImageDesign dropSlot(int i) { return image("mainItemBg2.png").lateSize(72, 74).at(209 + 80 * (i - 1), 156); }

}  // namespace ccs_ui::event_entry

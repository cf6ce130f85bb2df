#pragma once

#include "ccs_ui/layout.h"

/// What the windows of the bag have in common.
namespace ccs_ui::bag {

inline constexpr SlicedFrame titlePlate{frame::titlePlate, {0, 0, 1, 1}};
inline constexpr SlicedFrame gridFrame{"bag_frame.png", {32, 25, 1, 1}};
inline constexpr SlicedFrame pageBar{"bag_yeshu_bg.png", {23, 15, 1, 1}};
inline constexpr SlicedFrame sideWindow{"com_second_frame1.png", {40, 40, 1, 1}};
inline constexpr SlicedFrame sideTitleBar{"com_second_titleBg.png", {125, 20, 1, 1}};

inline constexpr ButtonLook use{"bag_btn_use1.png", "bag_btn_use2.png", "bag_btn_use3.png"};
inline constexpr ButtonLook buy{"bag_coin_buy1.png", "bag_coin_buy2.png", "bag_coin_buy3.png"};

constexpr AppButtonDesign button(Literal caption) { return appButton(look::button106, caption, 18, colour::captionGold); }
/// A category tab; the column stands out from the window's left side.
constexpr AppButtonDesign tab(Literal caption, float y) { return appButton(look::tab, caption).at(-22, y); }

// A currency cell holds an icon, an amount and a buy button.
constexpr ImageDesign wideCell(float x, float y) { return nineSlice("bag_coin_bg.png", {33, 1, 1, 1}, 195, 29).at(x, y); }
constexpr ImageDesign cellIcon(Literal currency) { return image(currency).at(16, 14); }
constexpr LabelDesign amount(Literal sample, float fontSize) { return label(sample, fontSize, colour::paleValue).at(34, 14, anchor::left); }
constexpr AppButtonDesign wideCellBuy() { return appButton(buy).at(181, 14); }

// A filter of the one-key put layer is a check box with its caption to the right; both take the box's place.
constexpr CheckBoxDesign filter(float x, float y) { return checkBox(look::tick).nineSliced(35, 35).at(x, y); }
constexpr LabelDesign filterText(Literal caption, float x, float y) {
  return label(caption, 16, colour::white).at(x + 22, y, anchor::left);
}

/// One of the three arrows that point from the bag into a side window.
constexpr ImageDesign hintArrow(float x) { return image("bag_arrow.png").at(x, 26); }

}  // namespace ccs_ui::bag

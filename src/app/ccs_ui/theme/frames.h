#pragma once

#include "ui_runtime/widget_designs.h"

/// The common frames that recur. Where a layout cuts one of them differently, it gives the name and its own insets.
namespace ccs_ui::frame {

using ui::Literal;
using ui::SlicedFrame;

// First-level windows: the main windows of the features
inline constexpr SlicedFrame window{"com_first_frame1.png", {180, 120, 1, 1}};
inline constexpr SlicedFrame windowPanel{"com_first_frame2.png", {32, 32, 1, 1}};
inline constexpr Literal titlePlate = "com_first_titleBg.png";
/// The title plate widened: only its middle stretches.
inline constexpr SlicedFrame wideTitlePlate{titlePlate, {180, 29, 1, 1}};

// Second-level windows: dialogs and boards
inline constexpr SlicedFrame dialog{"com_second_frame1.png", {128, 128, 1, 1}};
inline constexpr SlicedFrame dialogTitleBar{"com_second_titleBg.png", {10, 0, 230, 45}};
inline constexpr SlicedFrame innerPanel{"com_second_frame2.png", {32, 32, 1, 1}};

// Tips
inline constexpr SlicedFrame tip{"com_tips_frame1.png", {60, 60, 1, 1}};
inline constexpr SlicedFrame tipPanel{"com_tips_frame2.png", {12, 12, 1, 1}};
inline constexpr SlicedFrame tipBox{"com_tips_frame3.png", {32, 32, 1, 1}};
inline constexpr SlicedFrame propertyPanel{"com_tipsWinPropBg.png", {47, 34, 1, 1}};
inline constexpr Literal tipTitleBar = "com_tips_title1.png";

// Lists
inline constexpr SlicedFrame columnHeader{"com_rank_title.png", {12, 12, 1, 1}};
inline constexpr SlicedFrame rankRow{"com_rank_item1.png", {13, 19, 1, 1}};
inline constexpr SlicedFrame itemRow{"com_itemBg.png", {24, 45, 1, 1}};
inline constexpr SlicedFrame itemCard{"com_item3_bg.png", {34, 34, 1, 1}};
inline constexpr SlicedFrame selection{"com_choice.png", {65, 41, 1, 1}};
/// The bar behind a section's title or a name; only its middle stretches.
inline constexpr SlicedFrame sectionBar{"com_title1.png", {1, 1, 300, 1}};

// Fields behind a value
inline constexpr SlicedFrame amountField{"com_coinBg.png", {12, 13, 1, 1}};
inline constexpr SlicedFrame valueField{"com_propertyBg.png", {12, 11, 1, 1}};

inline constexpr Literal line = "com_line1.png";
inline constexpr SlicedFrame slicedLine{line, {5, 1, 1, 1}};
inline constexpr Literal itemSlot = "com_item1.png";
inline constexpr Literal close = "com_closeBtn.png";

// Currencies
inline constexpr Literal ingot = "com_gold1.png";
inline constexpr Literal boundIngot = "com_gold2.png";
inline constexpr Literal diamond = "com_gold4.png";
inline constexpr Literal goldCoin = "com_coin.png";

}  // namespace ccs_ui::frame

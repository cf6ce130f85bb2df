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
/// The title plate widened with a shallower top.
inline constexpr SlicedFrame shallowTitlePlate{titlePlate, {180, 24, 1, 1}};

// Second-level windows: dialogs and boards
inline constexpr SlicedFrame dialog{"com_second_frame1.png", {128, 128, 1, 1}};
inline constexpr SlicedFrame dialogTitleBar{"com_second_titleBg.png", {10, 0, 230, 45}};
inline constexpr SlicedFrame innerPanel{"com_second_frame2.png", {32, 32, 1, 1}};
/// The dialog title bar stretched as a whole.
inline constexpr SlicedFrame stretchedDialogTitleBar{"com_second_titleBg.png", {0, 0, 230, 45}};

// Tips
inline constexpr SlicedFrame tip{"com_tips_frame1.png", {60, 60, 1, 1}};
inline constexpr SlicedFrame tipPanel{"com_tips_frame2.png", {12, 12, 1, 1}};
inline constexpr SlicedFrame tipBox{"com_tips_frame3.png", {32, 32, 1, 1}};
inline constexpr SlicedFrame propertyPanel{"com_tipsWinPropBg.png", {47, 34, 1, 1}};
inline constexpr Literal tipTitleBar = "com_tips_title1.png";
inline constexpr SlicedFrame slicedTipTitleBar{tipTitleBar, {18, 16, 1, 1}};
inline constexpr SlicedFrame tipInset{"com_tips_frame5.png", {21, 21, 1, 1}};

// Lists
inline constexpr SlicedFrame columnHeader{"com_rank_title.png", {12, 12, 1, 1}};
inline constexpr SlicedFrame rankRow{"com_rank_item1.png", {13, 19, 1, 1}};
inline constexpr SlicedFrame itemRow{"com_itemBg.png", {24, 45, 1, 1}};
inline constexpr SlicedFrame itemCard{"com_item3_bg.png", {34, 34, 1, 1}};
inline constexpr SlicedFrame selection{"com_choice.png", {65, 41, 1, 1}};
/// The bar behind a section's title or a name; only its middle stretches.
inline constexpr SlicedFrame sectionBar{"com_title1.png", {1, 1, 300, 1}};
inline constexpr SlicedFrame chosenItem{"com_item_choose1.png", {41, 41, 1, 1}};
inline constexpr SlicedFrame highlight{"com_item_choose2.png", {32, 32, 1, 1}};

// Fields behind a value
inline constexpr SlicedFrame amountField{"com_coinBg.png", {12, 13, 1, 1}};
inline constexpr SlicedFrame valueField{"com_propertyBg.png", {12, 11, 1, 1}};
/// The field behind an attribute value, cut a little deeper than the common value field.
inline constexpr SlicedFrame propertyField{"com_propertyBg.png", {12, 13, 1, 1}};

inline constexpr Literal line = "com_line1.png";
inline constexpr SlicedFrame slicedLine{line, {5, 1, 1, 1}};
inline constexpr SlicedFrame plainLine{line, {0, 0, 1, 1}};
inline constexpr Literal itemSlot = "com_item1.png";
inline constexpr Literal close = "com_closeBtn.png";
/// The picture that stands until the owner gives its own.
inline constexpr Literal placeholder = "attrName_attr11.png";
/// A button's frame that stands in for a background picture, which the owner sets.
inline constexpr Literal standInBackground = "com_106_btn1.png";

// Currencies
inline constexpr Literal ingot = "com_gold1.png";
inline constexpr Literal boundIngot = "com_gold2.png";
inline constexpr Literal diamond = "com_gold4.png";
inline constexpr Literal goldCoin = "com_coin.png";

// Panels of the older windows and of the forge
inline constexpr SlicedFrame oldWindow{"mainViewBg1.png", {212, 155, 1, 1}};
inline constexpr SlicedFrame oldPanel{"mainFrameBg6.png", {54, 45, 1, 1}};
inline constexpr SlicedFrame popUpPanel{"mainFrameBg6.png", {50, 40, 20, 20}};
inline constexpr SlicedFrame sidePanel{"com_equipLayerBg.png", {231, 205, 1, 1}};
inline constexpr SlicedFrame boardFrame{"com_bgFrame1.png", {107, 114, 1, 1}};
inline constexpr SlicedFrame bonusPanel{"com_addtionBg.png", {32, 32, 1, 1}};
inline constexpr SlicedFrame bagPanel{"bag_second_frame1.png", {32, 32, 1, 1}};
/// The short upright bar that joins an item's slot to its material's.
inline constexpr SlicedFrame materialLink{"equipCreate_Bottom.png", {11, 9, 1, 1}};

}  // namespace ccs_ui::frame

#pragma once

#include "ccs_ui/layout.h"

/// What the forge window, its pages and columns, and the refining and soul-casting screens have in common.
namespace ccs_ui::forge {

inline constexpr Colour slotLevel{250, 248, 133};
inline constexpr Colour ingotCost{243, 145, 24};

inline constexpr ButtonLook buyMaterials{"com_243_btn3.png", "com_243_btn4.png", "com_243_btn4.png", 20, colour::listHeading};
// The series tabs over a slot grid, and the forge's choice buttons
inline constexpr ButtonLook seriesTab{"equipCreateBTN_up4.png", "equipCreateBTN_up3.png", "equipCreateBTN_up3.png", 20,
                                      colour::listHeading};
inline constexpr ButtonLook choice{"equipCreateBTN_up1.png", "equipCreateBTN_up2.png", "equipCreateBTN_up2.png", 22, colour::listHeading};

inline constexpr Literal slotFrame = "equipCreate_itemBG.png";
inline constexpr Literal plus = "equipCreate_item_add.png";
inline constexpr Literal materialBase = "equipCreate_Bottom3.png";
/// The wide arrow from the values now to the values next.
inline constexpr SlicedFrame nextArrow{"com_arrow_next.png", {44, 51, 1, 1}};
inline constexpr Literal gainArrow = "com_arrow_green.png";
// A soul-cast level: a badge, then its stars
inline constexpr Literal levelBadge = "equipCreate_lable_platinum.png";
inline constexpr Literal star = "equipCreate_star1.png";
inline constexpr Literal materialIcon = "equipCreate_icon1.png";
inline constexpr Literal namePlate = "tipsbg.png";

// The points of the exchange page: war tokens and points share an icon
inline constexpr Literal tokenIcon = "equipCreateWin_exchange_pic1.png";
inline constexpr Literal honourIcon = "equipCreateWin_exchange_pic2.png";

/// The right-pointing page arrow "com_arrow4.png", turned to point up or down the list.
constexpr ImageDesign upArrow() { return image("com_arrow4.png").flippedX().flippedY().rotated(90); }
constexpr ImageDesign downArrow() { return image("com_arrow4.png").flippedY().rotated(90); }

/// What an exchange card asks before it can be used.
constexpr LabelDesign unlockHint() { return label("通云神装1阶全套解锁", 18, colour::brightGreen); }
constexpr LabelDesign materialCount(float x, float y) { return label("0/1", 14, colour::softWarning).at(x, y); }
/// A tab of the forge window; it stays lit while pressed, and the chosen one is the disabled one.
constexpr AppButtonDesign windowTab(Literal caption, float x, float y) { return appButton(look::steadyTab, caption).at(x, y); }

}  // namespace ccs_ui::forge

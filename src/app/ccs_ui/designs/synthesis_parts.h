#pragma once

#include "ccs_ui/layout.h"

/// What the synthesis, devour and gem pages of the forge window have in common.
namespace ccs_ui::synthesis {

// The forge's choice button: a tab with a caption of 22, or a switch with one of 18.
inline constexpr ButtonLook choiceTab{"equipCreateBTN_up1.png", "equipCreateBTN_up2.png", "equipCreateBTN_up2.png", 22,
                                      colour::listHeading};
inline constexpr ButtonLook choiceSwitch{"equipCreateBTN_up1.png", "equipCreateBTN_up2.png", "equipCreateBTN_up2.png", 18, colour::white};

// The count row's plus and minus show their first frame when normal, the reverse of the common buttons.
inline constexpr ButtonLook countPlus{"com_addBtn1.png", "com_addBtn2.png", "com_addBtn3.png"};
inline constexpr ButtonLook countMinus{"com_reduceBtn1.png", "com_reduceBtn2.png", "com_reduceBtn3.png"};

inline constexpr SlicedFrame coinField{"bag_coinBg.png", {12, 13, 1, 1}};

/// The filter below a synthesis list.
inline constexpr Literal filterCaption = "仅显示可合成物品";
constexpr CheckBoxDesign filterBox(float x, float y) { return checkBox(look::tick).nineSliced(36, 34).at(x, y); }

/// The gem pages' attribute captions and values: the value begins where its caption ends.
constexpr LabelDesign attributeName(Literal text, float x, float y) {
  return label(text, 16, colour::attributeName).at(x, y, anchor::left);
}
constexpr LabelDesign attributeValue(Literal sample, float x, float y) { return label(sample, 16, colour::value).at(x, y, anchor::left); }
constexpr LabelDesign propertyName(Literal text, float y) { return label(text, 20, colour::attributeName).at(30, y, anchor::left); }
constexpr LabelDesign gemName(Literal sample, float x, float y) { return label(sample, 18, colour::white).at(x, y); }
constexpr ImageDesign gainArrow(float x, float y) { return image("com_arrow_green.png").at(x, y); }
constexpr ImageDesign addMark(float x, float y) { return image("equipCreate_item_add.png").at(x, y); }
constexpr LabelDesign secondName(Literal sample, float x, float y) {
  return label(sample, 20, colour::white).at(x, y, anchor::left).hidden();
}
constexpr LabelDesign resonanceLevel(float y) { return label("当前宝石总等级10级", 18, colour::body).at(140, y, anchor::left); }
constexpr LabelDesign resonanceBonus(float y) { return label("属性加成：", 20, colour::body).at(70, y, anchor::left).hidden(); }
constexpr LabelDesign itemName(float x, float y) { return label("道具名字", 18, colour::white).at(x, y).hidden(); }
constexpr LabelDesign slotCount(float x, float y) { return label("999/999", 12, colour::white).at(x, y, anchor::bottomRight).hidden(); }

}  // namespace ccs_ui::synthesis

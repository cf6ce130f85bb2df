#pragma once

#include "ccs_ui/layout.h"

/// What the star-up and transform pages of wings, feet, hats and mounts have in common beside their model area.
namespace ccs_ui::appearance {

/// The amount field of a cost, cut a point shallower than the common one.
inline constexpr SlicedFrame costField{"com_coinBg.png", {12, 12, 1, 1}};
inline constexpr Colour percentCaption{255, 148, 90};
inline constexpr ButtonLook getWay{"com_ItemWay1.png", "com_ItemWay1.png"};
inline constexpr Literal battleMark = "com_battle1.png";

/// The six attributes, from the top.
inline constexpr Literal hp = "生 命 值：";
inline constexpr Literal mp = "魔 法 值：";
inline constexpr Literal attack = "物理攻击：";
inline constexpr Literal defence = "物理防御：";
inline constexpr Literal magicDefence = "魔法防御：";
inline constexpr Literal extraDamage = "伤害追加：";

constexpr LabelDesign attributeName(Literal text, float x, float y) {
  return label(text, 18, colour::attributeName).at(x, y, anchor::left);
}
constexpr LabelDesign nowValue(Literal sample, float x, float y) { return label(sample, 18, colour::value).at(x, y, anchor::left); }
constexpr LabelDesign nextValue(Literal sample, float x, float y) { return label(sample, 18, colour::greenValue).at(x, y, anchor::left); }
constexpr CheckBoxDesign tickBox(float x, float y) { return checkBox(look::tick).nineSliced(40, 40).at(x, y); }
constexpr LabelDesign autoBuy(float x, float y) { return label("道具不足自动购买", 18, colour::body).at(x, y); }

}  // namespace ccs_ui::appearance

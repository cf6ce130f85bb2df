#pragma once

#include "ccs_ui/designs/appearance_parts.h"

namespace ccs_ui::design {

/// What the star-up pages of the hat, the wings and the feet write their right-hand column with: the attribute rows now and next,
/// by the height of a row, the headings and the name of a skill under its slot. The page declares its own widgets.
class StarUpAttributes : public EagerLayout {
 protected:
  static constexpr ImageDesign nowField(float y) { return nineSlice(frame::propertyField, 95, 22).at(630, y, anchor::left); }
  static constexpr ImageDesign nextField(float y) { return nineSlice(frame::propertyField, 103, 22).at(767, y, anchor::left); }
  static constexpr LabelDesign name(Literal text, float y) { return appearance::attributeName(text, 539, y); }
  static constexpr LabelDesign now(float y) { return appearance::nowValue("999999", 636, y).z(1); }
  static constexpr LabelDesign next(float y) { return appearance::nextValue("999999", 773, y).z(1); }
  static constexpr LabelDesign heading(Literal text, float x, float y) { return label(text, 18, colour::columnHeading).at(x, y); }
  static constexpr LabelDesign skillName() { return label("一阶技能", 18, colour::lightGold).at(35, -18); }
};

}  // namespace ccs_ui::design

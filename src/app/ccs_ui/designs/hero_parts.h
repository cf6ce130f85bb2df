#pragma once

#include "ccs_ui/layout.h"

/// What the hero window, its pages, the hero towers and the sprite companion have in common.
namespace ccs_ui::hero {

/// The value of an attribute line; its caption is in the tip text colour.
inline constexpr Colour attributeValue{255, 245, 225};
inline constexpr Colour increase{48, 255, 0};
inline constexpr Colour playerName{240, 228, 216};

/// The band behind an attribute line, stretched across its column.
inline constexpr Literal lineBand = "heroWin_prop_bg.png";
inline constexpr Literal careerSample = "hero_carrer_1000.png";
inline constexpr Literal nameSample = "heroWin_name_1.png";

/// The second-colour standard button of the level-up and cultivate actions.
inline constexpr ButtonLook action{"com_118_btn4.png", "com_118_btn5.png", "com_118_btn3.png", 20, colour::captionYellow};
inline constexpr ButtonLook getWay{"heroforce_getway.png", "heroforce_getway.png", "heroforce_getway.png"};
inline constexpr ButtonLook tab{"com_label2.png", "com_label1.png", "com_label1.png", 20, colour::captionStraw};

constexpr ImageDesign band(float width, float height, float x, float y) {
  return stretched(lineBand, width, height).at(x, y, anchor::left);
}
constexpr LabelDesign caption(Literal text, float size) { return label(text, size, colour::tipText); }
constexpr LabelDesign value(Literal sample, float size) { return label(sample, size, attributeValue); }
constexpr LabelDesign smallCaption(Literal text, float x, float y) { return caption(text, 16).at(x, y); }
constexpr ImageDesign rowBand(float y) { return band(270, 22, 0, y); }

}  // namespace ccs_ui::hero

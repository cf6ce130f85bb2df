#pragma once

#include "ccs_ui/layout.h"

/// What the bodies and pages of the camp, flag and imperial city wars have in common.
namespace ccs_ui::war {

inline constexpr Colour guildYellow{255, 253, 0};
inline constexpr Colour daysYellow{255, 216, 0};

/// A page button, in the row along the top of a war's body.
constexpr PushButtonDesign pageButton(Literal caption, float x) { return pushButton(look::third, caption).at(x, 482); }
constexpr AppButtonDesign pageTab(Literal caption, float x) { return appButton(look::third, caption).at(x, 482); }

// The line of the guild that holds the city, and the days it has held it, the number set over the blanks of its caption
constexpr LabelDesign holderCaption(float x, float y) { return label("占城行会：", 18, colour::captionTan).at(x, y); }
constexpr LabelDesign holderName(float x, float y) { return label("无", 18, guildYellow).at(x, y, anchor::left); }
constexpr LabelDesign daysHeld(float x, float y) { return label("占城        天", 18, daysYellow).at(x, y); }
constexpr LabelDesign days(float x, float y) { return label("0", 18, colour::pureGreen).at(x, y); }
/// The name of an office's holder, over its picture.
constexpr LabelDesign officeHolder(float x, float y) { return label("名字", 20, colour::pureGreen).at(x, y); }

}  // namespace ccs_ui::war

#pragma once

#include "engine/geometry.h"

/// The text colours that recur. A colour that is a step off one of these is written as a literal.
namespace ccs_ui::colour {

using engine::Colour;

inline constexpr Colour white{255, 255, 255};
inline constexpr Colour black{0, 0, 0};

// Running text and values
inline constexpr Colour body{212, 196, 171};
inline constexpr Colour value{255, 228, 199};
inline constexpr Colour paleValue{237, 233, 219};
inline constexpr Colour tipText{255, 228, 173};
inline constexpr Colour attributeName{176, 149, 128};
inline constexpr Colour itemName{114, 196, 248};
inline constexpr Colour rankOrange{235, 102, 30};
inline constexpr Colour dimText{195, 174, 137};
inline constexpr Colour ruleText{239, 220, 206};
inline constexpr Colour valueGrey{218, 217, 214};
inline constexpr Colour wordGold{240, 208, 103};
inline constexpr Colour beigeText{221, 206, 175};
inline constexpr Colour levelYellow{255, 228, 0};
inline constexpr Colour pureYellow{255, 255, 0};
inline constexpr Colour darkInk{23, 7, 8};
inline constexpr Colour rowText{184, 160, 133};
inline constexpr Colour lightText{244, 230, 213};
inline constexpr Colour wheatText{245, 228, 184};
inline constexpr Colour eventText{241, 234, 196};
inline constexpr Colour rankingName{236, 173, 68};
inline constexpr Colour noticeText{255, 252, 179};
inline constexpr Colour tipItemName{222, 215, 201};
inline constexpr Colour tipLevel{76, 214, 25};

// Titles and headings
inline constexpr Colour windowTitle{254, 248, 185};
inline constexpr Colour tipTitle{255, 222, 114};
inline constexpr Colour lightGold{250, 229, 116};
inline constexpr Colour listHeading{219, 174, 103};
inline constexpr Colour columnHeading{186, 144, 78};
inline constexpr Colour ruleHeading{255, 156, 0};
inline constexpr Colour headingCream{231, 211, 173};
inline constexpr Colour headingAmber{242, 158, 25};
inline constexpr Colour headingGold{242, 183, 53};

// Greens: times and counts; gains and states; words picked out of a sentence
inline constexpr Colour brightGreen{5, 255, 0};
inline constexpr Colour greenValue{30, 255, 0};
inline constexpr Colour highlightGreen{0, 255, 13};
inline constexpr Colour pureGreen{0, 255, 0};
inline constexpr Colour limeGreen{42, 255, 0};
inline constexpr Colour gainGreen{83, 255, 0};
inline constexpr Colour timeGreen{57, 229, 67};
inline constexpr Colour eventTimeGreen{95, 249, 0};

// Warnings
inline constexpr Colour warning{255, 0, 5};
inline constexpr Colour softWarning{248, 25, 29};
inline constexpr Colour pureRed{255, 0, 0};
inline constexpr Colour alertRed{255, 0, 4};
inline constexpr Colour alarmRed{235, 12, 12};
inline constexpr Colour boundRed{255, 55, 59};

// Button captions
inline constexpr Colour captionGold{231, 204, 138};
inline constexpr Colour captionRose{231, 164, 138};
inline constexpr Colour captionLight{255, 211, 175};
inline constexpr Colour captionIvory{251, 248, 196};
inline constexpr Colour captionTab{177, 153, 121};
inline constexpr Colour captionTan{203, 165, 115};
inline constexpr Colour captionYellow{255, 242, 157};
inline constexpr Colour captionStraw{218, 206, 148};
inline constexpr Colour captionPeach{255, 205, 157};

// Colour layers
inline constexpr Colour paleBlueLayer{150, 200, 255};

}  // namespace ccs_ui::colour

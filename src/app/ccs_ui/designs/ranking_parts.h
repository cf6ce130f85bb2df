#pragma once

#include "ccs_ui/designs/guild_war_parts.h"

/// What the activity rankings and the war rankings have in common: the boards of the first five places and their rows.
namespace ccs_ui::ranking {

// The names and points of the first places
inline constexpr Colour firstPlace = guild_war::firstPlace;
inline constexpr Colour secondPlace = guild_war::secondPlace;
inline constexpr Colour thirdPlace = guild_war::thirdPlace;

inline constexpr SlicedFrame ownRowBar{"activityWin_Bg2.png", {92, 19, 1, 1}};
inline constexpr Literal firstMedal = "com_rank1.png";
inline constexpr Literal secondMedal = "com_rank2.png";
inline constexpr Literal thirdMedal = "com_rank3.png";

// The board: a dialog with a title bar, the column heads over an inner panel, and a rule line under it
constexpr ImageDesign boardFrame() { return nineSlice(frame::dialog, 675, 570).at(339, 287); }
constexpr ImageDesign boardTitleBar() { return nineSlice(frame::dialogTitleBar, 670, 45).at(340, 575); }
constexpr LabelDesign boardTitle(Literal text) { return label(text, 22, colour::windowTitle).at(340, 573); }
constexpr ImageDesign boardPanel() { return nineSlice(frame::innerPanel, 636, 465).at(341, 286); }
constexpr LabelDesign heading(Literal text, float x) { return guild_war::boardHeading(text).at(x, 537); }
constexpr LabelDesign rule(Literal text) { return label(text, 18, colour::ruleHeading).at(339, 35); }
inline constexpr Literal monsterRule = "击杀小怪1分，精英怪5分，BOSS50分。活动失败奖励减半";

// A fixed row of a place
constexpr ImageDesign rowFrame(float y) { return nineSlice(frame::selection, 620, 82).at(343, y); }
constexpr LabelDesign placeNumber(Literal place, float x, float y) { return label(place, 20, colour::body).at(x, y); }
constexpr LabelDesign playerName(Colour place, float x, float y) { return guild_war::playerName(place).at(x, y); }
constexpr LabelDesign points(Colour place, float x, float y) { return guild_war::points(place).at(x, y); }
constexpr ImageDesign slot(float x, float y) { return image(frame::itemSlot).at(x, y); }

// The own row, on a bar under the places
constexpr ImageDesign ownBar() { return nineSlice(ownRowBar, 620, 39).at(343, 80); }

}  // namespace ccs_ui::ranking

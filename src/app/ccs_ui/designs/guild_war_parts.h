#pragma once

#include "ccs_ui/layout.h"

/// What the windows of the guild wars and of the guild melee have in common.
namespace ccs_ui::guild_war {

// The first three places of a ranking
inline constexpr Colour firstPlace = colour::rankOrange;
inline constexpr Colour secondPlace{255, 188, 12};
inline constexpr Colour thirdPlace{30, 146, 235};

constexpr LabelDesign oldTitle(Literal text) { return label(text, 24, colour::headingCream); }
constexpr LabelDesign boardHeading(Literal text) { return label(text, 22, colour::listHeading); }
constexpr LabelDesign playerName(Colour place) { return label("玩家名字名字", 20, place); }
constexpr LabelDesign points(Colour place) { return label("1111", 20, place); }
/// The caption or the number of a line that says how many declarations are left.
constexpr LabelDesign countText(Literal text, float x, float y) { return label(text, 18, colour::white).at(x, y, anchor::left); }

// The rules pages
constexpr ImageDesign sectionCell(float width) { return nineSlice(frame::columnHeader, width, 32); }
constexpr ImageDesign rewardRow(float width) { return stretched("guildWarWin_rewardBg.png", width, 95); }
constexpr LabelDesign rewardPlace(float x) { return label("第1名", 20, colour::white).at(x, 44); }

}  // namespace ccs_ui::guild_war

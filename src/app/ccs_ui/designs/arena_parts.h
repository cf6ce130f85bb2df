#pragma once

#include "ccs_ui/layout.h"

/// What the challenge letters have in common.
namespace ccs_ui::arena {

inline constexpr Colour letterGrey{205, 205, 205};

inline constexpr Literal letterTitle = "challengeBookWin_title.png";
/// The field behind a chosen value.
inline constexpr Literal letterField = "challengeBookWin_littleBg.png";
inline constexpr Literal letterLine = "layerline1.png";

constexpr ImageDesign letterTitlePicture() { return image(letterTitle).at(353, 440); }
constexpr AppButtonDesign letterClose() { return appButton(look::close).at(683, 432); }
constexpr AppButtonDesign letterHelp() { return appButton(look::help).at(639, 83); }

}  // namespace ccs_ui::arena

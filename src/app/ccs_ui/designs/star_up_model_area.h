#pragma once

#include "ccs_ui/layout.h"

/// The model area of a star-up page (souls, wings, feet, hats, mounts): an empty model layer between two browse arrows, a lock overlay
/// with an activate button over it, a step picture and a row of ten stars over their bar. Each page makes these parts among its own
/// widgets, in an order and under parents of its own, so they are given here part by part; the places are the page's.
namespace ccs_ui::star_up {

inline constexpr Literal starFrame = "com_star1.png";
inline constexpr Literal starBarFrame = "com_starBg.png";
inline constexpr Literal stepFrame = "com_step_lv1.png";

/// The centres of the ten stars in their row, star 1 leftmost: steps of 42 and 43 points in turn.
inline constexpr float starX[10] = {62, 104, 147, 189, 232, 274, 317, 359, 402, 444};

/// The area itself, 570 by 520, over the left part of the page.
constexpr PanelDesign area(float x, float y) { return panel(570, 520).at(x, y); }
/// The empty layer where the owner shows the model.
constexpr PanelDesign modelLayer(float width, float height) { return panel(width, height); }
constexpr ImageDesign stepPicture(float x, float y) { return image(stepFrame).at(x, y); }

/// The row panel that holds the star bar and the stars, 500 by 120.
constexpr PanelDesign starRow(float x, float y) { return panel(500, 120).at(x, y); }
constexpr ImageDesign starBar(float x, float y) { return image(starBarFrame).at(x, y); }
/// Star `number` (1 to 10) at its place in the row, on `y`; `left` moves the row where the stars lie in a wider panel.
constexpr ImageDesign star(int number, float y, float left = 0) { return image(starFrame).at(left + starX[number - 1], y); }

// The browse arrows: the right one points right; the left one shows the same frames turned about its centre or mirrored.
constexpr AppButtonDesign rightArrow(float x, float y) { return appButton(look::pageArrow).at(x, y); }
constexpr AppButtonDesign turnedLeftArrow(float x, float y) { return rightArrow(x, y).rotated(180); }
constexpr AppButtonDesign mirroredLeftArrow(float x, float y) { return rightArrow(x, y).flippedX(); }

// The lock overlay: a 200 by 200 panel with a dark backdrop, the lock and a line of text for the owner.
constexpr PanelDesign lockOverlay(float x, float y) { return panel(200, 200).at(x, y); }
constexpr ImageDesign lockBackdrop(float x, float y) { return image("com_blackBg.png").at(x, y); }
constexpr ImageDesign lockPicture(float x, float y) { return image("com_lock.png").at(x, y); }
constexpr LabelDesign lockText(float x, float y) { return label("Text Label", 20, colour::white).at(x, y); }

constexpr AppButtonDesign activateButton(float x, float y) { return appButton(look::activate).at(x, y); }

}  // namespace ccs_ui::star_up

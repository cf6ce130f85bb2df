#pragma once

#include "ccs_ui/layout.h"

/// What the hang-up windows have in common: the window and its inner panel, the captions and the level bars.
namespace ccs_ui::hang_up {

inline constexpr Colour bonus{240, 243, 20};
inline constexpr Colour count{230, 119, 44};
inline constexpr Colour noteGrey{158, 153, 153};
inline constexpr Colour buffText{203, 192, 175};
inline constexpr Colour digFigure{25, 255, 0};

constexpr ImageDesign windowBg() { return nineSlice("mainViewBg1.png", {210, 155, 42, 1}, 708, 520).at(354, 261); }
constexpr ImageDesign innerPanel() { return nineSlice("com_bagItemBg.png", {39, 39, 1, 1}, 670, 366).at(355, 262); }
constexpr ImageDesign separator() { return nineSlice("hangUp_b_line.png", {10, 1, 1, 1}, 667, 2).at(355, 365); }
constexpr LabelDesign titleText(Literal text) { return label(text, 24, colour::headingCream).at(354, 483); }
constexpr LabelDesign line(Literal text, float x, float y) { return label(text, 20, colour::dimText).at(x, y, anchor::left); }
constexpr LabelDesign value(Literal sample, Colour ink, float x, float y) { return label(sample, 20, ink).at(x, y, anchor::left); }
/// The close picture at the top-right corner: an image, not a button.
constexpr ImageDesign closePicture() { return image(frame::close).lateSize(48, 48).at(676, 486); }

// The level line: a bar back with the yellow bar and, over it, the green one.
constexpr ImageDesign barBack(float x, float y) { return image("com_barBlackBg.png").lateSize(334, 18).at(x, y); }
constexpr LoadingBarDesign yellowBar(float x, float y) { return loadingBar("hangUp_Y_line.png", 328, 12).at(x, y); }
constexpr LoadingBarDesign greenBar(float x, float y) { return loadingBar("com_barGreen.png", 328, 12).percent(50).at(x, y); }
constexpr ImageDesign ingot(float x, float y) { return image(frame::ingot).at(x, y); }

}  // namespace ccs_ui::hang_up

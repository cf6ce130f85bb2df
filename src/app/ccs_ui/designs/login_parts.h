#pragma once

#include "ccs_ui/layout.h"

/// The sign-in art and texts that the login dialogs share. Their texts are dark, on light frames.
namespace ccs_ui::login {

inline constexpr SlicedFrame background{"sdk_bg_frame.png", {20, 20, 1, 1}};
inline constexpr SlicedFrame input{"sdk_bg_input.png", {20, 20, 20, 20}};
inline constexpr SlicedFrame green{"sdk_btn_green.png", {20, 20, 20, 20}};

inline constexpr Literal close = "sdk_btn_close.png";
inline constexpr Literal back = "sdk_btn_back.png";

inline constexpr Colour placeholderGrey{97, 94, 94};
inline constexpr Colour getCodeYellow{209, 180, 3};

/// The grey text over an input frame, which the owner keeps, rewrites or hides once its own input lies there.
constexpr LabelDesign placeholder(Literal text, float x, float y) { return label(text, 20, placeholderGrey).at(x, y, anchor::left); }
constexpr LabelDesign title(Literal text, float x, float y) { return label(text, 20, colour::black).at(x, y); }
/// One character of a code, over its box.
constexpr LabelDesign codeCharacter(float x, float y) { return label("1", 27, colour::black).at(x, y); }

}  // namespace ccs_ui::login

#pragma once

#include <cstdint>

namespace sdl {

/// Farther than any picture or screen reaches.
inline constexpr int farthestPixel = 1 << 30;

/// A whole number of pixels, as an int: one beyond `farthestPixel` either way stands at it, as does one that is no number, on the
/// near side. Such a place lies beyond whatever is drawn.
constexpr int wholePixels(double whole) {
  if (!(whole > -farthestPixel)) return -farthestPixel;
  return whole < farthestPixel ? static_cast<int>(whole) : farthestPixel;
}

}  // namespace sdl

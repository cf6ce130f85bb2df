#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

enum class HAlign : std::uint8_t { left = 0, centre = 1, right = 2 };
enum class VAlign : std::uint8_t { top = 0, centre = 1, bottom = 2 };

/// What decides the size of a text.
struct TextStyle {
  /// A family name; empty for the backend's default font.
  std::string_view font;
  /// The em size in points.
  float size = 20;
  /// The width at which lines are broken; 0 breaks them only at line breaks.
  float wrapWidth = 0;
};

/// The largest font size, in points: a glyph of it is larger than any screen.
inline constexpr float maxFontSize = 1e5f;

/// Throws `std::invalid_argument`: "a font size must be finite" or "a font size must be from 0 to 100000 points, not <size>". Out of
/// line, as it is rare.
[[noreturn]] void refuseFontSize(float size);

/// Refuses a font size that is not finite, below 0 or above `maxFontSize`, as `refuseFontSize` does, and gives it back otherwise.
/// Text of size 0 measures 0 by 0 and draws nothing.
inline float checkedFontSize(float size) {
  if (!(size >= 0 && size <= maxFontSize)) refuseFontSize(size);
  return size;
}

}  // namespace engine

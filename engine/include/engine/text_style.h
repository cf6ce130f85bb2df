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

}  // namespace engine

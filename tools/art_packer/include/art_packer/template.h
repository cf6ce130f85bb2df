#pragma once

#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace art {

struct TemplateValues {
  int width = 0;
  int height = 0;
  engine::Colour tint;
};

/// Replaces each "{...}": arithmetic on w, h and s (the shorter of the two), or "tint" with an optional percentage towards white (+) or
/// black (-). Throws std::runtime_error at one that it cannot read.
std::string expand(std::string_view text, const TemplateValues& values);

/// Reads "#rrggbb". Throws std::runtime_error at anything else.
engine::Colour parseColour(std::string_view text);

/// Towards white for a positive percentage, towards black for a negative one.
engine::Colour shade(engine::Colour colour, double percent);

}  // namespace art

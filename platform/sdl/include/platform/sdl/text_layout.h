#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace sdl {

struct PlacedGlyph {
  char32_t character = 0;
  /// From the start of its line.
  float x = 0;
};

struct TextLine {
  std::vector<PlacedGlyph> glyphs;
  float width = 0;
};

/// How far a character moves the pen.
using Advance = std::function<float(char32_t)>;

/// Breaks UTF-8 text at its line breaks and, if `wrapWidth` is positive, where Unicode allows so that lines fit. No line parts a
/// cluster (what a reader takes for one character): a word that no line can hold is cut between two clusters, and a cluster wider
/// than the line stands on a line of its own. Blanks are kept, but for those at which a line is wrapped.
/// Invalid bytes become U+FFFD. An empty text has no lines.
std::vector<TextLine> layOutText(std::string_view text, float wrapWidth, const Advance& advance);
/// As many as `layOutText` makes of the text without wrapping.
std::size_t lineCount(std::string_view text);

}  // namespace sdl

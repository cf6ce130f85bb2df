#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/ports.h"
#include "platform/sdl/font_finder.h"
#include "platform/sdl/text_layout.h"

namespace sdl {

class Font;

/// A text in white, for tinting.
struct TextPicture {
  /// Without a texture if there is nothing to see.
  engine::SpriteFrame frame;
  /// What the text measures, in points.
  engine::Size size;
  /// Pixels to a point; fewer than were asked for if the picture would have been huge.
  float scale = 1;
  /// Pixels on each side, for glyphs that reach out of their lines.
  float margin = 0;
};

/// Measures and rasterises text. Lines are always laid out at the style's own size, so a text breaks
/// alike at every scale. Throws std::runtime_error if there is no usable font.
class Typesetter final : public engine::TextMeasurer {
 public:
  Typesetter();
  ~Typesetter() override;

  engine::Size measure(std::string_view text, const engine::TextStyle& style) override;
  TextPicture rasterise(std::string_view text, const engine::TextStyle& style, engine::HAlign align, float scale);

 private:
  struct Block {
    std::vector<TextLine> lines;
    float lineHeight = 0;
    engine::Size size;
  };

  Block layOut(std::string_view text, const engine::TextStyle& style);
  /// Valid until the next call.
  Font& font(std::string_view family, float size);

  std::map<std::string, FontFile, std::less<>> files_;
  std::map<std::pair<const FontFile*, int>, std::unique_ptr<Font>> fonts_;
};

/// The share of the spare room that an alignment leaves to the left of a text, or above it.
constexpr float shareBefore(auto alignment) { return static_cast<float>(alignment) / 2; }

}  // namespace sdl

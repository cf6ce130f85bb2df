#include "platform/sdl/typesetter.h"

#include <algorithm>
#include <cmath>

#include "font.h"

namespace sdl {
namespace {

constexpr std::string_view defaultFamily = "微软雅黑";
constexpr std::size_t maxOpenFonts = 64;
constexpr float maxGlyphPixels = 512;
constexpr float maxPicturePixels = 3800;  // With its margins, a picture fits a texture of 4096.
constexpr float maxFontSize = 1e5f;

int rounded(float value) { return static_cast<int>(std::lround(value)); }

}  // namespace

Typesetter::Typesetter() = default;
Typesetter::~Typesetter() = default;

engine::Size Typesetter::measure(std::string_view text, const engine::TextStyle& style) { return layOut(text, style).size; }

TextPicture Typesetter::rasterise(std::string_view text, const engine::TextStyle& style, engine::HAlign align, float scale) {
  const Block block = layOut(text, style);
  if (block.size.isEmpty() || !(scale > 0)) return {.size = block.size};
  scale = std::min({scale, maxGlyphPixels / style.size, maxPicturePixels / std::max(block.size.width, block.size.height)});

  Font& face = font(style.font, style.size * scale);
  // The glyphs of one picture are kept while it is made, and no longer.
  const std::unique_ptr<Font, decltype([](Font* kept) { kept->forgetGlyphs(); })> forgetting(&face);
  const int margin = face.size() / 8 + 1;
  auto image = std::make_shared<Image>(rounded(block.size.width * scale) + 2 * margin, rounded(block.size.height * scale) + 2 * margin);
  // White even where it is transparent, or filtering would darken the edges.
  for (int y = 0; y < image->height(); ++y) std::ranges::fill(image->row(y), 0x00FFFFFF);

  float top = 0;
  for (const TextLine& line : block.lines) {
    const int left = margin + rounded((block.size.width - line.width) * shareBefore(align) * scale);
    for (const auto [character, x] : line.glyphs) face.stamp(character, *image, left + rounded(x * scale), margin + rounded(top * scale));
    top += block.lineHeight;
  }
  return {wholeFrame(std::move(image)), block.size, scale, static_cast<float>(margin)};
}

Typesetter::Block Typesetter::layOut(std::string_view text, const engine::TextStyle& style) {
  const bool sizeIsSane = style.size > 0 && style.size <= maxFontSize;
  if (text.empty() || !sizeIsSane) return {};
  Font& face = font(style.font, style.size);
  const float pointsPerPixel = style.size / face.size();

  Block block{layOutText(text, style.wrapWidth, [&](char32_t character) { return face.advance(character) * pointsPerPixel; }),
              face.lineHeight() * pointsPerPixel};
  for (const TextLine& line : block.lines) block.size.width = std::max(block.size.width, line.width);
  block.size.height = block.lineHeight * block.lines.size();
  return block;
}

Font& Typesetter::font(std::string_view family, float size) {
  if (family.empty()) family = defaultFamily;
  auto file = files_.find(family);
  if (file == files_.end()) file = files_.emplace(family, findFont(family)).first;

  const std::pair key(&std::as_const(file->second), rounded(std::clamp(size, 1.f, maxGlyphPixels)));
  if (const auto open = fonts_.find(key); open != fonts_.end()) return *open->second;
  if (fonts_.size() == maxOpenFonts) fonts_.clear();
  return *fonts_.emplace(key, std::make_unique<Font>(file->second, key.second)).first->second;
}

}  // namespace sdl

#include "font.h"

#include <algorithm>

namespace sdl {

Font::Library::Library() {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + SDL_GetError());
}

Font::Font(const FontFile& file, int size)
    : font_(orThrow(TTF_OpenFontIndex(file.path.c_str(), size, file.index), file.path)), size_(size) {
  TTF_SetFontHinting(font_.get(), TTF_HINTING_LIGHT);
}

int Font::advance(char32_t character) {
  const auto [entry, isNew] = advances_.try_emplace(character);
  if (isNew) TTF_GlyphMetrics32(font_.get(), character, nullptr, nullptr, nullptr, nullptr, &entry->second);
  return entry->second;
}

void Font::stamp(char32_t character, Image& image, int x, int y) {
  auto [found, isNew] = glyphs_.try_emplace(character);
  Glyph& rendered = found->second;
  if (isNew) {
    rendered.surface.reset(TTF_RenderGlyph32_Blended(font_.get(), character, {255, 255, 255, 255}));
    if (rendered.surface) TTF_GlyphMetrics32(font_.get(), character, &rendered.left, nullptr, nullptr, &rendered.top, nullptr);
  }
  const SDL_Surface* const glyph = rendered.surface.get();
  if (!glyph) return;  // It has no width.

  // The surface grows to take in a glyph that reaches left of the pen or above the line.
  x += std::min(0, rendered.left);
  y += std::min(0, TTF_FontAscent(font_.get()) - rendered.top);

  for (int row = std::max(0, -y); row < std::min(glyph->h, image.height() - y); ++row) {
    const auto* from = static_cast<const std::uint32_t*>(glyph->pixels) + std::ptrdiff_t{row} * glyph->pitch / 4;
    const std::span<std::uint32_t> to = image.row(y + row);
    for (int column = std::max(0, -x); column < std::min(glyph->w, image.width() - x); ++column)
      to[x + column] = std::max(to[x + column], from[column]);
  }
}

}  // namespace sdl

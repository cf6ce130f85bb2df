// Any bytes can be laid out and typed. The first byte gives the wrap width and the second the field's limit.

#include <cstdint>

#include "engine/text_field.h"
#include "platform/sdl/text_layout.h"
#include "require.h"

namespace {

void layOut(std::string_view text, float wrapWidth) {
  const auto advance = [](char32_t character) { return character < 0x80 ? 7.f : 20.f; };
  for (const sdl::TextLine& line : sdl::layOutText(text, wrapWidth, advance)) {
    require(wrapWidth == 0 || line.glyphs.size() <= 1 || line.width <= wrapWidth + 1, "a line of several characters fits its box");
    for (const sdl::PlacedGlyph& glyph : line.glyphs)
      require(glyph.character >= U' ' && glyph.character <= 0x10FFFF, "glyphs are characters");
  }
}

void type(std::string_view input, std::size_t limit) {
  engine::TextField field;
  field.setMaxLength(limit);
  // In two pieces, which may part in the middle of a character.
  field.type(input.substr(0, input.size() / 2));
  field.setComposition(input);
  field.deleteBackward();
  field.type(input.substr(input.size() / 2));

  std::size_t characters = 0;
  for (std::string_view rest = field.text(); !rest.empty(); ++characters) {
    const std::size_t length = engine::utf8::characterLength(rest);
    require(length > 0, "the field's text is well-formed");
    rest.remove_prefix(length);
  }
  require(limit == 0 || characters <= limit, "the field keeps its limit");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
  layOut(text, data[0]);
  type(text, data[1] % 16);
  return 0;
}

// Any bytes can be laid out and typed. The first byte gives the wrap width and the second the field's limit.

#include <cstdint>

#include "engine/text_field.h"
#include "platform/sdl/text_layout.h"
#include "require.h"

namespace {

/// Whether no line may part the character from the one before it: the two halves of a flag, a skin tone or a mark and what it marks,
/// the characters on either side of a zero-width joiner.
bool joined(char32_t before, char32_t character) {
  const auto indicator = [](char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; };
  const bool mark = (character >= 0x300 && character <= 0x36F) || (character >= 0xFE00 && character <= 0xFE0F) || character == 0x20E3 ||
                    (character >= 0xE0020 && character <= 0xE007F) || (character >= 0xE0100 && character <= 0xE01EF);
  return before == 0x200D || character == 0x200D || (character >= 0x1F3FB && character <= 0x1F3FF) || mark ||
         (indicator(before) && indicator(character));
}

void layOut(std::string_view text, float wrapWidth) {
  const auto advance = [](char32_t character) { return character < 0x80 ? 7.f : 20.f; };
  for (const sdl::TextLine& line : sdl::layOutText(text, wrapWidth, advance)) {
    if (wrapWidth != 0 && line.width > wrapWidth + 1) {
      // Only what no line may part goes past the box: one character, or one cluster on a line of its own.
      for (std::size_t at = 1; at < line.glyphs.size(); ++at)
        require(joined(line.glyphs[at - 1].character, line.glyphs[at].character), "a line of several characters fits its box");
    }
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

// Any bytes can be laid out and typed. The first byte gives the wrap width and the second the field's limit.

#include <unicode/ubrk.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text_field.h"
#include "platform/sdl/text_layout.h"
#include "require.h"

namespace {

/// Whether the character is one of the blanks that stay with what follows them where they lead a paragraph: the spaces of Unicode.
bool isBlank(char32_t character) {
  static constexpr std::u32string_view blanks =
      U" \u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200A\u202F\u205F\u3000";
  return blanks.find(character) != std::u32string_view::npos;
}

/// How many clusters the line holds after the blanks that lead it, which stay with what follows them where they lead a paragraph:
/// what a reader takes for one character each.
std::size_t clusters(const sdl::TextLine& line) {
  std::u16string text;
  std::size_t blanks = 0;
  while (blanks < line.glyphs().size() && isBlank(line.glyphs()[blanks].character)) ++blanks;
  for (std::size_t at = blanks; at < line.glyphs().size(); ++at) {
    const sdl::PlacedGlyph& glyph = line.glyphs()[at];
    if (glyph.character < 0x10000) {
      text += static_cast<char16_t>(glyph.character);
    } else {
      text += static_cast<char16_t>(0xD7C0 + (glyph.character >> 10));
      text += static_cast<char16_t>(0xDC00 | (glyph.character & 0x3FF));
    }
  }
  UErrorCode status = U_ZERO_ERROR;
  UBreakIterator* iterator = ubrk_open(UBRK_CHARACTER, "", text.data(), static_cast<std::int32_t>(text.size()), &status);
  require(U_SUCCESS(status), "clusters can be counted");
  std::size_t count = 0;
  for (ubrk_first(iterator); ubrk_next(iterator) != UBRK_DONE;) ++count;
  ubrk_close(iterator);
  return count;
}

void layOut(std::string_view text, float wrapWidth) {
  const auto advance = [](char32_t character) { return character < 0x80 ? 7.f : 20.f; };
  for (const sdl::TextLine& line : sdl::layOutText(text, wrapWidth, advance)) {
    if (wrapWidth != 0 && line.width() > wrapWidth + 1) {
      // Only what no line may part goes past the box: one cluster on a line of its own, after the blanks that lead its paragraph.
      require(clusters(line) <= 1, "a line of several clusters fits its box");
    }
    for (const sdl::PlacedGlyph& glyph : line.glyphs())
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

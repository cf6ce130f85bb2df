#include "platform/sdl/text_layout.h"

#include <linebreak.h>

#include <algorithm>
#include <bit>
#include <span>

namespace sdl {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;
/// A line that is as wide as the wrap width fits, whatever the sum of its advances has been rounded to.
constexpr float tolerance = 0.01f;

/// Takes one character off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return replacementCharacter;

  char32_t character = lead & (0x7F >> length);
  for (int taken = 1; taken < length; ++taken) {
    if (text.empty() || (text.front() & 0xC0) != 0x80) return replacementCharacter;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  constexpr char32_t smallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
  return character < smallestOfLength[length] || character > 0x10FFFF || isSurrogate ? replacementCharacter : character;
}

/// The printable characters of a text without line breaks.
std::vector<utf32_t> decode(std::string_view text) {
  std::vector<utf32_t> characters;
  characters.reserve(text.size());
  while (!text.empty()) {
    const char32_t character = takeCharacter(text);
    if (character >= U' ' || character == U'\t') characters.push_back(std::max(character, U' '));
  }
  return characters;
}

/// Where the line that begins at `begin` ends. Blanks may hang over the edge.
std::size_t endOfLine(std::span<const utf32_t> characters, std::span<const char> breakAfter, std::size_t begin, float wrapWidth,
                      const Advance& advance) {
  float width = 0;
  std::size_t lastBreak = begin;
  for (std::size_t at = begin; at < characters.size(); ++at) {
    width += advance(characters[at]);
    if (width > wrapWidth + tolerance && at > begin && characters[at] != U' ') return lastBreak > begin ? lastBreak : at;
    if (breakAfter[at] == LINEBREAK_ALLOWBREAK || breakAfter[at] == LINEBREAK_MUSTBREAK) lastBreak = at + 1;
  }
  return characters.size();
}

TextLine place(std::span<const utf32_t> characters, const Advance& advance) {
  TextLine line;
  line.glyphs.reserve(characters.size());
  for (const char32_t character : characters) {
    line.glyphs.push_back({character, line.width});
    line.width += advance(character);
  }
  return line;
}

void addParagraph(std::vector<TextLine>& lines, std::span<const utf32_t> characters, float wrapWidth, const Advance& advance) {
  if (characters.empty() || !(wrapWidth > 0)) {
    lines.push_back(place(characters, advance));
    return;
  }
  [[maybe_unused]] static const bool initialised = (init_linebreak(), true);
  std::vector<char> breakAfter(characters.size());
  set_linebreaks_utf32(characters.data(), characters.size(), "zh", breakAfter.data());

  for (std::size_t begin = 0; begin < characters.size();) {
    const std::size_t end = endOfLine(characters, breakAfter, begin, wrapWidth, advance);
    TextLine& line = lines.emplace_back(place(characters.subspan(begin, end - begin), advance));
    const bool wrapped = end < characters.size();
    while (!line.glyphs.empty() && line.glyphs.back().character == U' ' && (wrapped || line.width > wrapWidth + tolerance)) {
      line.width = line.glyphs.back().x;
      line.glyphs.pop_back();
    }
    begin = end;
  }
}

}  // namespace

std::vector<TextLine> layOutText(std::string_view text, float wrapWidth, const Advance& advance) {
  std::vector<TextLine> lines;
  if (text.empty()) return lines;
  for (std::size_t begin = 0; begin <= text.size();) {
    const std::size_t end = std::min(text.find('\n', begin), text.size());
    addParagraph(lines, decode(text.substr(begin, end - begin)), wrapWidth, advance);
    begin = end + 1;
  }
  return lines;
}

}  // namespace sdl

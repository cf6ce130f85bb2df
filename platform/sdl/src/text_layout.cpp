#include "platform/sdl/text_layout.h"

#include <linebreak.h>

#include <algorithm>
#include <span>

#include "engine/text.h"

namespace sdl {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;
/// A line that is as wide as the wrap width fits, whatever the sum of its advances has been rounded to.
constexpr float tolerance = 0.01f;

/// Takes one character off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
  const std::size_t length = engine::utf8::characterLength(text);
  const std::string_view bytes = text.substr(0, std::max<std::size_t>(length, 1));
  text.remove_prefix(bytes.size());
  if (length == 0) {
    while (!text.empty() && engine::utf8::isContinuation(text.front())) text.remove_prefix(1);
    return replacementCharacter;
  }

  char32_t character = bytes[0] & (length == 1 ? 0x7F : 0x7F >> length);
  for (const char byte : bytes.substr(1)) character = character << 6 | (byte & 0x3F);
  // The line breaker takes this non-character for the end of its text, and aborts.
  return character == 0xFFFF ? replacementCharacter : character;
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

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

constexpr char32_t zeroWidthJoiner = 0x200D;

constexpr bool isRegionalIndicator(char32_t character) { return character >= 0x1F1E6 && character <= 0x1F1FF; }
constexpr bool isSkinTone(char32_t character) { return character >= 0x1F3FB && character <= 0x1F3FF; }
/// Marks that belong to the character before them: accents, variation selectors, the keycap and the tags of a subdivision's flag.
constexpr bool isMark(char32_t character) {
  return (character >= 0x300 && character <= 0x36F) || (character >= 0xFE00 && character <= 0xFE0F) || character == 0x20E3 ||
         (character >= 0xE0020 && character <= 0xE007F) || (character >= 0xE0100 && character <= 0xE01EF);
}

/// The wide opening brackets, after which the line breaker's later versions allow a break between a letter or digit and them.
constexpr char32_t wideOpeningBrackets[] = {0x2329, 0x3008, 0x300A, 0x300C, 0x300E, 0x3010, 0x3014, 0x3016, 0x3018, 0x301A,
                                            0x301D, 0xFE17, 0xFE35, 0xFE37, 0xFE39, 0xFE3B, 0xFE3D, 0xFE3F, 0xFE41, 0xFE43,
                                            0xFE47, 0xFE59, 0xFE5B, 0xFE5D, 0xFF08, 0xFF3B, 0xFF5B, 0xFF5F, 0xFF62};

/// What the line breaker is given in place of a character. Its versions class some characters apart, and the oldest that is still
/// shipped aborts on regional indicators: these go as a character that every version breaks alike, and as the oldest did.
utf32_t standIn(char32_t character) {
  // The emoji planes, flags and skin tones among them, the heart and the ideographic space break like ideographs.
  if ((character >= 0x1F000 && character <= 0x1FFFD) || character == 0x2764 || character == 0x3000) return U'一';
  if (std::ranges::binary_search(wideOpeningBrackets, character)) return U'(';
  return character;
}

/// Whether each character belongs with the one before it, so that no line parts them: a flag's two regional indicators, a skin tone
/// or mark and what it marks, the characters on either side of a zero-width joiner.
std::vector<bool> clusterJoins(std::span<const utf32_t> characters) {
  std::vector<bool> joins(characters.size());
  bool secondIndicator = false;
  for (std::size_t at = 1; at < characters.size(); ++at) {
    const char32_t before = characters[at - 1];
    const char32_t character = characters[at];
    secondIndicator = isRegionalIndicator(character) && isRegionalIndicator(before) && !secondIndicator;
    joins[at] = secondIndicator || before == zeroWidthJoiner || character == zeroWidthJoiner || isSkinTone(character) || isMark(character);
  }
  return joins;
}

/// Where Unicode allows a line to end after each character, alike on every version of the line breaker. Blanks that begin a
/// paragraph stay with what follows them.
std::vector<char> breaksAfter(std::span<const utf32_t> characters, const std::vector<bool>& joins) {
  [[maybe_unused]] static const bool initialised = (init_linebreak(), true);
  std::vector<utf32_t> standIns(characters.size());
  std::ranges::transform(characters, standIns.begin(), standIn);
  std::vector<char> breakAfter(characters.size());
  set_linebreaks_utf32(standIns.data(), standIns.size(), "zh", breakAfter.data());

  const std::size_t blanks = std::ranges::find_if(characters, [](char32_t character) { return character != U' '; }) - characters.begin();
  for (std::size_t at = 0; at + 1 < characters.size(); ++at) {
    if ((at < blanks || joins[at + 1]) && breakAfter[at] == LINEBREAK_ALLOWBREAK) breakAfter[at] = LINEBREAK_NOBREAK;
  }
  return breakAfter;
}

/// Where the line that begins at `begin` ends. Blanks may hang over the edge. A cluster that no line holds goes on a line of its own.
std::size_t endOfLine(std::span<const utf32_t> characters, std::span<const char> breakAfter, const std::vector<bool>& joins,
                      std::size_t begin, float wrapWidth, const Advance& advance) {
  float width = 0;
  std::size_t lastBreak = begin;
  for (std::size_t at = begin; at < characters.size(); ++at) {
    width += advance(characters[at]);
    if (width > wrapWidth + tolerance && at > begin && characters[at] != U' ') {
      if (lastBreak > begin) return lastBreak;
      std::size_t cut = at;
      while (cut > begin && joins[cut]) --cut;
      if (cut > begin) return cut;
      for (cut = at + 1; cut < characters.size() && joins[cut];) ++cut;
      return cut;
    }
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
  const std::vector<bool> joins = clusterJoins(characters);
  const std::vector<char> breakAfter = breaksAfter(characters, joins);

  for (std::size_t begin = 0; begin < characters.size();) {
    const std::size_t end = endOfLine(characters, breakAfter, joins, begin, wrapWidth, advance);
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

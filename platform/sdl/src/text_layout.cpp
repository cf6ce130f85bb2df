#include "platform/sdl/text_layout.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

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
  return character;
}

/// Whether a line ends after the character wherever it stands: line feed, carriage return, next line, the line and paragraph
/// separators, vertical tab and form feed.
bool endsLine(char32_t character) {
  switch (u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_LINE_BREAK)) {
    case U_LB_MANDATORY_BREAK:
    case U_LB_CARRIAGE_RETURN:
    case U_LB_LINE_FEED:
    case U_LB_NEXT_LINE:
      return true;
    default:
      return false;
  }
}

struct CloseIterator {
  void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};
using Iterator = std::unique_ptr<UBreakIterator, CloseIterator>;

Iterator open(UBreakIteratorType type) {
  UErrorCode status = U_ZERO_ERROR;
  Iterator iterator(ubrk_open(type, "zh", nullptr, 0, &status));
  if (U_FAILURE(status)) throw std::runtime_error(std::string("cannot break text into lines: ") + u_errorName(status));
  return iterator;
}

/// Marks each place in the text at which the iterator finds a boundary. `unitOf` gives each character's first code unit, and the
/// text's end.
void markBoundaries(UBreakIterator& iterator, std::u16string_view text, std::span<const std::int32_t> unitOf, std::vector<bool>& marks) {
  UErrorCode status = U_ZERO_ERROR;
  ubrk_setText(&iterator, text.data(), static_cast<std::int32_t>(text.size()), &status);
  if (U_FAILURE(status)) throw std::runtime_error(std::string("cannot break text into lines: ") + u_errorName(status));
  std::vector<bool> atUnit(text.size() + 1);
  for (std::int32_t at = ubrk_first(&iterator); at != UBRK_DONE; at = ubrk_next(&iterator)) atUnit[static_cast<std::size_t>(at)] = true;
  marks.resize(unitOf.size());
  for (std::size_t at = 0; at < unitOf.size(); ++at) marks[at] = atUnit[static_cast<std::size_t>(unitOf[at])];
}

/// Where, in a paragraph, a cluster begins (a character with its marks, a syllable, a flag, an emoji with its skin tone or joined
/// to others: what a reader takes for one character), and where a line may begin, as Unicode says for Chinese text. Each holds
/// one place for each character and one for the end.
struct Boundaries {
  std::vector<bool> clusters;
  std::vector<bool> lines;

  explicit Boundaries(std::span<const char32_t> characters) {
    if (characters.size() >= std::numeric_limits<std::int32_t>::max() / 2) throw std::length_error("a paragraph too long to lay out");
    std::u16string text;
    text.reserve(characters.size());
    std::vector<std::int32_t> unitOf;
    unitOf.reserve(characters.size() + 1);
    for (const char32_t character : characters) {
      unitOf.push_back(static_cast<std::int32_t>(text.size()));
      if (character < 0x10000) {
        text += static_cast<char16_t>(character);
      } else {
        text += static_cast<char16_t>(0xD7C0 + (character >> 10));
        text += static_cast<char16_t>(0xDC00 | (character & 0x3FF));
      }
    }
    unitOf.push_back(static_cast<std::int32_t>(text.size()));

    // Iterators are costly to open and may not be shared between threads.
    thread_local const Iterator clusterIterator = open(UBRK_CHARACTER);
    thread_local const Iterator lineIterator = open(UBRK_LINE);
    markBoundaries(*clusterIterator, text, unitOf, clusters);
    markBoundaries(*lineIterator, text, unitOf, lines);

    // No line parts a cluster, and blanks that begin a paragraph stay with what follows them.
    const std::size_t blanks = std::ranges::find_if(characters, [](char32_t character) { return character != U' '; }) - characters.begin();
    for (std::size_t at = 0; at < lines.size(); ++at) lines[at] = lines[at] && clusters[at] && at > blanks;
  }
};

/// Where the line that begins at `begin` ends. Blanks may hang over the edge. Where no line may break, the line is cut between two
/// clusters; a cluster that no line holds goes on a line of its own.
std::size_t endOfLine(std::span<const char32_t> characters, const Boundaries& boundaries, std::size_t begin, float wrapWidth,
                      const Advance& advance) {
  float width = 0;
  std::size_t lastBreak = begin;
  for (std::size_t at = begin; at < characters.size(); ++at) {
    if (at > begin && boundaries.lines[at]) lastBreak = at;
    width += advance(characters[at]);
    if (width > wrapWidth + tolerance && at > begin && characters[at] != U' ') {
      if (lastBreak > begin) return lastBreak;
      std::size_t cut = at;
      while (cut > begin && !boundaries.clusters[cut]) --cut;
      if (cut > begin) return cut;
      for (cut = at + 1; !boundaries.clusters[cut];) ++cut;
      return cut;
    }
  }
  return characters.size();
}

TextLine place(std::span<const char32_t> characters, const Advance& advance) {
  TextLine line;
  line.glyphs.reserve(characters.size());
  for (const char32_t character : characters) {
    line.glyphs.push_back({character, line.width});
    line.width += advance(character);
  }
  return line;
}

void addParagraph(std::vector<TextLine>& lines, std::span<const char32_t> characters, float wrapWidth, const Advance& advance) {
  if (characters.empty() || !(wrapWidth > 0)) {
    lines.push_back(place(characters, advance));
    return;
  }
  const Boundaries boundaries(characters);
  for (std::size_t begin = 0; begin < characters.size();) {
    std::size_t end = endOfLine(characters, boundaries, begin, wrapWidth, advance);
    // Blanks at a cut hang over the edge, as they do at a break.
    while (end < characters.size() && characters[end] == U' ') ++end;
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
  // The printable characters of each paragraph; a tab is a blank.
  std::vector<char32_t> paragraph;
  paragraph.reserve(text.size());
  while (!text.empty()) {
    const char32_t character = takeCharacter(text);
    if (endsLine(character)) {
      if (character == U'\r' && text.starts_with('\n')) text.remove_prefix(1);
      addParagraph(lines, paragraph, wrapWidth, advance);
      paragraph.clear();
    } else if (character >= U' ' || character == U'\t') {
      paragraph.push_back(std::max(character, U' '));
    }
  }
  addParagraph(lines, paragraph, wrapWidth, advance);
  return lines;
}

}  // namespace sdl

#include "platform/sdl/text_layout.h"

#include <unicode/ubrk.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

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

/// Whether a line ends after the character wherever it stands, as Unicode has it: line feed, carriage return, vertical tab, form
/// feed, next line, and the line and paragraph separators.
constexpr bool endsLine(char32_t character) {
  return (character >= U'\n' && character <= U'\r') || character == 0x85 || character == 0x2028 || character == 0x2029;
}

struct CloseIterator {
  void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};
using Iterator = std::unique_ptr<UBreakIterator, CloseIterator>;

[[noreturn]] void fail(UErrorCode status) { throw std::runtime_error(std::string("cannot break text into lines: ") + u_errorName(status)); }

Iterator open(UBreakIteratorType type) {
  UErrorCode status = U_ZERO_ERROR;
  Iterator iterator(ubrk_open(type, "zh", nullptr, 0, &status));
  if (U_FAILURE(status)) fail(status);
  return iterator;
}

/// Where, in a paragraph, a cluster begins (a character with its marks, a syllable, a flag, an emoji with its skin tone or joined
/// to others: what a reader takes for one character), and where a line may begin, as Unicode says for Chinese text. Nothing is
/// looked for until it is first asked for, as most paragraphs fit on one line, and clusters only where a line would end.
/// One paragraph is looked into at a time on each thread.
class Boundaries {
 public:
  explicit Boundaries(std::span<const char32_t> characters) : characters_(characters) {}

  /// Where the cluster that holds the character at `at` begins and ends.
  std::pair<std::size_t, std::size_t> clusterAround(std::size_t at) {
    prepare();
    const std::int32_t unit = unitOf_[at];
    const std::int32_t first = beginsCluster(at) ? unit : ubrk_preceding(clusters(), unit);
    return {characterAt(first), characterAt(ubrk_following(clusters(), unit))};
  }

  /// Whether a line may begin with the character at `at`. No line parts a cluster, and blanks that begin a paragraph stay with what
  /// follows them.
  bool beginsLine(std::size_t at) {
    prepare();
    return lineBegins_[at] && at > blanks_ && beginsCluster(at);
  }

 private:
  bool beginsCluster(std::size_t at) const { return ubrk_isBoundary(clusters(), unitOf_[at]) != 0; }

  /// The character whose first code unit is at `unit`, or the end.
  std::size_t characterAt(std::int32_t unit) const {
    return static_cast<std::size_t>(std::ranges::lower_bound(unitOf_, unit) - unitOf_.begin());
  }

  static UBreakIterator* clusters() {
    // Iterators are costly to open and may not be shared between threads.
    thread_local const Iterator iterator = open(UBRK_CHARACTER);
    return iterator.get();
  }

  static UBreakIterator* lines() {
    thread_local const Iterator iterator = open(UBRK_LINE);
    return iterator.get();
  }

  static void setText(UBreakIterator* iterator, std::u16string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    ubrk_setText(iterator, text.data(), static_cast<std::int32_t>(text.size()), &status);
    if (U_FAILURE(status)) fail(status);
  }

  void prepare() {
    if (!unitOf_.empty()) return;
    if (characters_.size() >= std::numeric_limits<std::int32_t>::max() / 2) throw std::length_error("a paragraph too long to lay out");
    text_.assign(characters_.size() * 2, u'\0');
    unitOf_.resize(characters_.size() + 1);
    std::size_t units = 0;
    for (std::size_t at = 0; at < characters_.size(); ++at) {
      const char32_t character = characters_[at];
      unitOf_[at] = static_cast<std::int32_t>(units);
      if (character < 0x10000) {
        text_[units++] = static_cast<char16_t>(character);
      } else {
        text_[units++] = static_cast<char16_t>(0xD7C0 + (character >> 10));
        text_[units++] = static_cast<char16_t>(0xDC00 | (character & 0x3FF));
      }
    }
    unitOf_.back() = static_cast<std::int32_t>(units);
    text_.resize(units);
    blanks_ = static_cast<std::size_t>(std::ranges::find_if(characters_, [](char32_t character) { return character != U' '; }) -
                                       characters_.begin());

    setText(clusters(), text_);
    setText(lines(), text_);
    lineBegins_.assign(unitOf_.size(), false);
    std::size_t at = 0;
    for (std::int32_t unit = ubrk_first(lines()); unit != UBRK_DONE; unit = ubrk_next(lines())) {
      while (unitOf_[at] < unit) ++at;
      lineBegins_[at] = true;
    }
  }

  std::span<const char32_t> characters_;
  std::u16string text_;
  /// The first code unit of each character in `text_`, and its end.
  std::vector<std::int32_t> unitOf_;
  std::vector<bool> lineBegins_;
  std::size_t blanks_ = 0;
};

/// Where the line that begins at `begin` ends. Blanks may hang over the edge. Where no line may break, the line is cut between two
/// clusters; a cluster that no line holds goes on a line of its own.
std::size_t endOfLine(std::span<const char32_t> characters, Boundaries& boundaries, std::size_t begin, float wrapWidth,
                      const Advance& advance) {
  float width = 0;
  for (std::size_t at = begin; at < characters.size(); ++at) {
    width += advance(characters[at]);
    if (width > wrapWidth + tolerance && at > begin && characters[at] != U' ') {
      for (std::size_t lastBreak = at; lastBreak > begin; --lastBreak) {
        if (boundaries.beginsLine(lastBreak)) return lastBreak;
      }
      const auto [first, last] = boundaries.clusterAround(at);
      return first > begin ? first : last;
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
  Boundaries boundaries(characters);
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

std::size_t lineCount(std::string_view text) {
  // Byte by byte: no byte of a line break is a continuation byte, and a character of several bytes is one only if it is whole.
  std::size_t count = text.empty() ? 0 : 1;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte >= '\n' && byte <= '\r') {
      if (byte == '\r' && text.substr(at + 1).starts_with('\n')) ++at;
      ++count;
    } else if (byte == 0xC2) {
      count += text.substr(at + 1).starts_with('\x85');
    } else if (byte == 0xE2) {
      count += text.substr(at + 1).starts_with("\x80\xA8") || text.substr(at + 1).starts_with("\x80\xA9");
    }
  }
  return count;
}

}  // namespace sdl

#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace sdl {

class TextLines;

/// Bytes of a text, from `at`, that are known to be those of an earlier text from `atEarlier`.
struct Alike {
  std::size_t at = 0;
  std::size_t atEarlier = 0;
  std::size_t length = 0;
};
/// How far a character moves the pen.
using Advance = std::function<float(char32_t)>;

struct PlacedGlyph {
  char32_t character = 0;
  /// From the start of its line.
  float x = 0;

  friend bool operator==(const PlacedGlyph&, const PlacedGlyph&) = default;
};

/// A line of a text's lines, whose glyphs they hold: it is as large as two numbers, so that a text of many short lines takes little more
/// than its glyphs.
class TextLine {
 public:
  std::span<const PlacedGlyph> glyphs() const { return {first_, count_}; }
  float width() const { return width_; }

  friend bool operator==(const TextLine& one, const TextLine& other) {
    return one.width_ == other.width_ && std::ranges::equal(one.glyphs(), other.glyphs());
  }

 private:
  friend class TextLines;

  TextLine(const PlacedGlyph* first, std::uint32_t count, float width) : first_(first), count_(count), width_(width) {}

  const PlacedGlyph* first_;
  std::uint32_t count_;
  float width_;
};

/// What the heap takes for a block of so many bytes, its header and rounding included.
constexpr std::size_t heapBlock(std::size_t bytes) { return std::max<std::size_t>(32, (bytes + sizeof(std::size_t) + 15) / 16 * 16); }

/// The lines of a text, held in runs of whole paragraphs that the lines of texts that hold the same runs share, wherever they stand,
/// and the runs in blocks that they share likewise: copies are cheap, and a text that changes, as a chat does that grows at its end
/// and loses its first lines, is laid out again only in the runs that it changed, and keeps the rest block by block.
class TextLines {
  struct Run;
  struct Placed;
  struct Block;
  struct PlacedBlock;

 public:
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = TextLine;
    using difference_type = std::ptrdiff_t;
    using pointer = const TextLine*;
    using reference = const TextLine&;

    Iterator() = default;
    const TextLine& operator*() const { return runs_[run_].run->lines[line_]; }
    const TextLine* operator->() const { return &**this; }
    Iterator& operator++();
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    friend bool operator==(const Iterator& one, const Iterator& other) {
      return one.block_ == other.block_ && one.run_ == other.run_ && one.line_ == other.line_;
    }

   private:
    friend TextLines;
    Iterator(std::span<const PlacedBlock> blocks, std::span<const Placed> runs, std::size_t block)
        : blocks_(blocks), runs_(runs), block_(block) {}

    std::span<const PlacedBlock> blocks_;
    /// Those of the block at `block_`.
    std::span<const Placed> runs_;
    std::size_t block_ = 0;
    std::size_t run_ = 0;
    std::size_t line_ = 0;
  };

  std::size_t size() const { return size_; }
  bool empty() const { return size() == 0; }
  /// Throws std::out_of_range for a line that the text does not have, "a text of 3 lines has no line 3", as `front` and `back` do
  /// for a text of none.
  const TextLine& operator[](std::size_t index) const;
  Iterator begin() const;
  Iterator end() const { return {blocks(), {}, all_ ? all_->blocks.size() : first_.run ? 1 : 0}; }
  const TextLine& front() const {
    if (empty()) refuse("first line");
    return (all_ ? all_->blocks.front().block->runs.front() : first_).run->lines.front();
  }
  const TextLine& back() const {
    if (empty()) refuse("last line");
    return (all_ ? all_->blocks.back().block->runs.back() : first_).run->lines.back();
  }
  /// That of the widest line.
  float width() const { return width_; }
  /// What they hold on the heap, as if they shared nothing.
  std::size_t bytes() const { return bytes_; }

 private:
  friend TextLines layOutText(std::string_view, float, const Advance&, std::string_view, const TextLines&, std::span<const Alike>);
  struct Builder;

  /// Throws std::out_of_range, saying that the text has no such line, named as "line 3" or "first line".
  [[noreturn]] void refuse(std::string_view line) const;

  /// The lines of the paragraphs of so many bytes of a text. Where a run ends depends only on its own bytes and the one after it,
  /// so texts that hold the same paragraphs, wherever they stand, hold the same runs of them.
  struct Run {
    std::size_t length = 0;
    std::size_t bytes = 0;
    float width = 0;
    std::vector<TextLine> lines;
    std::vector<PlacedGlyph> glyphs;
  };
  /// A run in a block, or in a text of one run: the index of its first line and where it ends in the block's bytes or the text's.
  struct Placed {
    std::shared_ptr<const Run> run;
    std::size_t firstLine = 0;
    std::size_t end = 0;
  };
  /// Runs that follow one another, placed from the block's start, with what they hold together.
  struct Block {
    std::vector<Placed> runs;
    std::size_t lines = 0;
    std::size_t length = 0;
    float width = 0;
    /// Those of the runs, and the block's own.
    std::size_t bytes = 0;

    Block() = default;
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
    ~Block();
  };
  /// A block in a text: the index of its first line and where it ends in the text's bytes.
  struct PlacedBlock {
    std::shared_ptr<const Block> block;
    std::size_t firstLine = 0;
    std::size_t end = 0;
  };
  struct BlockList {
    std::vector<PlacedBlock> blocks;
  };

  std::span<const PlacedBlock> blocks() const { return all_ ? std::span<const PlacedBlock>(all_->blocks) : std::span<const PlacedBlock>(); }

  /// The one run of a text that has one, as most have, which is held without a block. Copies of the lines share the blocks, as a
  /// picture's are of the lines that were measured, so that a copy of the lines of a long text costs no more than one of a short.
  Placed first_;
  std::shared_ptr<const BlockList> all_;
  std::size_t size_ = 0;
  float width_ = 0;
  std::size_t bytes_ = 0;
};

/// Breaks UTF-8 text at its line breaks and, if `wrapWidth` is positive, where Unicode allows so that lines fit. No line parts a
/// cluster (what a reader takes for one character): a word that no line can hold is cut between two clusters, and a cluster wider
/// than the line stands on a line of its own. Blanks are kept, but for spaces at which a line is wrapped. The blanks that begin a
/// paragraph stay with what follows them: spaces, tabs and every other space of Unicode (no-break spaces, the ideographic space,
/// spaces of set widths). Invalid bytes become U+FFFD. An empty text has no lines.
///
/// The lines of the paragraphs that the text shares with `earlier`, which was laid out as `earlierLines` at the same width and with
/// the same advances, are taken from them, but for the few thousand bytes around each place where the two differ. Where stretches
/// of the text are known to be `alike` those of `earlier`, they are not read again, and the lines of `earlier` are looked for
/// only where they are.
TextLines layOutText(std::string_view text, float wrapWidth, const Advance& advance, std::string_view earlier = {},
                     const TextLines& earlierLines = {}, std::span<const Alike> alike = {});
/// As many as `layOutText` makes of the text without wrapping.
std::size_t lineCount(std::string_view text);

/// Sixteen bytes, looked at together.
using WordPair = std::uint64_t __attribute__((vector_size(16)));

/// The sixteen bytes from `bytes`.
inline WordPair wordsAt(const char* bytes) {
  WordPair words;
  std::memcpy(&words, bytes, sizeof words);
  return words;
}

/// The bytes of a text of 1 to 16, read at once: some of them twice and, if it is shorter than four, blanks after them.
inline WordPair wordsOf(std::string_view text) {
  const char* const bytes = text.data();
  const std::size_t size = text.size();
  std::uint64_t first = 0;
  std::uint64_t last = 0;
  if (size >= sizeof first) {
    std::memcpy(&first, bytes, sizeof first);
    std::memcpy(&last, bytes + size - sizeof last, sizeof last);
    return WordPair{first, last};
  }
  if (size >= sizeof(std::uint32_t)) {
    std::memcpy(&first, bytes, sizeof(std::uint32_t));
    std::memcpy(&last, bytes + size - sizeof(std::uint32_t), sizeof(std::uint32_t));
    first |= last << 32;
  } else {
    const auto byte = [bytes](std::size_t at) -> std::uint64_t { return static_cast<unsigned char>(bytes[at]); };
    first = 0x2020202020000000 | byte(size - 1) << 16 | byte(size / 2) << 8 | byte(0);
  }
  return WordPair{first, first};
}

/// Whether a byte may begin a line break: one below 14, as the breaks from line feed to carriage return are, or the first byte of
/// next line (C2) or of the separators (E2), which differ in one bit.
constexpr bool mayBeginLineBreak(unsigned char byte) { return byte < 14 || (byte & 0xDF) == 0xC2; }

/// `mayBeginLineBreak` for each of sixteen bytes at once: whether one of them may.
inline bool mayBreakLine(WordPair words) {
  using Bytes = std::uint8_t __attribute__((vector_size(16)));
  const auto bytes = std::bit_cast<Bytes>(words);
  const auto found = std::bit_cast<WordPair>((bytes < 14) | ((bytes & 0xDF) == 0xC2));
  return (found[0] | found[1]) != 0;
}

/// Whether the text, which is not empty, may hold a line break; if not, it is of one line, as most texts are. One of fewer than four
/// bytes, such as a number, is looked up byte by byte, and a long one sixteen bytes at a time, the last sixteen overlapping those
/// before.
inline bool mayBreakLine(std::string_view text) {
  const std::size_t size = text.size();
  if (size < sizeof(std::uint32_t)) {
    static constexpr auto breaks = [] {
      std::array<bool, 256> table{};
      for (std::size_t byte = 0; byte < table.size(); ++byte) table[byte] = mayBeginLineBreak(static_cast<unsigned char>(byte));
      return table;
    }();
    const auto at = [text](std::size_t place) { return breaks[static_cast<unsigned char>(text[place])]; };
    return at(0) || at(size / 2) || at(size - 1);
  }
  if (size <= sizeof(WordPair)) return mayBreakLine(wordsOf(text));
  for (std::size_t at = 0;; at += sizeof(WordPair)) {
    if (mayBreakLine(wordsAt(text.data() + std::min(at, size - sizeof(WordPair))))) return true;
    if (at + sizeof(WordPair) >= size) return false;
  }
}

}  // namespace sdl

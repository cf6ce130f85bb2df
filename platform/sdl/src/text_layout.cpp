#include "platform/sdl/text_layout.h"

#include <unicode/ubrk.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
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

/// A run of paragraphs ends at a paragraph end past the fewest bytes where the bytes before it have a mark, which about one paragraph
/// end in eight has, or at the first past the most bytes. Where a run ends so depends on its own bytes alone: after a change,
/// the runs of two texts soon end alike again, and those beyond hold the same lines.
constexpr std::size_t fewestRunBytes = 512;
constexpr std::size_t mostRunBytes = 16384;
/// How many bytes before a paragraph end tell whether a run ends there.
constexpr std::size_t markBytes = 16;

bool endsRun(std::string_view run) {
  if (run.size() < fewestRunBytes) return false;
  if (run.size() >= mostRunBytes) return true;
  std::uint32_t hash = 2166136261u;
  for (const char byte : run.substr(run.size() - markBytes)) hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619u;
  return (hash >> 24 & 7) == 0;
}

/// What tells a run from most others that begin elsewhere: its first bytes.
std::size_t openingOf(std::string_view text) { return std::hash<std::string_view>{}(text.substr(0, markBytes)); }

/// Takes one character off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
  const std::size_t length = engine::utf8::characterLength(text);
  if (length == 0) {
    text.remove_prefix(1);
    while (!text.empty() && engine::utf8::isContinuation(text.front())) text.remove_prefix(1);
    return replacementCharacter;
  }
  const char32_t character = engine::utf8::characterOf(text, length);
  text.remove_prefix(length);
  return character;
}

/// Whether no rule of clusters joins the character to what stands before or after it, whatever that is: ASCII letters, digits,
/// blanks and signs, ideographs, kana, and the common punctuation of Chinese and Latin text. A cluster begins between two of them.
constexpr bool standsAlone(char32_t character) {
  constexpr std::pair<char32_t, char32_t> ranges[] = {
      {0x4E00, 0x9FFF}, {0x20, 0x7E},     {0x3000, 0x3029}, {0xFF01, 0xFF9D}, {0x2010, 0x2027}, {0x2030, 0x205E},
      {0x3030, 0x303F}, {0x3041, 0x3096}, {0x309B, 0x30FF}, {0x3400, 0x4DBF}, {0xFFE0, 0xFFEE},
  };
  return std::ranges::any_of(ranges, [&](const auto& range) { return character >= range.first && character <= range.second; });
}

/// Whether the character is a blank that, where blanks begin a paragraph, stays with what follows them: a space (a tab is one), and
/// every other space of Unicode, the no-break spaces (U+00A0, U+2007, U+202F), the ideographic space (U+3000, which indents Chinese
/// text) and the spaces of set widths (U+1680, U+2000 to U+200A, U+205F) among them.
constexpr bool isBlank(char32_t character) {
  return character == U' ' || character == 0xA0 || character == 0x1680 || (character >= 0x2000 && character <= 0x200A) ||
         character == 0x202F || character == 0x205F || character == 0x3000;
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
/// to others: what a reader takes for one character), and where a line may begin, as Unicode says for Chinese text. Each is found
/// in one pass over the paragraph when first asked for, as most paragraphs fit on one line, and clusters only if one is asked for
/// next to a character that may join others. One paragraph is looked into at a time on each thread.
class Boundaries {
 public:
  explicit Boundaries(std::span<const char32_t> characters)
      : characters_(characters), blanks_(static_cast<std::size_t>(std::ranges::find_if_not(characters, isBlank) - characters.begin())) {}

  /// Where the cluster that holds the character at `at` begins and ends.
  std::pair<std::size_t, std::size_t> clusterAround(std::size_t at) {
    std::size_t first = at;
    while (!beginsCluster(first)) --first;
    std::size_t last = at + 1;
    while (!beginsCluster(last)) ++last;
    return {first, last};
  }

  /// Whether a line may begin with the character at `at`. No line parts a cluster, and blanks that begin a paragraph stay with what
  /// follows them.
  bool beginsLine(std::size_t at) {
    prepare();
    return lineBegins_[at] && at > blanks_ && beginsCluster(at);
  }

  /// How many blanks begin the paragraph.
  std::size_t leadingBlanks() const { return blanks_; }

 private:
  bool beginsCluster(std::size_t at) {
    if (at == 0 || at == characters_.size() || (standsAlone(characters_[at - 1]) && standsAlone(characters_[at]))) return true;
    if (clusterBegins_.empty()) {
      prepare();
      mark(clusters(), clusterBegins_);
    }
    return clusterBegins_[at];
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

  /// Marks, of each character and the end, whether one of the iterator's boundaries falls before it: each is walked forwards once,
  /// which takes as long as the text, where asking whether a place is a boundary may walk back over a whole run of flags.
  void mark(UBreakIterator* iterator, std::vector<bool>& begins) const {
    setText(iterator, text_);
    begins.assign(unitOf_.size(), false);
    std::size_t at = 0;
    for (std::int32_t unit = ubrk_first(iterator); unit != UBRK_DONE; unit = ubrk_next(iterator)) {
      while (unitOf_[at] < unit) ++at;
      begins[at] = true;
    }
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
    mark(lines(), lineBegins_);
  }

  std::span<const char32_t> characters_;
  std::size_t blanks_;
  std::u16string text_;
  /// The first code unit of each character in `text_`, and its end.
  std::vector<std::int32_t> unitOf_;
  std::vector<bool> clusterBegins_;
  std::vector<bool> lineBegins_;
};

/// Where the line that begins at `begin` ends. Spaces may hang over the edge, and so may the blanks that begin the paragraph. Where no
/// line may break, the line is cut between two clusters, but not after the blanks that begin the paragraph; a cluster that no line
/// holds goes on a line of its own.
std::size_t endOfLine(std::span<const char32_t> characters, Boundaries& boundaries, std::size_t begin, float wrapWidth,
                      const Advance& advance) {
  float width = 0;
  for (std::size_t at = begin; at < characters.size(); ++at) {
    width += advance(characters[at]);
    if (width > wrapWidth + tolerance && at > begin && characters[at] != U' ' && at >= boundaries.leadingBlanks()) {
      for (std::size_t lastBreak = at; lastBreak > begin; --lastBreak) {
        if (boundaries.beginsLine(lastBreak)) return lastBreak;
      }
      const auto [first, last] = boundaries.clusterAround(at);
      return first > std::max(begin, boundaries.leadingBlanks()) ? first : last;
    }
  }
  return characters.size();
}

/// The lines of a run as they are laid out: the glyphs of all, and where those of each begin among them.
struct LaidOut {
  struct Line {
    std::size_t first = 0;
    std::size_t count = 0;
    float width = 0;
  };

  std::vector<PlacedGlyph> glyphs;
  std::vector<Line> lines;
};

void place(LaidOut& laidOut, std::span<const char32_t> characters, const Advance& advance) {
  LaidOut::Line& line = laidOut.lines.emplace_back(LaidOut::Line{laidOut.glyphs.size(), characters.size()});
  for (const char32_t character : characters) {
    laidOut.glyphs.push_back({character, line.width});
    line.width += advance(character);
  }
}

void addParagraph(LaidOut& laidOut, std::span<const char32_t> characters, float wrapWidth, const Advance& advance) {
  if (characters.empty() || !(wrapWidth > 0)) {
    place(laidOut, characters, advance);
    return;
  }
  Boundaries boundaries(characters);
  for (std::size_t begin = 0; begin < characters.size();) {
    std::size_t end = endOfLine(characters, boundaries, begin, wrapWidth, advance);
    // Blanks at a cut hang over the edge, as they do at a break.
    while (end < characters.size() && characters[end] == U' ') ++end;
    place(laidOut, characters.subspan(begin, end - begin), advance);
    LaidOut::Line& line = laidOut.lines.back();
    const bool wrapped = end < characters.size();
    while (line.count > 0 && laidOut.glyphs.back().character == U' ' && (wrapped || line.width > wrapWidth + tolerance)) {
      line.width = laidOut.glyphs.back().x;
      laidOut.glyphs.pop_back();
      --line.count;
    }
    begin = end;
  }
}

/// What the heap takes for a block of so many bytes, if any.
std::size_t heapBlockOf(std::size_t bytes) { return bytes == 0 ? 0 : heapBlock(bytes); }

}  // namespace

TextLines::Iterator& TextLines::Iterator::operator++() {
  if (++line_ < runs_[run_].run->lines.size()) return *this;
  line_ = 0;
  if (++run_ < runs_.size()) return *this;
  run_ = 0;
  runs_ = ++block_ < blocks_.size() ? std::span<const Placed>(blocks_[block_].block->runs) : std::span<const Placed>();
  return *this;
}

TextLines::Iterator TextLines::begin() const {
  if (all_) return {all_->blocks, all_->blocks.front().block->runs, 0};
  return {{}, std::span(&first_, first_.run ? 1 : 0), 0};
}

void TextLines::refuse(std::string_view line) const {
  throw std::out_of_range("a text of " + std::to_string(size_) + (size_ == 1 ? " line" : " lines") + " has no " + std::string(line));
}

TextLines::Block::~Block() {
  for (Placed& placed : runs) placed.run.reset();
}

const TextLine& TextLines::operator[](std::size_t index) const {
  if (index >= size_) refuse("line " + std::to_string(index));
  if (!all_) return first_.run->lines[index];
  const PlacedBlock& block = *std::prev(std::ranges::upper_bound(all_->blocks, index, {}, &PlacedBlock::firstLine));
  const std::size_t within = index - block.firstLine;
  const Placed& placed = *std::prev(std::ranges::upper_bound(block.block->runs, within, {}, &Placed::firstLine));
  return placed.run->lines[within - placed.firstLine];
}

namespace {

/// What the heap takes for an object made with its count of owners.
constexpr std::size_t sharedBlock(std::size_t bytes) { return heapBlock(2 * sizeof(long) + bytes); }

/// How many runs a block holds at most: a text laid out again keeps the blocks that it holds whole, and makes anew those that it
/// changed, run by run.
constexpr std::size_t blockRuns = 32;

constexpr std::size_t none = std::numeric_limits<std::size_t>::max();

}  // namespace

/// Lays out a text from the runs of one laid out before.
struct TextLines::Builder {
  /// A run of the earlier text: where it ends and how long it is, and where it is held, the index of its block and its own in it.
  struct Earlier {
    const Run* run = nullptr;
    std::size_t end = 0;
    std::size_t length = 0;
    std::size_t block = none;
    std::size_t index = 0;
  };

  std::string_view text;
  float wrapWidth;
  const Advance& advance;
  std::string_view earlier;
  const TextLines& earlierLines;
  /// What is known of the text to be the earlier one's.
  std::span<const Alike> alike;

  /// The earlier runs, counted from the earlier text's first: the first of each earlier block, and after them how many there are.
  /// A run is read from its block only when it is asked for, and blocks that the text keeps whole are not read further.
  std::vector<std::size_t> firstRuns;
  /// The earlier runs by their first bytes, to find where the text holds them again once it differs.
  std::vector<std::pair<std::size_t, std::size_t>> openings;
  /// The printable characters of each paragraph; a tab is a blank.
  std::vector<char32_t> paragraph;
  LaidOut laidOut;

  /// The text's blocks so far, and the one being filled, from `building` on in the text.
  std::vector<PlacedBlock> blocks;
  std::size_t blockLines = 0;
  float widest = 0;
  std::size_t blockBytes = 0;
  std::shared_ptr<Block> filled;
  std::size_t building = 0;
  /// The text's first run, while it is its only one.
  Placed single;
  /// The earlier block whose runs the text holds, from its first, since the last block: which, how many and from where.
  std::size_t sameBlock = none;
  std::size_t sameRuns = 0;
  std::size_t sameAt = 0;

  void listEarlier() {
    if (!earlierLines.all_) {
      firstRuns.push_back(earlierLines.first_.run ? 1 : 0);
      return;
    }
    const std::span<const PlacedBlock> earlierBlocks = earlierLines.all_->blocks;
    firstRuns.reserve(earlierBlocks.size() + 1);
    std::size_t runs = 0;
    for (const PlacedBlock& placed : earlierBlocks) {
      firstRuns.push_back(runs);
      runs += placed.block->runs.size();
    }
    firstRuns.push_back(runs);
  }

  /// How many runs the earlier text holds.
  std::size_t earlierRuns() const { return firstRuns.back(); }

  /// The earlier run `run`, read from its block.
  Earlier earlierRun(std::size_t run) const {
    if (!earlierLines.all_) return {earlierLines.first_.run.get(), earlierLines.first_.end, earlierLines.first_.run->length};
    const auto block = static_cast<std::size_t>(std::ranges::upper_bound(firstRuns, run) - firstRuns.begin()) - 1;
    return inBlock(block, run - firstRuns[block]);
  }

  /// The run at `index` in the earlier block `block`.
  Earlier inBlock(std::size_t block, std::size_t index) const {
    const PlacedBlock& placed = earlierLines.all_->blocks[block];
    const std::span<const Placed> runs = placed.block->runs;
    const std::size_t start = placed.end - placed.block->length;
    const std::size_t previous = index == 0 ? 0 : runs[index - 1].end;
    return {runs[index].run.get(), start + runs[index].end, runs[index].end - previous, block, index};
  }

  /// The first earlier run that ends past `from` in the earlier text, or the number of them.
  std::size_t runEndingAfter(std::size_t from) const {
    if (!earlierLines.all_) return earlierRuns() == 1 && earlierLines.first_.end > from ? 0 : earlierRuns();
    const std::span<const PlacedBlock> earlierBlocks = earlierLines.all_->blocks;
    const auto block =
        static_cast<std::size_t>(std::ranges::upper_bound(earlierBlocks, from, {}, &PlacedBlock::end) - earlierBlocks.begin());
    if (block == earlierBlocks.size()) return earlierRuns();
    const PlacedBlock& placed = earlierBlocks[block];
    const std::span<const Placed> runs = placed.block->runs;
    const std::size_t within = from - (placed.end - placed.block->length);
    return firstRuns[block] + static_cast<std::size_t>(std::ranges::upper_bound(runs, within, {}, &Placed::end) - runs.begin());
  }

  /// The number of runs of the earlier block that begins with the run `run` at `at`, if the text is known to hold all its bytes
  /// there and the byte after them, so that each of its runs holds the text's bytes as `holds` tells; or none.
  std::size_t wholeBlock(std::size_t run, std::size_t at) const {
    if (!earlierLines.all_) return 0;
    const auto found = std::ranges::lower_bound(firstRuns, run);
    if (*found != run || found + 1 == firstRuns.end()) return 0;
    const auto block = static_cast<std::size_t>(found - firstRuns.begin());
    const PlacedBlock& placed = earlierLines.all_->blocks[block];
    const std::size_t length = placed.block->length;
    const std::size_t from = placed.end - length;
    for (const Alike& known : alike) {
      if (at >= known.at && at + length + 1 <= known.at + known.length && from == at - known.at + known.atEarlier)
        return placed.block->runs.size();
    }
    return 0;
  }

  /// Keeps the earlier block `block` whole from `at` on, after what the text holds before it, and gives where it ends in the text.
  std::size_t keepBlock(std::size_t block, std::size_t at) {
    fillWithSingle();
    seal();
    const PlacedBlock& whole = earlierLines.all_->blocks[block];
    place(whole.block, at + whole.block->length);
    return at + whole.block->length;
  }

  /// Adds a run that ends at `end`, to the block being filled, or as the text's only one while it is the first.
  void add(std::shared_ptr<const Run> run, std::size_t end) {
    if (!single.run && !filled && blocks.empty()) {
      single = {std::move(run), 0, end};
      return;
    }
    fillWithSingle();
    fill(std::move(run), end);
  }

  void fillWithSingle() {
    if (!single.run) return;
    const std::size_t end = single.end;
    fill(std::exchange(single, {}).run, end);
  }

  void fill(std::shared_ptr<const Run> run, std::size_t end) {
    if (filled && filled->runs.size() == blockRuns) seal();
    if (!filled) {
      filled = std::make_shared<Block>();
      building = end - run->length;
    }
    Block& block = *filled;
    const std::size_t lineCount = run->lines.size();
    block.width = std::max(block.width, run->width);
    block.bytes += run->bytes;
    block.length = end - building;
    block.runs.push_back({std::move(run), block.lines, block.length});
    block.lines += lineCount;
  }

  void place(std::shared_ptr<const Block> block, std::size_t end) {
    const std::size_t lineCount = block->lines;
    widest = std::max(widest, block->width);
    blockBytes += block->bytes;
    blocks.push_back({std::move(block), blockLines, end});
    blockLines += lineCount;
  }

  void seal() {
    if (!filled) return;
    filled->bytes += sharedBlock(sizeof(Block)) + heapBlock(filled->runs.capacity() * sizeof(Placed));
    const std::size_t end = building + filled->length;
    place(std::exchange(filled, {}), end);
  }

  /// Keeps the earlier run `run` at `at`: a block of them whole, if the text holds all its runs in their order. Gives its length.
  std::size_t keep(std::size_t run, std::size_t at) {
    const Earlier kept = earlierRun(run);
    if (kept.block == none) {
      add(earlierLines.first_.run, at + kept.length);
      return kept.length;
    }
    if (kept.index == 0) {
      takeSame();
      sameBlock = kept.block;
      sameRuns = 1;
      sameAt = at;
    } else if (kept.block == sameBlock && kept.index == sameRuns) {
      // Kept one after another: a run laid out between would have added them.
      ++sameRuns;
    } else {
      takeSame();
      add(earlierLines.all_->blocks[kept.block].block->runs[kept.index].run, at + kept.length);
      return kept.length;
    }
    if (sameRuns == earlierLines.all_->blocks[sameBlock].block->runs.size()) keepBlock(std::exchange(sameBlock, none), sameAt);
    return kept.length;
  }

  /// Adds, one by one, the runs of an earlier block that were kept since the last block.
  void takeSame() {
    if (sameBlock == none) return;
    const Block& block = *earlierLines.all_->blocks[std::exchange(sameBlock, none)].block;
    for (const Placed& run : std::span(block.runs).first(sameRuns)) add(run.run, sameAt + run.end);
  }

  TextLines finish() {
    takeSame();
    TextLines lines;
    if (single.run) {
      lines.size_ = single.run->lines.size();
      lines.width_ = single.run->width;
      lines.bytes_ = single.run->bytes;
      lines.first_ = std::move(single);
      return lines;
    }
    seal();
    if (blocks.empty()) return lines;
    auto list = std::make_shared<BlockList>();
    list->blocks = std::move(blocks);
    lines.size_ = blockLines;
    lines.width_ = widest;
    lines.bytes_ = blockBytes + sharedBlock(sizeof(BlockList)) + heapBlock(list->blocks.capacity() * sizeof(PlacedBlock));
    lines.all_ = std::move(list);
    return lines;
  }

  /// Whether the earlier run holds the bytes at `at` and ends where the text has a paragraph end that it would end at too: its bytes
  /// are the same, and so is the byte after them, which tells whether a carriage return at its end is one with a line feed. One
  /// that ends the earlier text ends this one.
  bool holds(std::size_t run, std::size_t at) const {
    const Earlier placed = earlierRun(run);
    const std::size_t length = placed.length;
    const std::size_t end = at + length;
    if (end > text.size() || (end == text.size()) != (placed.end == earlier.size())) return false;
    const std::size_t from = placed.end - length;
    const std::size_t compared = length + (end < text.size());
    for (const Alike& known : alike) {
      if (at >= known.at && at + compared <= known.at + known.length && from == at - known.at + known.atEarlier) return true;
    }
    return text.compare(at, compared, earlier, from, compared) == 0;
  }

  /// Whether the earlier run, which ended the earlier text with a line feed, holds the bytes at `at`, where the text goes on past
  /// them, as a chat does that a line was added to: its lines but the empty one after the line feed are the text's there.
  bool continues(std::size_t run, std::size_t at) const {
    const Earlier placed = earlierRun(run);
    const std::size_t length = placed.length;
    if (placed.end != earlier.size() || !earlier.ends_with('\n') || at + length >= text.size()) return false;
    return text.compare(at, length, earlier, placed.end - length, length) == 0;
  }

  /// An earlier run that the text holds at `at`, or the number of them.
  std::size_t findRun(std::size_t at) {
    const std::size_t runs = earlierRuns();
    if (runs == 0) return runs;
    // Where stretches of the earlier text are known, a run is looked for where the earlier text has the bytes at `at`, and no other
    // is: found elsewhere, a run would be found by chance, and laid out again it gives the same lines.
    if (!alike.empty()) {
      for (const Alike& known : alike) {
        if (at < known.at || at >= known.at + known.length) continue;
        const std::size_t from = at - known.at + known.atEarlier;
        const std::size_t run = runEndingAfter(from);
        if (run == runs) continue;
        const Earlier found = earlierRun(run);
        if (found.end - found.length == from && holds(run, at)) return run;
      }
      return runs;
    }
    // Every run but a text's last holds at least the fewest bytes, and the last ends the text: so near its end the text can hold
    // none but the earlier text's last, as a text that grew at its end does.
    if (text.size() - at < fewestRunBytes) return holds(runs - 1, at) ? runs - 1 : runs;
    if (openings.empty()) {
      openings.reserve(runs);
      for (std::size_t run = 0; run < runs; ++run) {
        const Earlier placed = earlierRun(run);
        openings.emplace_back(openingOf(earlier.substr(placed.end - placed.length)), run);
      }
      std::ranges::sort(openings);
    }
    const std::size_t opening = openingOf(text.substr(at));
    // A few, so that a text of many alike runs is not compared with all of them.
    auto found = std::ranges::lower_bound(openings, std::pair(opening, std::size_t{0}));
    for (int tries = 0; tries < 4 && found != openings.end() && found->first == opening; ++tries, ++found) {
      if (holds(found->second, at)) return found->second;
    }
    return runs;
  }

  /// What the text holds at `at` of an earlier run that began before: its last lines, those of the paragraphs after the ones that it
  /// lost, as a chat's first run holds them that dropped its first lines.
  struct Shortened {
    std::size_t run = 0;
    /// Where its bytes that the text holds begin in the earlier text.
    std::size_t from = 0;
    /// Those of its lines that the text holds: from the first of the paragraphs at `from` to the end, or to the one before the last
    /// if the run ended the earlier text with a line feed and the text goes on past it.
    std::size_t firstLine = 0;
    std::size_t lastLine = 0;
  };

  /// Where the text is known to hold an earlier run's bytes from one of its paragraphs past the first to its end, the lines of those
  /// paragraphs are the run's last ones: the paragraphs before them are laid out alone to count their lines, if they are no longer
  /// than what is kept, so that what the text lost is laid out and not what it kept.
  std::optional<Shortened> findShortened(std::size_t at) {
    for (const Alike& known : alike) {
      if (at < known.at || at >= known.at + known.length) continue;
      const std::size_t from = at - known.at + known.atEarlier;
      const std::size_t run = runEndingAfter(from);
      if (run == earlierRuns()) continue;
      const Earlier placed = earlierRun(run);
      const std::size_t begin = placed.end - placed.length;
      const std::size_t kept = placed.end - from;
      const std::size_t end = at + kept;
      if (begin >= from || from - begin > kept || end > text.size()) continue;
      // Its lines but the empty one after the line feed, where the text goes on past what it held.
      const bool goesOn = placed.end == earlier.size() && end < text.size();
      if (goesOn ? !earlier.ends_with('\n') : (end == text.size()) != (placed.end == earlier.size())) continue;
      const std::size_t compared = kept + (end < text.size() && !goesOn);
      if (at + compared > known.at + known.length && text.compare(at, compared, earlier, from, compared) != 0) continue;
      const std::optional<std::size_t> lost = linesBefore(earlier.substr(begin, from - begin), earlier.substr(from));
      if (!lost) continue;
      return Shortened{run, from, *lost, placed.run->lines.size() - goesOn};
    }
    return std::nullopt;
  }

  /// How many lines the paragraphs of `bytes` take, if they end where `after` begins a paragraph.
  std::optional<std::size_t> linesBefore(std::string_view bytes, std::string_view after) {
    bool whole = false;
    for (std::string_view rest = bytes; !rest.empty();) {
      const char32_t character = takeCharacter(rest);
      whole = engine::endsLine(character);
      if (whole) {
        if (character == U'\r' && rest.starts_with('\n')) rest.remove_prefix(1);
        addParagraph(laidOut, paragraph, wrapWidth, advance);
        paragraph.clear();
      } else if (character >= U' ' || character == U'\t') {
        paragraph.push_back(std::max(character, U' '));
      }
    }
    // A carriage return before a line feed ends a paragraph with it.
    if (whole && bytes.back() == '\r' && after.starts_with('\n')) whole = false;
    const std::size_t count = laidOut.lines.size();
    laidOut.glyphs.clear();
    laidOut.lines.clear();
    paragraph.clear();
    if (!whole) return std::nullopt;
    return count;
  }

  /// Takes the lines of an earlier run from `first` to `last` as the first of the run being laid out.
  void take(const Run& run, std::size_t first, std::size_t last) {
    if (first == last) return;
    const PlacedGlyph* const glyphs = run.lines[first].glyphs().data();
    const TextLine& final = run.lines[last - 1];
    laidOut.glyphs.assign(glyphs, final.glyphs().data() + final.glyphs().size());
    for (const TextLine& line : std::span(run.lines).subspan(first, last - first))
      laidOut.lines.push_back({static_cast<std::size_t>(line.glyphs().data() - glyphs), line.glyphs().size(), line.width()});
  }

  void endRun(std::size_t begin, std::size_t end) {
    auto run = std::make_shared<Run>();
    run->length = end - begin;
    // A long paragraph may leave much room behind its glyphs.
    if (laidOut.glyphs.capacity() - laidOut.glyphs.size() > laidOut.glyphs.size() / 4) laidOut.glyphs.shrink_to_fit();
    run->glyphs = std::move(laidOut.glyphs);
    laidOut.glyphs = {};
    run->lines.reserve(laidOut.lines.size());
    for (const LaidOut::Line& line : laidOut.lines) {
      if (line.count > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("a line too long to lay out");
      run->lines.push_back(TextLine(run->glyphs.data() + line.first, static_cast<std::uint32_t>(line.count), line.width));
      run->width = std::max(run->width, line.width);
    }
    laidOut.lines.clear();
    run->bytes = heapBlock(sizeof(Run) + 2 * sizeof(long)) + heapBlockOf(run->lines.capacity() * sizeof(TextLine)) +
                 heapBlockOf(run->glyphs.capacity() * sizeof(PlacedGlyph));
    takeSame();
    add(std::move(run), end);
  }

  /// Lays out the run that begins at `begin`, and gives where it ends; after the lines of its bytes up to `from`, if they have been
  /// taken from an earlier run.
  std::size_t layOutRun(std::size_t begin, std::size_t from) {
    // The earlier run ended there, and this one may not.
    if (from > begin && (from == text.size() || endsRun(text.substr(begin, from - begin)))) {
      endRun(begin, from);
      return from;
    }
    std::string_view rest = text.substr(from);
    while (!rest.empty()) {
      const char32_t character = takeCharacter(rest);
      if (engine::endsLine(character)) {
        if (character == U'\r' && rest.starts_with('\n')) rest.remove_prefix(1);
        addParagraph(laidOut, paragraph, wrapWidth, advance);
        paragraph.clear();
        if (const std::size_t end = text.size() - rest.size(); !rest.empty() && endsRun(text.substr(begin, end - begin))) {
          endRun(begin, end);
          return end;
        }
      } else if (character >= U' ' || character == U'\t') {
        paragraph.push_back(std::max(character, U' '));
      }
    }
    addParagraph(laidOut, paragraph, wrapWidth, advance);
    endRun(begin, text.size());
    return text.size();
  }
};

TextLines layOutText(std::string_view text, float wrapWidth, const Advance& advance, std::string_view earlier,
                     const TextLines& earlierLines, std::span<const Alike> alike) {
  if (text.empty()) return {};
  TextLines::Builder builder{text, wrapWidth, advance, earlier, earlierLines, alike};
  builder.listEarlier();
  // The earlier runs are taken in their order for as long as the text holds them, from its start on and again wherever one is found;
  // a whole block of them at once where the text is known to hold it.
  const std::size_t runs = builder.earlierRuns();
  std::size_t next = 0;
  for (std::size_t at = 0; at < text.size();) {
    if (next < runs) {
      if (const std::size_t kept = builder.wholeBlock(next, at); kept != 0) {
        at = builder.keepBlock(builder.earlierRun(next).block, at);
        next += kept;
        continue;
      }
    }
    if (next >= runs || !builder.holds(next, at)) {
      if (next + 1 == runs && builder.continues(next, at)) {
        const TextLines::Run& continued = *builder.earlierRun(next).run;
        builder.take(continued, 0, continued.lines.size() - 1);
        at = builder.layOutRun(at, at + continued.length);
        next = runs;
        continue;
      }
      next = builder.findRun(at);
      if (next == runs) {
        if (const auto shortened = builder.findShortened(at)) {
          const TextLines::Builder::Earlier placed = builder.earlierRun(shortened->run);
          builder.take(*placed.run, shortened->firstLine, shortened->lastLine);
          at = builder.layOutRun(at, at + placed.end - shortened->from);
          next = shortened->run + 1;
          continue;
        }
      }
    }
    if (next < runs) {
      at += builder.keep(next++, at);
    } else {
      at = builder.layOutRun(at, at);
    }
  }
  return builder.finish();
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

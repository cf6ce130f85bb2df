#pragma once

#include <cstdint>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "engine/draw_list.h"
#include "platform/sdl/typesetter.h"

namespace sdl {

/// Keeps the texts that were drawn last, laid out, and the pieces of their pictures that were drawn last, within a budget of memory.
/// What it counts is what the process holds for them: a piece's pixels twice, as the painter that draws it holds them again in a
/// texture. Where frames are drawn, what one frame shows is kept for the next, however much it is, so that a frame that shows no
/// more than the last paints nothing again.
class TextCache {
 public:
  static constexpr std::size_t defaultBudget = std::size_t{32} << 20;

  explicit TextCache(Typesetter& typesetter, std::size_t budgetInBytes = defaultBudget) : typesetter_(typesetter), budget_(budgetInBytes) {}
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  /// The run's text laid out at `scale` pixels to a point. Valid until the next call of `picture`. Finding one again allocates
  /// nothing, and a run with a stamp that was found by it before is found without reading its text.
  const TextPicture& picture(const engine::TextRun& run, float scale);
  /// The picture last returned, its rows of pieces cut from its top, as for a picture that is not drawn one to one: where its seams
  /// lie moves what it draws. Pieces of it found before are not found again.
  const TextPicture& pictureCutFromTop();
  /// A piece of the picture last returned, covering what `TextPicture::piece` says. Valid until the next call. Finding one again
  /// allocates nothing. A piece that the picture does not have is refused as `Typesetter::paint` refuses it, and nothing changes.
  const engine::SpriteFrame& piece(int column, int row);
  /// Rectangles of the piece last returned, in its pixels, that do not overlap and hold every pixel of it that is not wholly
  /// transparent. Valid as the piece is.
  std::span<const SDL_Rect> ink() const { return lastPiece_->ink->bands; }
  /// The alpha of the pixels of `ink`'s rectangles, each's rows in turn, where all of them are white, as a text's are; else empty.
  /// Valid as the piece is.
  std::span<const std::uint8_t> inkAlpha() const { return lastPiece_->ink->alpha; }
  /// Begins a frame, which a painter does each time it draws. Until the next begins, nothing that this frame or the one before
  /// uses is dropped, and what neither does is dropped as the budget asks; but for the pieces of a text that another followed, each
  /// of which goes once neither frame used it and the text after it has a piece of its own in its place, as a chat's low piece
  /// before a line came, so that the memory of those is the next ones'.
  void startFrame();
  /// Beyond the budget only while the text and the piece in use are, or what this frame and the one before use.
  std::size_t bytes() const { return bytes_; }
  /// How many pieces it has painted since it was made.
  std::size_t piecesPainted() const { return piecesPainted_; }

 private:
  /// Text, font, size, wrap width, alignment and scale. The numbers are bit patterns, which are ordered even if not finite.
  using Key = std::tuple<std::string_view, std::string_view, std::uint32_t, std::uint32_t, engine::HAlign, std::uint32_t>;
  /// Orders keys by all but the text's characters first, so that finding a text among long ones that begin alike, as the copies
  /// of a chat do, reads the characters of those alone that are as long and in the same style.
  struct TextsLast {
    bool operator()(const Key& one, const Key& other) const;
  };
  /// The stamp of a run, with all but the text of the key. An entry not found by a stamp yet has its own address in place of one.
  using StampKey = std::tuple<std::uint64_t, std::uintptr_t, std::string_view, std::uint32_t, std::uint32_t, engine::HAlign, std::uint32_t>;
  struct Entry;
  using Index = std::map<Key, std::list<Entry>::iterator, TextsLast>;
  /// The bands of a piece's pixels that hold ink, and their alpha.
  struct Ink {
    std::vector<SDL_Rect> bands;
    std::vector<std::uint8_t> alpha;
  };
  struct Piece {
    Entry* text;
    std::pair<int, int> place;
    engine::SpriteFrame frame;
    std::uint64_t used;  ///< When it was last asked for.
    /// Shared, as the pixels are, by the pieces of later texts that take the piece over.
    std::shared_ptr<const Ink> ink;

    std::size_t bytes() const;
  };
  struct Entry {
    /// What holds the text: the run's copy, which it keeps a reference to, or a string of its own.
    std::shared_ptr<const engine::TextCopy> copy;
    std::string owned;
    std::string font;
    TextPicture picture;
    Key key;  ///< Views the strings above.
    std::map<std::pair<int, int>, std::list<Piece>::iterator> pieces;
    std::uint64_t used = 0;
    /// That of the last run that found it, or 0.
    std::uint64_t stamp = 0;
    /// The entry of a long text in the same style that was drawn before this one was made, as that of a chat before a line came,
    /// and the one made after it: this shares those of its pieces that it would paint alike.
    Entry* before = nullptr;
    Entry* after = nullptr;
    /// How many lines at the start of the text before are not in this one, whose lines are those that follow them; and how many
    /// rows of pieces are above the row of the text before that holds the pixels of this one's first row.
    std::size_t dropped = 0;
    int rowsDropped = 0;

    /// Where the index holds it, so that it leaves the index without its text read again.
    Index::iterator indexed;

    std::string_view text() const { return copy ? copy->view() : std::string_view(owned); }
    StampKey stampKey() const;
    std::size_t bytes() const;
  };

  /// Drops what was used longest ago until the budget holds, but for the text and the piece in use and what the frames keep.
  void keepWithinBudget(const Piece* inUse);
  void drop(std::list<Piece>::iterator piece);
  void drop(std::list<Entry>::iterator entry);
  const TextPicture& use(std::list<Entry>::iterator entry, std::uint64_t stamp);
  /// Links the entry, which is the first, to the one that it follows, if there is one.
  void follow(Entry& entry);
  /// The piece, if the entry that this one follows has it and would have painted it alike.
  const Piece* paintedBefore(const Entry& entry, std::pair<int, int> place);
  /// Drops the pieces of the entries that others followed, once neither this frame nor the one before used them, where the entry
  /// after has a piece of its own.
  void dropFollowedPieces();

  Typesetter& typesetter_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::uint64_t uses_ = 0;
  /// What was used after this is kept: the uses of this frame and the one before. Before the first frame, none.
  std::uint64_t keptAfter_ = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t frameStart_ = 0;
  std::size_t piecesPainted_ = 0;
  std::list<Entry> entries_;  ///< The most recently used first.
  Index index_;
  std::map<StampKey, std::list<Entry>::iterator> stamped_;
  std::list<Piece> pieces_;  ///< Of all entries, the most recently used first.
  /// Entries that others followed whose pieces have not been looked at since.
  std::vector<Entry*> followed_;
  const Piece* lastPiece_ = nullptr;
};

}  // namespace sdl

#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/ports.h"
#include "platform/sdl/font_finder.h"
#include "platform/sdl/image.h"
#include "platform/sdl/text_layout.h"

namespace sdl {

class Font;
class FontFace;
class GlyphCache;

/// A text laid out to be drawn at one scale, in white for tinting. Its pixels are painted a piece at a time, so that a text of any
/// length is drawn at its size and only what is seen of it costs pixels.
struct TextPicture {
  /// The size of a piece in pixels, but for the last ones of a row or a column, which are what is left. A piece is wide and low, as
  /// a text's lines are: a text that grows by a line at its end paints no more than the low piece that the line is in again.
  static constexpr int pieceWidth = 512;
  static constexpr int pieceHeight = 128;

  /// What the text measures, in points.
  engine::Size size;
  /// Pixels to a point: as asked, unless a glyph would be larger than a font is ever rendered.
  float scale = 1;
  /// Pixels on each side, for glyphs that reach out of their lines.
  float margin = 0;
  /// All of it in pixels, its margins included; 0 by 0 if there is nothing to see.
  int width = 0;
  int height = 0;

  /// Each a line height below the one before, the first at the top.
  TextLines lines;
  float lineHeight = 0;
  engine::HAlign align{};
  const FontFile* file = nullptr;
  int pixelSize = 0;  ///< The em size of its glyphs.

  /// Where the line of that index begins, in pixels below the top margin. However many lines come before it, it lies where they
  /// add up to: at `index` times the line height.
  double lineTop(std::size_t index) const { return std::round(static_cast<double>(index) * lineHeight * scale); }
  /// Where the first row of pieces begins, in pixels from the top: 0, or less than a piece's height above it. A text whose lines are
  /// those of a text before moved up by whole pixels, as a chat's are when its first lines go, keeps the rows of that text's pieces
  /// where its lines are, so that the pieces are the same.
  int gridTop = 0;

  int columns() const { return (width + pieceWidth - 1) / pieceWidth; }
  int rows() const { return height == 0 ? 0 : (height - gridTop + pieceHeight - 1) / pieceHeight; }
  /// The pixels that a piece covers: those of its place in the grid that are within the picture. Throws std::out_of_range for a piece
  /// that the picture does not have, "a text's picture of 1 by 3 pieces has no piece 0, 3", as one of 0 by 0 pixels has none.
  SDL_Rect piece(int column, int row) const;
  /// What it holds on the heap, itself included.
  std::size_t bytes() const;
};

/// Measures and rasterises text. Lines are always laid out at the style's own size, so a text breaks
/// alike at every scale. Throws std::runtime_error if there is no usable font, and refuses a font size as `engine::checkedFontSize`
/// does: text of size 0 measures 0 by 0 and draws nothing.
class Typesetter final : public engine::TextMeasurer {
 public:
  /// The glyphs of all fonts are kept within a budget of this many bytes.
  explicit Typesetter(std::size_t glyphBudget = std::size_t{8} << 20);
  ~Typesetter() override;

  engine::Size measure(std::string_view text, const engine::TextStyle& style) override;
  engine::Size measureStamped(std::string_view text, const engine::TextStyle& style, std::uint64_t stamp) override;
  /// Keeps a reference to the copy, and lays out again only what differs from the text that it measured last.
  engine::Size measureCopy(const engine::TextCopy& text, const engine::TextStyle& style) override;
  /// Without wrapping, from the lines that the text's line breaks make, and without laying them out.
  float height(std::string_view text, const engine::TextStyle& style) override;
  /// The text laid out for drawing at `scale` pixels to a point, 0 by 0 at a scale that is not positive and finite; with the lines of its
  /// picture at another scale, if one is given, which must be of the same text and style. A `stamp` that is not 0 names the text's
  /// copy, as `measureStamped` takes it, and a `copy` that is not null holds the text, as `measureCopy` takes it.
  TextPicture picture(std::string_view text, const engine::TextStyle& style, engine::HAlign align, float scale,
                      const TextPicture* atAnotherScale = nullptr, std::uint64_t stamp = 0, const engine::TextCopy* copy = nullptr);
  /// The pixels of one piece of the picture, which this typesetter made. Throws std::out_of_range for a piece that the picture does
  /// not have, as one of 0 by 0 pixels has none.
  std::shared_ptr<Image> paint(const TextPicture& picture, int column, int row);
  /// Whether `paint` gives the same pixels for the piece of both pictures, which this typesetter made: it compares only the lines
  /// that the piece shows, so that a text that changed elsewhere keeps the piece. The other's lines may be those of the one from
  /// line `dropped` on, and its piece in row `row` that of the one in row `oneRow`, which then holds the same pixels moved down by
  /// the dropped lines' height, if every line in it moved by as many pixels.
  bool paintsAlike(const TextPicture& one, int oneRow, const TextPicture& other, int column, int row, std::size_t dropped);
  bool paintsAlike(const TextPicture& one, const TextPicture& other, int column, int row) {
    return paintsAlike(one, row, other, column, row, 0);
  }
  /// What the glyphs that are kept hold.
  std::size_t glyphBytes() const;
  /// What the fonts open at their sizes hold of their own: the advances of the characters and of the glyphs that they met, at most
  /// 256 KiB each of 64 sizes. The faces, and what the font library keeps of them, are not counted.
  std::size_t fontBytes() const;

 private:
  struct Block {
    TextLines lines;
    float lineHeight = 0;
    engine::Size size;
  };

  /// The text that was measured or drawn last, laid out: a label is measured before it is drawn, and is then laid out once.
  struct Measured {
    /// What holds the text: the copy that it was given in, or a string of its own.
    std::shared_ptr<const engine::TextCopy> copy;
    std::string owned;
    std::string font;
    float size = 0;
    float wrapWidth = 0;
    Block block;
    bool isKept = false;
    /// That of the copy of the text, if it was named by one.
    std::uint64_t stamp = 0;

    std::string_view text() const { return copy ? copy->view() : std::string_view(owned); }
    bool isOf(std::string_view otherText, const engine::TextStyle& style, std::uint64_t otherStamp) const;
    /// Whether its lines were laid out as the style would lay them out.
    bool isLaidOutAs(const engine::TextStyle& style) const;
  };

  /// The height of a line of the font and size last asked for, which texts of one style ask for again and again. It starts as that of
  /// size 0, which is none.
  struct LineHeight {
    std::string font;
    /// The bytes of the font's name as `wordsOf` reads them, if it has 1 to 16, as most names have.
    WordPair fontWords{};
    float size = 0;
    float height = 0;

    bool isOf(const engine::TextStyle& style) const {
      return std::bit_cast<std::uint32_t>(size) == std::bit_cast<std::uint32_t>(style.size) && font == style.font;
    }
    /// `isOf` for a name of no more than sixteen bytes, compared at once; false for a longer one.
    bool isOfShortName(const engine::TextStyle& style) const {
      if (std::bit_cast<std::uint32_t>(size) != std::bit_cast<std::uint32_t>(style.size) || style.font.size() != font.size()) return false;
      if (font.empty()) return true;
      if (font.size() > sizeof(WordPair)) return false;
      const WordPair differ = wordsOf(style.font) ^ fontWords;
      return (differ[0] | differ[1]) == 0;
    }
  };

  /// `height` for any text and style.
  float heightOfAny(std::string_view text, const engine::TextStyle& style);
  /// The height of a line of the style's font and size, kept for the next texts: 0 for size 0.
  float keepLineHeight(const engine::TextStyle& style);
  /// Laid out again from the text laid out last, of which the text is known to hold what is `alike`.
  Block layOut(std::string_view text, const engine::TextStyle& style, std::span<const Alike> alike = {});
  /// The text laid out, kept until another is. A `copy` that is not null holds the text.
  const Block& laidOut(std::string_view text, const engine::TextStyle& style, std::uint64_t stamp, const engine::TextCopy* copy = nullptr);
  /// The first and the end of the lines whose glyphs may reach into an area of the picture, drawn with `face`.
  static std::pair<std::size_t, std::size_t> linesIn(const TextPicture& picture, const SDL_Rect& area, const Font& face);
  /// Valid until the next call.
  Font& font(std::string_view family, float size);
  Font& font(const FontFile& file, int pixels);

  std::map<std::string, FontFile, std::less<>> files_;
  /// Open once for each file, whatever the sizes.
  std::map<const FontFile*, std::unique_ptr<FontFace>> faces_;
  std::map<std::pair<const FontFile*, int>, std::unique_ptr<Font>> fonts_;
  std::unique_ptr<GlyphCache> glyphs_;
  Measured measured_;
  LineHeight lineHeight_;
};

/// The share of the spare room that an alignment leaves to the left of a text, or above it.
constexpr float shareBefore(auto alignment) { return static_cast<float>(alignment) / 2; }

}  // namespace sdl

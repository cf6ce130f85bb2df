#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/sdl/errors.h"
#include "platform/sdl/font_finder.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/image.h"
#include "platform/sdl/mapped_file.h"
#include "platform/sdl/typesetter.h"

namespace sdl {

/// A glyph in white, as the alpha of its pixels.
struct Glyph {
  std::vector<std::uint8_t> alpha;
  int width = 0;
  int height = 0;
  /// From the pen, at the top of its line, to the glyph's top-left corner: a glyph can reach left of the pen and above its line.
  int x = 0;
  int y = 0;
};

/// A glyph's outline as the font engine loaded and hinted it to measure it, kept so that the glyph is rendered without loading it
/// again: as most characters of a long text are measured long before any line that holds them is drawn, as a chat's.
struct KeptOutline {
  /// Each point's x and y, then the last point of each contour, in the engine's 64ths of a pixel.
  std::vector<std::int16_t> numbers;
  std::vector<char> tags;  ///< Of each point.
  int contours = 0;
  int flags = 0;

  /// None where a number does not fit in 16 bits, as those of glyphs of hundreds of pixels do not.
  static std::optional<KeptOutline> of(const FT_Outline& outline);
  std::size_t points() const { return tags.size(); }
  /// What it holds on the heap.
  std::size_t bytes() const;
};

/// One face of a font file, open in the font library, which a face holds once whatever the sizes it is drawn at. The library reads
/// the file from memory, where it is mapped for the face's life. A file cut short meanwhile reads as zeros from then on: the face
/// says so once, in one line to `onError`, and draws only the glyphs that were read before.
class FontFace {
 public:
  /// Throws std::runtime_error, naming the file and the cause.
  FontFace(const FontFile& file, int size, ErrorHandler onError = printToStderr);

  /// The library's font at an em size of so many pixels, until another is asked for. Throws std::runtime_error.
  TTF_Font& at(int size) {
    if (size != size_) resize(size);
    return *font_;
  }
  /// The font library keeps the glyphs that it renders, up to 256 a face: once it has rendered a glyph of so many pixels, it is let go
  /// of them where they come to more than `libraryPixels`, so that glyphs are kept by the glyph cache and hardly beyond.
  void rendered(std::size_t pixels);
  /// After the library has read the file: says, the first time, that the file was found cut short.
  void read() {
    if (!toldOfCut_ && file_.cutShort()) tellOfCut();
  }
  /// The glyph of that index in the face, hinted and rendered at an em size of so many pixels as the library renders it, in the
  /// face's slot until the next; null if it is not an outline rendered to grey levels, which the library alone renders.
  const FT_GlyphSlotRec* outlineRendered(int index, int size);
  /// The glyph of that index, loaded and hinted at an em size of so many pixels as the library loads it, in the face's slot until the
  /// next; null if the font engine cannot load it as an outline.
  const FT_GlyphSlotRec* outlineLoaded(int index, int size) { return load(index, size); }
  /// The outline of a glyph that `outlineLoaded` gave, rendered as `outlineRendered` renders the glyph, to the bit; null if it cannot
  /// be rendered to grey levels.
  Handle<FT_GlyphRec, FT_Done_Glyph> rendered(const KeptOutline& kept) const;

  static constexpr std::size_t libraryPixels = std::size_t{256} << 10;

 private:
  void resize(int size);
  void tellOfCut();
  FT_GlyphSlot load(int index, int size);

  /// The same face, opened by the font engine that the library draws with, to measure a glyph and render it with one loading, where
  /// the library loads each glyph twice to render it, once to measure it.
  struct Outlines {
    Outlines(const MappedFile& file, const FontFile& font);
    Outlines(const Outlines&) = delete;
    Outlines& operator=(const Outlines&) = delete;
    ~Outlines();

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    int size = 0;
  };

  /// SDL_ttf counts its users, so every face is one.
  struct Library {
    Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { TTF_Quit(); }
  };

  Library library_;
  std::string path_;
  ErrorHandler onError_;
  bool toldOfCut_ = false;
  MappedFile file_;
  FontHandle font_;
  Outlines outlines_;
  int size_;                    ///< 0 where a change of size failed.
  std::size_t pixelsKept_ = 0;  ///< Of the glyphs that the library keeps.
};

class GlyphCache;

/// One face at one em size, in whole pixels. It draws on a face that outlives it, and keeps the outlines of the glyphs that it
/// measures in a glyph cache that outlives it too.
class Font {
 public:
  Font(FontFace& face, int size, GlyphCache& glyphs);

  int size() const { return size_; }
  int lineHeight() const { return lineHeight_; }
  /// How far the character moves the pen. The advances of the characters met lately are kept, in a table of a fixed size, and those
  /// of each glyph met: at most 65,536 of them.
  int advance(char32_t character);
  /// Without pixels if the glyph has no width; from its outline as it was kept, if it was.
  Glyph render(char32_t character, const KeptOutline* kept = nullptr);
  /// What it holds on the heap, itself included: its tables of advances.
  std::size_t bytes() const;

 private:
  struct KnownAdvance {
    char32_t character = 0xFFFFFFFF;  ///< None yet.
    int pixels = 0;
  };
  /// Two places for each character, the one met more lately first.
  using Advances = std::array<std::array<KnownAdvance, 2>, 8192>;

  /// The index of the character's glyph in the face, as the library finds it.
  static int glyphIndex(TTF_Font& font, char32_t character);
  /// Puts the character's advance in that place, as the font library tells it, apart from the table's own path.
  void measure(KnownAdvance& place, char32_t character);
  /// The advance of the character's glyph, which characters of the same glyph share.
  int glyphAdvance(TTF_Font& font, char32_t character);
  /// The advance of the character, of the glyph of that index, as the library measures it, its outline kept.
  int loadAdvance(TTF_Font& font, char32_t character, int glyph);

  FontFace& face_;
  GlyphCache& glyphs_;
  int size_;
  int lineHeight_;
  int ascent_;
  std::unique_ptr<Advances> advances_ = std::make_unique<Advances>();
  /// Of each glyph, by its index in the face; `unknownAdvance` for those not met yet.
  std::vector<std::int16_t> glyphAdvances_;
};

/// The glyphs of all fonts that were drawn last, within a budget of memory, so that a text that changes renders only the characters
/// that were not drawn lately.
class GlyphCache {
 public:
  static constexpr std::size_t defaultBudget = std::size_t{8} << 20;

  explicit GlyphCache(std::size_t budgetInBytes = defaultBudget) : budget_(budgetInBytes) {}
  GlyphCache(const GlyphCache&) = delete;
  GlyphCache& operator=(const GlyphCache&) = delete;

  /// Valid until the next call. Finding one again allocates nothing. A glyph whose outline was kept is rendered from it.
  const Glyph& find(Font& font, char32_t character);
  /// Keeps the outline of the character's glyph, which the font measured, until the glyph is rendered or the font closes, within a
  /// quarter of the budget: those of the first characters measured are kept, as a long text's are, and no more than those. Room is
  /// made for it within the budget as for a glyph found: the glyphs found least lately go.
  void keep(const Font& font, char32_t character, const FT_Outline& outline);
  /// Before the font closes.
  void forget(const Font& font);
  /// Within the budget after every call, the outlines kept and the tables counted too; beyond it only while it holds a single glyph
  /// larger than the budget, and nothing else.
  std::size_t bytes() const {
    return bytes_ + heapBlock(index_.bucket_count() * sizeof(void*)) + outlineBytes_ + heapBlock(outlines_.bucket_count() * sizeof(void*));
  }

 private:
  struct Key {
    const Font* font;
    char32_t character;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct Hash {
    std::size_t operator()(const Key& key) const { return std::hash<const void*>()(key.font) * 31 + key.character; }
  };
  struct Entry {
    Key key;
    Glyph glyph;
    std::size_t bytes() const;
  };

  void drop(std::list<Entry>::iterator entry);
  /// What an outline kept holds, with its node.
  static std::size_t bytesOf(const KeptOutline& outline);

  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::list<Entry> entries_;  ///< The most recently used first.
  std::unordered_map<Key, std::list<Entry>::iterator, Hash> index_;
  /// Of glyphs not rendered yet.
  std::unordered_map<Key, KeptOutline, Hash> outlines_;
  std::size_t outlineBytes_ = 0;
};

/// Adds the glyph to the image's alpha, with the pen at (x, y) on the top of its line. What falls outside the image is left out.
void stamp(const Glyph& glyph, Image& image, int x, int y);

}  // namespace sdl

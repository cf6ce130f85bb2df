#include "font.h"

#include FT_OUTLINE_H

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <type_traits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace sdl {

FontFace::Library::Library() {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + SDL_GetError());
}

namespace {

TTF_Font* openFont(const MappedFile& mapped, const FontFile& file, int size) {
  const std::span<const std::byte> bytes = mapped.bytes();
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    throw std::runtime_error("cannot open " + file.path + ": a font file must be smaller than 2 GiB");
  SDL_RWops* const source = orThrow(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), "cannot open " + file.path);
  // The font closes its source, or it is closed at once where the font cannot be opened.
  return orThrow(TTF_OpenFontIndexRW(source, 1, size, file.index), "cannot open " + file.path);
}

}  // namespace

FontFace::FontFace(const FontFile& file, int size, ErrorHandler onError)
    : path_(file.path),
      onError_(std::move(onError)),
      file_(file.path),
      font_(openFont(file_, file, size)),
      outlines_(file_, file),
      size_(size) {
  TTF_SetFontHinting(font_.get(), TTF_HINTING_LIGHT);
}

void FontFace::tellOfCut() {
  toldOfCut_ = true;
  onError_("cannot read " + quote(path_) + ": it was cut short while in use, and only the glyphs read before are drawn");
}

FontFace::Outlines::Outlines(const MappedFile& file, const FontFile& font) {
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot open " + quote(font.path) + ": the font engine cannot start");
  const std::span<const std::byte> bytes = file.bytes();
  if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()), static_cast<FT_Long>(bytes.size()), font.index, &face) !=
      0) {
    FT_Done_FreeType(library);
    throw std::runtime_error("cannot open " + quote(font.path) + ": the font engine cannot read it");
  }
}

FontFace::Outlines::~Outlines() {
  FT_Done_Face(face);
  FT_Done_FreeType(library);
}

FT_GlyphSlot FontFace::load(int index, int size) {
  FT_Face face = outlines_.face;
  // As the library sizes and hints it, at 72 dots an inch, and loads it to be blended.
  if (size != outlines_.size) {
    outlines_.size = 0;
    if (FT_Set_Char_Size(face, 0, FT_F26Dot6{size} * 64, 0, 0) != 0) return nullptr;
    outlines_.size = size;
  }
  if (FT_Load_Glyph(face, static_cast<FT_UInt>(index), FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT | FT_LOAD_COLOR) != 0 ||
      face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
    return nullptr;
  return face->glyph;
}

const FT_GlyphSlotRec* FontFace::outlineRendered(int index, int size) {
  FT_GlyphSlot slot = load(index, size);
  if (!slot || FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return nullptr;
  return slot;
}

Handle<FT_GlyphRec, FT_Done_Glyph> FontFace::rendered(const KeptOutline& kept) const {
  FT_Glyph made = nullptr;
  if (FT_New_Glyph(outlines_.library, FT_GLYPH_FORMAT_OUTLINE, &made) != 0) return nullptr;
  Handle<FT_GlyphRec, FT_Done_Glyph> glyph(made);
  FT_Outline& outline = reinterpret_cast<FT_OutlineGlyph>(made)->outline;
  const std::size_t points = kept.points();
  if (FT_Outline_New(outlines_.library, static_cast<FT_UInt>(points), kept.contours, &outline) != 0) return nullptr;
  for (std::size_t point = 0; point < points; ++point) outline.points[point] = {kept.numbers[2 * point], kept.numbers[2 * point + 1]};
  std::ranges::copy(kept.tags, outline.tags);
  using ContourEnd = std::remove_pointer_t<decltype(outline.contours)>;
  std::transform(kept.numbers.begin() + static_cast<std::ptrdiff_t>(2 * points), kept.numbers.end(), outline.contours,
                 [](std::int16_t end) { return static_cast<ContourEnd>(end); });
  // The outline is the glyph's own, to be let go with it.
  outline.flags = (kept.flags & ~FT_OUTLINE_OWNER) | FT_OUTLINE_OWNER;
  // Through the font engine's renderer, as the glyph's slot is rendered.
  made = glyph.release();
  if (FT_Glyph_To_Bitmap(&made, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
    FT_Done_Glyph(made);
    return nullptr;
  }
  glyph.reset(made);
  if (made->format != FT_GLYPH_FORMAT_BITMAP || reinterpret_cast<FT_BitmapGlyph>(made)->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
    return nullptr;
  return glyph;
}

std::optional<KeptOutline> KeptOutline::of(const FT_Outline& outline) {
  constexpr auto fits = [](FT_Pos number) {
    return number >= std::numeric_limits<std::int16_t>::min() && number <= std::numeric_limits<std::int16_t>::max();
  };
  const auto points = static_cast<std::size_t>(outline.n_points);
  const auto contours = static_cast<std::size_t>(outline.n_contours);
  KeptOutline kept{.contours = static_cast<int>(contours), .flags = outline.flags};
  kept.numbers.resize(2 * points + contours);
  for (std::size_t point = 0; point < points; ++point) {
    const FT_Vector& at = outline.points[point];
    if (!fits(at.x) || !fits(at.y)) return std::nullopt;
    kept.numbers[2 * point] = static_cast<std::int16_t>(at.x);
    kept.numbers[2 * point + 1] = static_cast<std::int16_t>(at.y);
  }
  for (std::size_t contour = 0; contour < contours; ++contour) {
    if (!fits(outline.contours[contour])) return std::nullopt;
    kept.numbers[2 * points + contour] = static_cast<std::int16_t>(outline.contours[contour]);
  }
  kept.tags.assign(outline.tags, outline.tags + points);
  return kept;
}

std::size_t KeptOutline::bytes() const {
  return (numbers.empty() ? 0 : heapBlock(numbers.capacity() * sizeof(std::int16_t))) + (tags.empty() ? 0 : heapBlock(tags.capacity()));
}

void FontFace::resize(int size) {
  size_ = 0;
  if (TTF_SetFontSize(font_.get(), size) != 0) throw std::runtime_error(std::string("cannot size a font: ") + SDL_GetError());
  size_ = size;
  pixelsKept_ = 0;  // The change let them go.
}

void FontFace::rendered(std::size_t pixels) {
  pixelsKept_ += pixels;
  if (pixelsKept_ <= libraryPixels) return;
  // SDL_ttf lets its glyphs go when the hinting changes. A change to the same hinting may be passed over, so it goes to another and
  // back.
  TTF_SetFontHinting(font_.get(), TTF_HINTING_NORMAL);
  TTF_SetFontHinting(font_.get(), TTF_HINTING_LIGHT);
  pixelsKept_ = 0;
}

Font::Font(FontFace& face, int size, GlyphCache& glyphs)
    : face_(face), glyphs_(glyphs), size_(size), lineHeight_(TTF_FontHeight(&face.at(size))), ascent_(TTF_FontAscent(&face.at(size))) {}

int Font::advance(char32_t character) {
  auto& [latest, earlier] = (*advances_)[character % advances_->size()];
  if (latest.character == character) return latest.pixels;
  std::swap(latest, earlier);
  if (latest.character != character) measure(latest, character);
  return latest.pixels;
}

void Font::measure(KnownAdvance& place, char32_t character) {
  TTF_Font& font = face_.at(size_);
  if (place.character == KnownAdvance{}.character) {
    // A character met first in a place that no other has taken yet, as most are.
    place = {character, loadAdvance(font, character, glyphIndex(font, character))};
  } else {
    place = {character, glyphAdvance(font, character)};
  }
  face_.read();
}

int Font::glyphIndex(TTF_Font& font, char32_t character) {
  // The index of a character that the face lacks is 0: the face's box, which the library draws for it.
  return std::max(0, TTF_GlyphIsProvided32(&font, character));
}

int Font::loadAdvance(TTF_Font& font, char32_t character, int glyph) {
  // The library measures a glyph of an outline from the hinted outline, rounded up to whole pixels: loaded by the face that renders
  // it, the outline is kept for it to be rendered.
  if (const FT_GlyphSlotRec* const slot = face_.outlineLoaded(glyph, size_)) {
    glyphs_.keep(*this, character, slot->outline);
    return static_cast<int>((slot->metrics.horiAdvance + 63) / 64);
  }
  int pixels = 0;
  TTF_GlyphMetrics32(&font, character, nullptr, nullptr, nullptr, nullptr, &pixels);
  return pixels;
}

int Font::glyphAdvance(TTF_Font& font, char32_t character) {
  // However the characters of a text fall in the table above, those that it has let go are looked up by their glyph, without
  // loading the glyph again: the library keeps few glyphs of its own.
  constexpr std::int16_t unknownAdvance = std::numeric_limits<std::int16_t>::min();
  const auto glyph = static_cast<std::size_t>(glyphIndex(font, character));
  if (glyph >= glyphAdvances_.size()) {
    // Grown so as never to hold room for more than the 65,536 glyphs that a face can have.
    constexpr std::size_t mostGlyphs = std::size_t{1} << 16;
    glyphAdvances_.reserve(std::min(mostGlyphs, std::max(glyph + 1, 2 * glyphAdvances_.size())));
    glyphAdvances_.resize(glyph + 1, unknownAdvance);
  }
  if (glyphAdvances_[glyph] == unknownAdvance) {
    const int pixels = loadAdvance(font, character, static_cast<int>(glyph));
    glyphAdvances_[glyph] =
        static_cast<std::int16_t>(std::clamp<int>(pixels, unknownAdvance + 1, std::numeric_limits<std::int16_t>::max()));
  }
  return glyphAdvances_[glyph];
}

std::size_t Font::bytes() const {
  return heapBlock(sizeof(Font)) + heapBlock(sizeof(Advances)) +
         (glyphAdvances_.capacity() == 0 ? 0 : heapBlock(glyphAdvances_.capacity() * sizeof(std::int16_t)));
}

Glyph Font::render(char32_t character, const KeptOutline* kept) {
  const auto glyphOf = [&](const FT_Bitmap& bitmap, int left, int top) {
    Glyph glyph{.width = static_cast<int>(bitmap.width), .height = static_cast<int>(bitmap.rows), .x = left, .y = ascent_ - top};
    if (glyph.width == 0 || glyph.height == 0) return Glyph{};
    glyph.alpha.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
    for (int row = 0; row < glyph.height; ++row) {
      const unsigned char* const from = bitmap.buffer + std::ptrdiff_t{row} * bitmap.pitch;
      std::copy(from, from + glyph.width, glyph.alpha.begin() + std::ptrdiff_t{row} * glyph.width);
    }
    return glyph;
  };
  if (kept) {
    if (const auto rendered = face_.rendered(*kept)) {
      const auto& bitmapGlyph = *reinterpret_cast<const FT_BitmapGlyphRec*>(rendered.get());
      return glyphOf(bitmapGlyph.bitmap, bitmapGlyph.left, bitmapGlyph.top);
    }
  }
  TTF_Font& font = face_.at(size_);
  const FT_GlyphSlotRec* const slot = face_.outlineRendered(glyphIndex(font, character), size_);
  face_.read();
  if (slot) return glyphOf(slot->bitmap, slot->bitmap_left, slot->bitmap_top);
  const SurfaceHandle surface(TTF_RenderGlyph32_Blended(&font, character, {255, 255, 255, 255}));
  face_.read();
  Glyph glyph;
  if (!surface) return glyph;  // It has no width.
  int left = 0;
  int top = 0;
  TTF_GlyphMetrics32(&font, character, &left, nullptr, nullptr, &top, nullptr);
  face_.rendered(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
  // The surface grows to take in a glyph that reaches left of the pen or above the line.
  glyph.x = std::min(0, left);
  glyph.y = std::min(0, ascent_ - top);
  glyph.width = surface->w;
  glyph.height = surface->h;
  glyph.alpha.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
  for (int row = 0; row < glyph.height; ++row) {
    const auto* from = static_cast<const std::uint32_t*>(surface->pixels) + std::ptrdiff_t{row} * surface->pitch / 4;
    std::transform(from, from + glyph.width, glyph.alpha.begin() + std::ptrdiff_t{row} * glyph.width,
                   [](std::uint32_t pixel) { return static_cast<std::uint8_t>(pixel >> 24); });
  }
  return glyph;
}

std::size_t GlyphCache::Entry::bytes() const {
  // A node of the list and one of the index, and the pixels.
  constexpr std::size_t nodes = heapBlock(sizeof(Entry) + 2 * sizeof(void*)) +
                                heapBlock(sizeof(std::pair<const Key, std::list<Entry>::iterator>) + 2 * sizeof(void*));
  return nodes + (glyph.alpha.empty() ? 0 : heapBlock(glyph.alpha.size()));
}

std::size_t GlyphCache::bytesOf(const KeptOutline& outline) {
  return heapBlock(sizeof(std::pair<const Key, KeptOutline>) + 2 * sizeof(void*)) + outline.bytes();
}

void GlyphCache::keep(const Font& font, char32_t character, const FT_Outline& outline) {
  const Key key{&font, character};
  if (index_.contains(key) || outlines_.contains(key)) return;
  std::optional<KeptOutline> kept = KeptOutline::of(outline);
  if (!kept) return;
  const std::size_t bytes = bytesOf(*kept);
  if (outlineBytes_ + bytes > budget_ / 4) return;
  outlines_.emplace(key, std::move(*kept));
  outlineBytes_ += bytes;
  // Room is made for it as for a glyph found, the glyphs found least lately going. Their tables hold fewer bytes than they do, and the
  // outlines' fewer than a quarter of the budget, so that the rest of the budget holds both once the glyphs have gone.
  while (this->bytes() > budget_ && !entries_.empty()) drop(std::prev(entries_.end()));
}

const Glyph& GlyphCache::find(Font& font, char32_t character) {
  const Key key{&font, character};
  if (const auto found = index_.find(key); found != index_.end()) {
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->glyph;
  }

  const auto kept = outlines_.find(key);
  entries_.push_front({key, font.render(character, kept == outlines_.end() ? nullptr : &kept->second)});
  try {
    index_.emplace(key, entries_.begin());
  } catch (...) {
    entries_.pop_front();
    throw;
  }
  if (kept != outlines_.end()) {
    outlineBytes_ -= bytesOf(kept->second);
    outlines_.erase(kept);
  }
  bytes_ += entries_.front().bytes();
  while (bytes() > budget_ && entries_.size() > 1) drop(std::prev(entries_.end()));
  if (bytes() > budget_) {
    // A glyph larger than the budget is kept alone, in tables as small as they can be, or as they are where there is no room to make
    // them smaller.
    decltype(outlines_)().swap(outlines_);
    outlineBytes_ = 0;
    try {
      index_.rehash(0);
    } catch (const std::bad_alloc&) {
    }
  }
  return entries_.front().glyph;
}

void GlyphCache::forget(const Font& font) {
  for (auto entry = entries_.begin(); entry != entries_.end();) {
    const auto next = std::next(entry);
    if (entry->key.font == &font) drop(entry);
    entry = next;
  }
  std::erase_if(outlines_, [&](const auto& kept) {
    if (kept.first.font != &font) return false;
    outlineBytes_ -= bytesOf(kept.second);
    return true;
  });
}

void GlyphCache::drop(std::list<Entry>::iterator entry) {
  bytes_ -= entry->bytes();
  index_.erase(entry->key);
  entries_.erase(entry);
}

void stamp(const Glyph& glyph, Image& image, int x, int y) {
  x += glyph.x;
  y += glyph.y;
  const int first = std::max(0, -x);
  const int count = std::min(glyph.width, image.width() - x) - first;
  const int firstRow = std::max(0, -y);
  const int endRow = std::min(glyph.height, image.height() - y);
  if (count <= 0 || firstRow >= endRow) return;
  // The image's rows follow one another: the first is asked for once, as a glyph is stamped row by row.
  std::uint32_t* const firstTo = image.row(y + firstRow).data() + x + first;
  for (int row = firstRow; row < endRow; ++row) {
    const std::uint8_t* const from = glyph.alpha.data() + std::ptrdiff_t{row} * glyph.width + first;
    std::uint32_t* const to = firstTo + std::ptrdiff_t{row - firstRow} * image.width();
    int column = 0;
    // The picture is white throughout, so that filtering cannot darken its edges: only the alpha tells.
#if defined(__SSE2__)
    // Four at a time, each the greater of the two as unsigned numbers, which are compared as signed ones with their top bits turned.
    const __m128i zero = _mm_setzero_si128();
    const __m128i white = _mm_set1_epi32(0x00FFFFFF);
    const __m128i top = _mm_set1_epi32(std::numeric_limits<std::int32_t>::min());
    for (; count - column >= 4; column += 4) {
      std::int32_t four = 0;
      std::memcpy(&four, from + column, sizeof four);
      const __m128i inked = _mm_or_si128(_mm_unpacklo_epi16(zero, _mm_unpacklo_epi8(zero, _mm_cvtsi32_si128(four))), white);
      auto* const at = reinterpret_cast<__m128i*>(to + column);
      const __m128i old = _mm_loadu_si128(at);
      const __m128i greater = _mm_cmpgt_epi32(_mm_xor_si128(inked, top), _mm_xor_si128(old, top));
      _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(greater, inked), _mm_andnot_si128(greater, old)));
    }
#endif
    for (; column < count; ++column) to[column] = std::max(to[column], std::uint32_t{from[column]} << 24 | 0x00FFFFFF);
  }
}

}  // namespace sdl

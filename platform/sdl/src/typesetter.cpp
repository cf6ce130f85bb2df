#include "platform/sdl/typesetter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "font.h"
#include "platform/sdl/pixels.h"

namespace sdl {
namespace {

constexpr std::string_view defaultFamily = "微软雅黑";
constexpr std::size_t maxOpenFonts = 64;
constexpr float maxGlyphPixels = 512;
/// The longest side a picture has, which no text that a screen can hold comes near: past it, a text is cut off.
constexpr double maxPictureSide = 1 << 30;

/// The nearest whole pixel, beyond a picture where the value is.
int rounded(float value) { return wholePixels(std::round(value)); }

/// Whole pixels, within what a picture can be.
int pictureSide(double pixels) { return wholePixels(std::round(std::min(pixels, maxPictureSide))); }

[[noreturn]] void refusePiece(const TextPicture& picture, int column, int row) {
  throw std::out_of_range("a text's picture of " + std::to_string(picture.columns()) + " by " + std::to_string(picture.rows()) +
                          " pieces has no piece " + std::to_string(column) + ", " + std::to_string(row));
}

}  // namespace

SDL_Rect TextPicture::piece(int column, int row) const {
  if (column < 0 || column >= columns() || row < 0 || row >= rows()) refusePiece(*this, column, row);
  const int left = column * pieceWidth;
  const int top = gridTop + row * pieceHeight;
  const int first = std::max(0, top);
  return {left, first, std::min(pieceWidth, width - left), std::min(top + pieceHeight, height) - first};
}

std::size_t TextPicture::bytes() const { return sizeof(TextPicture) + lines.bytes(); }

Typesetter::Typesetter(std::size_t glyphBudget) : glyphs_(std::make_unique<GlyphCache>(glyphBudget)) {}
Typesetter::~Typesetter() = default;

bool Typesetter::Measured::isOf(std::string_view otherText, const engine::TextStyle& style, std::uint64_t otherStamp) const {
  return isLaidOutAs(style) && ((otherStamp != 0 && otherStamp == stamp) || text() == otherText);
}

bool Typesetter::Measured::isLaidOutAs(const engine::TextStyle& style) const {
  const auto same = [](float one, float other) { return std::bit_cast<std::uint32_t>(one) == std::bit_cast<std::uint32_t>(other); };
  return isKept && same(size, style.size) && same(wrapWidth, style.wrapWidth) && font == style.font;
}

engine::Size Typesetter::measure(std::string_view text, const engine::TextStyle& style) { return laidOut(text, style, 0).size; }

engine::Size Typesetter::measureStamped(std::string_view text, const engine::TextStyle& style, std::uint64_t stamp) {
  return laidOut(text, style, stamp).size;
}

engine::Size Typesetter::measureCopy(const engine::TextCopy& text, const engine::TextStyle& style) {
  return laidOut(text.view(), style, text.stamp(), &text).size;
}

const Typesetter::Block& Typesetter::laidOut(std::string_view text, const engine::TextStyle& style, std::uint64_t stamp,
                                             const engine::TextCopy* copy) {
  if (measured_.isOf(text, style, stamp)) {
    // Known by its text, the copy is known by its stamp from now on, and is what holds it.
    if (stamp != 0 && stamp != measured_.stamp) {
      measured_.stamp = stamp;
      if (copy) {
        measured_.copy = copy->shared_from_this();
        std::string().swap(measured_.owned);
      }
    }
    return measured_.block;
  }
  // A copy made in place of the one laid out last knows what it holds of it.
  const bool follows = copy && copy->stampBefore() != 0 && copy->stampBefore() == measured_.stamp;
  const Alike alike[] = {{0, 0, follows ? copy->sameStart() : 0},
                         {follows ? copy->moved().at : 0, follows ? copy->moved().atBefore : 0, follows ? copy->moved().length : 0}};
  Block block = layOut(text, style, follows ? std::span<const Alike>(alike) : std::span<const Alike>());
  measured_.isKept = false;
  measured_.block = std::move(block);
  if (copy) {
    measured_.copy = copy->shared_from_this();
    std::string().swap(measured_.owned);
  } else {
    measured_.copy.reset();
    // Into the room of the last, so that measuring texts of about the same length allocates nothing for them, but for a long one
    // that was measured only once.
    if (measured_.owned.capacity() > 2 * text.size() + 4096) std::string().swap(measured_.owned);
    measured_.owned.assign(text);
  }
  measured_.font.assign(style.font);
  measured_.size = style.size;
  measured_.wrapWidth = style.wrapWidth;
  measured_.stamp = stamp;
  measured_.isKept = true;
  return measured_.block;
}

float Typesetter::height(std::string_view text, const engine::TextStyle& style) {
  // Most texts are of one line, and of the font and size asked for before.
  if (!(style.wrapWidth > 0) && !text.empty() && lineHeight_.isOfShortName(style) && !mayBreakLine(text)) return lineHeight_.height;
  return heightOfAny(text, style);
}

float Typesetter::heightOfAny(std::string_view text, const engine::TextStyle& style) {
  (void)engine::checkedFontSize(style.size);
  if (style.wrapWidth > 0) return measure(text, style).height;
  const std::size_t lines = lineCount(text);
  if (lines == 0) return 0;
  return (lineHeight_.isOf(style) ? lineHeight_.height : keepLineHeight(style)) * static_cast<float>(lines);
}

float Typesetter::keepLineHeight(const engine::TextStyle& style) {
  if (style.size == 0) return 0;
  Font& face = font(style.font, style.size);
  const float pointsPerPixel = style.size / face.size();
  // As `layOut` reckons it.
  const float height = face.lineHeight() * pointsPerPixel;
  lineHeight_.font.assign(style.font);
  lineHeight_.fontWords = style.font.empty() || style.font.size() > sizeof(WordPair) ? WordPair{} : wordsOf(style.font);
  lineHeight_.size = style.size;
  lineHeight_.height = height;
  return height;
}

TextPicture Typesetter::picture(std::string_view text, const engine::TextStyle& style, engine::HAlign align, float scale,
                                const TextPicture* atAnotherScale, std::uint64_t stamp, const engine::TextCopy* copy) {
  // The lines are shared with the text laid out last, or with the picture at another scale.
  const Block block =
      atAnotherScale ? Block{atAnotherScale->lines, atAnotherScale->lineHeight, atAnotherScale->size} : laidOut(text, style, stamp, copy);
  // A picture that shows nothing holds the lines as well, for a picture at another scale to take.
  TextPicture picture{.size = block.size, .lines = block.lines, .lineHeight = block.lineHeight, .align = align};
  // At a scale that is no number, none or infinite, nothing of it can be seen.
  if (block.size.isEmpty() || !(scale > 0 && scale <= std::numeric_limits<float>::max())) return picture;
  picture.scale = std::min(scale, maxGlyphPixels / style.size);

  const Font& face = font(style.font, style.size * picture.scale);
  picture.pixelSize = face.size();
  picture.file = &files_.find(style.font.empty() ? defaultFamily : style.font)->second;
  const int margin = face.size() / 8 + 1;
  picture.margin = static_cast<float>(margin);
  picture.width = pictureSide(double{block.size.width} * picture.scale) + 2 * margin;
  // To the end of the last line.
  picture.height = pictureSide(picture.lineTop(picture.lines.size())) + 2 * margin;
  return picture;
}

std::pair<std::size_t, std::size_t> Typesetter::linesIn(const TextPicture& picture, const SDL_Rect& area, const Font& face) {
  const double lineHeight = double{picture.lineHeight} * picture.scale;
  if (!(lineHeight > 0)) return {0, 0};
  const int margin = rounded(picture.margin);
  // How far a glyph may reach out of its place and still be drawn whole where the picture is cut into pieces.
  const int reach = 2 * face.size() + margin;
  const auto lineAt = [&](int y) {
    return static_cast<std::size_t>(std::clamp(std::floor((y - margin) / lineHeight), 0., static_cast<double>(picture.lines.size())));
  };
  const std::size_t last = std::min(picture.lines.size(), lineAt(area.y + area.h + reach) + 1);
  return {std::min(last, lineAt(area.y - reach - face.lineHeight())), last};
}

std::shared_ptr<Image> Typesetter::paint(const TextPicture& picture, int column, int row) {
  // Which refuses a piece that the picture does not have.
  const SDL_Rect area = picture.piece(column, row);
  // White even where it is transparent, or filtering would darken the edges.
  auto image = std::make_shared<Image>(area.w, area.h, 0x00FFFFFF);

  Font& face = font(*picture.file, picture.pixelSize);
  const float scale = picture.scale;
  const int margin = rounded(picture.margin);
  const int reach = 2 * face.size() + margin;
  const auto [first, last] = linesIn(picture, area, face);
  for (std::size_t index = first; index < last; ++index) {
    const TextLine& line = picture.lines[index];
    const int top = margin + wholePixels(picture.lineTop(index)) - area.y;
    // Wider than an int, as a glyph far along a line may be far beyond the piece.
    const std::int64_t left =
        std::int64_t{margin} + rounded((picture.size.width - line.width()) * shareBefore(picture.align) * scale) - area.x;
    const auto xOf = [&](const PlacedGlyph& glyph) { return left + rounded(glyph.x * scale); };
    // The glyphs of a line go from left to right.
    const auto from = std::ranges::partition_point(line.glyphs(), [&](const PlacedGlyph& glyph) { return xOf(glyph) < -reach; });
    for (auto glyph = from; glyph != line.glyphs().end(); ++glyph) {
      const std::int64_t x = xOf(*glyph);
      if (x > area.w + reach) break;
      stamp(glyphs_->find(face, glyph->character), *image, static_cast<int>(x), top);
    }
  }
  return image;
}

bool Typesetter::paintsAlike(const TextPicture& one, int oneRow, const TextPicture& other, int column, int row, std::size_t dropped) {
  const auto same = [](float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); };
  // What places every glyph, the text's width too where the lines are not aligned to the left.
  if (one.file != other.file || one.pixelSize != other.pixelSize || !same(one.scale, other.scale) || !same(one.margin, other.margin) ||
      !same(one.lineHeight, other.lineHeight) || one.align != other.align ||
      (shareBefore(one.align) != 0 && !same(one.size.width, other.size.width)))
    return false;
  if (!one.file || column < 0 || column >= std::min(one.columns(), other.columns()) || oneRow < 0 || oneRow >= one.rows() || row < 0 ||
      row >= other.rows())
    return false;
  // The one's piece lies lower by the height of the lines dropped, and so does each of its lines.
  const SDL_Rect area = one.piece(column, oneRow);
  const SDL_Rect otherArea = other.piece(column, row);
  const double moved = one.lineTop(dropped);
  if (area.x != otherArea.x || area.y != otherArea.y + moved || area.w != otherArea.w || area.h != otherArea.h) return false;
  const Font& face = font(*one.file, one.pixelSize);
  const auto lines = linesIn(one, area, face);
  const auto otherLines = linesIn(other, otherArea, face);
  if (lines.first != otherLines.first + dropped || lines.second != otherLines.second + dropped) return false;
  for (std::size_t index = otherLines.first; index < otherLines.second; ++index) {
    // Where lines are not a whole number of pixels high, some move by a pixel more than others.
    if (one.lineTop(index + dropped) != other.lineTop(index) + moved || one.lines[index + dropped] != other.lines[index]) return false;
  }
  return true;
}

std::size_t Typesetter::glyphBytes() const { return glyphs_->bytes(); }

std::size_t Typesetter::fontBytes() const {
  std::size_t bytes = 0;
  for (const auto& [_, open] : fonts_) bytes += open->bytes();
  return bytes;
}

Typesetter::Block Typesetter::layOut(std::string_view text, const engine::TextStyle& style, std::span<const Alike> alike) {
  if (engine::checkedFontSize(style.size) == 0 || text.empty()) return {};
  Font& face = font(style.font, style.size);
  const float pointsPerPixel = style.size / face.size();

  // Laid out again only from where it differs from the text laid out last, if that was of the same style: a chat that grows at its
  // end keeps the lines of its start.
  const bool earlier = measured_.isLaidOutAs(style);
  Block block{layOutText(
                  text, style.wrapWidth, [&](char32_t character) { return face.advance(character) * pointsPerPixel; },
                  earlier ? measured_.text() : std::string_view(), earlier ? measured_.block.lines : TextLines(),
                  earlier ? alike : std::span<const Alike>()),
              face.lineHeight() * pointsPerPixel};
  block.size.width = block.lines.width();
  block.size.height = block.lineHeight * static_cast<float>(block.lines.size());
  return block;
}

Font& Typesetter::font(std::string_view family, float size) {
  if (family.empty()) family = defaultFamily;
  auto file = files_.find(family);
  if (file == files_.end()) file = files_.emplace(family, findFont(family)).first;
  return font(file->second, rounded(std::clamp(size, 1.f, maxGlyphPixels)));
}

Font& Typesetter::font(const FontFile& file, int pixels) {
  const std::pair key(&file, pixels);
  if (const auto open = fonts_.find(key); open != fonts_.end()) return *open->second;
  if (fonts_.size() == maxOpenFonts) {
    for (const auto& [_, closing] : fonts_) glyphs_->forget(*closing);
    fonts_.clear();
  }
  auto face = faces_.find(&file);
  if (face == faces_.end()) face = faces_.emplace(&file, std::make_unique<FontFace>(file, pixels)).first;
  return *fonts_.emplace(key, std::make_unique<Font>(*face->second, pixels, *glyphs_)).first->second;
}

}  // namespace sdl

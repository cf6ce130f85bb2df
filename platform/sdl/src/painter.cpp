#include "platform/sdl/painter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>

#include "platform/sdl/pixels.h"

namespace sdl {
namespace {

using engine::Quad;
using engine::Rect;
using engine::Size;
using engine::Transform;
using engine::Vec2;

/// SDL works in 16.16 fixed point. A quad with a corner farther out than this is not drawn.
constexpr float farthestDrawn = 32000;

bool isInReach(Vec2 pixel) { return std::abs(pixel.x) < farthestDrawn && std::abs(pixel.y) < farthestDrawn; }

bool almostEqual(float a, float b) { return std::abs(a - b) < 0.01f; }

/// Centred widgets often have edges at exactly half a pixel. The threshold lies beside that, where float noise cannot tip it.
float snapped(float pixel) { return std::floor(pixel + 0.51f); }

/// The whole pixels between two opposite corners.
SDL_Rect between(Vec2 a, Vec2 b) {
  const auto whole = [](float pixel) { return wholePixels(snapped(pixel)); };
  const int left = whole(std::min(a.x, b.x));
  const int top = whole(std::min(a.y, b.y));
  return {left, top, whole(std::max(a.x, b.x)) - left, whole(std::max(a.y, b.y)) - top};
}

/// The part of a cutout that a quad shows: at least one texel, however thin the slice.
SDL_Rect sourceOf(const Quad& quad, const Cutout& cutout) {
  SDL_Rect source = between(cutout.fromSheet(quad.texels[0]), cutout.fromSheet(quad.texels[2]));
  source.x = std::clamp(source.x, 0, cutout.width - 1);
  source.y = std::clamp(source.y, 0, cutout.height - 1);
  source.w = std::clamp(source.w, 1, cutout.width - source.x);
  source.h = std::clamp(source.h, 1, cutout.height - source.y);
  return source;
}

/// A quad that stops where the packer trimmed its picture goes on over the trimmed margin, which the frame's cut-out holds
/// again: it is then drawn as the untrimmed picture is, and rounded to the same pixels.
Quad untrimmed(const Quad& quad) {
  if (!quad.frame || std::ranges::all_of(quad.trimmed, [](float part) { return part == 0; })) return quad;
  const auto length = [](Vec2 from, Vec2 to) { return std::hypot(to.x - from.x, to.y - from.y); };
  const float width = length(quad.texels[0], quad.texels[1]);
  const float height = length(quad.texels[0], quad.texels[3]);
  if (width == 0 || height == 0) return quad;

  // In shares of the quad's width and height.
  const float left = quad.trimmed[0] / width;
  const float top = quad.trimmed[1] / height;
  const float right = quad.trimmed[2] / width;
  const float bottom = quad.trimmed[3] / height;
  const auto widened = [&](const std::array<Vec2, 4>& points) {
    const Vec2 across = points[1] - points[0];
    const Vec2 down = points[3] - points[0];
    const auto at = [&](float u, float v) {
      return Vec2{points[0].x + across.x * u + down.x * v, points[0].y + across.y * u + down.y * v};
    };
    return std::array{at(-left, -top), at(1 + right, -top), at(1 + right, 1 + bottom), at(-left, 1 + bottom)};
  };
  Quad whole = quad;
  whole.corners = widened(quad.corners);
  whole.texels = widened(quad.texels);
  return whole;
}

/// How the frame's picture must be laid down for an upright quad to be a plain copy of it.
Orientation orientationOf(const Quad& quad, bool onItsSide) {
  const Transform toPicture = sheetToPicture(*quad.frame);
  const Vec2 onScreen = quad.corners[2] - quad.corners[0];
  Vec2 inPicture = toPicture(quad.texels[2]) - toPicture(quad.texels[0]);
  if (onItsSide) std::swap(inPicture.x, inPicture.y);
  return {onItsSide, onScreen.x * inPicture.x < 0, onScreen.y * inPicture.y < 0};
}

void tint(SDL_Texture* texture, engine::Colour colour, engine::Opacity opacity) {
  SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
  SDL_SetTextureAlphaMod(texture, opacity);
}

}  // namespace

void Painter::clear(engine::Colour colour) {
  SDL_SetRenderDrawColor(&renderer_, colour.r, colour.g, colour.b, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(&renderer_);
}

void Painter::draw(const engine::DrawList& list, const View& view) {
  view_ = view;
  if (surface_) {
    SDL_Rect viewport;
    SDL_RenderGetViewport(&renderer_, &viewport);
    float scaleX = 0;
    float scaleY = 0;
    SDL_RenderGetScale(&renderer_, &scaleX, &scaleY);
    const SDL_Rect whole{0, 0, surface_->w, surface_->h};
    blendsInk_ = surface_->format->format == SDL_PIXELFORMAT_XRGB8888 && !SDL_MUSTLOCK(surface_) && SDL_RectEquals(&viewport, &whole) &&
                 scaleX == 1 && scaleY == 1 && SDL_GetRenderTarget(&renderer_) == nullptr;
  }
  drawnOn_ = {};
  texts_.startFrame();
  paint(engine::Clip{});
  for (const auto& item : list) std::visit([this](const auto& each) { paint(each); }, item);
  SDL_RenderSetClipRect(&renderer_, nullptr);
  cutouts_.dropOrphans();
}

void Painter::paint(const Quad& quad) {
  const Transform toPixels = view_.toPixels();
  Quad onScreen = quad;
  for (Vec2& corner : onScreen.corners) corner = toPixels(corner);
  fill(onScreen);
}

void Painter::paint(const engine::TextRun& run) {
  const Transform boxToPixels = view_.toPixels() * run.transform;
  // In steps, so that a text that turns keeps its picture.
  const float scale = std::max(std::hypot(boxToPixels.a, boxToPixels.b), std::hypot(boxToPixels.c, boxToPixels.d));
  const TextPicture& picture = texts_.picture(run, std::round(scale * 65536) / 65536);
  if (picture.width == 0 || SDL_RectEmpty(&clip_)) return;

  const Vec2 topLeft{(run.box.width - picture.size.width) * shareBefore(run.hAlign),
                     run.box.height - (run.box.height - picture.size.height) * shareBefore(run.vAlign)};
  Transform toPixels = boxToPixels * Transform{.a = 1 / picture.scale, .d = -1 / picture.scale, .tx = topLeft.x, .ty = topLeft.y} *
                       Transform::translation({-picture.margin, -picture.margin});
  toPixels.tx = snapped(toPixels.tx);
  toPixels.ty = snapped(toPixels.ty);

  // Only the pieces that the clip can show are drawn, or made.
  const auto clipCorner = [&](int x, int y) { return toPixels.invert({static_cast<float>(x), static_cast<float>(y)}); };
  const std::array seen{clipCorner(clip_.x, clip_.y), clipCorner(clip_.x + clip_.w, clip_.y), clipCorner(clip_.x, clip_.y + clip_.h),
                        clipCorner(clip_.x + clip_.w, clip_.y + clip_.h)};
  const auto pieces = [&](float Vec2::*axis, int count, int side, int start) {
    float least = seen[0].*axis;
    float most = least;
    for (const Vec2 corner : seen) least = std::min(least, corner.*axis), most = std::max(most, corner.*axis);
    const auto piece = [&](float pixel) {
      const float at = std::floor((pixel - static_cast<float>(start)) / static_cast<float>(side));
      return at >= static_cast<float>(count) ? count : at >= 0 ? static_cast<int>(at) : 0;
    };
    // A pixel on the line between two pieces may be drawn from either.
    return std::pair{piece(least - 1), std::min(count, piece(most + 1) + 1)};
  };
  // A picture that lands on the target one to one, as most do, is drawn where it holds ink: its other pixels would leave the
  // target as it was. Any other is drawn with its seams where they lie in any picture of its text.
  const bool oneToOne = toPixels.a == 1 && toPixels.b == 0 && toPixels.c == 0 && toPixels.d == 1;
  if (!oneToOne) (void)texts_.pictureCutFromTop();
  const auto [firstColumn, lastColumn] = pieces(&Vec2::x, picture.columns(), TextPicture::pieceWidth, 0);
  const auto [firstRow, lastRow] = pieces(&Vec2::y, picture.rows(), TextPicture::pieceHeight, picture.gridTop);
  // From here on only the pieces are read: what the cache keeps of the picture is its own affair.
  for (int row = firstRow; row < lastRow; ++row) {
    for (int column = firstColumn; column < lastColumn; ++column) {
      const engine::SpriteFrame& frame = texts_.piece(column, row);
      const auto [width, height] = frame.size;
      Quad quad{
          .frame = &frame, .texels = {{{0, 0}, {width, 0}, {width, height}, {0, height}}}, .colour = run.colour, .opacity = run.opacity};
      const SDL_Rect area = picture.piece(column, row);
      const Vec2 corner{static_cast<float>(area.x), static_cast<float>(area.y)};
      const Transform pieceToPixels = toPixels * Transform::translation(corner);
      std::ranges::transform(quad.texels, quad.corners.begin(), pieceToPixels);
      fill(quad, oneToOne ? std::optional(texts_.ink()) : std::nullopt);
    }
  }
}

void Painter::paint(const engine::Clip& clip) {
  const Rect area = view_.area.intersection(clip.area.value_or(view_.area));
  const Transform toPixels = view_.toPixels();
  clip_ = area.size().isEmpty() ? SDL_Rect{} : between(toPixels({area.x, area.y}), toPixels({area.maxX(), area.maxY()}));
  shown_.clear();
  if (clip.shape && !SDL_RectEmpty(&clip_)) showWithinShapes(*clip.shape);
  SDL_RenderSetClipRect(&renderer_, &clip_);
}

void Painter::showWithinShapes(const engine::ClipShape& innermost) {
  // The clip's rectangle, cut by each side of each box in turn, keeping what lies on the box's side of it: a convex polygon.
  const auto left = static_cast<float>(clip_.x);
  const auto top = static_cast<float>(clip_.y);
  const auto right = static_cast<float>(clip_.x + clip_.w);
  const auto bottom = static_cast<float>(clip_.y + clip_.h);
  shown_ = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  const auto cutBy = [this](const auto& within) {
    cut_.clear();
    for (std::size_t corner = 0; corner < shown_.size(); ++corner) {
      const SDL_FPoint from = shown_[corner];
      const SDL_FPoint to = shown_[(corner + 1) % shown_.size()];
      const float fromWithin = within(from);
      const float toWithin = within(to);
      if (fromWithin >= 0) cut_.push_back(from);
      if ((fromWithin >= 0) == (toWithin >= 0)) continue;
      const float share = fromWithin / (fromWithin - toWithin);
      cut_.push_back({from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share});
    }
    shown_.swap(cut_);
  };
  const Transform toPixels = view_.toPixels();
  for (const engine::ClipShape* shape = &innermost; shape && !shown_.empty(); shape = shape->outer) {
    // The box's own coordinates, which are affine in the pixels'; a box squashed flat holds nothing.
    const Transform toBox = toPixels * shape->map;
    const float determinant = toBox.a * toBox.d - toBox.b * toBox.c;
    if (determinant == 0 || !std::isfinite(determinant)) shown_.clear();
    const auto x = [&](SDL_FPoint pixel) { return (toBox.d * (pixel.x - toBox.tx) - toBox.c * (pixel.y - toBox.ty)) / determinant; };
    const auto y = [&](SDL_FPoint pixel) { return (toBox.a * (pixel.y - toBox.ty) - toBox.b * (pixel.x - toBox.tx)) / determinant; };
    const Size box = shape->box;
    cutBy(x);
    cutBy([&](SDL_FPoint pixel) { return box.width - x(pixel); });
    cutBy(y);
    cutBy([&](SDL_FPoint pixel) { return box.height - y(pixel); });
  }
  // What the shapes leave of the clip is drawn nowhere.
  if (shown_.size() < 3) {
    shown_.clear();
    clip_ = {};
  }
}

void Painter::fill(const Quad& quad, std::optional<std::span<const SDL_Rect>> ink) {
  const Quad drawn = untrimmed(quad);
  // To SDL an empty clip is no clip.
  if (drawn.opacity == 0 || SDL_RectEmpty(&clip_) || !std::ranges::all_of(drawn.corners, isInReach)) return;
  // However it is drawn, a quad changes no pixel farther than one from the box of its corners.
  const auto& [topLeft, topRight, bottomRight, bottomLeft] = drawn.corners;
  const auto [left, right] = std::minmax({topLeft.x, topRight.x, bottomRight.x, bottomLeft.x});
  const auto [top, bottom] = std::minmax({topLeft.y, topRight.y, bottomRight.y, bottomLeft.y});
  const SDL_Rect box{static_cast<int>(std::floor(left)) - 1, static_cast<int>(std::floor(top)) - 1,
                     static_cast<int>(std::ceil(right) - std::floor(left)) + 3, static_cast<int>(std::ceil(bottom) - std::floor(top)) + 3};
  if (SDL_Rect changed; SDL_IntersectRect(&box, &clip_, &changed)) SDL_UnionRect(&drawnOn_, &changed, &drawnOn_);
  if (!shown_.empty()) [[unlikely]]
    return fillWithinShapes(drawn, ink);
  fillWithinClip(drawn, ink);
}

void Painter::fillWithinClip(const Quad& drawn, std::optional<std::span<const SDL_Rect>> ink) {
  const auto& [topLeft, topRight, bottomRight, bottomLeft] = drawn.corners;
  const bool level = almostEqual(topLeft.y, topRight.y) && almostEqual(topLeft.x, bottomLeft.x);
  const bool onItsSide = almostEqual(topLeft.x, topRight.x) && almostEqual(topLeft.y, bottomLeft.y);
  if (level || onItsSide)
    fillUpright(drawn, onItsSide, ink);
  else
    fillSlanted(drawn);
}

void Painter::fillUpright(const Quad& quad, bool onItsSide, std::optional<std::span<const SDL_Rect>> ink) {
  const SDL_Rect target = between(quad.corners[0], quad.corners[2]);
  if (!SDL_HasIntersection(&target, &clip_)) return;

  if (!quad.frame) {
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&renderer_, quad.colour.r, quad.colour.g, quad.colour.b, quad.opacity);
    SDL_RenderFillRect(&renderer_, &target);
  } else if (ink && (ink->empty() || blendInk(quad, {target.x, target.y}))) {
    // A piece that holds no ink, as one of a text's margin and last blank line, changes nothing and needs no texture.
    return;
  } else if (const Cutout* cutout = cutouts_.find(*quad.frame, orientationOf(quad, onItsSide))) {
    tint(cutout->texture.get(), quad.colour, quad.opacity);
    if (ink) {
      // The cutout of an untrimmed picture drawn one to one is its pixels as they are, and so is what the target shows of them.
      for (const SDL_Rect& part : *ink) {
        const SDL_Rect onTarget{target.x + part.x, target.y + part.y, part.w, part.h};
        if (SDL_HasIntersection(&onTarget, &clip_)) SDL_RenderCopy(&renderer_, cutout->texture.get(), &part, &onTarget);
      }
      return;
    }
    const SDL_Rect source = sourceOf(quad, *cutout);
    if (target.w <= 3 * clip_.w && target.h <= 3 * clip_.h) {
      SDL_RenderCopy(&renderer_, cutout->texture.get(), &source, &target);
      return;
    }
    // The software renderer scales a picture through one of the target's size: a far larger one, as a long text's, is cut to the
    // whole texels that can be seen.
    const auto seen = [](int from, int length, int sourceFrom, int sourceLength, int clipFrom, int clipLength) {
      const double texelsPerPixel = static_cast<double>(sourceLength) / length;
      const int first = std::clamp(static_cast<int>(std::floor((clipFrom - from) * texelsPerPixel)), 0, sourceLength);
      const int last = std::clamp(static_cast<int>(std::ceil((clipFrom + clipLength - from) * texelsPerPixel)), first, sourceLength);
      return std::tuple{sourceFrom + first, last - first, static_cast<float>(from + first / texelsPerPixel),
                        static_cast<float>((last - first) / texelsPerPixel)};
    };
    const auto [x, width, left, pixelsWide] = seen(target.x, target.w, source.x, source.w, clip_.x, clip_.w);
    const auto [y, height, top, pixelsHigh] = seen(target.y, target.h, source.y, source.h, clip_.y, clip_.h);
    const SDL_Rect part{x, y, width, height};
    const SDL_FRect onScreen{left, top, pixelsWide, pixelsHigh};
    SDL_RenderCopyF(&renderer_, cutout->texture.get(), &part, &onScreen);
  }
}

bool Painter::blendInk(const Quad& quad, SDL_Point corner) {
  const std::span<const std::uint8_t> alpha = texts_.inkAlpha();
  if (!blendsInk_ || alpha.empty()) return false;
  const Tint tint{quad.colour.r, quad.colour.g, quad.colour.b, quad.opacity};
  if (!blend_ || blend_->first != tint) blend_.emplace(tint, InkBlend::of(tint));
  const InkBlend* const blend = blend_->second;
  if (!blend) return false;
  // What the renderer was asked to draw before comes first.
  SDL_RenderFlush(&renderer_);
  const std::uint8_t* from = alpha.data();
  for (const SDL_Rect& part : texts_.ink()) {
    blend->blend(*surface_, clip_, corner.x + part.x, corner.y + part.y, part.w, part.h, from);
    from += static_cast<std::ptrdiff_t>(part.w) * part.h;
  }
  return true;
}

void Painter::fillSlanted(const Quad& quad) {
  const Cutout* cutout = quad.frame ? cutouts_.find(*quad.frame, {}) : nullptr;
  if (quad.frame && !cutout) return;

  std::array<SDL_Vertex, 4> vertices{};
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    vertices[i].position = {quad.corners[i].x, quad.corners[i].y};
    vertices[i].color = {quad.colour.r, quad.colour.g, quad.colour.b, quad.opacity};
    if (!cutout) continue;
    const Vec2 texel = cutout->fromSheet(quad.texels[i]);
    vertices[i].tex_coord = {std::clamp(texel.x / cutout->width, 0.f, 1.f), std::clamp(texel.y / cutout->height, 0.f, 1.f)};
  }

  SDL_Texture* texture = cutout ? cutout->texture.get() : nullptr;
  if (texture) tint(texture, {}, engine::opaque);
  SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
  constexpr std::array triangles{0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(&renderer_, texture, vertices.data(), vertices.size(), triangles.data(), triangles.size());
}

void Painter::fillWithinShapes(const Quad& quad, std::optional<std::span<const SDL_Rect>> ink) {
  // Row by row, each row's clip the pixels whose centres lie within the shapes: the quad is drawn as it is drawn without them, and
  // shows only there. Rows that the quad cannot reach are passed over.
  const SDL_Rect whole = clip_;
  const auto [top, bottom] = std::minmax({quad.corners[0].y, quad.corners[1].y, quad.corners[2].y, quad.corners[3].y});
  const int first = std::max(static_cast<int>(std::floor(top)) - 1, whole.y);
  const int last = std::min(static_cast<int>(std::ceil(bottom)) + 1, whole.y + whole.h);
  for (int row = first; row < last; ++row) {
    const float y = static_cast<float>(row) + 0.5f;
    float left = std::numeric_limits<float>::infinity();
    float right = -left;
    for (std::size_t corner = 0; corner < shown_.size(); ++corner) {
      const SDL_FPoint from = shown_[corner];
      const SDL_FPoint to = shown_[(corner + 1) % shown_.size()];
      if ((from.y <= y) == (to.y <= y)) continue;
      const float x = from.x + (y - from.y) * (to.x - from.x) / (to.y - from.y);
      left = std::min(left, x);
      right = std::max(right, x);
    }
    if (!(left < right)) continue;
    const int from = std::max(static_cast<int>(std::ceil(left - 0.5f)), whole.x);
    const int to = std::min(static_cast<int>(std::ceil(right - 0.5f)), whole.x + whole.w);
    if (from >= to) continue;
    clip_ = {from, row, to - from, 1};
    SDL_RenderSetClipRect(&renderer_, &clip_);
    fillWithinClip(quad, ink);
  }
  clip_ = whole;
  SDL_RenderSetClipRect(&renderer_, &clip_);
}

}  // namespace sdl

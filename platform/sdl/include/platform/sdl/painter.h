#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/draw_list.h"
#include "platform/sdl/cutouts.h"
#include "platform/sdl/ink_blend.h"
#include "platform/sdl/text_cache.h"

namespace sdl {

/// Which part of the scene is shown where.
struct View {
  engine::Rect area;
  /// Pixels to a point.
  float scale = 1;
  /// The pixel at the area's top-left corner.
  engine::Vec2 corner;

  constexpr engine::Transform toPixels() const {
    return {.a = scale, .d = -scale, .tx = corner.x - area.x * scale, .ty = corner.y + area.maxY() * scale};
  }
};

/// Draws draw lists with one SDL renderer, GPU or software, which must outlive it.
/// Whatever is upright is snapped to whole pixels, so that it is crisp and quads that share an edge leave no seam.
class Painter {
 public:
  /// `surface`, if given, is the one that the renderer, a software one, draws on, which must outlive it: where it is an XRGB8888 surface
  /// that needs no lock and the renderer draws on all of it unscaled, a text's pieces drawn one to one are blended into it here, as
  /// the renderer would, to the bit, but passing over their blank pixels.
  Painter(SDL_Renderer& renderer, TextCache& texts, SDL_Surface* surface = nullptr)
      : renderer_(renderer), texts_(texts), cutouts_(renderer), surface_(surface) {}

  /// Fills the whole target.
  void clear(engine::Colour colour);
  /// Touches nothing outside the view.
  void draw(const engine::DrawList& list, const View& view);
  /// A rectangle of the target that holds every pixel that the last draw may have changed, and maybe more; empty if it drew nothing.
  const SDL_Rect& drawnOn() const { return drawnOn_; }

 private:
  void paint(const engine::Quad& quad);
  void paint(const engine::TextRun& run);
  void paint(const engine::Clip& clip);

  // These take a quad whose corners are in pixels. Where `ink` is given, the quad is upright and shows an untrimmed picture one to
  // one, and only those rectangles of the picture, which hold all of it that is not wholly transparent, are drawn.
  void fill(const engine::Quad& quad, std::optional<std::span<const SDL_Rect>> ink = std::nullopt);
  void fillUpright(const engine::Quad& quad, bool onItsSide, std::optional<std::span<const SDL_Rect>> ink);
  void fillSlanted(const engine::Quad& quad);
  /// Draws the quad within the clip's rectangle alone, and within the clip's shapes as well.
  void fillWithinClip(const engine::Quad& drawn, std::optional<std::span<const SDL_Rect>> ink);
  void fillWithinShapes(const engine::Quad& quad, std::optional<std::span<const SDL_Rect>> ink);
  /// Finds what the shapes of a clip leave of its rectangle, in `shown_`; where they leave nothing, the clip is empty.
  void showWithinShapes(const engine::ClipShape& innermost);
  /// Whether it blended the piece of text last found, whose top-left pixel lies at `corner`, into the surface itself.
  bool blendInk(const engine::Quad& quad, SDL_Point corner);

  SDL_Renderer& renderer_;
  TextCache& texts_;
  Cutouts cutouts_;
  View view_;
  SDL_Rect clip_{};
  /// Where the clip is turned or slanted, the corners of what its shapes leave of `clip_`, in pixels, and none where it is upright;
  /// and those corners as a cut makes them, kept for its room.
  std::vector<SDL_FPoint> shown_;
  std::vector<SDL_FPoint> cut_;
  SDL_Rect drawnOn_{};
  SDL_Surface* surface_;
  /// Whether this draw may blend into the surface.
  bool blendsInk_ = false;
  /// The blend of the tint last asked for.
  std::optional<std::pair<Tint, const InkBlend*>> blend_;
};

}  // namespace sdl

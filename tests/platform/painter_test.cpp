#include "platform/sdl/painter.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <iterator>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/typesetter.h"

namespace {

using engine::HAlign;
using engine::Rect;
using engine::Transform;
using engine::VAlign;
using engine::Vec2;

/// A painter's own target in software, cleared to a colour that is not black, so that what blends with it shows.
struct Target {
  /// Its view may reach past it, by so many points across and down.
  Target(int width, int height, float scale, Uint32 format = SDL_PIXELFORMAT_XRGB8888, engine::Size pastIt = {})
      : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format)),
        renderer(SDL_CreateSoftwareRenderer(surface.get())),
        painter(*renderer, texts, surface.get()),
        view{{0, 0, static_cast<float>(width) / scale + pastIt.width, static_cast<float>(height) / scale + pastIt.height}, scale} {}

  std::vector<std::uint32_t> draw(const engine::DrawList& list) {
    painter.clear({40, 90, 140});
    painter.draw(list, view);
    SDL_RenderFlush(renderer.get());
    const auto* pixels = static_cast<const std::uint32_t*>(surface->pixels);
    return {pixels, pixels + std::ptrdiff_t{surface->w} * surface->h};
  }

  /// The run as quads that each show one piece of its picture whole, where the painter places the pieces.
  engine::DrawList asWholePieces(const engine::TextRun& run, std::deque<engine::SpriteFrame>& frames) {
    const Transform boxToPixels = view.toPixels() * run.transform;
    const float scale = std::max(std::hypot(boxToPixels.a, boxToPixels.b), std::hypot(boxToPixels.c, boxToPixels.d));
    const sdl::TextPicture& picture = texts.picture(run, std::round(scale * 65536) / 65536);
    const Vec2 topLeft{(run.box.width - picture.size.width) * sdl::shareBefore(run.hAlign),
                       run.box.height - (run.box.height - picture.size.height) * sdl::shareBefore(run.vAlign)};
    Transform toPixels = boxToPixels * Transform{.a = 1 / picture.scale, .d = -1 / picture.scale, .tx = topLeft.x, .ty = topLeft.y} *
                         Transform::translation({-picture.margin, -picture.margin});
    toPixels.tx = std::floor(toPixels.tx + 0.51f);
    toPixels.ty = std::floor(toPixels.ty + 0.51f);
    engine::DrawList quads;
    for (int row = 0; row < picture.rows(); ++row) {
      for (int column = 0; column < picture.columns(); ++column) {
        const engine::SpriteFrame& frame = frames.emplace_back(texts.piece(column, row));
        const auto [width, height] = frame.size;
        engine::Quad quad{
            .frame = &frame, .texels = {{{0, 0}, {width, 0}, {width, height}, {0, height}}}, .colour = run.colour, .opacity = run.opacity};
        const SDL_Rect area = picture.piece(column, row);
        const Vec2 corner{static_cast<float>(area.x), static_cast<float>(area.y)};
        for (std::size_t at = 0; at < quad.corners.size(); ++at)
          quad.corners[at] = view.toPixels().invert((toPixels * Transform::translation(corner))(quad.texels[at]));
        quads.emplace_back(quad);
      }
    }
    return quads;
  }

  sdl::Typesetter typesetter;
  sdl::TextCache texts{typesetter};
  sdl::SurfaceHandle surface;
  sdl::RendererHandle renderer;
  sdl::Painter painter;
  sdl::View view;
};

Transform turned(float degrees, Vec2 about) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const Transform turn{.a = std::cos(radians), .b = std::sin(radians), .c = -std::sin(radians), .d = std::cos(radians)};
  return Transform::translation(about) * turn * Transform::translation({-about.x, -about.y});
}

// Lines of several kinds between blank rows and lines that glyphs join, over rows and columns of pieces, a line added to them, or
// added as the first goes: what the
// target shows of the text, however it is scaled, turned, tinted, faded, aligned, clipped or drawn over itself, is what the pieces drawn
// whole show, to the bit, those that it keeps from the text before the line came too, and again when it is drawn unchanged, and what a
// fresh painter draws.
TEST(Painter, DrawsATextAsItsPiecesDrawnWholeDo) {
  std::string before;
  for (int line = 0; line < 200; ++line) {
    const std::string said[] = {"行会战今晚八点开始，行会战今晚八点开始，行会战今晚八点", "jÅgq ok 20:30", "", "很长的一句话", "gg"};
    before += said[line % std::size(said)] + (line % 4 == 0 ? "\n\n" : "\n");
  }
  // A line added, and a line added as the first goes.
  const std::string changed[] = {before + "ok", before.substr(before.find('\n') + 1) + "ok"};
  const struct {
    const char* what;
    float canvasScale = 1;
    Transform shift;
    engine::Colour colour{255, 255, 255};
    engine::Opacity opacity = engine::opaque;
    HAlign hAlign = HAlign::left;
    VAlign vAlign = VAlign::top;
    std::optional<Rect> clip;
    float size = 20;
    /// Drawn again over itself, a little lower and to the right, in another tint.
    bool twice = false;
    Uint32 format = SDL_PIXELFORMAT_XRGB8888;
    engine::Size viewPastTarget{};
  } cases[] = {
      {"plain"},
      {"tinted and faded, off whole points", 1, Transform::translation({0.3f, -0.4f}), {250, 180, 40}, 140},
      {"centred in a wider box", 1, {}, {90, 255, 200}, engine::opaque, HAlign::centre, VAlign::centre},
      {"clipped through lines and pieces", 1, {}, {255, 255, 255}, 200, HAlign::right, VAlign::bottom, Rect{37.5f, 101, 90, 233}},
      {"clipped to a line's middle", 1, {}, {255, 255, 255}, engine::opaque, HAlign::left, VAlign::top, Rect{0, 300, 700, 7}},
      {"at scale 2", 2},
      {"scaled by a node", 1, Transform{.a = 1.5f, .d = 1.5f, .tx = -60, .ty = -200}},
      {"scaled a little", 1, Transform{.a = 1.3f, .d = 1.3f, .tx = -60, .ty = -200}, {255, 120, 120}},
      {"stretched across", 1, Transform{.a = 2, .tx = -300}},
      {"stretched upwards", 1, Transform{.d = 2, .ty = -600}, {255, 255, 255}, 100},
      {"mirrored", 1, Transform{.a = -1, .tx = 650}, {200, 200, 255}, 230},
      {"on its side", 1, turned(90, {350, 250})},
      {"turned", 1, turned(30, {350, 250}), {255, 255, 255}, 180},
      // Mostly faint pixels, some of which lie at the ends of rows.
      {"small", 1, {}, {255, 255, 255}, engine::opaque, HAlign::left, VAlign::top, {}, 7.3f},
      {"past the target's left edge", 1, Transform::translation({-25, 0}), {250, 180, 40}, 140},
      {"past the target's right edge", 1, Transform::translation({420, 0})},
      {"over itself", 1, {}, {255, 255, 255}, 200, HAlign::left, VAlign::top, Rect{0, 100, 650, 300}, 20, true},
      // The painter may not blend into a target whose every byte the renderer writes otherwise.
      {"on a target with alpha", 1, {}, {90, 255, 200}, 230, HAlign::left, VAlign::top, {}, 20, false, SDL_PIXELFORMAT_ARGB8888},
      // Nothing is drawn past the target's ends, into the rows after, nor below it.
      {"in a view that reaches past the target's right and bottom edges",
       1,
       Transform::translation({420, 0}),
       {250, 180, 40},
       140,
       HAlign::left,
       VAlign::top,
       {},
       20,
       false,
       SDL_PIXELFORMAT_XRGB8888,
       {300, 400}},
  };
  for (const auto& each : cases) {
    for (const std::string& text : changed) {
      Target target(700, 500, each.canvasScale, each.format, each.viewPastTarget);
      const auto runOf = [&](const std::string& said) {
        const engine::TextStyle style{.size = each.size};
        const engine::Size measured = target.typesetter.measure(said, style);
        // Its top above the target's, so that the line between two rows of pieces is in view.
        const engine::Size box{measured.width + 41, measured.height + 17};
        const Transform place = Transform::translation({3, 500 / each.canvasScale + 250 - box.height});
        return engine::TextRun{said, style, box, each.hAlign, each.vAlign, each.shift * place, each.colour, each.opacity};
      };
      const auto again = [&](engine::TextRun run) {
        run.transform = Transform::translation({7, -9}) * run.transform;
        run.colour = {255, 120, 120};
        run.opacity = 170;
        return run;
      };
      const auto listOf = [&](const std::string& said) {
        engine::DrawList list{engine::Clip{each.clip}, runOf(said)};
        if (each.twice) list.emplace_back(again(runOf(said)));
        return list;
      };
      target.draw(listOf(before));
      const std::size_t painted = target.texts.piecesPainted();
      const std::vector<std::uint32_t> drawn = target.draw(listOf(text));
      // Where the first line went, the pieces of a text that is not drawn one to one are cut from its top again, and all painted.
      if (&text == &changed[0]) {
        EXPECT_LT(target.texts.piecesPainted() - painted, painted) << each.what;
      }
      EXPECT_EQ(target.draw(listOf(text)), drawn) << each.what;
      // As a painter that has drawn nothing before draws it.
      Target fresh(700, 500, each.canvasScale, each.format, each.viewPastTarget);
      EXPECT_EQ(fresh.draw(listOf(text)), drawn) << each.what;

      std::deque<engine::SpriteFrame> frames;
      engine::DrawList whole = target.asWholePieces(runOf(text), frames);
      ASSERT_GE(whole.size(), 4) << each.what;
      if (each.twice) std::ranges::move(target.asWholePieces(again(runOf(text)), frames), std::back_inserter(whole));
      whole.insert(whole.begin(), engine::Clip{each.clip});
      EXPECT_EQ(drawn, target.draw(whole)) << each.what;
      EXPECT_GT(std::ranges::count_if(drawn, [&](std::uint32_t pixel) { return pixel != drawn.front(); }), 50) << each.what;
    }
  }
}

}  // namespace

/*
 * Paints one frame from its layers: the first is the ground, the others are emblems centred on it,
 * followed by the caption and the look of the frame's state. Each layer is drawn as SVG text for
 * its exact size and then rasterised. If the painted area is smaller than the frame, the result is
 * set into a clear picture of the full size.
 */
#include "art_packer/painter.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

#include "pixels.h"

namespace art {
namespace {

/// An emblem's side, as a percentage of the frame's shorter one.
constexpr int emblemPercent = 66;

sdl::SurfaceHandle rasterise(const Drawing& drawing) {
  const sdl::Handle<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(drawing.svg.data(), static_cast<int>(drawing.svg.size())));
  return sdl::SurfaceHandle(sdl::orThrow(IMG_LoadSVG_RW(stream.get()), "cannot paint the style"));
}

void showState(SDL_Surface& picture, State state) {
  if (state == State::normal) return;
  const auto dimmed = [](int value) { return static_cast<Uint8>(value * 3 / 4); };
  for (int y = 0; y < picture.h; ++y) {
    for (SDL_Color& pixel : row(picture, y)) {
      if (state == State::disabled) {
        // The weights add up to 10, so (200, 100, 50) becomes 125 in all three channels. The sum
        // is worked out before any channel is overwritten.
        pixel.r = pixel.g = pixel.b = static_cast<Uint8>((3 * pixel.r + 6 * pixel.g + pixel.b) / 10);
      } else {
        pixel = {dimmed(pixel.r), dimmed(pixel.g), dimmed(pixel.b), pixel.a};
      }
    }
  }
}

}  // namespace

// The handler covers the whole body, so a runtime error from any step gains the frame's source in
// front.
sdl::SurfaceHandle Painter::paint(const Frame& frame) try {
  sdl::SurfaceHandle painted = paintArea(frame);
  if (frame.painted == Area{0, 0, frame.width, frame.height}) return painted;

  sdl::SurfaceHandle picture(
      sdl::orThrow(SDL_CreateRGBSurfaceWithFormat(0, frame.width, frame.height, 32, SDL_PIXELFORMAT_RGBA32), "cannot make the picture"));
  // Copied, not blended: the clear rest of the picture would darken its soft edges.
  SDL_SetSurfaceBlendMode(painted.get(), SDL_BLENDMODE_NONE);
  overlay(*picture, *painted, frame.painted.x, frame.painted.y);
  return picture;
} catch (const std::runtime_error& error) {
  throw std::runtime_error(frame.source + ": " + error.what());
}

sdl::SurfaceHandle Painter::paintArea(const Frame& frame) {
  const int width = frame.painted.width;
  const int height = frame.painted.height;
  // There must be at least one layer. The ground also supplies the box and the ink for the
  // caption.
  const Drawing ground = styles_.draw(frame.layers.front(), width, height);
  sdl::SurfaceHandle picture = rasterise(ground);
  if (picture->w != width || picture->h != height) throw std::runtime_error("the style's size is not {w} by {h}");

  const int side = std::max(1, std::min(width, height) * emblemPercent / 100);
  // Equal margins on both sides keep an emblem exactly in the middle.
  const int marginX = (width - side) / 2;
  // The emblem takes what the margins leave, not the side itself. In 100 by 60 the side is 39 and
  // the margins are 30 and 10, which gives an emblem of 40 by 40.
  const int marginY = (height - side) / 2;
  for (const Layer& emblem : std::span(frame.layers).subspan(1)) {
    overlay(*picture, *rasterise(styles_.draw(emblem, width - 2 * marginX, height - 2 * marginY)), marginX, marginY);
  }

  if (!frame.caption.empty()) letterer_.write(*picture, frame.caption, ground.captionBox, ground.ink);
  // Comes last, so that emblems and caption are dimmed or greyed along with the ground.
  showState(*picture, frame.state);
  return picture;
}

}  // namespace art

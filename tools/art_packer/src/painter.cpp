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
        pixel.r = pixel.g = pixel.b = static_cast<Uint8>((3 * pixel.r + 6 * pixel.g + pixel.b) / 10);
      } else {
        pixel = {dimmed(pixel.r), dimmed(pixel.g), dimmed(pixel.b), pixel.a};
      }
    }
  }
}

}  // namespace

sdl::SurfaceHandle Painter::paint(const Frame& frame) try {
  const Drawing ground = styles_.draw(frame.layers.front(), frame.width, frame.height);
  sdl::SurfaceHandle picture = rasterise(ground);
  if (picture->w != frame.width || picture->h != frame.height) throw std::runtime_error("the style's size is not {w} by {h}");

  const int side = std::max(1, std::min(frame.width, frame.height) * emblemPercent / 100);
  // Equal margins on both sides keep an emblem exactly in the middle.
  const int marginX = (frame.width - side) / 2;
  const int marginY = (frame.height - side) / 2;
  for (const Layer& emblem : std::span(frame.layers).subspan(1)) {
    overlay(*picture, *rasterise(styles_.draw(emblem, frame.width - 2 * marginX, frame.height - 2 * marginY)), marginX, marginY);
  }

  if (!frame.caption.empty()) letterer_.write(*picture, frame.caption, ground.captionBox, ground.ink);
  showState(*picture, frame.state);
  return picture;
} catch (const std::runtime_error& error) {
  throw std::runtime_error(frame.source + ": " + error.what());
}

}  // namespace art

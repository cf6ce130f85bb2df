#include "platform/sdl/canvas.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "platform/sdl/image.h"
#include "platform/sdl/whole_file.h"

namespace sdl {
namespace {

/// The shortest text that reads back as the number.
std::string text(float number) {
  std::array<char, 64> characters{};
  return {characters.data(), std::to_chars(characters.data(), characters.data() + characters.size(), number).ptr};
}

SurfaceHandle surfaceFor(const View& view) {
  const float width = std::round(view.area.width * view.scale);
  const float height = std::round(view.area.height * view.scale);
  const auto fits = [](float pixels) { return pixels >= 1 && pixels <= Image::maxSide; };
  if (!fits(width) || !fits(height)) {
    throw std::runtime_error("a canvas must be from 1 to " + std::to_string(Image::maxSide) + " pixels wide and high, not " + text(width) +
                             'x' + text(height) + ": " + text(view.area.width) + " by " + text(view.area.height) + " points at scale " +
                             text(view.scale));
  }
  return SurfaceHandle(
      orThrow(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(width), static_cast<int>(height), 32, SDL_PIXELFORMAT_XRGB8888),
              "cannot make a canvas"));
}

}  // namespace

Canvas::Canvas(Platform& platform, engine::Rect area, float scale)
    : view_{area, scale},
      surface_(surfaceFor(view_)),
      renderer_(orThrow(SDL_CreateSoftwareRenderer(surface_.get()), "cannot make a software renderer")),
      painter_(*renderer_, platform.texts(), surface_.get()) {}

void Canvas::draw(const engine::DrawList& list, engine::Colour backdrop) {
  // The picture is filled anew only where the last list changed it, if it was drawn on the same backdrop.
  const std::optional<Backdrop> before = std::exchange(backdrop_, std::nullopt);
  if (before && before->colour == backdrop) {
    // As the renderer clears, with the colour made opaque; but through the cache, as the pixels are drawn on next.
    const Uint32 colour = SDL_MapRGBA(surface_->format, backdrop.r, backdrop.g, backdrop.b, SDL_ALPHA_OPAQUE);
    const SDL_Rect& area = before->drawnOn;
    const auto rowOf = [&](int y) {
      return static_cast<Uint32*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * (surface_->pitch / 4) + area.x;
    };
    // The first row pixel by pixel, the others as copies of it, which go many bytes at a time.
    if (!SDL_RectEmpty(&area)) std::fill_n(rowOf(area.y), area.w, colour);
    for (int y = area.y + 1; y < area.y + area.h; ++y)
      std::memcpy(rowOf(y), rowOf(area.y), static_cast<std::size_t>(area.w) * sizeof(Uint32));
  } else {
    painter_.clear(backdrop);
  }
  painter_.draw(list, view_);
  SDL_RenderFlush(renderer_.get());
  backdrop_ = Backdrop{backdrop, painter_.drawnOn()};
}

engine::Colour Canvas::pixel(int x, int y) const {
  if (x < 0 || x >= width() || y < 0 || y >= height()) {
    throw std::out_of_range("the pixel " + std::to_string(x) + ',' + std::to_string(y) + " is not on the canvas of " +
                            std::to_string(width()) + 'x' + std::to_string(height()));
  }
  engine::Colour colour;
  SDL_GetRGB(static_cast<const Uint32*>(surface_->pixels)[y * width() + x], surface_->format, &colour.r, &colour.g, &colour.b);
  return colour;
}

void Canvas::savePng(const std::filesystem::path& file) const { saveImage(file, *surface_); }

}  // namespace sdl

#include "platform/sdl/canvas.h"

#include <SDL_image.h>

#include <cmath>

#include "platform/sdl/image.h"

namespace sdl {
namespace {

int pixelsAlong(float points, float scale) {
  const float pixels = std::round(points * scale);
  if (pixels >= 1 && pixels <= Image::maxSide) return static_cast<int>(pixels);
  throw std::runtime_error("a canvas must be from 1 to " + std::to_string(Image::maxSide) + " pixels wide and high");
}

SurfaceHandle surfaceFor(const View& view) {
  const int width = pixelsAlong(view.area.width, view.scale);
  const int height = pixelsAlong(view.area.height, view.scale);
  return SurfaceHandle(orThrow(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888), "cannot make a canvas"));
}

}  // namespace

Canvas::Canvas(Platform& platform, engine::Rect area, float scale)
    : view_{area, scale},
      surface_(surfaceFor(view_)),
      renderer_(orThrow(SDL_CreateSoftwareRenderer(surface_.get()), "cannot make a software renderer")),
      painter_(*renderer_, platform.texts()) {}

void Canvas::draw(const engine::DrawList& list, engine::Colour backdrop) {
  painter_.clear(backdrop);
  painter_.draw(list, view_);
  SDL_RenderFlush(renderer_.get());
}

engine::Colour Canvas::pixel(int x, int y) const {
  if (x < 0 || x >= width() || y < 0 || y >= height()) throw std::out_of_range("the pixel is not on the canvas");
  engine::Colour colour;
  SDL_GetRGB(static_cast<const Uint32*>(surface_->pixels)[y * width() + x], surface_->format, &colour.r, &colour.g, &colour.b);
  return colour;
}

void Canvas::savePng(const std::filesystem::path& file) const {
  if (IMG_SavePNG(surface_.get(), file.string().c_str()) != 0)
    throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
}

}  // namespace sdl

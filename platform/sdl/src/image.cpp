#include "platform/sdl/image.h"

#include <SDL_image.h>

#include <limits>
#include <utility>

namespace sdl {
namespace {

/// The PNG decoder has no clear word for a file that ends early, and allocates whatever a header asks for.
void checkPng(std::string_view file) {
  constexpr std::size_t widthAt = 16;
  constexpr std::size_t heightAt = 20;
  const std::size_t end = file.rfind("IEND\xAE\x42\x60\x82");
  if (end == std::string_view::npos || end < heightAt + 4) throw std::runtime_error("the image is truncated");
  for (const std::size_t at : {widthAt, heightAt}) {
    std::uint32_t side = 0;
    for (const unsigned char byte : file.substr(at, 4)) side = side << 8 | byte;
    if (side > Image::maxTextureSide) throw std::runtime_error("the image is too large");
  }
}

SurfaceHandle decode(std::string_view file) {
  if (file.empty()) throw std::runtime_error("the file is empty");
  if (file.size() > std::numeric_limits<int>::max()) throw std::runtime_error("the image is too large");
  if (file.starts_with("\x89PNG")) checkPng(file);
  const SurfaceHandle decoded(orThrow(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1), "not an image"));
  return SurfaceHandle(orThrow(SDL_ConvertSurfaceFormat(decoded.get(), Image::format, 0), "cannot convert the image"));
}

std::span<std::uint32_t> rowOf(const SDL_Surface& surface, int y) {
  return {static_cast<std::uint32_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.w, static_cast<std::size_t>(surface.w)};
}

}  // namespace

Image::Image(int width, int height)
    : surface_(orThrow(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format), "cannot make an image")) {}

Image::Image(std::string_view encoded) : surface_(decode(encoded)) {}

std::span<std::uint32_t> Image::row(int y) { return rowOf(*surface_, y); }

std::span<const std::uint32_t> Image::row(int y) const { return rowOf(*surface_, y); }

engine::SpriteFrame wholeFrame(std::shared_ptr<const Image> image) {
  const engine::Size size{static_cast<float>(image->width()), static_cast<float>(image->height())};
  return {.texture = std::move(image), .size = size, .kept = engine::Rect::of(size)};
}

engine::Rect textureArea(const engine::SpriteFrame& frame) {
  engine::Rect area{frame.origin.x, frame.origin.y, frame.kept.width, frame.kept.height};
  if (frame.rotated) std::swap(area.width, area.height);
  return area;
}

}  // namespace sdl

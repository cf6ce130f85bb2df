#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <span>

#include "engine/sprite_frame.h"
#include "platform/sdl/handles.h"

namespace sdl {

/// Pixels in main memory, 0xAARRGGBB, not premultiplied. They belong to no renderer: each painter uploads what it draws.
class Image final : public engine::Texture {
 public:
  static constexpr Uint32 format = SDL_PIXELFORMAT_ARGB8888;
  /// The largest canvas that the viewer and the tests draw on.
  static constexpr int maxSide = 16384;
  /// The largest texture a sheet or a loose file may hold: what the phones that the game serves hold in one texture.
  static constexpr int maxTextureSide = 4096;

  /// Each pixel `pixel`: wholly transparent unless it says otherwise. Throws std::runtime_error for a size that no image has, and
  /// std::bad_alloc where memory runs out.
  Image(int width, int height, std::uint32_t pixel = 0);
  /// From a PNG file, read as far as its end chunk, 16-bit samples rounded to the nearest 8-bit ones. Anything else, a
  /// picture past `maxTextureSide`, damaged data or a stream that fails or throws throws std::runtime_error with the cause;
  /// the size is known from the header before any pixel is read, and reading stops where the data goes on past the picture.
  /// Where memory runs out, throws std::bad_alloc.
  explicit Image(std::istream& png);

  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  /// The pixels of a row, counted from the top. Throws std::out_of_range for one that the image does not have, "the row 3 is not in
  /// the image of 4x3".
  std::span<std::uint32_t> row(int y);
  std::span<const std::uint32_t> row(int y) const;
  /// Bytes from a row to the next.
  int pitch() const { return surface_->pitch; }

 private:
  /// Where the image made its pixels itself, those that the surface shows.
  std::unique_ptr<std::uint32_t[]> pixels_;
  SurfaceHandle surface_;
};

/// The frame that shows all of an image.
engine::SpriteFrame wholeFrame(std::shared_ptr<const Image> image);

/// The area of its texture that a frame lies in.
engine::Rect textureArea(const engine::SpriteFrame& frame);

}  // namespace sdl

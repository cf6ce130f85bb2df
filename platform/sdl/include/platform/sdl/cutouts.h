#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <map>
#include <memory>

#include "engine/sprite_frame.h"
#include "platform/sdl/handles.h"

namespace sdl {

/// One of the eight ways to lay a picture down upright: its axes are swapped first, then it is mirrored.
struct Orientation {
  bool transposed = false;
  bool mirrorX = false;
  bool mirrorY = false;

  friend auto operator<=>(const Orientation&, const Orientation&) = default;  // NOLINT(modernize-use-nullptr): a false alarm
};

/// A frame as a renderer's texture of its own, so that filtering cannot reach its neighbours in the sheet.
/// Where the packer trimmed a transparent margin off the picture, the texture has a transparent border one texel wide in
/// its place, so that a magnified picture fades out at its edge as the untrimmed one does.
struct Cutout {
  TextureHandle texture;
  int width = 0;
  int height = 0;
  /// From the sheet's pixels to this texture's. The border lies beyond the frame's area in the sheet.
  engine::Transform fromSheet;
};

/// Left, top, right and bottom: how far a frame's cut-out reaches past the frame on each side of its picture. That is
/// the margin that the packer trimmed off there, up to one texel.
std::array<float, 4> trimmedBorder(const engine::SpriteFrame& frame);

/// The frames that one renderer has drawn. Each is kept for as long as its image lives.
class Cutouts {
 public:
  explicit Cutouts(SDL_Renderer& renderer) : renderer_(renderer) {}

  /// Null for a frame that has no pixels, or none that this platform loaded.
  const Cutout* find(const engine::SpriteFrame& frame, Orientation orientation);
  void dropOrphans();

 private:
  struct Key {
    std::uintptr_t image;
    int x, y, width, height;
    Orientation orientation;
    /// Texels beyond the left, top, right and bottom of the area in the sheet.
    std::array<int, 4> border;

    friend auto operator<=>(const Key&, const Key&) = default;  // NOLINT(modernize-use-nullptr): a false alarm
  };
  struct Entry {
    std::weak_ptr<const engine::Texture> image;
    Cutout cutout;
  };

  SDL_Renderer& renderer_;
  std::map<Key, Entry> entries_;
};

}  // namespace sdl

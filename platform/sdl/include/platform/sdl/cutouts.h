#pragma once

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

/// A frame's picture as a renderer's texture of its own, so that filtering cannot reach its neighbours in the sheet. It is the
/// whole picture: where the packer trimmed a transparent margin off, the margin is there again, so that the picture is drawn
/// as its untrimmed self is, to the pixel, however it is scaled. A pixel that cannot be seen takes the colour of those beside
/// it that can, so that filtering mixes in no colour that the picture does not show, whatever the file held there.
struct Cutout {
  TextureHandle texture;
  int width = 0;
  int height = 0;
  /// From the sheet's pixels to this texture's.
  engine::Transform fromSheet;
};

/// From the sheet's pixels to those of the frame's untrimmed picture, whose top-left corner is (0, 0).
engine::Transform sheetToPicture(const engine::SpriteFrame& frame);

/// The frames that one renderer has drawn. Each is kept for as long as its image lives.
class Cutouts {
 public:
  explicit Cutouts(SDL_Renderer& renderer) : renderer_(renderer) {}

  /// The frame's picture laid down as `orientation` says. Null for a frame that has no pixels, or none that this platform
  /// loaded.
  const Cutout* find(const engine::SpriteFrame& frame, Orientation orientation);
  void dropOrphans();

 private:
  struct Key {
    std::uintptr_t image;
    int x, y, width, height;
    bool rotated;
    /// The picture's size, and where in it the part that the sheet holds lies.
    float pictureWidth, pictureHeight, keptX, keptY;
    Orientation orientation;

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

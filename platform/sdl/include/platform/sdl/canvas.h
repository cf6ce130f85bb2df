#pragma once

#include <filesystem>
#include <optional>

#include "platform/sdl/painter.h"
#include "platform/sdl/platform.h"

namespace sdl {

/// An opaque picture of an area of the scene, drawn in software. It needs no display.
class Canvas {
 public:
  /// `scale` is pixels to a point. Throws std::runtime_error if the picture would be empty or huge.
  Canvas(Platform& platform, engine::Rect area, float scale = 1);

  /// Replaces the picture.
  void draw(const engine::DrawList& list, engine::Colour backdrop = {0, 0, 0});

  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  /// Counted from the top-left corner. Throws std::out_of_range.
  engine::Colour pixel(int x, int y) const;
  /// Whole or not at all: a file of that name is either as it was or the whole picture. Throws std::runtime_error,
  /// "cannot write \"<file>\": <cause>".
  void savePng(const std::filesystem::path& file) const;

 private:
  /// Where the picture is known to be a backdrop but for a rectangle, that backdrop and that rectangle.
  struct Backdrop {
    engine::Colour colour;
    SDL_Rect drawnOn;
  };

  View view_;
  std::optional<Backdrop> backdrop_;
  SurfaceHandle surface_;
  RendererHandle renderer_;
  Painter painter_;
};

}  // namespace sdl

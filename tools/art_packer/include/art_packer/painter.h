#pragma once

#include <filesystem>

#include "art_packer/frame_table.h"
#include "art_packer/letterer.h"
#include "art_packer/styles.h"
#include "platform/sdl/handles.h"

namespace art {

/// Turns lines of the frame tables into pixels. Threads may share one.
class Painter {
 public:
  explicit Painter(const std::filesystem::path& styleFolder) : styles_(styleFolder) {}

  /// The picture is RGBA32, clear outside the painted area. Throws std::runtime_error, naming the frame's line, if a style is unknown
  /// or faulty.
  sdl::SurfaceHandle paint(const Frame& frame);

 private:
  /// The painted area alone.
  sdl::SurfaceHandle paintArea(const Frame& frame);

  Styles styles_;
  Letterer letterer_;
};

}  // namespace art

#pragma once

#include "platform/sdl/canvas.h"
#include "ui_runtime/export_json_layout.h"

namespace viewer {

inline constexpr engine::Colour backdrop{46, 48, 54};

/// In the layout's space, in whole points: its top panel and all that shows outside it, but for a dimming layer.
engine::Rect extentOf(const ui::ExportJsonLayout& layout);

/// The layout's extent on the backdrop, with a margin, a pixel to a point.
sdl::Canvas picture(sdl::Platform& platform, const ui::ExportJsonLayout& layout);

}  // namespace viewer

#pragma once

#include "engine/picture_widget.h"

namespace ui {

/// Has a widget whose key frame is missing look for it once per frame, until it comes or the owner sets another picture.
/// If `lateSize` is not empty, the widget is then scaled to it.
void bindWhenReady(engine::PictureWidget& widget, engine::Size lateSize = {});

}  // namespace ui

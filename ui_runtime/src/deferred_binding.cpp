#include "deferred_binding.h"

#include <cmath>

namespace ui {
namespace {

/// Goes by the unrotated size, and keeps a mirroring scale's sign. The children keep their positions.
void scaleTo(engine::Node& node, engine::Size target) {
  const engine::Size own = node.size();
  if (own.isEmpty() || target.isEmpty()) return;
  const engine::Vec2 scale{std::copysign(target.width / own.width, node.scale().x),
                           std::copysign(target.height / own.height, node.scale().y)};
  // A picture too small for a finite scale keeps the scale that the widget has.
  if (std::isfinite(scale.x) && std::isfinite(scale.y)) node.setScale(scale);
}

}  // namespace

void bindWhenReady(engine::PictureWidget& widget, engine::Size lateSize) {
  if (widget.hasPicture() || widget.frameName().empty()) return;
  widget.startWaiting();
  widget.addUpdate([&widget, lateSize](float) {
    if (widget.isWaiting() && widget.takeFrame()) scaleTo(widget, lateSize);
    return widget.isWaiting() ? engine::Update::again : engine::Update::done;
  });
}

}  // namespace ui

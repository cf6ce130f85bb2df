/*
 * Finds how far a layout's visible widgets reach, starting from its own size so that they can only
 * widen it, and paints it on a canvas with a margin around that.
 */
#include "viewer/picture.h"

#include <cmath>

#include "engine/painter.h"
#include "engine/scroll_view.h"
#include "layers.h"

namespace viewer {
namespace {

using engine::Node;
using engine::Rect;

constexpr float margin = 16;

bool coversItsBox(const Node& node) {
  if (node.size().isEmpty() || node.opacity() == 0 || dynamic_cast<const engine::Panel*>(&node)) return false;
  return !dynamic_cast<const engine::ColourLayer*>(&node) || asPanelColourLayer(node);
}

// An invisible child hides its whole subtree, but one that merely fails `coversItsBox`, such as a
// panel or a node of opacity 0, still has its children measured.
void takeInChildren(Rect& extent, const Node& parent, const Node& layout) {
  for (const auto& child : parent.children()) {
    if (!child->isVisible()) continue;
    if (coversItsBox(*child)) extent = extent.united(child->toAncestor(&layout).bounds(Rect::of(child->size())));
    if (!dynamic_cast<const engine::ScrollView*>(child.get())) takeInChildren(extent, *child, layout);
  }
}

}  // namespace

Rect extentOf(const ui::ExportJsonLayout& layout) {
  Rect extent = Rect::of(layout.size());
  takeInChildren(extent, layout, layout);
  // Keeps float error from adding a pixel: a left edge at 99.995 gives 100, not 99, and a right
  // edge at 200.004 gives 200, not 201.
  constexpr float noise = 0.01f;
  const float left = std::floor(extent.x + noise);
  const float bottom = std::floor(extent.y + noise);
  return {left, bottom, std::ceil(extent.maxX() - noise) - left, std::ceil(extent.maxY() - noise) - bottom};
}

sdl::Canvas picture(sdl::Platform& platform, const ui::ExportJsonLayout& layout) {
  const Rect extent = layout.toParent().bounds(extentOf(layout));
  sdl::Canvas canvas(platform, {extent.x - margin, extent.y - margin, extent.width + 2 * margin, extent.height + 2 * margin});
  canvas.draw(engine::Painter().paint(layout), backdrop);
  return canvas;
}

}  // namespace viewer

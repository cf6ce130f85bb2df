#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>
#include <vector>

#include "engine/draw_list.h"

namespace support {

/// What a draw list shows at a point of the scene, of its quads of flat colour, and of those of frames if told: their colours, back to
/// front, of each quad that holds the point within the clip that it is drawn in (a frame's quad its tint). Unsure where the point lies
/// within `margin` points of an edge that decides it, of a quad or of its clip, where floats, or pixels, may tip it either way.
struct Shown {
  bool unsure = false;
  std::vector<engine::Colour> colours;
};

namespace shown {

/// Whether the point lies in the box by more than the margin (1), out of it by more (-1), or between (0).
inline int side(engine::Rect box, engine::Vec2 point, float margin) {
  const float within = std::min({point.x - box.x, box.maxX() - point.x, point.y - box.y, box.maxY() - point.y});
  return within > margin ? 1 : within < -margin ? -1 : 0;
}

/// The same of a parallelogram that `map` takes a box of that size to, with the margin in points of the scene.
inline int side(const engine::Transform& map, engine::Size box, engine::Vec2 point, float margin) {
  const float across = std::hypot(map.a, map.b);
  const float up = std::hypot(map.c, map.d);
  const float area = std::abs(map.a * map.d - map.b * map.c);
  if (area == 0) return -1;
  // How far the point lies from each side, in points of the scene: a point of the box lies as far from the sides along its height
  // as the parallelogram's area over the length of those sides, for each point of the box across.
  const engine::Vec2 inBox = map.invert(point);
  const float within =
      std::min(std::min(inBox.x, box.width - inBox.x) * area / up, std::min(inBox.y, box.height - inBox.y) * area / across);
  return within > margin ? 1 : within < -margin ? -1 : 0;
}

/// The parallelogram of a quad's corners, as a map of the unit box.
inline engine::Transform mapOf(const engine::Quad& quad) {
  const engine::Vec2 across = quad.corners[1] - quad.corners[0];
  const engine::Vec2 down = quad.corners[3] - quad.corners[0];
  return {across.x, across.y, down.x, down.y, quad.corners[0].x, quad.corners[0].y};
}

}  // namespace shown

inline Shown shownAt(const engine::DrawList& list, engine::Vec2 point, float margin, bool framed = false) {
  Shown shown;
  engine::Clip clip;
  for (const auto& item : list) {
    if (const auto* change = std::get_if<engine::Clip>(&item)) clip = *change;
    const auto* quad = std::get_if<engine::Quad>(&item);
    if (!quad || (quad->frame && !framed) || quad->opacity == 0) continue;
    int side = shown::side(shown::mapOf(*quad), {1, 1}, point, margin);
    if (side > 0 && clip.area) side = std::min(side, shown::side(*clip.area, point, margin));
    if (side > 0 && clip.shape) {
      // The shapes decide as they say they do, where the point lies clear of all their edges.
      for (const engine::ClipShape* shape = clip.shape; side != 0 && shape; shape = shape->outer) {
        if (shown::side(shape->map, shape->box, point, margin) == 0) side = 0;
      }
      if (side != 0) side = clip.shape->holds(point) ? 1 : -1;
    }
    if (side == 0) shown.unsure = true;
    if (side > 0) shown.colours.push_back(quad->colour);
  }
  return shown;
}

}  // namespace support

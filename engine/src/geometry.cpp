/*
 * Intersects rectangles, bounds a rectangle once mapped, and takes mapped points back through an
 * affine map.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace engine {

Rect Rect::intersection(Rect other) const {
  const float left = std::max(x, other.x);
  const float bottom = std::max(y, other.y);
  // Rectangles that lie apart give a negative extent, clamped to 0: spans 0 to 10 and 15 to 20
  // give 10 - 15 = -5.
  return {left, bottom, std::max(0.f, std::min(maxX(), other.maxX()) - left), std::max(0.f, std::min(maxY(), other.maxY()) - bottom)};
}

Rect Transform::bounds(Rect rect) const { return Spread::of(*this, rect.size()).around((*this)({rect.x, rect.y})); }

Vec2 Transform::invert(Vec2 point) const {
  const float determinant = a * d - b * c;
  // A map that flattens the plane has no inverse, so this result replaces a division by zero.
  if (determinant == 0) return {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  const Vec2 from = point - Vec2{tx, ty};
  return {(d * from.x - c * from.y) / determinant, (a * from.y - b * from.x) / determinant};
}

void refuseNotFinite(const char* what) { throw std::invalid_argument(std::string(what) + " must be finite"); }

}  // namespace engine

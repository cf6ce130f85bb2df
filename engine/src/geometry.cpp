#include "engine/geometry.h"

#include <algorithm>
#include <limits>

namespace engine {

Rect Rect::intersection(Rect other) const {
  const float left = std::max(x, other.x);
  const float bottom = std::max(y, other.y);
  return {left, bottom, std::max(0.f, std::min(maxX(), other.maxX()) - left), std::max(0.f, std::min(maxY(), other.maxY()) - bottom)};
}

Rect Rect::united(Rect other) const {
  const float left = std::min(x, other.x);
  const float bottom = std::min(y, other.y);
  return {left, bottom, std::max(maxX(), other.maxX()) - left, std::max(maxY(), other.maxY()) - bottom};
}

Rect Transform::bounds(Rect rect) const {
  const Transform& map = *this;
  const std::initializer_list<Vec2> corners = {map({rect.x, rect.y}), map({rect.maxX(), rect.y}), map({rect.x, rect.maxY()}),
                                               map({rect.maxX(), rect.maxY()})};
  const auto [left, right] = std::ranges::minmax(corners, {}, &Vec2::x);
  const auto [bottom, top] = std::ranges::minmax(corners, {}, &Vec2::y);
  return {left.x, bottom.y, right.x - left.x, top.y - bottom.y};
}

Vec2 Transform::invert(Vec2 point) const {
  const float determinant = a * d - b * c;
  if (determinant == 0) return {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  const Vec2 from = point - Vec2{tx, ty};
  return {(d * from.x - c * from.y) / determinant, (a * from.y - b * from.x) / determinant};
}

}  // namespace engine

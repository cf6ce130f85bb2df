#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// Scene coordinates are points, x to the right and y upwards.

struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr bool isEmpty() const { return !(width > 0 && height > 0); }
  constexpr Vec2 centre() const { return {width / 2, height / 2}; }
  friend constexpr bool operator==(Size, Size) = default;
};

/// A stretch along one axis: where it begins, and how long it is.
struct Extent {
  float from = 0;
  float length = 0;

  constexpr float to() const { return from + length; }
  /// The shortest stretch that holds both.
  constexpr Extent united(Extent other) const {
    const float start = std::min(from, other.from);
    return {start, std::max(to(), other.to()) - start};
  }
};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }

  constexpr Size size() const { return {width, height}; }
  constexpr float maxX() const { return x + width; }
  constexpr float maxY() const { return y + height; }
  constexpr bool contains(Vec2 point) const { return point.x >= x && point.x < maxX() && point.y >= y && point.y < maxY(); }
  /// The common part; it has an empty size where there is none.
  Rect intersection(Rect other) const;
  /// The smallest rectangle that holds both.
  constexpr Rect united(Rect other) const {
    const Extent across = Extent{x, width}.united({other.x, other.width});
    const Extent up = Extent{y, height}.united({other.y, other.height});
    return {across.from, up.from, across.length, up.length};
  }
  friend constexpr bool operator==(Rect, Rect) = default;
};

struct Transform;

/// The upright box around a rectangle of a size that a map turns or scales, wherever the map puts the rectangle's lower-left corner:
/// what `Transform::bounds` finds, all but the sums that the corner enters.
struct Spread {
  /// How far the box reaches below and left of the corner along the rectangle's width, and along its height.
  Vec2 lowAcross;
  Vec2 lowUp;
  Size size;

  inline static Spread of(const Transform& map, Size rect);
  /// The box around the rectangle whose corner the map puts there.
  constexpr Rect around(Vec2 corner) const {
    return {corner.x + lowAcross.x + lowUp.x, corner.y + lowAcross.y + lowUp.y, size.width, size.height};
  }
};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
  float a = 1;
  float b = 0;
  float c = 0;
  float d = 1;
  float tx = 0;
  float ty = 0;

  static constexpr Transform translation(Vec2 by) { return {.tx = by.x, .ty = by.y}; }

  constexpr Vec2 operator()(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
  /// The upright box around the mapped rectangle.
  Rect bounds(Rect rect) const;
  /// The point that is mapped to `point`. Where the map squashes the plane flat, one that no rectangle contains.
  Vec2 invert(Vec2 point) const;

  /// The map that applies `inner` first.
  friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
    const Vec2 origin = outer({inner.tx, inner.ty});
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            origin.x,
            origin.y};
  }
};

inline Spread Spread::of(const Transform& map, Size rect) {
  const Vec2 across{map.a * rect.width, map.b * rect.width};
  const Vec2 up{map.c * rect.height, map.d * rect.height};
  return {{std::min(0.f, across.x), std::min(0.f, across.y)},
          {std::min(0.f, up.x), std::min(0.f, up.y)},
          {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

struct Colour {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;

  friend constexpr bool operator==(Colour, Colour) = default;
};

using Opacity = std::uint8_t;
inline constexpr Opacity opaque = 255;

/// Throws `std::invalid_argument`: "<what> must be finite". Out of line, as it is rare.
[[noreturn]] void refuseNotFinite(const char* what);

/// Refuses numbers that are not all finite, as `refuseNotFinite` does, and gives them back otherwise.
inline float checkedFinite(float number, const char* what) {
  if (!std::isfinite(number)) refuseNotFinite(what);
  return number;
}
inline Vec2 checkedFinite(Vec2 point, const char* what) {
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) refuseNotFinite(what);
  return point;
}
inline Size checkedFinite(Size size, const char* what) {
  if (!std::isfinite(size.width) || !std::isfinite(size.height)) refuseNotFinite(what);
  return size;
}
inline Rect checkedFinite(Rect rect, const char* what) {
  (void)checkedFinite(Vec2{rect.x, rect.y}, what);
  (void)checkedFinite(rect.size(), what);
  return rect;
}

}  // namespace engine

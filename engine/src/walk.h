#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <utility>

#include "engine/painter.h"

namespace engine {

/// The one allowance for the roundings of floats in the walks. A walk asks whether a point lies on a node with the map that
/// `Node::isHitAt` asks it with, multiplied alike from the scene down, so that the two agree to the bit and need none. Where a walk
/// passes over children without asking each, it compares boxes mapped between the scene and the children's space instead, whose
/// roundings may part from those of a point mapped into a node's own: it passes over only what lies clear of the clip by more than
/// this share of the magnitudes of the numbers that went into the comparison, some hundreds of times what their roundings add up to.
inline float roundingAllowance(float magnitude) { return magnitude * 0x1p-16f; }

inline bool Painter::showsWithin(const Node& child, const Transform& content, Rect clip, const ChildPlacer::Overhang& overhang,
                                 bool touching) {
  if (child.size().isEmpty()) return true;
  // Drawing leaves out what meets the clip in no area, as it would draw nothing of it. Touching takes in what comes within the
  // rounding allowance of it, so that it finds every node that holds a point in the view as `Node::isHitAt` decides it.
  const auto meets = [&](Rect box) {
    const Rect drawn = content.bounds(box);
    if (!touching) return !drawn.intersection(clip).size().isEmpty();
    const auto extent = [](Rect area) { return std::abs(area.x) + std::abs(area.y) + std::abs(area.width) + std::abs(area.height); };
    const float scale = std::abs(content.a) + std::abs(content.b) + std::abs(content.c) + std::abs(content.d);
    const float margin = roundingAllowance(std::abs(content.tx) + std::abs(content.ty) + scale * extent(box) + extent(clip));
    if (!(margin < std::numeric_limits<float>::infinity())) return true;
    return drawn.x - margin <= clip.maxX() && clip.x <= drawn.maxX() + margin && drawn.y - margin <= clip.maxY() &&
           clip.y <= drawn.maxY() + margin;
  };
  const Rect box = child.boundingBox();
  if (meets(box)) return true;
  // What the child holds is measured only where the farthest reach of any child's content could bring it into view.
  const bool reaches = overhang.left > 0 || overhang.bottom > 0 || overhang.right > 0 || overhang.top > 0;
  const bool bounded = overhang.left + overhang.bottom + overhang.right + overhang.top < std::numeric_limits<float>::infinity();
  return reaches && (!bounded || meets(overhang.around(box))) && meets(ChildPlacer::reachOf(child));
}

template <bool frontToBack, class Visitor, class Tree>
void Painter::walk(Tree& node, const State& outer, Visitor& visitor) {
  if (!node.isVisible()) return;
  const State own{outer.transform * node.toParent(), combined(outer.opacity, node.opacity()), outer.clip};
  const ChildView children = node.children();
  if (children.empty()) return visitor.self(node, own);

  State inner = own;
  if (!node.cascadesOpacity()) inner.opacity = opaque;
  const std::optional<Vec2> shift = node.scrollShift();
  ChildPlacer::Showing showing{0, children.size(), {}};
  const bool measures = shift && node.watchesChildren_;
  if (shift) {
    inner.clip = clipTo(own, node.size());
    inner.transform = own.transform * Transform::translation(*shift);
    visitor.enter(node, own, inner.clip);
    if (measures) showing = static_cast<const ChildPlacer&>(node).childrenWithin(inner.transform, *inner.clip);
  }

  const std::size_t first = order_.size();
  for (std::size_t place = showing.first; place < showing.last; ++place) order_.emplace_back(children[place]->z(), place);
  const std::span group(order_.begin() + static_cast<std::ptrdiff_t>(first), order_.end());
  if (!std::ranges::is_sorted(group)) std::ranges::sort(group);
  // By index, for the walks below make `order_` grow. A child of a scroll view is passed over only if nothing that it holds can show.
  const auto child = [&](std::size_t index) {
    Tree& next = *children[order_[index].second];
    if (!measures || showsWithin(next, inner.transform, *inner.clip, showing.overhang, frontToBack))
      walk<frontToBack>(next, inner, visitor);
  };
  const std::size_t last = order_.size();
  mostOrdered_ = std::max(mostOrdered_, last);
  if constexpr (frontToBack) {
    std::size_t next = last;
    for (; next > first && order_[next - 1].first >= 0; --next) child(next - 1);
    visitor.self(node, own);
    for (; next > first; --next) child(next - 1);
  } else {
    std::size_t next = first;
    for (; next < last && order_[next].first < 0; ++next) child(next);
    visitor.self(node, own);
    for (; next < last; ++next) child(next);
  }
  order_.resize(first);
  if (shift) visitor.leave(node, own.clip);
}

}  // namespace engine

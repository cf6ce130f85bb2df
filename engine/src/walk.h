#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>

#include "engine/painter.h"
#include "node_access.h"
#include "reach.h"

namespace engine {

/// Sorts a node's children, each by its z and then its place, as they come in the order of their places. Most stand in order already,
/// or with a few raised above the rest, which it moves one place at a time at the cost of those moves; a group further out of order is
/// sorted whole once the moves come to a few for each child.
inline void sortByZ(std::span<std::pair<int, std::size_t>> group) noexcept {
  const std::size_t mostMoves = 4 * group.size();
  std::size_t moves = 0;
  for (std::size_t next = 1; next < group.size(); ++next) {
    if (!(group[next] < group[next - 1])) continue;
    const std::pair<int, std::size_t> moved = group[next];
    std::size_t place = next;
    do {
      group[place] = group[place - 1];
      --place;
    } while (place > 0 && moved < group[place - 1]);
    group[place] = moved;
    moves += next - place;
    if (moves > mostMoves) {
      std::ranges::sort(group);
      return;
    }
  }
}

template <bool countsLevels>
std::size_t Painter::levelOfParent() const {
  if constexpr (countsLevels) {
    if (levels_ >= Node::maxDepth) refuseDeepTree();
    return levels_;
  } else {
    return 0;
  }
}

template <bool countsLevels, class Tree>
void Painter::checkMeasured(Tree& view, std::size_t level) const {
  // The view measures the trees of its children, which must be within the bound as the walk is.
  if constexpr (countsLevels) checkContent(view, Node::maxDepth - level);
}

template <bool frontToBack, class Visitor, class Tree, bool countsLevels>
void Painter::walk(Tree& node, const State& outer, Visitor& visitor) {
  if (!node.isVisible()) return;
  const State own{outer.transform * node.toParent(), combined(outer.opacity, node.opacity()), outer.clip};
  const ChildView children = node.children();
  if (children.empty()) return visitor.self(node, own);
  // A leaf lies at the level that its parent has set, which it has found within the bound.
  [[maybe_unused]] const std::size_t level = levelOfParent<countsLevels>();

  State inner = own;
  if (!node.cascadesOpacity()) inner.opacity = opaque;
  const std::optional<Vec2> shift = node.scrollShift();
  NodeAccess::Walk::Showing showing{0, children.size(), {}};
  const bool measures = shift && NodeAccess::Walk::placesChildren(node);
  if (shift) {
    inner.clip = clipTo(own, node.size());
    inner.transform = own.transform * Transform::translation(*shift);
    visitor.enter(node, own, inner.clip);
    if (measures) {
      checkMeasured<countsLevels>(node, level);
      showing = NodeAccess::Walk::childrenWithin(node, inner.transform, *inner.clip);
    }
  }

  const std::size_t first = order_.size();
  for (std::size_t place = showing.first; place < showing.last; ++place) order_.emplace_back(children[place]->z(), place);
  const std::span group(order_.begin() + static_cast<std::ptrdiff_t>(first), order_.end());
  sortByZ(group);
  // By index, for the walks below make `order_` grow. A child of a scroll view is passed over only if nothing that it holds can show.
  const auto child = [&](std::size_t index) {
    Tree& next = *children[order_[index].second];
    if (!measures || Reach::showsWithin(next, inner.transform, *inner.clip, showing.overhang, frontToBack, showing.kept)) {
      comeTo<countsLevels>(level + 1);
      walk<frontToBack, Visitor, Tree, countsLevels>(next, inner, visitor);
    }
  };
  const std::size_t last = order_.size();
  mostOrdered_ = std::max(mostOrdered_, last);
  if constexpr (frontToBack) {
    std::size_t next = last;
    for (; next > first && order_[next - 1].first >= 0; --next) child(next - 1);
    comeTo<countsLevels>(level);
    visitor.self(node, own);
    for (; next > first; --next) child(next - 1);
  } else {
    std::size_t next = first;
    for (; next < last && order_[next].first < 0; ++next) child(next);
    comeTo<countsLevels>(level);
    visitor.self(node, own);
    for (; next < last; ++next) child(next);
  }
  // Shrinking only, which needs none of the growing that `resize` would bring into the walk.
  order_.erase(order_.begin() + static_cast<std::ptrdiff_t>(first), order_.end());
  if (shift) visitor.leave(node, own);
}

}  // namespace engine

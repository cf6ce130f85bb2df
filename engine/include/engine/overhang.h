#pragma once

#include <algorithm>

#include "engine/geometry.h"

namespace engine {

/// How far the boxes within a node reach past the node's own, on each side; none is below 0. A scroll view keeps the farthest of its
/// children's, so that its walks pass over the children of which nothing can show.
struct Overhang {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  /// As far on each side as the farther of the two. What is no number is passed over.
  Overhang farthest(const Overhang& other) const {
    return {std::max(left, other.left), std::max(bottom, other.bottom), std::max(right, other.right), std::max(top, other.top)};
  }
  /// The box grown by the overhang.
  Rect around(Rect box) const { return {box.x - left, box.y - bottom, box.width + left + right, box.height + bottom + top}; }
};

class Node;

/// What a scroll view keeps of how far its children reach past their boxes, which the engine alone keeps and forgets: the farthest
/// that any child's content reaches, and the reach of the last child whose whole tree the walks had to find.
class ChildrenReach {
 public:
  /// The farthest that the content of any child measured since the view last held none, or was turned, reaches past the child's box.
  /// It only grows until then: content that reaches less far, or has gone while others stay, lets the walks look at a few more
  /// children than they need.
  const Overhang& farthest() const { return farthest_; }

 private:
  friend class Reach;

  Overhang farthest_;
  /// That child, its own box and all that it holds, in the view's space, and its map to that space then, while it is measured.
  const Node* child_ = nullptr;
  Transform map_;
  Rect reach_;
};

}  // namespace engine

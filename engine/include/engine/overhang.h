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

/// The reach of a child of a scroll view, its own box and all that it holds, in the view's space, as the walks last had to find it
/// of the child's whole tree, and the child's map to the view's space then. The view clears `child` as it measures the child anew.
struct KeptReach {
  const Node* child = nullptr;
  Transform map;
  Rect reach;
};

}  // namespace engine

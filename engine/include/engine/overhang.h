#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/geometry.h"
#include "engine/paged_array.h"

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

/// What a view keeps of each child's reach, in pages of 64 kB, as a list's lengths lie: the heap gives and takes back blocks of that
/// size among its own, where it would take larger ones from the system and give each back at the cost of a call.
using KeptReaches = PagedArray<Overhang, 12>;

/// What a scroll view keeps of how far its children reach past their boxes, which the engine alone keeps and forgets: each child's
/// reach as last measured, the farthest of them, and the reach of the last child whose whole tree the walks had to find.
class ChildrenReach {
 public:
  /// The farthest that the content of any child that the view holds and has measured reaches past the child's box. Once the last of
  /// the children that reached that far on a side has left, or reaches less far, the view's next walk finds it anew from what it
  /// keeps of each child's, without measuring one.
  const Overhang& farthest() const { return farthest_; }
  /// How many times the view has read or written what it keeps of one child's reach in a pass over those of many, all together since
  /// it was made.
  std::uint64_t lookedAt() const { return lookedAt_; }

 private:
  friend class Reach;

  Overhang farthest_;
  /// Once the farthest has been found from the kept reaches, and while `heldByKnown_`: how many of them reach as far as `farthest_` on
  /// each side, left, bottom, right and top, none on a side that `farthest_` does not reach past the box. Until then a view filled and
  /// drawn counts none, and a kept reach that reached as far as the farthest and no longer does leaves it `farthestStale_`.
  std::array<std::uint32_t, 4> farthestHeldBy_{};
  bool heldByKnown_ = false;
  bool farthestStale_ = false;
  /// Each child's reach as last measured, counted in `farthest_`, by sequence number; `Reach` marks the numbers that no child has,
  /// and those of children whose reach is counted nowhere, by a left side below 0.
  KeptReaches ofChildren_;
  /// That child, its own box and all that it holds, in the view's space, and its map to that space then, while it is measured.
  const Node* child_ = nullptr;
  Transform map_;
  Rect reach_;
  std::uint64_t lookedAt_ = 0;
};

}  // namespace engine

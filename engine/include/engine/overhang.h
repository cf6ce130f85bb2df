#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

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

/// The reaches that a view keeps of those children that reach past their boxes. Most rows of a list are of a few kinds, each of which
/// reaches as far as the others of its kind: a reach that others share is kept once, with the number of children that reach so, and
/// each child knows which it shares by a mark (`Node::reachShared`), so that a list whose every row reaches past its box keeps next to
/// nothing for each. The other reaches are kept as numbers alone, how far each side reaches, in a heap for each side, without the
/// child: the view measures a child anew, before any change to it and as it leaves, to take its reach out again. A heap holds each
/// reach that was taken out beside those that were put in, and the farthest of those still in is found where they part, so that the
/// farthest is found again in time that grows only as the logarithm of the reaches kept, whichever went. No room is kept while no
/// reach is kept of its own.
class KeptReaches {
 public:
  /// A reach that children share, and how many: none while 0.
  struct Shared {
    Overhang reach;
    std::uint32_t children = 0;
  };
  /// How many reaches may be shared at once, as a child's mark tells them from 1.
  static constexpr unsigned mostShared = 7;

  /// How many children keep reaches of their own.
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // Each call that looks at the reaches kept adds to `looked` how many it looked at.

  /// Room to keep one more reach of the child's own, so that `add` cannot fail: without it, `std::bad_alloc`, and nothing has changed.
  void reserveOne(const Overhang& reach);
  /// Keeps a reach of a child's own, after `reserveOne` for it.
  void add(const Overhang& reach) noexcept;
  /// Takes out a reach that `add` kept, as far on every side. False where there was no room to note it, after which the farthest of
  /// those kept cannot be found, and the view is to measure its children anew.
  [[nodiscard]] bool remove(const Overhang& reach) noexcept;
  /// How far the farthest of the reaches kept of children's own reaches on the side, 0 for none.
  float farthest(float Overhang::*side, std::uint64_t& looked) noexcept;
  /// Takes every reach out, shared or not.
  void clear() noexcept {
    own_.reset();
    size_ = 0;
    shared_.reset();
  }
  /// How many reaches of their own the heaps hold beside those taken out, for the tests of their room.
  std::size_t heldInHeaps() const;

  /// Calls `visit` with each shared reach.
  template <class Visit>
  void forEachShared(const Visit& visit) const {
    if (shared_)
      for (unsigned number = 0; number < mostShared; ++number)
        if (shared_[number].children != 0) visit(shared_[number].reach);
  }
  /// Where the places of shared reaches are, how many, 0 or `mostShared`.
  std::size_t sharedPlaces() const { return shared_ ? mostShared : 0; }
  /// The shared reach of the number, from 0, which a child shares.
  Shared& shared(unsigned number) { return shared_[number]; }
  /// The place, from 0, where a reach may be shared, found from its bits, two sides to a word, so that a reach is looked for in one
  /// place alone whatever the others are.
  static unsigned placeOf(std::uint64_t leftAndBottom, std::uint64_t rightAndTop) {
    const std::uint64_t mixed = (leftAndBottom ^ rightAndTop * 0x9e37'79b9'7f4a'7c15ULL) * 0xff51'afd7'ed55'8ccdULL;
    return static_cast<unsigned>((mixed >> 32) % mostShared);
  }
  /// The shared reaches, none while none is shared.
  Shared* allShared() const { return shared_.get(); }
  /// The number, from 1, of the shared reach as far as `reach` in its place, or else of that place where none shares it; 0 where
  /// others share another there. Without room for the shared reaches, `std::bad_alloc`, and nothing has changed.
  unsigned shareable(const Overhang& reach) {
    if (!shared_) shared_ = std::make_unique<Shared[]>(mostShared);
    const auto words = std::bit_cast<std::array<std::uint64_t, 2>>(reach);
    const unsigned place = placeOf(words[0], words[1]);
    const Shared& one = shared_[place];
    return one.children == 0 || std::bit_cast<std::array<std::uint64_t, 2>>(one.reach) == words ? place + 1 : 0;
  }
  /// Keeps a reach of a child's own that reaches everywhere across, and below and above as told, where the room for it is there:
  /// whether it kept it.
  bool addAlong(float below, float above) noexcept {
    if (!own_) return false;
    Side& lower = (*own_)[1];
    Side& upper = (*own_)[3];
    if ((below > 0 && (lower.heaped || lower.in.size() == lower.in.capacity())) ||
        (above > 0 && (upper.heaped || upper.in.size() == upper.in.capacity())))
      return false;
    ++(*own_)[0].everywhere;
    ++(*own_)[2].everywhere;
    if (below > 0) lower.in.push_back(below);
    if (above > 0) upper.in.push_back(above);
    ++size_;
    return true;
  }
  /// One child fewer shares the reach of the number, from 0; the room of them all goes once none is shared. Whether none shares
  /// that one now.
  bool unshare(unsigned number) noexcept {
    if (--shared_[number].children != 0) return false;
    for (unsigned other = 0; other < mostShared; ++other)
      if (shared_[other].children != 0) return true;
    shared_.reset();
    return true;
  }

 private:
  /// The reaches kept of one side: how many reach everywhere, and the others that reach past the box, each once in `in` for each
  /// reach put in, and once in `out` for each taken out, a heap each once the farthest was looked for.
  struct Side {
    std::vector<float> in;
    std::vector<float> out;
    std::uint32_t everywhere = 0;
    bool heaped = false;
  };
  using Sides = std::array<Side, 4>;
  static Side& sideOf(Sides& sides, float Overhang::*side);

  std::unique_ptr<Sides> own_;
  /// `mostShared` of them while one is shared, and otherwise none.
  std::unique_ptr<Shared[]> shared_;
  std::uint32_t size_ = 0;
};

/// What a scroll view keeps of how far its children reach past their boxes, which the engine alone keeps and forgets: the reach of
/// each child as last measured that reaches past its box, the farthest of them, and the reach of the last child whose whole tree the
/// walks had to find. Most children reach nowhere past their boxes, and in a vertical view most of the rest reach everywhere across,
/// as it does not measure across, and nowhere along: of these, it counts how many there are, and keeps nothing of each.
class ChildrenReach {
 public:
  /// The farthest that the content of any child that the view holds and has measured reaches past the child's box. Once a child that
  /// reached as far on a side has left, or reaches less far, the view's next walk finds it anew from the reaches that it keeps,
  /// without measuring one.
  Overhang farthest() const {
    constexpr float everywhere = std::numeric_limits<float>::infinity();
    if (across_ == 0) return farthest_;
    return {everywhere, farthest_.bottom, everywhere, farthest_.top};
  }
  /// How many times the view has read or written what it keeps of one child's reach, all together since it was made: each reach
  /// that it looked at to find the farthest anew.
  std::uint64_t lookedAt() const { return lookedAt_; }

 private:
  friend class Reach;

  /// The farthest of the kept reaches, to be found anew where a reach that went may have held it.
  Overhang farthest_;
  bool anew_ = false;
  /// Where a reach that went could not be taken out: the view measures its children anew.
  bool lost_ = false;
  /// How many children reach everywhere across and nowhere along, each marked so; the others that reach past their boxes are kept.
  std::uint32_t across_ = 0;
  /// The number, from 1, of the shared reach that a child last came to share, or 0: the next row of a list most often shares it too.
  std::uint32_t lastShared_ = 0;
  KeptReaches kept_;
  /// That child, its own box and all that it holds, in the view's space, and its map to that space then, while it is measured.
  const Node* child_ = nullptr;
  Transform map_;
  Rect reach_;
  std::uint64_t lookedAt_ = 0;
};

}  // namespace engine

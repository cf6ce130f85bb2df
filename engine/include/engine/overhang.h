#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>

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
/// nothing for each. Each other reach is kept by the child's address, which stays the child's however the children are numbered: a
/// table in one block, open-addressed, of twice to eight times as many places as it holds, and none while it holds none. An entry's
/// place is the first free one from where the address leads, so that a removal moves back those after it that may stand in a nearer
/// place, and a look stops at the first free place.
class KeptReaches {
 public:
  struct Entry {
    const Node* child;
    Overhang reach;
  };
  /// A reach that children share, and how many: none while 0.
  struct Shared {
    Overhang reach;
    std::uint32_t children = 0;
  };
  /// How many reaches may be shared at once, as a child's mark tells them from 1.
  static constexpr unsigned mostShared = 7;

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  /// How many entries the places hold, free or not.
  std::size_t capacity() const { return capacity_; }
  // Each call that looks at places adds to `looked` how many it looked at, all of them where it moves the entries to new room.

  /// The entry of the child, if there is one.
  Entry* find(const Node& child, std::uint64_t& looked) {
    if (size_ == 0) return nullptr;
    for (std::size_t at = home(&child);; at = next(at)) {
      ++looked;
      if (places_[at].child == &child) return &places_[at];
      if (!places_[at].child) return nullptr;
    }
  }
  /// Room for one more entry, so that `add` cannot fail: without it, `std::bad_alloc`, and nothing has changed.
  void reserveOne(std::uint64_t& looked) {
    if (4 * (size_ + std::size_t{1}) > 3 * std::size_t{capacity_}) rehash(capacity_ != 0 ? bits() + 1U : leastBits, looked);
  }
  /// An entry for a child that has none, after `reserveOne`.
  void add(const Node& child, const Overhang& reach, std::uint64_t& looked) noexcept {
    std::size_t at = home(&child);
    for (++looked; places_[at].child; ++looked) at = next(at);
    places_[at] = {&child, reach};
    ++size_;
  }
  /// Takes the entry out, and gives back the room once it is far larger than the rest need, unless there is no memory for less.
  void remove(Entry& entry, std::uint64_t& looked) noexcept;
  /// Takes every entry and every shared reach out, keeping the room of the entries.
  void clear() noexcept {
    for (std::size_t at = 0; at < capacity(); ++at) places_[at].child = nullptr;
    size_ = 0;
    shared_.reset();
  }
  /// Calls `visit` with each shared reach and whether it is shared, first, and then with each entry's reach, in the order of their
  /// places.
  template <class Visit>
  void forEach(const Visit& visit) const {
    if (shared_)
      for (unsigned number = 0; number < mostShared; ++number)
        if (shared_[number].children != 0) visit(shared_[number].reach, true);
    for (std::size_t at = 0; at < capacity(); ++at)
      if (places_[at].child) visit(places_[at].reach, false);
  }

  /// Where the places of shared reaches are, how many, 0 or `mostShared`.
  std::size_t sharedPlaces() const { return shared_ ? mostShared : 0; }
  /// The shared reach of the number, from 0, which a child shares.
  Shared& shared(unsigned number) { return shared_[number]; }
  /// The number, from 1, of the shared reach as far as `reach`, or else of one that none shares; 0 where every one is shared by
  /// others. Without room for the shared reaches, `std::bad_alloc`, and nothing has changed.
  unsigned shareable(const Overhang& reach) {
    if (!shared_) shared_ = std::make_unique<Shared[]>(mostShared);
    unsigned free = 0;
    for (unsigned number = 0; number < mostShared; ++number) {
      const Shared& one = shared_[number];
      if (one.children == 0) {
        free = free != 0 ? free : number + 1;
      } else if (one.reach.left == reach.left && one.reach.bottom == reach.bottom && one.reach.right == reach.right &&
                 one.reach.top == reach.top) {
        return number + 1;
      }
    }
    return free;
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
  /// Whether a shared reach reaches as far as `farthest` on the side.
  bool sharedReaches(float Overhang::*side, float farthest) const {
    if (shared_)
      for (unsigned number = 0; number < mostShared; ++number)
        if (shared_[number].children != 0 && shared_[number].reach.*side == farthest) return true;
    return false;
  }

 private:
  /// At least so many places, 2 to the power of `leastBits`.
  static constexpr unsigned leastBits = 3;
  /// The power of 2 that the places number.
  unsigned bits() const { return static_cast<unsigned>(std::countr_zero(capacity_)); }
  /// Where an address leads: its place among the heap's blocks of 16 bytes, with the number of times that it wraps around the table
  /// added, so that children made one after another, as a list's rows are, lie one after another, and those whose addresses lie the
  /// table's length apart do not all meet in one place.
  std::size_t home(const Node* child) const {
    const std::uintptr_t block = reinterpret_cast<std::uintptr_t>(child) >> 4;
    return static_cast<std::size_t>(block + (block >> bits()) * std::uintptr_t{0x9e37'79b9}) & (capacity_ - 1);
  }
  std::size_t next(std::size_t at) const { return (at + 1) & (capacity_ - 1); }
  /// The entries in a table of 2 to the power of `bits` places; without memory for it, `std::bad_alloc`, and nothing has changed.
  void rehash(unsigned bits, std::uint64_t& looked);

  std::unique_ptr<Entry[]> places_;
  /// `mostShared` of them while one is shared, and otherwise none.
  std::unique_ptr<Shared[]> shared_;
  std::uint32_t size_ = 0;
  /// A power of 2, or 0 without places.
  std::uint32_t capacity_ = 0;
};

/// What a scroll view keeps of how far its children reach past their boxes, which the engine alone keeps and forgets: the reach of
/// each child as last measured that reaches past its box, the farthest of them, and the reach of the last child whose whole tree the
/// walks had to find. Most children reach nowhere past their boxes, and in a vertical view most of the rest reach everywhere across,
/// as it does not measure across, and nowhere along: of these, it counts how many there are, and keeps nothing of each.
class ChildrenReach {
 public:
  /// The farthest that the content of any child that the view holds and has measured reaches past the child's box. Once the last of
  /// the children that reached that far on a side has left, or reaches less far, the view's next walk finds it anew from the reaches
  /// that it keeps, without measuring one.
  Overhang farthest() const {
    constexpr float everywhere = std::numeric_limits<float>::infinity();
    if (across_ == 0) return farthest_;
    return {everywhere, farthest_.bottom, everywhere, farthest_.top};
  }
  /// How many times the view has read or written what it keeps of one child's reach, all together since it was made: in a pass over
  /// those of many, and at each place that it looked at for one.
  std::uint64_t lookedAt() const { return lookedAt_; }

 private:
  friend class Reach;

  /// The farthest of the kept reaches, and how many of the entries of a child's own reach as far on each side, left, bottom, right
  /// and top, on the sides where it reaches past the box. A side that none holds, neither an entry nor a shared reach, is to be found
  /// anew, as the last that reached so far went.
  Overhang farthest_;
  std::array<std::uint32_t, 4> farthestHeldBy_{};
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

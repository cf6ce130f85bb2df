#pragma once

#include <algorithm>
#include <array>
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

/// The reaches that a view keeps of those children that reach past their boxes, each by the child's address, which stays the child's
/// however the children are numbered: a table in one block, open-addressed, of twice to eight times as many places as it holds, and
/// none while it holds none. An entry's place is the first free one from where the address leads, so that a removal moves back those
/// after it that may stand in a nearer place, and a look stops at the first free place.
class KeptReaches {
 public:
  struct Entry {
    const Node* child;
    Overhang reach;
  };

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  /// How many entries the places hold, free or not.
  std::size_t capacity() const { return capacity_; }
  /// The entry of the child, if there is one.
  Entry* find(const Node& child) {
    if (size_ == 0) return nullptr;
    for (std::size_t at = home(&child);; at = next(at)) {
      if (places_[at].child == &child) return &places_[at];
      if (!places_[at].child) return nullptr;
    }
  }
  /// Room for one more entry, so that `add` cannot fail: without it, `std::bad_alloc`, and nothing has changed.
  void reserveOne() {
    if (4 * (size_ + std::size_t{1}) > 3 * std::size_t{capacity_}) rehash(capacity_ != 0 ? bits_ + 1U : leastBits);
  }
  /// An entry for a child that has none, after `reserveOne`.
  void add(const Node& child, const Overhang& reach) noexcept {
    std::size_t at = home(&child);
    while (places_[at].child) at = next(at);
    places_[at] = {&child, reach};
    ++size_;
  }
  /// Takes the entry out, and gives back the room once it is far larger than the rest need, unless there is no memory for less.
  void remove(Entry& entry) noexcept;
  /// Takes every entry out and keeps the room.
  void clear() noexcept {
    for (std::size_t at = 0; at < capacity(); ++at) places_[at].child = nullptr;
    size_ = 0;
  }
  /// Calls `visit` with each entry's reach, in the order of their places.
  template <class Visit>
  void forEach(const Visit& visit) const {
    for (std::size_t at = 0; at < capacity(); ++at)
      if (places_[at].child) visit(places_[at].reach);
  }

 private:
  /// At least so many places, 2 to the power of `leastBits`.
  static constexpr unsigned leastBits = 3;
  /// Where an address leads: its place among the heap's blocks of 16 bytes, with the number of times that it wraps around the table
  /// added, so that children made one after another, as a list's rows are, lie one after another, and those whose addresses lie the
  /// table's length apart do not all meet in one place.
  std::size_t home(const Node* child) const {
    const std::uintptr_t block = reinterpret_cast<std::uintptr_t>(child) >> 4;
    return static_cast<std::size_t>(block + (block >> bits_) * std::uintptr_t{0x9e37'79b9}) & (capacity_ - 1);
  }
  std::size_t next(std::size_t at) const { return (at + 1) & (capacity_ - 1); }
  /// The entries in a table of 2 to the power of `bits` places; without memory for it, `std::bad_alloc`, and nothing has changed.
  void rehash(unsigned bits);

  std::unique_ptr<Entry[]> places_;
  std::uint32_t size_ = 0;
  /// 2 to the power of `bits_`, or 0 without places.
  std::uint32_t capacity_ = 0;
  std::uint8_t bits_ = 0;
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
  /// How many times the view has read or written what it keeps of one child's reach in a pass over those of many, all together since
  /// it was made.
  std::uint64_t lookedAt() const { return lookedAt_; }

 private:
  friend class Reach;

  /// The farthest of the kept reaches, and how many of them reach as far on each side, left, bottom, right and top, on the sides
  /// where it reaches past the box: none on a side whose farthest is to be found anew, as the last that reached so far went.
  Overhang farthest_;
  std::array<std::uint32_t, 4> farthestHeldBy_{};
  /// How many children reach everywhere across and nowhere along, each marked so; the others that reach past their boxes are kept.
  std::uint32_t across_ = 0;
  KeptReaches kept_;
  /// That child, its own box and all that it holds, in the view's space, and its map to that space then, while it is measured.
  const Node* child_ = nullptr;
  Transform map_;
  Rect reach_;
  std::uint64_t lookedAt_ = 0;
};

}  // namespace engine

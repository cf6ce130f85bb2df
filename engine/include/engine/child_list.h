#pragma once

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Node;

/// A node's children, in order. A short run is one array. A long one lies in blocks of equal room, each filled from its start, so
/// that taking a child out moves only the rest of its block.
class ChildList {
 public:
  class Iterator {
   public:
    using iterator_concept = std::random_access_iterator_tag;
    using iterator_category = std::random_access_iterator_tag;
    using value_type = std::unique_ptr<Node>;
    using difference_type = std::ptrdiff_t;
    using reference = const std::unique_ptr<Node>&;

    Iterator() = default;
    reference operator*() const { return list_->slots_[list_->slotOf(place_, block_)]; }
    const std::unique_ptr<Node>* operator->() const { return &**this; }
    reference operator[](difference_type offset) const { return *(*this + offset); }
    Iterator& operator++() { return *this += 1; }
    Iterator operator++(int) { return std::exchange(*this, *this + 1); }
    Iterator& operator--() { return *this -= 1; }
    Iterator operator--(int) { return std::exchange(*this, *this - 1); }
    Iterator& operator+=(difference_type offset) {
      place_ += static_cast<std::size_t>(offset);
      return *this;
    }
    Iterator& operator-=(difference_type offset) { return *this += -offset; }
    friend Iterator operator+(Iterator at, difference_type offset) { return at += offset; }
    friend Iterator operator+(difference_type offset, Iterator at) { return at += offset; }
    friend Iterator operator-(Iterator at, difference_type offset) { return at -= offset; }
    friend difference_type operator-(const Iterator& to, const Iterator& from) {
      return static_cast<difference_type>(to.place_) - static_cast<difference_type>(from.place_);
    }
    friend bool operator==(const Iterator& one, const Iterator& other) { return one.place_ == other.place_; }
    friend std::strong_ordering operator<=>(const Iterator& one, const Iterator& other) { return one.place_ <=> other.place_; }

   private:
    friend class ChildList;
    Iterator(const ChildList* list, std::size_t place) : list_(list), place_(place) {}

    const ChildList* list_ = nullptr;
    std::size_t place_ = 0;
    /// Where the last child looked at lay, so that a walk finds the next one at once.
    mutable std::size_t block_ = 0;
  };

  ChildList() = default;
  ChildList(ChildList&&) noexcept;
  ChildList& operator=(ChildList&&) noexcept;
  ~ChildList();

  std::size_t size() const { return blocks_ ? blocks_->size : slots_.size(); }
  bool empty() const { return size() == 0; }
  const std::unique_ptr<Node>& operator[](std::size_t place) const { return slots_[slotOf(place)]; }
  const std::unique_ptr<Node>& front() const { return (*this)[0]; }
  const std::unique_ptr<Node>& back() const { return (*this)[size() - 1]; }
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size()}; }

  /// The first place at which `key` of the child is not below `value`, for keys that rise from one child to the next.
  template <class Key>
  std::size_t lowerBound(std::uint32_t value, const Key& key) const;

  void push_back(std::unique_ptr<Node> child);
  /// Takes the child out of its place; those after it close up.
  std::unique_ptr<Node> take(std::size_t place);

 private:
  /// Up to this many children are one array.
  static constexpr std::size_t longestArray = 256;

  struct Blocks {
    /// Each block has room for 2^shift children.
    unsigned shift;
    std::size_t size;
    /// The place of each block's first child; a block that has lost all of them has that of the next one.
    std::vector<std::size_t> firsts;
  };

  std::size_t room() const { return std::size_t{1} << blocks_->shift; }
  /// Where the child at a place lies; `block` is where to look first, and becomes the block in which it lies.
  std::size_t slotOf(std::size_t place, std::size_t& block) const {
    if (!blocks_) return place;
    const std::vector<std::size_t>& firsts = blocks_->firsts;
    const auto holds = [&](std::size_t index) {
      return index < firsts.size() && firsts[index] <= place && (index + 1 == firsts.size() || place < firsts[index + 1]);
    };
    if (!holds(block)) {
      // Blocks only lose children, so a child lies in the block that its place would have it in while all are full, or in a later
      // one.
      block = place >> blocks_->shift;
      if (!holds(block)) {
        const auto from = firsts.begin() + static_cast<std::ptrdiff_t>(block);
        block = static_cast<std::size_t>(std::upper_bound(from, firsts.end(), place) - firsts.begin()) - 1;
      }
    }
    return (block << blocks_->shift) + place - firsts[block];
  }
  std::size_t slotOf(std::size_t place) const {
    std::size_t block = place >> (blocks_ ? blocks_->shift : 0);
    return slotOf(place, block);
  }
  std::unique_ptr<Node>& at(std::size_t place) { return slots_[slotOf(place)]; }
  /// Lays the children out again in full blocks of 2^shift, or as one array if they are few.
  void reblock(unsigned shift);

  /// Without `blocks_`, exactly the children; with them, the blocks one after the other.
  std::vector<std::unique_ptr<Node>> slots_;
  std::unique_ptr<Blocks> blocks_;
};

template <class Key>
std::size_t ChildList::lowerBound(std::uint32_t value, const Key& key) const {
  const auto below = [&](const std::unique_ptr<Node>& child) { return key(*child) < value; };
  if (!blocks_) return static_cast<std::size_t>(std::ranges::partition_point(slots_, below) - slots_.begin());
  // The last block whose first child is below, then the first child in it that is not.
  const std::vector<std::size_t>& firsts = blocks_->firsts;
  const std::size_t size = blocks_->size;
  const auto block = std::ranges::partition_point(firsts, [&](std::size_t first) { return first < size && below(slots_[slotOf(first)]); });
  if (block == firsts.begin()) return 0;
  const auto index = static_cast<std::size_t>(block - firsts.begin()) - 1;
  const auto start = slots_.begin() + static_cast<std::ptrdiff_t>(index << blocks_->shift);
  const std::size_t end = index + 1 == firsts.size() ? size : firsts[index + 1];
  const auto found = std::partition_point(start, start + static_cast<std::ptrdiff_t>(end - firsts[index]), below);
  return firsts[index] + static_cast<std::size_t>(found - start);
}

}  // namespace engine

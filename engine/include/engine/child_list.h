#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

namespace engine {

class Node;
class ChildView;

/// A node's children, in the order added. Each child carries a sequence number, which rises from one child to the next, so that its
/// place is found by a search.
///
/// Up to `longestArray` children lie in one array. A longer run lies in blocks of `blockSize` slots each, one after the other, so
/// that taking a child out moves at most half of its block. The blocks keep to this:
/// - a block's children fill its slots from its `start` on, in order, and come after those of the block before; a removal closes
///   up the block from its nearer end;
/// - a block's first place is that of its first child; it holds the places from there to the next block's first, or to the end,
///   so a block that has lost all its children has the first of the next one. Blocks are counted in groups of `groupSize`: each
///   group keeps its first place, and each block its first as an offset from its group's, so that a removal lowers those of the
///   blocks after it in its group and those of the later groups, and no others;
/// - block b's floor is no higher than the sequence number of any child in block b, and higher than that of any child before it, so
///   that the block of a number is found from the floors of a few blocks; floors rise from block to block, or stay;
/// - children are only added to the last block, and the others only lose them: a child lies in the block that its place would put
///   it in if all were full, or in a later one;
/// - blocks are laid out anew, all at once or not at all, when removals have left them half empty; a run that grows gains a block
///   at its end. So n children take O(n) memory, and the one addition or removal in many that grows or packs the blocks takes
///   O(n) time.
class ChildList {
 public:
  ChildList() = default;
  ChildList(const ChildList&) = delete;
  ChildList& operator=(const ChildList&) = delete;
  ChildList(ChildList&& other) noexcept;
  ChildList& operator=(ChildList&& other) noexcept;
  /// Defined after `Node`, inline, as every node has a list of children.
  inline ~ChildList();

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const std::unique_ptr<Node>& operator[](std::size_t place) const { return isBlocked() ? blocks_->slot(slotOf(place)) : array_[place]; }

  /// The child's place, found by its sequence number; none if it is not among these children.
  std::optional<std::size_t> find(const Node& child) const;
  /// Rises from one child to the next. A number is not used twice until all are numbered anew from 0, which an addition does once
  /// most numbers belong to children that have left.
  static std::uint32_t sequenceOf(const Node& child);

  /// Takes the child unless there is no room for it, which leaves both as they were.
  inline void push_back(std::unique_ptr<Node>& child);
  /// Takes the child out of its place; those after it close up.
  std::unique_ptr<Node> take(std::size_t place);

  /// Calls `visit` with each child in order, as a walk of a view does, but with the least work for each. The children must not
  /// change meanwhile.
  template <class Visit>
  void forEach(const Visit& visit) const {
    if (isBlocked()) return forEachInBlocks(visit);
    for (const std::unique_ptr<Node>*at = array_, *end = array_ + size_; at != end; ++at) visit(**at);
  }

 private:
  friend class ChildView;

  /// Up to this many children are one array.
  static constexpr std::size_t longestArray = 256;
  /// `capacity_` of a list in blocks.
  static constexpr std::uint32_t inBlocks = UINT32_MAX;

  /// Slots in a block, and blocks in a group.
  static constexpr unsigned blockShift = 6;
  static constexpr std::size_t blockSize = std::size_t{1} << blockShift;
  static constexpr unsigned groupShift = 6;
  static constexpr std::size_t groupSize = std::size_t{1} << groupShift;

  /// A block's children, with their sequence numbers beside them, so that a search and a removal ask for few lines and pages.
  struct Block {
    std::uint32_t floor;
    std::uint8_t start;
    std::array<std::uint32_t, blockSize> sequences;
    std::array<std::unique_ptr<Node>, blockSize> slots;
  };
  struct Blocks {
    std::vector<Block> blocks;
    /// Each block's first place, from its group's.
    std::vector<std::uint16_t> offsets;
    /// Each group's first place.
    std::vector<std::uint32_t> groupFirsts;

    std::size_t count() const { return blocks.size(); }
    std::size_t firstOf(std::size_t block) const { return groupFirsts[block >> groupShift] + offsets[block]; }
    std::unique_ptr<Node>& slot(std::size_t index) { return blocks[index >> blockShift].slots[index & (blockSize - 1)]; }
    const std::unique_ptr<Node>& slot(std::size_t index) const { return blocks[index >> blockShift].slots[index & (blockSize - 1)]; }
  };

  bool isBlocked() const { return capacity_ == inBlocks; }
  const std::unique_ptr<Node>& slot(std::size_t index) const { return isBlocked() ? blocks_->slot(index) : array_[index]; }
  std::unique_ptr<Node>& slot(std::size_t index) { return isBlocked() ? blocks_->slot(index) : array_[index]; }
  /// The slot that holds the child at a place; `block` is where to look first, and becomes the block in which it lies.
  std::size_t slotOf(std::size_t place, std::size_t& block) const;
  std::size_t slotOf(std::size_t place) const {
    std::size_t block = place >> blockShift;
    return slotOf(place, block);
  }
  /// The end of a block's children, as a place.
  std::size_t endOf(std::size_t block) const { return block + 1 == blocks_->count() ? size_ : blocks_->firstOf(block + 1); }
  /// The block that holds the child with that sequence number, if any does, looked for from a block near it.
  std::size_t blockOfSequence(std::uint32_t sequence, std::size_t near) const;
  /// Lays the children out again in full blocks, or in one array if they are few.
  void reblock();
  void renumber();
  template <class Visit>
  [[gnu::noinline]] void forEachInBlocks(const Visit& visit) const {
    std::size_t block = 0;
    for (std::size_t place = 0; place < size_; ++place) visit(*blocks_->slot(slotOf(place, block)));
  }
  /// What `push_back` does when the array is full, the list is in blocks or the numbers are to be renewed.
  void pushFurther(std::unique_ptr<Node>& child);
  /// Destroys an array's children and gives back its room.
  static inline void freeArray(std::unique_ptr<Node>* array, std::size_t size, std::size_t capacity) noexcept;
  void release() noexcept;
  void releaseBlocks() noexcept;
  /// Takes over the other list's children, which must be empty here, and leaves it empty.
  void takeFrom(ChildList& other) noexcept;

  union {
    /// Exactly the children, with room for `capacity_`.
    std::unique_ptr<Node>* array_ = nullptr;
    Blocks* blocks_;
  };
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = 0;
  /// The sequence number of the next child added.
  std::uint32_t next_ = 0;
};

/// A read-only view of a node's children, to be copied as a span would be and valid as long as they do not change. It walks them
/// forwards and backwards by random access; unlike a span it gives no `data()` and does not convert to `std::span`, for a long run
/// of children does not lie in one array.
class ChildView {
 public:
  class Iterator {
   public:
    using iterator_concept = std::random_access_iterator_tag;
    using iterator_category = std::random_access_iterator_tag;
    using value_type = std::unique_ptr<Node>;
    using difference_type = std::ptrdiff_t;
    using reference = const std::unique_ptr<Node>&;
    using pointer = const std::unique_ptr<Node>*;

    Iterator() = default;
    reference operator*() const { return array_ ? array_[place_] : list_->blocks_->slot(list_->slotOf(place_, block_)); }
    pointer operator->() const { return &**this; }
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
    friend class ChildView;
    Iterator(const ChildList* list, std::size_t place)
        : list_(list), array_(list && !list->isBlocked() ? list->array_ : nullptr), place_(place) {}

    const ChildList* list_ = nullptr;
    /// The list's array, if it is one.
    const std::unique_ptr<Node>* array_ = nullptr;
    std::size_t place_ = 0;
    /// Where the last child looked at lay, so that a walk finds the next one at once.
    mutable std::size_t block_ = 0;
  };
  using iterator = Iterator;
  using reverse_iterator = std::reverse_iterator<Iterator>;
  using value_type = std::unique_ptr<Node>;
  using reference = const std::unique_ptr<Node>&;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;

  ChildView() = default;
  ChildView(const ChildList& list) : list_(&list), size_(list.size()) {}  // NOLINT(google-explicit-constructor): as a span is made

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  reference operator[](std::size_t place) const { return (*list_)[first_ + place]; }
  reference front() const { return (*this)[0]; }
  reference back() const { return (*this)[size_ - 1]; }
  Iterator begin() const { return {list_, first_}; }
  Iterator end() const { return {list_, first_ + size_}; }
  reverse_iterator rbegin() const { return reverse_iterator(end()); }
  reverse_iterator rend() const { return reverse_iterator(begin()); }

  /// The child's place, found by its sequence number; none if it is not in the view.
  std::optional<std::size_t> find(const Node& child) const {
    const std::optional<std::size_t> place = list_ ? list_->find(child) : std::nullopt;
    if (!place || *place < first_ || *place >= first_ + size_) return std::nullopt;
    return *place - first_;
  }

  ChildView first(std::size_t count) const { return subspan(0, count); }
  ChildView last(std::size_t count) const { return subspan(size_ - count, count); }
  /// As a span's, without the checks that its debug mode makes.
  ChildView subspan(std::size_t offset, std::size_t count = SIZE_MAX) const {
    return {list_, first_ + offset, count == SIZE_MAX ? size_ - offset : count};
  }

 private:
  ChildView(const ChildList* list, std::size_t first, std::size_t size) : list_(list), first_(first), size_(size) {}

  const ChildList* list_ = nullptr;
  std::size_t first_ = 0;
  std::size_t size_ = 0;
};

}  // namespace engine

template <>
inline constexpr bool std::ranges::enable_borrowed_range<engine::ChildView> = true;
template <>
inline constexpr bool std::ranges::enable_view<engine::ChildView> = true;

#pragma once

#include <algorithm>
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

// Where the address sanitizer runs, the room that a node lends its list is marked unreadable once it ends.
#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_MARKS_ENDED_ROOM 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_MARKS_ENDED_ROOM 1
#endif
#endif
#ifdef ENGINE_MARKS_ENDED_ROOM
#include <sanitizer/asan_interface.h>
#endif

namespace engine {

class Node;
class ChildView;

/// A node's children, in the order added. Each child carries a sequence number, which rises from one child to the next, so that its
/// place is found by a search. The numbers keep to these rules, on which a parent that keeps something for each child by its number
/// may rely:
/// - a child added takes the number after the last child's, or 0 if there is none: the numbers of children that have left the end
///   are taken again;
/// - an addition that finds the numbers run out (`numbersRunOut`: the next is twice the count and 64 more, or higher) first numbers
///   all the children anew, from 0 in their order, and `push_back` says so; `renumber` does the same at a parent's asking;
/// - nothing else changes a child's number. So after an addition the numbers are below twice the count and 64 more.
///
/// Up to two children lie in the list itself, in the place of the array's pointer and the word after it, as many nodes that have
/// children have one or two: the panel around a list's row, a button's caption, a panel and its colour layer. A node may lend its
/// list a `Room` of its own for its first `Room::slots` children, as a panel does, so that the widgets of a layout's row take no
/// array. Up to `longestArray` children lie in one array. A longer run lies in blocks of `blockSize` slots, held by pointer in groups
/// of up to `groupSize` blocks, which are held by pointer in turn, so that growing moves no child, and at most the groups' pointers.
/// The blocks keep to this:
/// - a block's children fill its slots from its `start` on, in order, and come after those of the block before; a removal closes
///   up the block from its nearer end. No block and no group is empty;
/// - each group keeps its first place, and each block its first as an offset from its group's, so that a removal lowers those of
///   the blocks after it in its group and those of the later groups, and no others;
/// - a block's floor is no higher than the number of any child in it, and higher than that of any child before it; a group's floor
///   is its first block's floor or lower. So the block of a number is found from the floors of a few groups and blocks;
/// - children are only added to the last block. A block that a removal leaves half full or less goes into the smaller of its
///   neighbours in the group if they fit in one block, and a group left with half its blocks or fewer goes into the smaller of its
///   neighbours if they fit in one group; an empty block or group goes. A run that falls to `longestArray / 2` children goes back
///   into one array.
/// So n children take O(n) memory, and no addition or removal moves more than a few blocks' children or walks more than a group's
/// blocks and the list of groups; numbering the children anew walks them all.
class ChildList {
 public:
  // Written out, as the union's lone child has a constructor of its own.
  ChildList() noexcept {}  // NOLINT(modernize-use-equals-default)
  ChildList(const ChildList&) = delete;
  ChildList& operator=(const ChildList&) = delete;
  ChildList(ChildList&& other) noexcept;
  ChildList& operator=(ChildList&& other) noexcept;
  /// Defined after `Node`, inline, as every node has a list of children.
  inline ~ChildList();

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const std::unique_ptr<Node>& operator[](std::size_t place) const { return isBlocked() ? slot(slotOf(place)) : slots()[place]; }
  /// The child before the last, of a list of two or more, found from the end.
  const std::unique_ptr<Node>& beforeLast() const { return isBlocked() ? beforeLastInBlocks() : slots()[size_ - 2]; }
  /// The children in their order where they lie in one run, as they do unless the list is in blocks; null for a list in blocks.
  const std::unique_ptr<Node>* inOneRun() const {
    if (isBlocked()) return nullptr;
    // An array or a room is never null, which the walks that test the answer need not find out again.
    const std::unique_ptr<Node>* const run = slots();
    if (!run) __builtin_unreachable();
    return run;
  }

  /// The child's place, found by its sequence number; none if it is not among these children.
  std::optional<std::size_t> find(const Node& child) const;
  /// The place of the child with that sequence number, if one has it.
  std::optional<std::size_t> findSequence(std::uint32_t sequence) const;
  static inline std::uint32_t sequenceOf(const Node& child);
  /// Whether the numbers of `size` children, the highest of which is below `next`, are spread so far that the next addition numbers
  /// them anew.
  static bool numbersRunOut(std::size_t next, std::size_t size) { return next >= 2 * size + 64; }
  /// Whether the next addition numbers the children anew.
  bool numbersRunOut() const noexcept { return numbersRunOut(next_, size_); }

  /// Room for a few children that the node which holds the list keeps in itself, and outlives the list with.
  class Room;
  /// Has the list keep its first children in the room, which must outlive the list and any list that it is moved to; only an empty
  /// list that holds its children in itself takes it. Children that outgrow it move to an array, and a list emptied does not use it
  /// again.
  inline void lend(Room& room) noexcept;

  /// Takes the child unless there is no room for it, which leaves both as they were. True if the children were numbered anew first.
  inline bool push_back(std::unique_ptr<Node>& child);
  /// Takes the child if the array has room for it and the numbers have not run out; false, leaving it the caller's, if not.
  inline bool pushIntoRoom(Node* child) noexcept;
  /// Takes the child out of its place; those after it close up.
  std::unique_ptr<Node> take(std::size_t place);
  /// Destroys the children, in their order, with the list already empty meanwhile.
  inline void clear() noexcept;

  /// The room of one block of a list that was emptied, held back from the heap.
  class KeptBlock;
  /// Destroys the children as `clear` does, the list itself already empty, and keeps in `kept` whichever lies highest in memory of the
  /// block already there and those of the list, giving back the others' room. The heap gives the room of children that have gone
  /// back to the system once it reaches the top of the heap, and the next children to come take it in again page by page, at the
  /// cost of a fault for each; the block kept lies above most of the room that a long list's children took, so that this room stays
  /// the heap's, for the list's next children.
  void clearKeeping(KeptBlock& kept) noexcept;
  /// Numbers the children anew from 0, in their order.
  void renumber() noexcept;

  /// Calls `visit` with each child in order, as a walk of a view does, but with the least work for each. The children must not
  /// change meanwhile.
  template <class Visit>
  void forEach(const Visit& visit) const {
    if (isBlocked()) return forEachInBlocks(visit);
    for (const std::unique_ptr<Node>*at = slots(), *end = at + size_; at != end; ++at) visit(**at);
  }

 private:
  friend class ChildView;

  /// Up to this many children are one array.
  static constexpr std::size_t longestArray = 256;
  /// `capacity_` of a list in blocks, and of one whose children, if it has any, lie in the list itself.
  static constexpr std::uint32_t inBlocks = UINT32_MAX;
  static constexpr std::uint32_t inPlace = 2;
  /// `capacity_` of a list whose children lie in a lent room: no array has that many slots.
  static constexpr std::uint32_t inRoom = 8;

  /// Slots in a block, and blocks in a group. A slot's index is its group's, its block's in the group and its own, in bits.
  static constexpr unsigned blockShift = 6;
  static constexpr std::size_t blockSize = std::size_t{1} << blockShift;
  static constexpr unsigned groupShift = 6;
  static constexpr std::size_t groupSize = std::size_t{1} << groupShift;
  static constexpr unsigned slotsInGroupShift = blockShift + groupShift;

  /// A block's children, with their sequence numbers beside them, so that a search and a removal ask for few lines and pages.
  struct Block {
    std::uint8_t start = 0;
    std::array<std::uint32_t, blockSize> sequences;
    std::array<std::unique_ptr<Node>, blockSize> slots;
  };
  struct Group {
    std::size_t count = 0;
    /// Each block's first place, from the group's.
    std::array<std::uint16_t, groupSize> offsets;
    std::array<std::uint32_t, groupSize> floors;
    std::array<std::unique_ptr<Block>, groupSize> blocks;
  };
  struct Blocks {
    std::vector<std::unique_ptr<Group>> groups;
    /// Each group's first place, and its floor.
    std::vector<std::uint32_t> firsts;
    std::vector<std::uint32_t> floors;

    /// Merges a group left with half its blocks or fewer into a neighbour, if they fit in one; drops a group that holds no children.
    void mergeGroup(std::size_t group) noexcept;
    void dropGroup(std::size_t group) noexcept;

    std::unique_ptr<Node>& slot(std::size_t index) {
      return groups[index >> slotsInGroupShift]->blocks[(index >> blockShift) & (groupSize - 1)]->slots[index & (blockSize - 1)];
    }
    const std::unique_ptr<Node>& slot(std::size_t index) const {
      return groups[index >> slotsInGroupShift]->blocks[(index >> blockShift) & (groupSize - 1)]->slots[index & (blockSize - 1)];
    }
  };

  bool isBlocked() const { return capacity_ == inBlocks; }
  bool isInPlace() const { return capacity_ == inPlace; }
  bool isInRoom() const { return capacity_ == inRoom; }
  /// The children of a list that is not in blocks, in the array or the list itself.
  std::unique_ptr<Node>* slots() { return isInPlace() ? few_ : array_; }
  const std::unique_ptr<Node>* slots() const { return isInPlace() ? few_ : array_; }
  const std::unique_ptr<Node>& slot(std::size_t index) const { return isBlocked() ? blocks_->slot(index) : slots()[index]; }
  /// The slot that holds the child at a place; `block` is where to look first, a group's index and its block's in bits, and becomes
  /// the block in which it lies.
  std::size_t slotOf(std::size_t place, std::size_t& block) const;
  const std::unique_ptr<Node>& beforeLastInBlocks() const;
  /// Looks first in the block where the place would lie if all the blocks were full, as those of a list filled at its end are.
  std::size_t slotOf(std::size_t place) const {
    std::size_t block = place >> blockShift;
    return slotOf(place, block);
  }
  /// A group's first place, and the first place after it.
  std::size_t firstOf(std::size_t group) const { return blocks_->firsts[group]; }
  std::size_t endOf(std::size_t group) const { return group + 1 == blocks_->groups.size() ? size_ : blocks_->firsts[group + 1]; }
  /// The number of children in a group's block.
  std::size_t countOf(std::size_t group, std::size_t block) const;
  /// The number of the last child, read from where it lies, for `next_` once the last child has left.
  std::uint32_t lastSequence() const;
  /// The group, and the block in it, that holds the child with that sequence number if any does.
  std::pair<std::size_t, std::size_t> blockOfSequence(std::uint32_t sequence) const;
  std::optional<std::size_t> placeInBlocks(std::uint32_t sequence, const Node* child) const;
  /// Closes up a block that a removal has left low, or drops it if it is empty, and then its group.
  void mergeBlock(std::size_t group, std::size_t block) noexcept;
  void dropBlock(std::size_t group, std::size_t block) noexcept;
  /// Lays the children out in one array, or in full blocks; all or nothing.
  void toArray();
  /// Moves the children of a full array, or of the list itself, into a larger array; all or nothing.
  void growArray();
  void toBlocks();
  /// Calls `visit` with each child's slot in order.
  template <class Visit>
  void forEachSlot(const Visit& visit);
  template <class Visit>
  void forEachInBlocks(const Visit& visit) const {
    for (std::size_t group = 0; group < blocks_->groups.size(); ++group) {
      const Group& walked = *blocks_->groups[group];
      for (std::size_t block = 0; block < walked.count; ++block) {
        const Block& lying = *walked.blocks[block];
        for (std::size_t index = lying.start, end = index + countOf(group, block); index < end; ++index) visit(*lying.slots[index]);
      }
    }
  }
  /// What `push_back` does when the array is full, the list is in blocks or the numbers run out.
  bool pushFurther(std::unique_ptr<Node>& child);
  /// Destroys an array's children and gives back its room, unless it is a lent room.
  static inline void freeArray(std::unique_ptr<Node>* array, std::size_t size, std::size_t capacity) noexcept;
  void releaseBlocks() noexcept;
  /// What the destructor does for a list that holds children or an array.
  void release() noexcept;
  /// Takes over the other list's children, which must be empty here, and leaves it empty.
  void takeFrom(ChildList& other) noexcept;

  /// Which member holds the children `capacity_` says. The places in the list itself are made and unmade with their children, as an
  /// array's slots are.
  union {
    /// Exactly the children, with room for `capacity_`.
    std::unique_ptr<Node>* array_ = nullptr;
    Blocks* blocks_;
    std::unique_ptr<Node> few_[inPlace];  // NOLINT(modernize-avoid-c-arrays): its places are made one by one, as an array's are
  };
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = inPlace;
  /// One above the last child's number, or 0 without children: the number that the next child added takes.
  std::uint32_t next_ = 0;
};

class ChildList::Room {
 public:
  static constexpr std::size_t slots = inRoom;

  Room() noexcept {
#ifdef ENGINE_MARKS_ENDED_ROOM
    // Storage that held an ended room may be made into a room again without going back to the heap.
    ASAN_UNPOISON_MEMORY_REGION(bytes_, sizeof bytes_);
#endif
    std::ranges::fill(bytes_, std::byte{});
  }
  Room(const Room&) = delete;
  Room& operator=(const Room&) = delete;
#ifdef ENGINE_MARKS_ENDED_ROOM
  /// Under the address sanitizer, the room cannot be read once it has ended, so that a list that reads it after its node's
  /// destructor has ended is caught at that read.
  ~Room() { ASAN_POISON_MEMORY_REGION(bytes_, sizeof bytes_); }
#endif

 private:
  friend class ChildList;
  // Room whose slots the list makes and unmakes one by one, as an array's. Its bytes start cleared, so that no byte of a node is ever
  // left unset, even one that no slot has taken yet.
  alignas(std::unique_ptr<Node>) std::byte bytes_[slots * sizeof(std::unique_ptr<Node>)];
};

class ChildList::KeptBlock {
 private:
  friend class ChildList;
  std::unique_ptr<Block> block_;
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
        : list_(list), array_(list && !list->isBlocked() ? list->slots() : nullptr), place_(place) {}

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
  /// The child before the last, of a view of two or more: as cheap as the last where the view ends with its list.
  reference beforeLast() const { return first_ + size_ == list_->size() ? list_->beforeLast() : (*this)[size_ - 2]; }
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

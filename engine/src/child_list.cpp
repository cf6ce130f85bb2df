#include "engine/child_list.h"

#include <algorithm>
#include <bit>

#include "engine/node.h"

namespace engine {
namespace {

using Slot = std::unique_ptr<Node>;

/// Room for so many children, of which an array holds only its first `size_`, as a vector would.
Slot* allocateArray(std::size_t capacity) { return std::allocator<Slot>().allocate(capacity); }

void freeArray(Slot* array, std::size_t size, std::size_t capacity) {
  std::destroy_n(array, size);
  std::allocator<Slot>().deallocate(array, capacity);
}

}  // namespace

ChildList::ChildList(ChildList&& other) noexcept
    : array_(std::exchange(other.array_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)),
      next_(std::exchange(other.next_, 0)) {}

ChildList& ChildList::operator=(ChildList&& other) noexcept {
  ChildList gone(std::move(*this));
  std::swap(array_, other.array_);
  std::swap(size_, other.size_);
  std::swap(capacity_, other.capacity_);
  std::swap(next_, other.next_);
  return *this;
}

void ChildList::releaseBlocks() noexcept {
  // The children go in their order, as from one array.
  for (std::size_t place = 0; place < size_; ++place) blocks_->slots[slotOf(place)].reset();
  delete blocks_;
}

void ChildList::release() noexcept {
  if (isBlocked()) {
    releaseBlocks();
  } else if (array_) {
    freeArray(array_, size_, capacity_);
  }
  array_ = nullptr;
  size_ = 0;
  capacity_ = 0;
  next_ = 0;
}

std::uint32_t ChildList::sequenceOf(const Node& child) { return child.sequence_; }

std::size_t ChildList::slotOf(std::size_t place, std::size_t& block) const {
  if (!isBlocked()) return place;
  const std::vector<std::size_t>& firsts = blocks_->firsts;
  const auto holds = [&](std::size_t index) { return index < firsts.size() && firsts[index] <= place && place < endOf(index); };
  if (!holds(block)) {
    block = place >> blocks_->shift;
    if (!holds(block)) {
      const auto from = firsts.begin() + static_cast<std::ptrdiff_t>(block);
      block = static_cast<std::size_t>(std::upper_bound(from, firsts.end(), place) - firsts.begin()) - 1;
    }
  }
  return (block << blocks_->shift) + place - firsts[block];
}

std::optional<std::size_t> ChildList::find(const Node& child) const {
  const std::uint32_t sequence = child.sequence_;
  std::size_t place = 0;
  if (!isBlocked()) {
    const auto below = [sequence](const Slot& other) { return other->sequence_ < sequence; };
    place = static_cast<std::size_t>(std::partition_point(array_, array_ + size_, below) - array_);
  } else {
    // The last block whose first child is below, then the first child in it that is not.
    const std::vector<std::size_t>& firsts = blocks_->firsts;
    const std::vector<std::uint32_t>& sequences = blocks_->sequences;
    std::size_t block = 0;
    const auto after = std::ranges::partition_point(
        firsts, [&](std::size_t first) { return first < size_ && sequences[slotOf(first, block)] < sequence; });
    if (after != firsts.begin()) {
      block = static_cast<std::size_t>(after - firsts.begin()) - 1;
      const auto start = sequences.begin() + static_cast<std::ptrdiff_t>(block << blocks_->shift);
      const auto found = std::partition_point(start, start + static_cast<std::ptrdiff_t>(endOf(block) - firsts[block]),
                                              [sequence](std::uint32_t other) { return other < sequence; });
      place = firsts[block] + static_cast<std::size_t>(found - start);
    }
  }
  if (place < size_ && (*this)[place].get() == &child) return place;
  return std::nullopt;
}

void ChildList::pushFurther(std::unique_ptr<Node>& child) {
  // Room first, for nothing after it can fail.
  if (!isBlocked() && size_ == capacity_) {
    if (size_ < longestArray) {
      // Room for 3, 7, 15 and so on: with the heap's header of 8 bytes each array fills a block of a power of two, and most nodes
      // have no more than three children.
      const auto capacity = static_cast<std::uint32_t>(std::min(std::max<std::size_t>(3, 2 * std::size_t{size_} + 1), longestArray));
      Slot* const array = allocateArray(capacity);
      std::uninitialized_move(array_, array_ + size_, array);
      if (array_) freeArray(array_, size_, capacity_);
      array_ = array;
      capacity_ = capacity;
    } else {
      // Blocks about as many as they are long keep both the search for a place and a removal short.
      reblock((std::bit_width(size_) + 1) / 2);
    }
  } else if (isBlocked() && size_ >= (std::size_t{1} << (2 * blocks_->shift))) {
    reblock(blocks_->shift + 1);
  }
  if (isBlocked()) {
    std::vector<std::size_t>& firsts = blocks_->firsts;
    const std::size_t room = std::size_t{1} << blocks_->shift;
    if (size_ - firsts.back() == room) {
      firsts.reserve(firsts.size() + 1);
      blocks_->sequences.resize(blocks_->slots.size() + room);
      blocks_->slots.resize(blocks_->slots.size() + room);
      firsts.push_back(size_);
    }
  }

  if (next_ >= 2 * std::size_t{size_} + 64) renumber();
  child->sequence_ = next_++;
  const std::size_t index = isBlocked() ? ((blocks_->firsts.size() - 1) << blocks_->shift) + size_ - blocks_->firsts.back() : size_;
  if (isBlocked()) {
    blocks_->sequences[index] = child->sequence_;
    blocks_->slots[index] = std::move(child);
  } else {
    std::construct_at(array_ + index, std::move(child));
  }
  ++size_;
}

void ChildList::renumber() {
  std::uint32_t next = 0;
  for (std::size_t place = 0; place < size_; ++place) {
    if (isBlocked()) blocks_->sequences[slotOf(place)] = next;
    (*this)[place]->sequence_ = next++;
  }
  next_ = next;
}

std::unique_ptr<Node> ChildList::take(std::size_t place) {
  if (!isBlocked()) {
    Slot taken = std::move(array_[place]);
    std::move(array_ + place + 1, array_ + size_, array_ + place);
    std::destroy_at(array_ + --size_);
    return taken;
  }
  std::size_t block = place >> blocks_->shift;
  const std::size_t index = slotOf(place, block);
  std::vector<std::size_t>& firsts = blocks_->firsts;
  const auto slots = blocks_->slots.begin() + static_cast<std::ptrdiff_t>(index);
  Slot taken = std::move(*slots);
  std::move(slots + 1, slots + static_cast<std::ptrdiff_t>(endOf(block) - place), slots);
  const auto sequences = blocks_->sequences.begin() + static_cast<std::ptrdiff_t>(index);
  std::move(sequences + 1, sequences + static_cast<std::ptrdiff_t>(endOf(block) - place), sequences);
  for (std::size_t next = block + 1; next < firsts.size(); ++next) --firsts[next];
  --size_;
  // Blocks that removals have left half empty are packed again, which as many removals pay for. Without the memory for it they stay
  // as they are, which they may.
  if (blocks_->slots.size() > 2 * (size_ + (std::size_t{1} << blocks_->shift))) {
    try {
      reblock(blocks_->shift);
    } catch (const std::bad_alloc&) {  // NOLINT(bugprone-empty-catch): packing is only a saving
    }
  }
  return taken;
}

void ChildList::reblock(unsigned shift) {
  const std::size_t count = size_;
  // The new layout is made whole before any child moves into it.
  Slot* array = nullptr;
  std::unique_ptr<Blocks> blocks;
  if (count <= longestArray / 2) {
    array = allocateArray(longestArray);
  } else {
    const std::size_t room = std::size_t{1} << shift;
    const std::size_t blockCount = std::max<std::size_t>(1, (count + room - 1) / room);
    blocks = std::make_unique<Blocks>();
    blocks->shift = shift;
    blocks->firsts.resize(blockCount);
    for (std::size_t block = 0; block < blockCount; ++block) blocks->firsts[block] = block * room;
    blocks->slots.resize(blockCount * room);
    blocks->sequences.resize(blockCount * room);
  }

  for (std::size_t place = 0; place < count; ++place) {
    Slot& from = slot(slotOf(place));
    if (array) {
      std::construct_at(array + place, std::move(from));
    } else {
      blocks->sequences[place] = from->sequence_;
      blocks->slots[place] = std::move(from);
    }
  }
  const std::uint32_t size = size_;
  const std::uint32_t next = next_;
  release();
  size_ = size;
  next_ = next;
  if (array) {
    array_ = array;
    capacity_ = longestArray;
  } else {
    blocks_ = blocks.release();
    capacity_ = inBlocks;
  }
}

}  // namespace engine

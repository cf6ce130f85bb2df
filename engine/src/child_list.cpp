#include "engine/child_list.h"

#include <algorithm>

#include "engine/node.h"
#include "room.h"

namespace engine {
namespace {

using Slot = std::unique_ptr<Node>;

/// Room for so many children, of which an array holds only its first `size_`, as a vector would.
Slot* allocateArray(std::size_t capacity) { return std::allocator<Slot>().allocate(capacity); }

}  // namespace

ChildList::ChildList(ChildList&& other) noexcept { takeFrom(other); }

ChildList& ChildList::operator=(ChildList&& other) noexcept {
  if (this == &other) return *this;
  // The children held here go last, when the list holds the others.
  ChildList gone(std::move(*this));
  takeFrom(other);
  return *this;
}

void ChildList::takeFrom(ChildList& other) noexcept {
  // Only the member of the union that the other list uses may be read.
  if (other.isBlocked()) {
    blocks_ = std::exchange(other.blocks_, nullptr);
  } else {
    array_ = std::exchange(other.array_, nullptr);
  }
  other.array_ = nullptr;
  size_ = std::exchange(other.size_, 0);
  capacity_ = std::exchange(other.capacity_, 0);
  next_ = std::exchange(other.next_, 0);
}

void ChildList::releaseBlocks() noexcept {
  // The children go in their order, as from one array.
  for (std::size_t block = 0; block < blocks_->count(); ++block) {
    Block& released = blocks_->blocks[block];
    for (std::size_t index = released.start, end = index + endOf(block) - blocks_->firstOf(block); index < end; ++index)
      released.slots[index].reset();
  }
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
  const Blocks& blocks = *blocks_;
  const auto holds = [&](std::size_t index) { return index < blocks.count() && blocks.firstOf(index) <= place && place < endOf(index); };
  if (!holds(block)) {
    block = place >> blockShift;
    if (!holds(block)) {
      // The last group and then the last block in it whose first place is not after this one, from where it would lie if all were
      // full.
      const std::vector<std::uint32_t>& groups = blocks.groupFirsts;
      const auto group = static_cast<std::size_t>(
          std::upper_bound(groups.begin() + static_cast<std::ptrdiff_t>(block >> groupShift), groups.end(), place) - groups.begin() - 1);
      const std::size_t from = std::max(block, group << groupShift);
      const std::size_t to = std::min(blocks.count(), (group + 1) << groupShift);
      const auto offsets = blocks.offsets.begin();
      block = static_cast<std::size_t>(std::upper_bound(offsets + static_cast<std::ptrdiff_t>(from),
                                                        offsets + static_cast<std::ptrdiff_t>(to), place - groups[group]) -
                                       offsets) -
              1;
    }
  }
  return (block << blockShift) + blocks.blocks[block].start + place - blocks.firstOf(block);
}

std::size_t ChildList::blockOfSequence(std::uint32_t sequence, std::size_t near) const {
  // From the block where it was not, ever further off.
  const std::vector<Block>& blocks = blocks_->blocks;
  const std::size_t count = blocks.size();
  std::size_t below = near;
  std::size_t above = below + 1;
  std::size_t step = 1;
  if (blocks[below].floor <= sequence) {
    while (above < count && blocks[above].floor <= sequence) {
      below = above;
      above = std::min(count, above + step);
      step *= 2;
    }
  } else {
    while (below > 0 && blocks[below].floor > sequence) {
      above = below;
      below -= std::min(below, step);
      step *= 2;
    }
  }
  // Here the floor of `below` is not above the number and that of `above` is, unless `below` is the first block.
  const auto found =
      std::upper_bound(blocks.begin() + static_cast<std::ptrdiff_t>(below), blocks.begin() + static_cast<std::ptrdiff_t>(above), sequence,
                       [](std::uint32_t number, const Block& block) { return number < block.floor; });
  return static_cast<std::size_t>(std::max(found - blocks.begin() - 1, std::ptrdiff_t{0}));
}

std::optional<std::size_t> ChildList::find(const Node& child) const {
  const std::uint32_t sequence = child.sequence_;
  if (!isBlocked()) {
    const auto below = [sequence](const Slot& other) { return other->sequence_ < sequence; };
    const auto place = static_cast<std::size_t>(std::partition_point(array_, array_ + size_, below) - array_);
    if (place < size_ && array_[place].get() == &child) return place;
    return std::nullopt;
  }
  // Numbers are mostly given one after the other, so the block is first looked for where they would put it. It is the one if its
  // floor is not above the number and its last child's number not below, which asks for no other block.
  const std::vector<Block>& blocks = blocks_->blocks;
  std::size_t block =
      std::min(blocks.size() - 1, static_cast<std::size_t>(std::uint64_t{sequence} * blocks.size() / std::max<std::uint32_t>(1, next_)));
  std::size_t count = endOf(block) - blocks_->firstOf(block);
  if (blocks[block].floor > sequence || count == 0 || blocks[block].sequences[blocks[block].start + count - 1] < sequence) {
    block = blockOfSequence(sequence, block);
    count = endOf(block) - blocks_->firstOf(block);
  }
  const Block& lying = blocks[block];
  const std::uint32_t* const numbers = lying.sequences.data() + lying.start;
  const auto before = static_cast<std::size_t>(
      std::partition_point(numbers, numbers + count, [sequence](std::uint32_t other) { return other < sequence; }) - numbers);
  if (before < count && lying.slots[lying.start + before].get() == &child) return blocks_->firstOf(block) + before;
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
      reblock();
    }
  }
  if (isBlocked() && blocks_->blocks.back().start + size_ - blocks_->firstOf(blocks_->count() - 1) == blockSize) {
    // A block at the end, and a group for it if the last is full. All the room is made before any of it is taken.
    Blocks& blocks = *blocks_;
    const bool newGroup = blocks.count() % groupSize == 0;
    reserveFor(blocks.blocks, blocks.count() + 1);
    reserveFor(blocks.offsets, blocks.count() + 1);
    if (newGroup) reserveFor(blocks.groupFirsts, blocks.groupFirsts.size() + 1);
    blocks.blocks.emplace_back().floor = next_;
    if (newGroup) blocks.groupFirsts.push_back(size_);
    blocks.offsets.push_back(static_cast<std::uint16_t>(size_ - blocks.groupFirsts.back()));
  }

  if (next_ >= 2 * std::size_t{size_} + 64) renumber();
  child->sequence_ = next_++;
  const std::size_t index =
      isBlocked() ? ((blocks_->count() - 1) << blockShift) + blocks_->blocks.back().start + size_ - blocks_->firstOf(blocks_->count() - 1)
                  : size_;
  if (isBlocked()) {
    Block& last = blocks_->blocks[index >> blockShift];
    last.sequences[index & (blockSize - 1)] = child->sequence_;
    last.slots[index & (blockSize - 1)] = std::move(child);
  } else {
    std::construct_at(array_ + index, std::move(child));
  }
  ++size_;
}

void ChildList::renumber() {
  std::uint32_t next = 0;
  if (!isBlocked()) {
    for (std::size_t place = 0; place < size_; ++place) array_[place]->sequence_ = next++;
  } else {
    for (std::size_t block = 0; block < blocks_->count(); ++block) {
      Block& renumbered = blocks_->blocks[block];
      renumbered.floor = next;
      for (std::size_t index = renumbered.start, end = index + endOf(block) - blocks_->firstOf(block); index < end; ++index) {
        renumbered.sequences[index] = next;
        renumbered.slots[index]->sequence_ = next++;
      }
    }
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
  Blocks& blocks = *blocks_;
  std::size_t block = place >> blockShift;
  const std::size_t index = slotOf(place, block) & (blockSize - 1);
  const std::size_t end = index + endOf(block) - place;
  Block& lying = blocks.blocks[block];
  Slot taken = std::move(lying.slots[index]);
  // The empty slot goes to the nearer end of the block's children by swaps, which destroy nothing.
  if (index - lying.start < end - index - 1) {
    for (std::size_t at = index; at > lying.start; --at) {
      lying.slots[at].swap(lying.slots[at - 1]);
      lying.sequences[at] = lying.sequences[at - 1];
    }
    ++lying.start;
  } else {
    for (std::size_t at = index; at + 1 < end; ++at) {
      lying.slots[at].swap(lying.slots[at + 1]);
      lying.sequences[at] = lying.sequences[at + 1];
    }
  }
  // The blocks after it in its group, and the groups after.
  const std::size_t group = block >> groupShift;
  for (std::size_t next = block + 1, last = std::min(blocks.count(), (group + 1) << groupShift); next < last; ++next)
    --blocks.offsets[next];
  for (std::size_t next = group + 1; next < blocks.groupFirsts.size(); ++next) --blocks.groupFirsts[next];
  --size_;
  // Blocks that removals have left half empty are packed again, which as many removals pay for. Without the memory for it they stay
  // as they are, which they may.
  if ((blocks.count() << blockShift) > 2 * (size_ + blockSize)) {
    try {
      reblock();
    } catch (const std::bad_alloc&) {  // NOLINT(bugprone-empty-catch): packing is only a saving
    }
  }
  return taken;
}

void ChildList::reblock() {
  const std::size_t count = size_;
  // The new layout is made whole before any child moves into it.
  Slot* array = nullptr;
  std::unique_ptr<Blocks> blocks;
  if (count <= longestArray / 2) {
    array = allocateArray(longestArray);
  } else {
    const std::size_t blockCount = (count + blockSize - 1) >> blockShift;
    blocks = std::make_unique<Blocks>();
    blocks->blocks.resize(blockCount);
    blocks->offsets.resize(blockCount);
    blocks->groupFirsts.resize((blockCount + groupSize - 1) >> groupShift);
    for (std::size_t block = 0; block < blockCount; ++block)
      blocks->offsets[block] = static_cast<std::uint16_t>((block % groupSize) << blockShift);
    for (std::size_t group = 0; group < blocks->groupFirsts.size(); ++group)
      blocks->groupFirsts[group] = static_cast<std::uint32_t>(group << (groupShift + blockShift));
  }

  std::size_t block = 0;
  for (std::size_t place = 0; place < count; ++place) {
    Slot& from = slot(slotOf(place, block));
    if (array) {
      std::construct_at(array + place, std::move(from));
    } else {
      Block& to = blocks->blocks[place >> blockShift];
      if (place % blockSize == 0) to.floor = from->sequence_;
      to.sequences[place % blockSize] = from->sequence_;
      to.slots[place % blockSize] = std::move(from);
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

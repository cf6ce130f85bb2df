#include "engine/child_list.h"

#include <algorithm>
#include <functional>
#include <span>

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
  } else if (!other.isInPlace()) {
    array_ = std::exchange(other.array_, nullptr);
  } else {
    std::uninitialized_move_n(other.few_, other.size_, few_);
    std::destroy_n(other.few_, other.size_);
  }
  other.array_ = nullptr;
  size_ = std::exchange(other.size_, 0);
  capacity_ = std::exchange(other.capacity_, inPlace);
  next_ = std::exchange(other.next_, 0);
}

template <class Visit>
void ChildList::forEachSlot(const Visit& visit) {
  for (std::size_t group = 0; group < blocks_->groups.size(); ++group) {
    Group& walked = *blocks_->groups[group];
    for (std::size_t block = 0; block < walked.count; ++block) {
      Block& lying = *walked.blocks[block];
      for (std::size_t index = lying.start, end = index + countOf(group, block); index < end; ++index) visit(lying.slots[index]);
    }
  }
}

void ChildList::releaseBlocks() noexcept {
  // The children go in their order, as from one array.
  forEachSlot([](Slot& slot) { slot.reset(); });
  delete blocks_;
}

void ChildList::release() noexcept {
  if (isBlocked()) {
    releaseBlocks();
  } else if (isInPlace()) {
    std::destroy_n(few_, size_);
  } else if (isInRoom()) {
    // A list taken from the node that lent it the room, to be emptied: the room is that node's, which a child may destroy as it goes,
    // so the children leave it before the first of them goes.
    std::array<Node*, inRoom> gone{};
    for (std::size_t place = 0; place < size_; ++place) gone[place] = array_[place].release();
    std::destroy_n(array_, size_);
    for (Node* const child : std::span(gone).first(size_)) std::default_delete<Node>()(child);
  } else {
    freeArray(array_, size_, capacity_);
  }
}

void ChildList::clearKeeping(KeptBlock& kept) noexcept {
  if (!isBlocked()) return clear();
  // Empty before the children go, as a list moved from would be.
  ChildList gone = std::move(*this);
  gone.forEachSlot([](Slot& slot) { slot.reset(); });
  const std::unique_ptr<Blocks> blocks(std::exchange(gone.blocks_, nullptr));
  gone.size_ = 0;
  gone.capacity_ = inPlace;
  for (const std::unique_ptr<Group>& group : blocks->groups) {
    for (std::size_t block = 0; block < group->count; ++block) {
      if (std::less<>()(kept.block_.get(), group->blocks[block].get())) kept.block_.swap(group->blocks[block]);
    }
  }
}

std::uint32_t ChildList::lastSequence() const {
  if (!isBlocked()) return slots()[size_ - 1]->sequence_;
  const Group& last = *blocks_->groups.back();
  const Block& lying = *last.blocks[last.count - 1];
  return lying.sequences[lying.start + countOf(blocks_->groups.size() - 1, last.count - 1) - 1];
}

std::size_t ChildList::countOf(std::size_t group, std::size_t block) const {
  const Group& holder = *blocks_->groups[group];
  const std::size_t end = block + 1 < holder.count ? firstOf(group) + holder.offsets[block + 1] : endOf(group);
  return end - firstOf(group) - holder.offsets[block];
}

const std::unique_ptr<Node>& ChildList::beforeLastInBlocks() const {
  // The last block holds the last child, and the child before it too unless it holds no other: then the block before holds it.
  const Blocks& blocks = *blocks_;
  std::size_t group = blocks.groups.size() - 1;
  std::size_t block = blocks.groups[group]->count - 1;
  std::size_t place = size_ - 2;
  if (place < firstOf(group) + blocks.groups[group]->offsets[block]) {
    if (block == 0) {
      --group;
      block = blocks.groups[group]->count;
    }
    --block;
  }
  const Block& holder = *blocks.groups[group]->blocks[block];
  return holder.slots[holder.start + place - firstOf(group) - blocks.groups[group]->offsets[block]];
}

std::size_t ChildList::slotOf(std::size_t place, std::size_t& block) const {
  if (!isBlocked()) return place;
  const Blocks& blocks = *blocks_;
  const std::size_t groupCount = blocks.groups.size();
  const auto holds = [&](std::size_t at) {
    const std::size_t group = at >> groupShift;
    if (group >= groupCount || (at & (groupSize - 1)) >= blocks.groups[group]->count) return false;
    const std::size_t first = firstOf(group) + blocks.groups[group]->offsets[at & (groupSize - 1)];
    return first <= place && place < first + countOf(group, at & (groupSize - 1));
  };
  if (!holds(block)) {
    // The next block, as a walk goes; then the last group whose first place is not after this one, from where it would lie if all
    // groups were full, and the last block in it whose first place is not after this one.
    const std::size_t group = block >> groupShift;
    const std::size_t next =
        group < groupCount && (block & (groupSize - 1)) + 1 < blocks.groups[group]->count ? block + 1 : (group + 1) << groupShift;
    if (holds(next)) {
      block = next;
    } else {
      const std::vector<std::uint32_t>& firsts = blocks.firsts;
      const auto from = static_cast<std::ptrdiff_t>(std::min(place >> slotsInGroupShift, groupCount - 1));
      const auto found = static_cast<std::size_t>(std::upper_bound(firsts.begin() + from, firsts.end(), place) - firsts.begin() - 1);
      const Group& holder = *blocks.groups[found];
      const std::uint16_t* const offsets = holder.offsets.data();
      const auto within = static_cast<std::size_t>(std::upper_bound(offsets, offsets + holder.count, place - firstOf(found)) - offsets - 1);
      block = (found << groupShift) + within;
    }
  }
  const std::size_t group = block >> groupShift;
  const Group& holder = *blocks.groups[group];
  const std::size_t within = block & (groupSize - 1);
  return (block << blockShift) + holder.blocks[within]->start + place - firstOf(group) - holder.offsets[within];
}

std::pair<std::size_t, std::size_t> ChildList::blockOfSequence(std::uint32_t sequence) const {
  // Numbers are mostly given one after the other, so the group is first looked for where they would put it, and from there ever
  // further off.
  const std::vector<std::uint32_t>& floors = blocks_->floors;
  const std::size_t count = floors.size();
  std::size_t below = std::min(count - 1, static_cast<std::size_t>(std::uint64_t{sequence} * count / next_));
  std::size_t above = below + 1;
  std::size_t step = 1;
  if (floors[below] <= sequence) {
    while (above < count && floors[above] <= sequence) {
      below = above;
      above = std::min(count, above + step);
      step *= 2;
    }
  } else {
    while (below > 0 && floors[below] > sequence) {
      above = below;
      below -= std::min(below, step);
      step *= 2;
    }
  }
  // Here the floor of `below` is not above the number and that of `above` is, unless `below` is the first group.
  const auto lastNotAbove = [sequence](auto begin, auto end) {
    return static_cast<std::size_t>(std::max(std::upper_bound(begin, end, sequence) - begin - 1, std::ptrdiff_t{0}));
  };
  const std::size_t group =
      below + lastNotAbove(floors.begin() + static_cast<std::ptrdiff_t>(below), floors.begin() + static_cast<std::ptrdiff_t>(above));
  const Group& holder = *blocks_->groups[group];
  return {group, lastNotAbove(holder.floors.begin(), holder.floors.begin() + static_cast<std::ptrdiff_t>(holder.count))};
}

std::optional<std::size_t> ChildList::placeInBlocks(std::uint32_t sequence, const Node* child) const {
  if (size_ == 0) return std::nullopt;
  const auto [group, block] = blockOfSequence(sequence);
  const Group& holder = *blocks_->groups[group];
  const Block& lying = *holder.blocks[block];
  const std::size_t count = countOf(group, block);
  const std::uint32_t* const numbers = lying.sequences.data() + lying.start;
  const auto before = static_cast<std::size_t>(
      std::partition_point(numbers, numbers + count, [sequence](std::uint32_t other) { return other < sequence; }) - numbers);
  if (before == count || numbers[before] != sequence) return std::nullopt;
  if (child && lying.slots[lying.start + before].get() != child) return std::nullopt;
  return firstOf(group) + holder.offsets[block] + before;
}

std::optional<std::size_t> ChildList::find(const Node& child) const {
  const std::uint32_t sequence = child.sequence_;
  if (isBlocked()) return placeInBlocks(sequence, &child);
  const auto below = [sequence](const Slot& other) { return other->sequence_ < sequence; };
  const Slot* const array = slots();
  const auto place = static_cast<std::size_t>(std::partition_point(array, array + size_, below) - array);
  if (place < size_ && array[place].get() == &child) return place;
  return std::nullopt;
}

std::optional<std::size_t> ChildList::findSequence(std::uint32_t sequence) const {
  if (isBlocked()) return placeInBlocks(sequence, nullptr);
  const auto below = [sequence](const Slot& other) { return other->sequence_ < sequence; };
  const Slot* const array = slots();
  const auto place = static_cast<std::size_t>(std::partition_point(array, array + size_, below) - array);
  if (place < size_ && array[place]->sequence_ == sequence) return place;
  return std::nullopt;
}

void ChildList::growArray() {
  // Room for 15, 63 and 255 past the two in the list itself, and 31 past a lent room: with the heap's header of 8 bytes each array
  // fills a block of a power of two, and growing fourfold, a layout's panel of a dozen widgets is given room once.
  const auto capacity = static_cast<std::uint32_t>(isInPlace() ? 15 : isInRoom() ? 31 : std::min(4 * std::size_t{size_} + 3, longestArray));
  Slot* const array = allocateArray(capacity);
  std::uninitialized_move(slots(), slots() + size_, array);
  if (isInPlace()) {
    std::destroy_n(few_, size_);
  } else {
    freeArray(array_, size_, capacity_);
  }
  array_ = array;
  capacity_ = capacity;
}

bool ChildList::pushFurther(std::unique_ptr<Node>& child) {
  // Room first, for nothing after it can fail.
  if (!isBlocked() && size_ == capacity_) {
    if (size_ < longestArray) {
      growArray();
    } else {
      toBlocks();
    }
  }
  std::unique_ptr<Block> block;
  std::unique_ptr<Group> group;
  if (isBlocked()) {
    // A block at the end if the last is full, and a group for it if the last group is.
    Blocks& blocks = *blocks_;
    const std::size_t groups = blocks.groups.size();
    const Group* const last = groups == 0 ? nullptr : blocks.groups.back().get();
    if (!last || last->blocks[last->count - 1]->start + (size_ - blocks.firsts.back() - last->offsets[last->count - 1]) == blockSize) {
      block = std::make_unique<Block>();
      if (!last || last->count == groupSize) {
        group = std::make_unique<Group>();
        reserveFor(blocks.groups, groups + 1);
        reserveFor(blocks.firsts, groups + 1);
        reserveFor(blocks.floors, groups + 1);
      }
    }
  }

  const bool renumbered = numbersRunOut(next_, size_);
  if (renumbered) renumber();
  const std::uint32_t sequence = next_++;
  child->sequence_ = sequence;
  if (!isBlocked()) {
    std::construct_at(slots() + size_, std::move(child));
    ++size_;
    return renumbered;
  }
  Blocks& blocks = *blocks_;
  if (group) {
    blocks.groups.push_back(std::move(group));
    blocks.firsts.push_back(size_);
    blocks.floors.push_back(sequence);
  }
  Group& last = *blocks.groups.back();
  if (block) {
    last.offsets[last.count] = static_cast<std::uint16_t>(size_ - blocks.firsts.back());
    last.floors[last.count] = sequence;
    last.blocks[last.count++] = std::move(block);
  }
  Block& lying = *last.blocks[last.count - 1];
  // The last block's children run to the end.
  const std::size_t index = lying.start + (size_ - blocks.firsts.back() - last.offsets[last.count - 1]);
  lying.sequences[index] = sequence;
  lying.slots[index] = std::move(child);
  ++size_;
  return renumbered;
}

void ChildList::renumber() noexcept {
  next_ = size_;
  std::uint32_t next = 0;
  if (!isBlocked()) {
    for (std::size_t place = 0; place < size_; ++place) slots()[place]->sequence_ = next++;
    return;
  }
  for (std::size_t group = 0; group < blocks_->groups.size(); ++group) {
    Group& renumbered = *blocks_->groups[group];
    blocks_->floors[group] = next;
    for (std::size_t block = 0; block < renumbered.count; ++block) {
      renumbered.floors[block] = next;
      Block& lying = *renumbered.blocks[block];
      for (std::size_t index = lying.start, end = index + countOf(group, block); index < end; ++index) {
        lying.sequences[index] = next;
        lying.slots[index]->sequence_ = next++;
      }
    }
  }
}

std::unique_ptr<Node> ChildList::take(std::size_t place) {
  if (!isBlocked()) {
    Slot* const array = slots();
    Slot taken = std::move(array[place]);
    std::move(array + place + 1, array + size_, array + place);
    std::destroy_at(array + --size_);
    if (place == size_) next_ = size_ == 0 ? 0 : lastSequence() + 1;
    return taken;
  }
  Blocks& blocks = *blocks_;
  std::size_t found = place >> blockShift;
  const std::size_t at = slotOf(place, found) & (blockSize - 1);
  const std::size_t group = found >> groupShift;
  const std::size_t block = found & (groupSize - 1);
  Group& holder = *blocks.groups[group];
  Block& lying = *holder.blocks[block];
  const std::size_t end = lying.start + countOf(group, block);
  Slot taken = std::move(lying.slots[at]);
  // The empty slot goes to the nearer end of the block's children by swaps, which destroy nothing.
  if (at - lying.start < end - at - 1) {
    for (std::size_t index = at; index > lying.start; --index) {
      lying.slots[index].swap(lying.slots[index - 1]);
      lying.sequences[index] = lying.sequences[index - 1];
    }
    ++lying.start;
  } else {
    for (std::size_t index = at; index + 1 < end; ++index) {
      lying.slots[index].swap(lying.slots[index + 1]);
      lying.sequences[index] = lying.sequences[index + 1];
    }
  }
  // The blocks after it in its group, and the groups after.
  for (std::size_t next = block + 1; next < holder.count; ++next) --holder.offsets[next];
  for (std::size_t next = group + 1; next < blocks.firsts.size(); ++next) --blocks.firsts[next];
  --size_;

  const std::size_t left = countOf(group, block);
  if (left == 0) {
    dropBlock(group, block);
  } else if (left <= blockSize / 2) {
    mergeBlock(group, block);
  }
  // Without the memory for one array the blocks stay, which they may.
  if (size_ <= longestArray / 2) {
    try {
      toArray();
    } catch (const std::bad_alloc&) {  // NOLINT(bugprone-empty-catch): one array is only a saving
    }
  }
  if (place == size_) next_ = size_ == 0 ? 0 : lastSequence() + 1;
  return taken;
}

namespace {

/// Moves `count` children and their numbers from one place in a block to another, in an order that overwrites none of them.
template <class Block>
void moveSlots(Block& from, std::size_t at, Block& to, std::size_t into, std::size_t count) {
  const auto one = [&](std::size_t index) {
    to.slots[into + index] = std::move(from.slots[at + index]);
    to.sequences[into + index] = from.sequences[at + index];
  };
  if (&from == &to && into > at) {
    for (std::size_t index = count; index-- > 0;) one(index);
  } else {
    for (std::size_t index = 0; index < count; ++index) one(index);
  }
}

}  // namespace

// NOLINTNEXTLINE(readability-make-member-function-const): it changes the blocks that the list owns
void ChildList::mergeBlock(std::size_t group, std::size_t block) noexcept {
  Group& holder = *blocks_->groups[group];
  const std::size_t count = countOf(group, block);
  const std::size_t before = block > 0 ? countOf(group, block - 1) : blockSize + 1;
  const std::size_t after = block + 1 < holder.count ? countOf(group, block + 1) : blockSize + 1;
  if (std::min(before, after) + count > blockSize) return;
  Block& from = *holder.blocks[block];
  if (before <= after) {
    // After the children of the block before, which move to its start if they must.
    Block& to = *holder.blocks[block - 1];
    if (to.start + before + count > blockSize) {
      moveSlots(to, to.start, to, 0, before);
      to.start = 0;
    }
    moveSlots(from, from.start, to, to.start + before, count);
  } else {
    // Before those of the block after, which move to its end if they must.
    Block& to = *holder.blocks[block + 1];
    if (to.start < count) {
      moveSlots(to, to.start, to, blockSize - after, after);
      to.start = static_cast<std::uint8_t>(blockSize - after);
    }
    to.start = static_cast<std::uint8_t>(to.start - count);
    moveSlots(from, from.start, to, to.start, count);
    holder.offsets[block + 1] = holder.offsets[block];
    holder.floors[block + 1] = holder.floors[block];
  }
  dropBlock(group, block);
}

// NOLINTNEXTLINE(readability-make-member-function-const): it changes the blocks that the list owns
void ChildList::dropBlock(std::size_t group, std::size_t block) noexcept {
  Group& holder = *blocks_->groups[group];
  const std::unique_ptr<Block> gone = std::move(holder.blocks[block]);
  for (std::size_t next = block + 1; next < holder.count; ++next) {
    holder.blocks[next - 1] = std::move(holder.blocks[next]);
    holder.offsets[next - 1] = holder.offsets[next];
    holder.floors[next - 1] = holder.floors[next];
  }
  --holder.count;
  if (holder.count == 0) {
    blocks_->dropGroup(group);
  } else if (holder.count <= groupSize / 2) {
    blocks_->mergeGroup(group);
  }
}

void ChildList::Blocks::dropGroup(std::size_t group) noexcept {
  const auto at = static_cast<std::ptrdiff_t>(group);
  groups.erase(groups.begin() + at);
  firsts.erase(firsts.begin() + at);
  floors.erase(floors.begin() + at);
}

void ChildList::Blocks::mergeGroup(std::size_t group) noexcept {
  Blocks& blocks = *this;
  Group& from = *blocks.groups[group];
  const std::size_t count = from.count;
  const std::size_t before = group > 0 ? blocks.groups[group - 1]->count : groupSize + 1;
  const std::size_t after = group + 1 < blocks.groups.size() ? blocks.groups[group + 1]->count : groupSize + 1;
  if (std::min(before, after) + count > groupSize) return;
  if (before <= after) {
    Group& to = *blocks.groups[group - 1];
    const auto shift = static_cast<std::uint16_t>(blocks.firsts[group] - blocks.firsts[group - 1]);
    for (std::size_t block = 0; block < count; ++block) {
      to.blocks[before + block] = std::move(from.blocks[block]);
      to.offsets[before + block] = static_cast<std::uint16_t>(from.offsets[block] + shift);
      to.floors[before + block] = from.floors[block];
    }
    to.count += count;
  } else {
    Group& to = *blocks.groups[group + 1];
    const auto shift = static_cast<std::uint16_t>(blocks.firsts[group + 1] - blocks.firsts[group]);
    for (std::size_t block = after; block-- > 0;) {
      to.blocks[count + block] = std::move(to.blocks[block]);
      to.offsets[count + block] = static_cast<std::uint16_t>(to.offsets[block] + shift);
      to.floors[count + block] = to.floors[block];
    }
    for (std::size_t block = 0; block < count; ++block) {
      to.blocks[block] = std::move(from.blocks[block]);
      to.offsets[block] = from.offsets[block];
      to.floors[block] = from.floors[block];
    }
    to.count += count;
    blocks.firsts[group + 1] = blocks.firsts[group];
    blocks.floors[group + 1] = blocks.floors[group];
  }
  from.count = 0;
  blocks.dropGroup(group);
}

void ChildList::toArray() {
  Slot* const array = allocateArray(longestArray);
  std::size_t place = 0;
  forEachSlot([&](Slot& slot) { std::construct_at(array + place++, std::move(slot)); });
  const std::uint32_t size = size_;
  releaseBlocks();
  array_ = array;
  size_ = size;
  capacity_ = longestArray;
}

void ChildList::toBlocks() {
  // The blocks are made whole before any child moves into them.
  auto blocks = std::make_unique<Blocks>();
  auto group = std::make_unique<Group>();
  group->count = (size_ + blockSize - 1) >> blockShift;
  for (std::size_t block = 0; block < group->count; ++block) {
    group->blocks[block] = std::make_unique<Block>();
    group->offsets[block] = static_cast<std::uint16_t>(block << blockShift);
  }
  blocks->groups.push_back(std::move(group));
  blocks->firsts.push_back(0);
  blocks->floors.push_back(0);

  Group& filled = *blocks->groups.front();
  for (std::size_t place = 0; place < size_; ++place) {
    Block& to = *filled.blocks[place >> blockShift];
    to.sequences[place & (blockSize - 1)] = array_[place]->sequence_;
    to.slots[place & (blockSize - 1)] = std::move(array_[place]);
  }
  for (std::size_t block = 0; block < filled.count; ++block) filled.floors[block] = filled.blocks[block]->sequences[0];
  blocks->floors.front() = filled.floors[0];
  freeArray(array_, size_, capacity_);
  blocks_ = blocks.release();
  capacity_ = inBlocks;
}

}  // namespace engine

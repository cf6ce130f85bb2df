#include "engine/child_list.h"

#include <bit>

#include "engine/node.h"

namespace engine {

ChildList::~ChildList() {
  // In their order, as one array would.
  if (blocks_) {
    for (std::size_t place = 0; place < blocks_->size; ++place) at(place).reset();
  }
}

ChildList::ChildList(ChildList&&) noexcept = default;

ChildList& ChildList::operator=(ChildList&& other) noexcept {
  const ChildList gone(std::move(*this));
  slots_ = std::move(other.slots_);
  blocks_ = std::move(other.blocks_);
  other.slots_.clear();
  return *this;
}

void ChildList::push_back(std::unique_ptr<Node> child) {
  const std::size_t count = size();
  if (!blocks_) {
    if (count < longestArray) {
      slots_.push_back(std::move(child));
      return;
    }
    // Blocks about as many as they are long keep both the search for a place and a removal short.
    reblock((std::bit_width(count) + 1) / 2);
  } else if (count >= room() * room()) {
    reblock(blocks_->shift + 1);
  }
  std::vector<std::size_t>& firsts = blocks_->firsts;
  if (count - firsts.back() == room()) {
    firsts.push_back(count);
    slots_.resize(slots_.size() + room());
  }
  slots_[((firsts.size() - 1) << blocks_->shift) + count - firsts.back()] = std::move(child);
  blocks_->size = count + 1;
}

std::unique_ptr<Node> ChildList::take(std::size_t place) {
  if (!blocks_) {
    std::unique_ptr<Node> taken = std::move(slots_[place]);
    slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(place));
    return taken;
  }
  std::size_t block = place >> blocks_->shift;
  const std::size_t slot = slotOf(place, block);
  std::vector<std::size_t>& firsts = blocks_->firsts;
  const std::size_t end = block + 1 == firsts.size() ? blocks_->size : firsts[block + 1];
  const auto slots = slots_.begin() + static_cast<std::ptrdiff_t>(slot);
  std::unique_ptr<Node> taken = std::move(*slots);
  std::move(slots + 1, slots + static_cast<std::ptrdiff_t>(end - place), slots);
  for (std::size_t next = block + 1; next < firsts.size(); ++next) --firsts[next];
  --blocks_->size;
  // Blocks that removals have left half empty are packed again, which as many removals pay for.
  if (slots_.size() > 2 * (blocks_->size + room())) reblock(blocks_->shift);
  return taken;
}

void ChildList::reblock(unsigned shift) {
  std::vector<std::unique_ptr<Node>> children;
  if (blocks_) {
    children.reserve(blocks_->size);
    const std::vector<std::size_t>& firsts = blocks_->firsts;
    for (std::size_t block = 0; block < firsts.size(); ++block) {
      const auto start = slots_.begin() + static_cast<std::ptrdiff_t>(block << blocks_->shift);
      const std::size_t end = block + 1 == firsts.size() ? blocks_->size : firsts[block + 1];
      std::move(start, start + static_cast<std::ptrdiff_t>(end - firsts[block]), std::back_inserter(children));
    }
  } else {
    children = std::move(slots_);
  }
  const std::size_t count = children.size();
  if (count <= longestArray / 2) {
    slots_ = std::move(children);
    blocks_.reset();
    return;
  }
  const std::size_t room = std::size_t{1} << shift;
  auto blocks = std::make_unique<Blocks>(Blocks{shift, count, {}});
  for (std::size_t first = 0; first < count || first == 0; first += room) blocks->firsts.push_back(first);
  children.resize(blocks->firsts.size() * room);
  slots_ = std::move(children);
  blocks_ = std::move(blocks);
}

}  // namespace engine

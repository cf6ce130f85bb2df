#include "engine/frame_cache.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "threads.h"

namespace engine {
namespace {

void checkFinite(std::string_view name, const SpriteFrame& frame) {
  const float numbers[] = {frame.size.width, frame.size.height, frame.kept.x,   frame.kept.y,
                           frame.kept.width, frame.kept.height, frame.origin.x, frame.origin.y};
  for (const float number : numbers) {
    if (!std::isfinite(number)) {
      throw std::invalid_argument("the size, kept part and origin of the frame \"" + std::string(name) + "\" must be finite");
    }
  }
}

std::uint64_t wordAt(const char* at) {
  std::uint64_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

/// The name's hash, taken eight bytes at a time and inline, as every picture of every layout is looked up by it. The names of one
/// game share long beginnings and endings, so each word is mixed in by a multiplication and the high bits folded into the low ones
/// that the table's mask keeps. A name of eight bytes or more ends with its last eight, which may overlap the word before.
std::size_t hashOf(std::string_view name) {
  const std::size_t size = name.size();
  std::uint64_t hash = size * 0x9e3779b97f4a7c15U;
  const auto mix = [&hash](std::uint64_t word) {
    hash = (hash ^ word) * 0xbf58476d1ce4e5b9U;
    hash ^= hash >> 32;
  };
  if (size >= sizeof(std::uint64_t)) {
    const char* const last = name.data() + size - sizeof(std::uint64_t);
    for (const char* at = name.data(); at < last; at += sizeof(std::uint64_t)) mix(wordAt(at));
    mix(wordAt(last));
  } else {
    std::uint64_t word = 0;
    for (std::size_t place = 0; place < size; ++place) word |= std::uint64_t{static_cast<unsigned char>(name[place])} << (8 * place);
    mix(word);
  }
  hash *= 0x94d049bb133111ebU;
  return static_cast<std::size_t>(hash ^ (hash >> 29));
}

/// Whether two names are the same, compared eight bytes at a time and inline, as the lookups that end among the recent ones end on
/// it. A name of eight bytes or more ends with its last eight, as in `hashOf`.
bool sameName(std::string_view one, std::string_view other) {
  const std::size_t size = one.size();
  if (size != other.size()) return false;
  if (size < sizeof(std::uint64_t)) {
    // Byte by byte, without a call, so that the lookups that end on it need no more registers than its own.
    for (std::size_t at = 0; at < size; ++at)
      if (one[at] != other[at]) return false;
    return true;
  }
  const std::size_t last = size - sizeof(std::uint64_t);
  for (std::size_t at = 0; at < last; at += sizeof(std::uint64_t))
    if (wordAt(one.data() + at) != wordAt(other.data() + at)) return false;
  return wordAt(one.data() + last) == wordAt(other.data() + last);
}

}  // namespace

FrameCache::FrameCache() : thread_(threads::here()) {}

FrameCache::~FrameCache() {
  // Nodes may outlive their engine, and their links then tie to nothing.
  for (Entry& entry : entries_) {
    while (entry.links) entry.links->letGo();
  }
}

void FrameCache::readyTieFurther(const std::array<FrameRef, 3>& shown, const Entry* first) {
  for (const FrameRef& ref : shown)
    if (ref.entry_ && ref.entry_ != first) {
      if (std::ranges::find(ref.entry_->partners, first) == ref.entry_->partners.end()) ref.entry_->partners.push_back(first);
      ref.entry_->lastPartner = first;
    }
}

void FrameCache::tell(const Entry& entry, FirstFailure& failure) noexcept {
  const auto told = [&failure](const FrameLink& link) { failure.run([&link] { FrameLink::told(*link.node_); }); };
  for (const FrameLink* link = entry.links; link; link = link->next_) told(*link);
  for (const Entry* const partner : entry.partners)
    for (const FrameLink* link = partner->links; link; link = link->next_)
      if (FrameLink::shows(*link->node_, FrameRef(&entry))) told(*link);
}

void FrameCache::checkThread(const char* call) const { threads::check(thread_, call, "frame cache"); }

void FrameCache::add(std::string_view name, SpriteFrame frame) {
  checkThread("FrameCache::add");
  checkFinite(name, frame);
  Entry& entry = this->entry(name);
  // The nodes that show it hear first, as of any change before it is made, so that a view measures what they held as it stood.
  FirstFailure failure;
  if (tells(entry, frame)) tell(entry, failure);
  entry.frame = std::move(frame);
  failure.rethrow();
}

void FrameCache::add(SpriteSheet sheet) {
  checkThread("FrameCache::add");
  for (const auto& [name, frame] : sheet) checkFinite(name, frame);
  // The entries first, which is all that can run out of memory: an entry without its frame is one that a reference was taken for.
  std::vector<Entry*> entries;
  entries.reserve(sheet.size());
  std::vector<const Entry*> told;
  for (const auto& [name, frame] : sheet) {
    entries.push_back(&entry(name));
    if (tells(*entries.back(), frame)) told.push_back(entries.back());
  }
  // Before any is in, so that a view measures what the nodes told held as it stood.
  FirstFailure failure;
  for (const Entry* const entry : told) tell(*entry, failure);
  for (std::size_t at = 0; at < sheet.size(); ++at) entries[at]->frame = std::move(sheet[at].frame);
  failure.rethrow();
}

const SpriteFrame* FrameCache::find(std::string_view name) const {
  checkThread("FrameCache::find");
  return FrameRef(slots_[slotOf(name)]).get();
}

bool FrameCache::holds(const FrameRef& ref) const {
  checkThread("FrameCache::holds");
  return ref.entry_ && slots_[slotOf(ref.entry_->name)] == ref.entry_;
}

FrameRef FrameCache::ref(std::string_view name) {
  checkThread("FrameCache::ref");
  if (name.starts_with('#')) name.remove_prefix(1);
  if (name.empty()) return {};
  const std::size_t recentSlot = recentSlotOf(name);
  const Entry* const recent = recent_[recentSlot];
  if (recent && sameName(recent->name, name)) return FrameRef(recent);
  return refFurther(recentSlot, name);
}

FrameRef FrameCache::refFurther(std::size_t recentSlot, std::string_view name) {
  const Entry* const found = &entry(name);
  recent_[recentSlot] = found;
  return FrameRef(found);
}

std::size_t FrameCache::recentSlotOf(std::string_view name) {
  // The last eight bytes and the length, where the names of one game's pictures differ most, multiplied so that the high bits mix
  // them all; a name of fewer bytes by its length and first byte.
  constexpr unsigned slotBits = std::countr_zero(std::tuple_size_v<decltype(recent_)>);
  const std::uint64_t tail = name.size() >= sizeof(std::uint64_t) ? wordAt(name.data() + name.size() - sizeof(std::uint64_t))
                                                                  : static_cast<unsigned char>(name.front());
  const std::uint64_t key = (tail ^ name.size()) * 0xbf58476d1ce4e5b9U;
  return static_cast<std::size_t>(key >> (64 - slotBits));
}

/// The slot that holds the name, or the free one where it belongs.
std::size_t FrameCache::slotOf(std::string_view name) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = hashOf(name) & mask;
  while (slots_[slot] && slots_[slot]->name != name) slot = (slot + 1) & mask;
  return slot;
}

FrameCache::Entry& FrameCache::entry(std::string_view name) {
  Entry*& slot = slots_[slotOf(name)];
  return slot ? *slot : added(slot, name);
}

FrameCache::Entry& FrameCache::added(Entry*& slot, std::string_view name) {
  slot = &entries_.emplace_back(Entry{.name = std::string(name)});
  if (entries_.size() * 4 > slots_.size()) {
    slots_.assign(slots_.size() * 2, nullptr);
    for (Entry& known : entries_) slots_[slotOf(known.name)] = &known;
  }
  return entries_.back();
}

}  // namespace engine

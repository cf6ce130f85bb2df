#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sprite_frame.h"

namespace engine {

/// A frame by its name, whether or not it has arrived yet. It is valid as long as the cache that gave it.
class FrameRef {
 public:
  /// Names no frame.
  FrameRef() = default;

  bool isNamed() const { return entry_ != nullptr; }
  std::string_view name() const { return entry_ ? entry_->name : std::string_view(); }
  /// The frame, or null while the cache does not hold it.
  const SpriteFrame* get() const { return entry_ && entry_->frame ? &*entry_->frame : nullptr; }

 private:
  friend class FrameCache;
  struct Entry {
    std::string name;
    std::optional<SpriteFrame> frame;
  };
  explicit FrameRef(const Entry* entry) : entry_(entry) {}

  const Entry* entry_ = nullptr;
};

/// The sprite frames by name. Names are matched exactly, and no frame is ever removed. The cache belongs to the thread that made it:
/// called on another, it throws `std::logic_error`.
class FrameCache {
 public:
  FrameCache();
  FrameCache(const FrameCache&) = delete;
  FrameCache& operator=(const FrameCache&) = delete;

  /// Adds the frame, in place of any of the same name. A frame whose size, kept part or origin is not a finite number is refused
  /// with `std::invalid_argument`, the cache as it was.
  void add(std::string_view name, SpriteFrame frame);
  /// Adds every frame of the sheet, as `add` does, or none: if one of them is refused, or memory runs out, the cache is as it was.
  void add(SpriteSheet sheet);
  const SpriteFrame* find(std::string_view name) const;
  /// A reference that sees the frame as soon as it is added. A leading "#" is skipped; an empty name names no frame.
  FrameRef ref(std::string_view name);
  /// Counts the additions that a widget may draw otherwise without being told: each frame that comes for a name already known, at
  /// another size than its frame had, or for one that had none. Whoever keeps what was measured of the frames that widgets show, as
  /// a scroll view keeps how far its children's pictures reach, measures anew once it has moved.
  std::uint64_t resizes() const { return resizes_; }

 private:
  using Entry = FrameRef::Entry;
  std::size_t slotOf(std::string_view name) const;
  Entry& entry(std::string_view name);
  /// The place among the recent lookups where the name is looked for first.
  static std::size_t recentSlotOf(std::string_view name);
  /// `ref` for a name that is not the one last found in its place among the recent lookups, which it becomes: out of the way of the
  /// lookups that end there, as most do.
  [[gnu::noinline]] FrameRef refFurther(std::size_t recentSlot, std::string_view name);
  /// The entry for a name that is not in the cache, in its free slot: out of the way of the lookups, which mostly find theirs.
  [[gnu::noinline]] Entry& added(Entry*& slot, std::string_view name);
  /// Whether the frame, put in place of the one that a known entry holds, has another size than it, or the entry holds none.
  static bool resizes(const Entry& known, const SpriteFrame& frame) { return !known.frame || known.frame->size != frame.size; }

  /// Throws if called on a thread other than the cache's.
  void checkThread(const char* call) const;

  std::deque<Entry> entries_;
  /// Open addressing over a power of two of slots, at most a quarter of them taken: every picture of every layout is looked up here.
  std::vector<Entry*> slots_ = std::vector<Entry*>(64);
  /// The entries that `ref` found last, by the ends of their names: a layout names its pictures with the same few strings for
  /// each row of a list, so that most lookups end here, on a comparison of the name with the entry's, and hash nothing.
  std::array<const Entry*, 16> recent_{};
  std::uint64_t thread_;
  std::uint64_t resizes_ = 0;
};

}  // namespace engine

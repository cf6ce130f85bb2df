#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/first_failure.h"
#include "engine/sprite_frame.h"

namespace engine {

class FrameLink;
class Node;

/// A frame by its name, whether or not it has arrived yet. It is valid as long as the cache that gave it.
class FrameRef {
 public:
  /// Names no frame.
  FrameRef() = default;

  bool isNamed() const { return entry_ != nullptr; }
  std::string_view name() const { return entry_ ? entry_->name : std::string_view(); }
  /// The frame, or null while the cache does not hold it.
  const SpriteFrame* get() const { return entry_ && entry_->frame ? &*entry_->frame : nullptr; }
  /// Whether the two name the same frame of the same cache, or both none.
  friend bool operator==(const FrameRef&, const FrameRef&) = default;

 private:
  friend class FrameCache;
  friend class FrameLink;
  struct Entry {
    std::string name;
    std::optional<SpriteFrame> frame;
    /// The first of the links whose first named frame this is.
    mutable FrameLink* links = nullptr;
    /// The names whose links lead, among others, to nodes that show this frame after their first, each once, however often the ties
    /// of those nodes meet it: few, as the pictures of a look go together. Then the last that a tie met, or null.
    mutable std::vector<const Entry*> partners;
    mutable const Entry* lastPartner = nullptr;
  };
  explicit FrameRef(const Entry* entry) : entry_(entry) {}

  const Entry* entry_ = nullptr;
};

/// Ties a node to the names of the frames that what it draws past its box is found from, so that the cache tells the node when a
/// frame comes for one of them, or comes at another size, and tells no other. Only the engine sets it; it lets go as it goes, or as it
/// is set anew, and a cache that goes first lets go of all its own. It lies among the links of the first of the names; the others
/// name that one as a partner.
class FrameLink {
 public:
  FrameLink() = default;
  FrameLink(const FrameLink&) = delete;
  FrameLink& operator=(const FrameLink&) = delete;
  ~FrameLink() {
    if (back_) takeOut();
  }

 private:
  friend class FrameCache;
  using Entry = FrameRef::Entry;

  /// Out of the name's links, which the link still holds.
  void takeOut() noexcept {
    *back_ = next_;
    if (next_) next_->back_ = back_;
  }
  void letGo() noexcept {
    if (!back_) return;
    takeOut();
    next_ = nullptr;
    back_ = nullptr;
  }
  /// Whether the node shows the frame of the reference, asked of the unit that keeps what the node reaches.
  static bool shows(const Node& node, const FrameRef& frame);
  /// Told once the frame has come, by the same.
  static void told(Node& node);

  Node* node_ = nullptr;
  FrameLink* next_ = nullptr;
  /// Where the link before, or the name's first, points to this one; null while it is tied to none.
  FrameLink** back_ = nullptr;
};

/// The sprite frames by name. Names are matched exactly, and no frame is ever removed. The cache belongs to the thread that made it:
/// called on another, it throws `std::logic_error`.
class FrameCache {
 public:
  FrameCache();
  FrameCache(const FrameCache&) = delete;
  FrameCache& operator=(const FrameCache&) = delete;
  ~FrameCache();

  /// Adds the frame, in place of any of the same name. A frame whose size, kept part or origin is not a finite number is refused
  /// with `std::invalid_argument`, the cache as it was. A widget that shows the name is told of a frame of another size than it had,
  /// or of the first, so that what it draws past its box is found anew: the hook of a node that is drawn as a part of another, which
  /// hears of it as of a change, may throw, which goes on once all are told, the frame in.
  void add(std::string_view name, SpriteFrame frame);
  /// Adds every frame of the sheet, as `add` does, or none: if one of them is refused, or memory runs out, the cache is as it was.
  /// The widgets are told once all are in.
  void add(SpriteSheet sheet);
  const SpriteFrame* find(std::string_view name) const;
  /// A reference that sees the frame as soon as it is added. A leading "#" is skipped; an empty name names no frame.
  FrameRef ref(std::string_view name);
  /// Whether the reference is one that this cache gave, of a cache that has not gone.
  bool holds(const FrameRef& ref) const;

 private:
  using Entry = FrameRef::Entry;
  std::size_t slotOf(std::string_view name) const;
  Entry& entry(std::string_view name);
  /// The place among the recent lookups where the name is looked for first.
  static std::size_t recentSlotOf(std::string_view name);
  /// `ref` for a name that is not the one last found in its place among the recent lookups, which it becomes.
  FrameRef refFurther(std::size_t recentSlot, std::string_view name);
  /// The entry for a name that is not in the cache, in its free slot.
  Entry& added(Entry*& slot, std::string_view name);
  /// Whether the frame, put in place of the one that the entry holds, is one that its links are told of: of another size than that
  /// one, or the first.
  static bool tells(const Entry& entry, const SpriteFrame& frame) {
    return (entry.links || !entry.partners.empty()) && (!entry.frame || entry.frame->size != frame.size);
  }
  /// Tells each link that the entry's frame is among, whatever one throws: none lets go or ties meanwhile.
  static void tell(const Entry& entry, FirstFailure& failure) noexcept;
  friend class Reach;
  /// Makes ready to tie a link to the names that the references name, as `tie` does, so that the tie cannot fail: each name after the
  /// first knows the first as a partner. It changes nothing that a reader sees, and may throw `std::bad_alloc`. Inline, as each control
  /// that a layout builds ties its pictures, and most of a look's names know their first already, as the last that they met.
  static void readyTie(const std::array<FrameRef, 3>& shown) {
    const Entry* const first = firstNamed(shown);
    const auto knows = [first](const Entry* other) { return !other || other == first || other->lastPartner == first; };
    if (!knows(shown[1].entry_) || !knows(shown[2].entry_)) readyTieFurther(shown, first);
  }
  /// `readyTie` for names that did not meet the first last.
  static void readyTieFurther(const std::array<FrameRef, 3>& shown, const Entry* first);
  /// Ties the link to the names that the references name, after `readyTie` of the same, letting go of any others first; to none for
  /// references that name none.
  static void tie(FrameLink& link, Node& node, const std::array<FrameRef, 3>& shown) noexcept {
    if (link.back_) link.letGo();
    const Entry* const first = firstNamed(shown);
    if (!first) return;
    link.node_ = &node;
    FrameLink*& links = first->links;
    link.next_ = links;
    link.back_ = &links;
    if (links) links->back_ = &link.next_;
    links = &link;
  }
  static const Entry* firstNamed(const std::array<FrameRef, 3>& shown) {
    return shown[0].entry_ ? shown[0].entry_ : shown[1].entry_ ? shown[1].entry_ : shown[2].entry_;
  }

  /// Throws if called on a thread other than the cache's.
  void checkThread(const char* call) const;

  std::deque<Entry> entries_;
  /// Open addressing over a power of two of slots, at most a quarter of them taken: every picture of every layout is looked up here.
  std::vector<Entry*> slots_ = std::vector<Entry*>(64);
  /// The entries that `ref` found last, by the ends of their names: a layout names its pictures with the same few strings for
  /// each row of a list, so that most lookups end here, on a comparison of the name with the entry's, and hash nothing.
  std::array<const Entry*, 16> recent_{};
  std::uint64_t thread_;
};

}  // namespace engine

#include "reach.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <utility>

#include "engine/button.h"
#include "room.h"
#include "text_measures.h"
#include "turning.h"

namespace engine {

namespace {

/// Equal to the bit.
bool sameBits(float one, float other) { return std::bit_cast<std::uint32_t>(one) == std::bit_cast<std::uint32_t>(other); }
bool sameBits(Vec2 one, Vec2 other) { return sameBits(one.x, other.x) && sameBits(one.y, other.y); }
bool sameBits(Size one, Size other) { return sameBits(one.width, other.width) && sameBits(one.height, other.height); }

/// As far on every side, as numbers compare.
bool asFar(const Overhang& one, const Overhang& other) {
  return one.left == other.left && one.bottom == other.bottom && one.right == other.right && one.top == other.top;
}

/// Whether the number is neither infinite nor no number, by its exponent's bits alone.
bool isFinite(float number) { return (std::bit_cast<std::uint32_t>(number) & 0x7f80'0000U) != 0x7f80'0000U; }

}  // namespace

inline float Reach::heightOf(const Node& node) {
  if (node.plainBox_) return node.size_.height;
  // The same class, for certain, where the same description of it is found; a label's class is final.
  if (&typeid(node) == &typeid(Label))
    if (const float* const kept = static_cast<const Label&>(node).keptHeight()) return *kept;
  return node.height();
}

inline Reach::Upward Reach::upwardScaled(const Node& node, float scale, float y) {
  const float extent = heightOf(node);
  return {scale, y - scale * (node.anchor_.y * extent), extent};
}

bool Reach::hasValue(const Node& node, Node::Change change, const void* value) {
  switch (change) {
    case Node::Change::size:
      return sameBits(*static_cast<const Size*>(value), node.size_);
    case Node::Change::position:
      return sameBits(*static_cast<const Vec2*>(value), node.position());
    case Node::Change::anchor:
      return sameBits(*static_cast<const Vec2*>(value), node.anchor_);
    case Node::Change::scale:
      return sameBits(*static_cast<const Vec2*>(value), node.scale_);
    case Node::Change::rotation:
      return sameBits(*static_cast<const float*>(value), node.rotation_);
    default:
      return false;
  }
}

bool Node::changing(const char* call, Change change, const void* value) {
  checkThread(call);
  // A placing parent hears of a change to the box first, and none of a setter told the value that the node has.
  if (parent_ && parent_->watchesChildren_ && change != Change::drawn && change != Change::children) {
    if (Reach::hasValue(*this, change, value)) return false;
    static_cast<ChildPlacer*>(parent_)->childBoxChanging(*this);
  }
  Reach::forgetUp(*this);
  return true;
}

void Reach::forgetMeasured(Node& changed) noexcept {
  // A scroll view that measured how far the content that holds the node reaches hears that the measure of its child is out of date:
  // the flags are cleared from the node up to that child. Nodes that no view has measured pass at once.
  for (Node* node = &changed; node->reachKnown_; node = node->parent_) {
    node->reachKnown_ = false;
    Node* const parent = node->parent_;
    // What a part holds is measured with the node that draws it.
    if (!parent) {
      if (node->isPart_) forgetUp(hostOf(*node));
      return;
    }
    // The view that measured it is the nearest scroll view, as the measure goes into none. It is known by its class, which asks
    // nothing of an owner's class, and not by whether a placer scrolls: one between may have begun to since it was measured through.
    if (parent->watchesChildren_ && measuresChildren(*parent)) {
      static_cast<ChildPlacer*>(parent)->childReachChanging(*node);
      return;
    }
  }
}

void Reach::partChanging(Node& part, const char* call) {
  // Before anything is forgotten: a part is in the scene while its host is.
  part.checkThread(call);
  part.reachKnown_ = false;
  forgetUp(hostOf(part));
}

Button& Reach::hostOf(const Node& part) { return *static_cast<const Label&>(part).host_; }

Node& Reach::drawerOf(const Node& part) { return hostOf(part); }

// A node that holds a part is a button with a caption, which it holds once the caption has taken its first text.
void Reach::joinPart(Node& holder, Scene& scene, std::size_t levels) { static_cast<Button&>(holder).caption_->joinScene(scene, levels); }

void Reach::leavePart(Node& holder) noexcept { static_cast<Button&>(holder).caption_->leaveSceneHere(); }

Node& Reach::partOf(const Node& holder) noexcept { return *const_cast<Button&>(static_cast<const Button&>(holder)).caption_; }

void FrameLink::told(Node& node) { Reach::frameCame(node); }

bool FrameLink::shows(const Node& node, const FrameRef& frame) { return Reach::shows(node, frame); }

// Controls alone follow frames.
bool Reach::shows(const Node& node, const FrameRef& frame) { return static_cast<const Control&>(node).shows(frame); }

void Reach::frameCame(Node& node) {
  // What the node draws past its box may have changed, as by a setter of its own.
  forgetUp(node);
}

ChildPlacer::Showing ChildPlacer::childrenWithin(const Transform& /*content*/, Rect /*clip*/) const {
  constexpr float everywhere = std::numeric_limits<float>::infinity();
  return {0, children().size(), {everywhere, everywhere, everywhere, everywhere}};
}

Overhang Reach::measure(const Node& child) {
  // At the origin, so that a row far down a list is measured as closely as the first.
  const Transform map = child.toParentAt({});
  child.reachKnown_ = true;
  // What is hidden reaches nowhere.
  if (!child.visible_) return {};
  const Rect box = map.bounds(Rect::of(child.size()));
  Rect reach = box;
  const bool drawn = child.drawsPastBox_ && takeDrawnArea(child, map, reach);
  if (!takeWithin(child, map, reach, true) && !drawn) return {};
  return {std::max(0.f, box.x - reach.x), std::max(0.f, box.y - reach.y), std::max(0.f, reach.maxX() - box.maxX()),
          std::max(0.f, reach.maxY() - box.maxY())};
}

void Reach::takeUpAndDown(const Node& child, ChildrenReach& kept) {
  constexpr float everywhere = std::numeric_limits<float>::infinity();
  // Most rows of a long list of plain rows hold nothing and draw nothing past their boxes, as `measure` would find, turned or not.
  child.reachKnown_ = true;
  if ((child.children_.empty() && !child.drawsPastBox_) || !child.visible_) return takeNone(child, kept);
  const std::optional<Upward> map = upwardAt(child, {});
  if (!map || (child.drawsPastBox_ && child.drawnArea())) return takeMeasured(child, kept);
  // Heights alone, found to the bit as the whole map finds them.
  const Extent box = map->box();
  if (child.children_.empty() || child.scrollShift()) return takeNone(child, kept);
  // The walk of the row's nodes inline, as it is within itself, for the figure of a list's first frame.
  const HeightsTaken taken = takeHeightsInRun<inlinedLevels>(child, map->scale, map->offset, box.from, box.length);
  switch (taken.heights) {
    case Heights::none:
      return takeNone(child, kept);
    case Heights::turned:
      return takeMeasured(child, kept);
    case Heights::found:
      break;
  }
  const float below = std::max(0.f, box.from - taken.reach.from);
  const float above = std::max(0.f, taken.reach.to() - box.to());
  // Most such rows reach nowhere along, or as far as the last that came to share a reach, each side told by its bits.
  const unsigned counted = child.reachCounted();
  if (std::bit_cast<std::uint32_t>(below) == 0 && std::bit_cast<std::uint32_t>(above) == 0) {
    if (counted == Node::reachAcrossFlag) return;
    if (counted == 0) return countAcross(child, kept, true);
  } else if (counted == 0 && kept.lastShared_ != 0) {
    // Two sides to a word, as `take` reads them.
    KeptReaches::Shared& last = kept.kept_.shared(kept.lastShared_ - 1);
    const auto words = std::bit_cast<std::array<std::uint64_t, 2>>(last.reach);
    const auto across = [](float along) {
      return std::bit_cast<std::uint64_t>(std::array{everywhere, 0.f}) | std::uint64_t{std::bit_cast<std::uint32_t>(along)} << 32;
    };
    if (words[0] == across(below) && words[1] == across(above)) return shareLast(child, last, kept);
  }
  keepMeasured(child, {everywhere, below, everywhere, above}, kept);
}

void Reach::takeMeasured(const Node& child, ChildrenReach& kept) { take(child, measure(child), kept); }

void KeptReaches::remove(Entry& entry, std::uint64_t& looked) noexcept {
  // Each entry after the place that it leaves, up to the first free place, moves back into it if that place lies on its way from
  // where its address leads, and leaves its own place free for the next.
  auto free = static_cast<std::size_t>(&entry - places_.get());
  for (std::size_t at = next(free); places_[at].child; at = next(at)) {
    ++looked;
    const std::size_t mask = capacity() - 1;
    if (((at - home(places_[at].child)) & mask) >= ((at - free) & mask)) {
      places_[free] = places_[at];
      free = at;
    }
  }
  places_[free].child = nullptr;
  --size_;
  if (size_ == 0) {
    places_.reset();
    capacity_ = 0;
    return;
  }
  // As every buffer that follows the rows, to twice as many places as the rest take, at least.
  unsigned bits = leastBits;
  while ((std::size_t{1} << bits) < 2 * std::size_t{size_}) ++bits;
  if (!isFarLarger(capacity(), std::size_t{1} << bits, 0)) return;
  try {
    rehash(bits, looked);
  } catch (const std::bad_alloc&) {  // NOLINT(bugprone-empty-catch): the larger room is kept
  }
}

void KeptReaches::rehash(unsigned bits, std::uint64_t& looked) {
  auto fitted = std::make_unique<Entry[]>(std::size_t{1} << bits);
  std::swap(places_, fitted);
  const std::size_t was = std::exchange(capacity_, std::uint32_t{1} << bits);
  size_ = 0;
  looked += was;
  for (std::size_t at = 0; at < was; ++at)
    if (fitted[at].child) add(*fitted[at].child, fitted[at].reach, looked);
}

inline void Reach::count(const Overhang& reach, ChildrenReach& kept) noexcept {
  const auto side = [](float by, float& farthest, std::uint32_t& heldBy) {
    if (by > farthest) {
      farthest = by;
      heldBy = 1;
    } else {
      heldBy += by == farthest && by > 0 ? 1 : 0;
    }
  };
  Overhang& farthest = kept.farthest_;
  std::array<std::uint32_t, 4>& heldBy = kept.farthestHeldBy_;
  side(reach.left, farthest.left, heldBy[0]);
  side(reach.bottom, farthest.bottom, heldBy[1]);
  side(reach.right, farthest.right, heldBy[2]);
  side(reach.top, farthest.top, heldBy[3]);
}

void Reach::countShared(const Overhang& reach, ChildrenReach& kept) noexcept {
  // A shared reach holds each side that it reaches as far as, as long as one child shares it; the entries hold a side no longer
  // where it reaches farther.
  for (unsigned side = 0; side < sides.size(); ++side) {
    if (reach.*sides[side] > kept.farthest_.*sides[side]) {
      kept.farthest_.*sides[side] = reach.*sides[side];
      kept.farthestHeldBy_[side] = 0;
    }
  }
}

/// What a child's reach was kept as: the reach that it shares, its entry's, or none.
static const Overhang* keptReachOf(KeptReaches& table, unsigned shared, const KeptReaches::Entry* entry) {
  if (shared != 0) return &table.shared(shared - 1).reach;
  return entry ? &entry->reach : nullptr;
}

void Reach::keepMeasured(const Node& child, const Overhang& reach, ChildrenReach& kept) {
  KeptReaches& table = kept.kept_;
  const unsigned shared = child.reachShared();
  KeptReaches::Entry* const entry = child.hasReachFlag(Node::reachKeptFlag) ? table.find(child, kept.lookedAt_) : nullptr;
  const Overhang* const was = keptReachOf(table, shared, entry);
  const bool across = acrossAlone(reach);
  const bool keeps = !across && reaches(reach);
  // Most that are measured again, as a picture that they show arrives, reach as far as they did, which changes nothing kept.
  if (keeps && was && asFar(*was, reach)) return;
  // Where the reach goes, a shared one or an entry of its own, and the room for it first, so that nothing changes without it.
  unsigned sharing = 0;
  if (keeps) {
    try {
      sharing = table.shareable(reach);
      if (sharing == 0 && !entry) table.reserveOne(kept.lookedAt_);
    } catch (...) {
      forget(child);
      throw;
    }
  }
  if (across != child.hasReachFlag(Node::reachAcrossFlag)) countAcross(child, kept, across);
  if (entry) uncount(*was, kept);
  // The reach that the child shares now before the one that it shared, which is another, whose room may go with it.
  if (sharing != 0) {
    KeptReaches::Shared& joined = table.shared(sharing - 1);
    if (joined.children++ == 0) {
      joined.reach = reach;
      countShared(reach, kept);
    }
    kept.lastShared_ = sharing;
  }
  child.setReachShared(sharing);
  if (shared != 0) unshare(shared, kept);
  if (entry && (sharing != 0 || !keeps)) {
    child.setReachFlag(Node::reachKeptFlag, false);
    removeKept(*entry, kept);
  }
  if (!keeps || sharing != 0) return;
  if (entry) {
    entry->reach = reach;
  } else {
    table.add(child, reach, kept.lookedAt_);
    child.setReachFlag(Node::reachKeptFlag, true);
  }
  count(reach, kept);
}

void Reach::unshare(unsigned number, ChildrenReach& kept) noexcept {
  if (kept.kept_.unshare(number - 1) && kept.lastShared_ == number) kept.lastShared_ = 0;
}

void Reach::left(const Node& child, ChildrenReach& kept) noexcept {
  if (child.hasReachFlag(Node::reachAcrossFlag)) countAcross(child, kept, false);
  if (const unsigned shared = child.reachShared(); shared != 0) {
    child.setReachShared(0);
    return unshare(shared, kept);
  }
  if (!child.hasReachFlag(Node::reachKeptFlag)) return;
  child.setReachFlag(Node::reachKeptFlag, false);
  if (KeptReaches::Entry* const entry = kept.kept_.find(child, kept.lookedAt_)) {
    uncount(entry->reach, kept);
    removeKept(*entry, kept);
  }
}

void Reach::removeKept(KeptReaches::Entry& entry, ChildrenReach& kept) noexcept { kept.kept_.remove(entry, kept.lookedAt_); }

void Reach::uncount(const Overhang& reach, ChildrenReach& kept) noexcept {
  // A side whose count comes to 0 keeps its farthest until the next walk finds it anew, and counts what reaches as far meanwhile.
  for (unsigned side = 0; side < sides.size(); ++side) {
    const float by = reach.*sides[side];
    if (by > 0 && by == kept.farthest_.*sides[side]) --kept.farthestHeldBy_[side];
  }
}

void Reach::forgetFarthest(ChildrenReach& kept) noexcept {
  kept.lookedAt_ += kept.kept_.capacity() + kept.kept_.sharedPlaces();
  kept.kept_.clear();
  kept.farthest_ = {};
  kept.across_ = 0;
  kept.lastShared_ = 0;
  kept.child_ = nullptr;
}

void Reach::findFarthestAnew(ChildrenReach& kept) noexcept {
  // Each side's count starts at the first reach found past the farthest, which starts at the box.
  kept.lookedAt_ += kept.kept_.capacity() + kept.kept_.sharedPlaces();
  kept.farthest_ = {};
  kept.farthestHeldBy_ = {};
  kept.kept_.forEach([&kept](const Overhang& reach, bool shared) {
    if (shared) return countShared(reach, kept);
    count(reach, kept);
  });
}

Reach::HeightsTaken Reach::takeHeightsWithin(const Node& node, float scale, float offset, float from, float length) {
  return takeHeightsInRun<inlinedLevels>(node, scale, offset, from, length);
}

template <int Inlined>
Reach::HeightsTaken Reach::takeHeightsInRun(const Node& node, float scale, float offset, float from, float length) {
  // Every node of every row that a list is given passes here, so that the walk keeps what it has found in registers, its ends
  // apart, and asks each node that is neither turned nor placed for its place and height alone, as its fields hold them.
  const std::unique_ptr<Node>* const run = node.children_.inOneRun();
  if (!run) return takeHeightsOfMany(node, scale, offset, from, length);
  bool found = false;
  for (const std::unique_ptr<Node>*at = run, *end = run + node.children_.size(); at != end; ++at)
    if (!takeHeightsOf<Inlined>(**at, scale, offset, from, length, found)) return {{}, Heights::turned};
  return {{from, length}, found ? Heights::found : Heights::none};
}

Reach::HeightsTaken Reach::takeHeightsOfMany(const Node& node, float scale, float offset, float from, float length) {
  bool found = false;
  for (const auto& child : node.children())
    if (!takeHeightsOf<0>(*child, scale, offset, from, length, found)) return {{}, Heights::turned};
  return {{from, length}, found ? Heights::found : Heights::none};
}

template <int Inlined>
bool Reach::takeHeightsOf(const Node& inner, float scale, float offset, float& from, float& length, bool& found) {
  inner.reachKnown_ = true;
  // What is hidden reaches nowhere, and a change within it is heard of as it shows.
  if (!inner.visible_) return true;
  Upward own{};
  if (inner.rotation_ == 0 && !inner.placedByParent_) {
    own = upwardScaled(inner, inner.scale_.y, inner.position_.y);
  } else {
    const std::optional<Upward> placed = upwardOfPlaced(inner);
    if (!placed) return false;
    own = *placed;
  }
  // What the node draws holds its box, which is taken below all the same.
  if (inner.drawsPastBox_)
    if (const std::optional<Rect> drawn = inner.drawnArea())
      takeDrawnHeights(*drawn, {scale * own.scale, scale * own.offset + offset, own.height}, from, length, found);
  // As the maps multiply, with nothing across.
  const Upward innerMap{scale * own.scale, scale * own.offset + offset, own.height};
  // A box of no height, or one that is nowhere, adds nothing. Where its lower end is no number, nor is its upper one, which is the
  // lower moved up by a length of 0 or more, so that the upper end being a finite number finds both.
  if (own.height > 0) {
    // Most are scaled up, not turned over, whose stretch starts where the node's box does, as `Upward::box` finds it.
    const float extent = innerMap.scale * own.height;
    const Extent box = extent > 0 ? Extent{innerMap.offset + 0.f, extent} : innerMap.box();
    if (isFinite(box.to())) {
      const Extent taken = Extent{from, length}.united(box);
      from = taken.from;
      length = taken.length;
      found = true;
    }
  }
  // Most nodes hold none.
  if (inner.children_.empty() || (!inner.plainBox_ && inner.scrollShift())) return true;
  HeightsTaken within;
  if constexpr (Inlined > 0) {
    within = takeHeightsInRun<Inlined - 1>(inner, innerMap.scale, innerMap.offset, from, length);
  } else {
    within = takeHeightsWithin(inner, innerMap.scale, innerMap.offset, from, length);
  }
  if (within.heights == Heights::turned) return false;
  from = within.reach.from;
  length = within.reach.length;
  found = found || within.heights == Heights::found;
  return true;
}

inline std::optional<Reach::Upward> Reach::upwardAt(const Node& node, Vec2 position) {
  // Most nodes are not turned, and scale heights as they are scaled upwards.
  const std::optional<float> scale = node.rotation_ == 0 ? std::optional(node.scale_.y) : turnedUpwardScale(node);
  if (!scale) return std::nullopt;
  return upwardScaled(node, *scale, position.y);
}

std::optional<float> Reach::turnedUpwardScale(const Node& node) {
  const auto [cosine, sine] = direction(node.rotation_);
  if (sine * node.scale_.x != 0) return std::nullopt;
  return cosine * node.scale_.y;
}

void Reach::takeDrawnHeights(Rect drawn, const Upward& map, float& from, float& length, bool& found) {
  const float low = map.scale * drawn.y + map.offset;
  const float high = map.scale * drawn.maxY() + map.offset;
  const Extent box{std::min(low, high), std::abs(high - low)};
  if (!(drawn.height > 0 && box.to() * 0 == 0)) return;
  const Extent taken = Extent{from, length}.united(box);
  from = taken.from;
  length = taken.length;
  found = true;
}

std::optional<Reach::Upward> Reach::upwardOfPlaced(const Node& node) { return upwardAt(node, node.position()); }

Rect Reach::of(const Node& child) {
  const Transform map = child.toParent();
  Rect reach = map.bounds(Rect::of(child.size()));
  if (child.drawsPastBox_) (void)takeDrawnArea(child, map, reach);
  (void)takeWithin(child, map, reach, false);
  return reach;
}

bool Reach::takeDrawnArea(const Node& node, const Transform& map, Rect& reach) {
  const Rect drawn = drawnArea(node);
  if (drawn.size().isEmpty()) return false;
  const Rect box = map.bounds(drawn);
  // A box that is nowhere shows nowhere.
  if (!(std::isfinite(box.x) && std::isfinite(box.y) && std::isfinite(box.maxX()) && std::isfinite(box.maxY()))) return false;
  reach = reach.united(box);
  return true;
}

std::optional<Rect> Reach::ofPart(const Node& part, const Transform& toHost) {
  part.reachKnown_ = true;
  const Transform map = toHost * part.toParent();
  Rect reach = map.bounds(Rect::of(part.size()));
  const bool drawn = takeDrawnArea(part, map, reach);
  if (!takeWithin(part, map, reach, true) && !drawn) return std::nullopt;
  return reach;
}

bool Reach::takeWithin(const Node& node, const Transform& map, Rect& reach, bool marks) {
  if (node.children().empty() || node.scrollShift()) return false;
  bool found = false;
  for (const auto& inner : node.children()) {
    if (marks) inner->reachKnown_ = true;
    if (!inner->visible_) continue;
    const Transform innerMap = map * inner->toParent();
    if (inner->drawsPastBox_) {
      found = takeDrawnArea(*inner, innerMap, reach) || found;
    } else if (const Size size = inner->size(); !size.isEmpty()) {
      const Rect box = innerMap.bounds(Rect::of(size));
      // A box that is nowhere shows nowhere.
      if (std::isfinite(box.x) && std::isfinite(box.y) && std::isfinite(box.maxX()) && std::isfinite(box.maxY())) {
        reach = reach.united(box);
        found = true;
      }
    }
    found = takeWithin(*inner, innerMap, reach, marks) || found;
  }
  return found;
}

}  // namespace engine

#include "reach.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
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

inline bool Reach::takeAlong(const Node& child, float below, float above, ChildrenReach& kept) {
  constexpr float everywhere = std::numeric_limits<float>::infinity();
  // Two sides to a word, as `take` reads them.
  const auto across = [](float along) {
    return std::bit_cast<std::uint64_t>(std::array{everywhere, 0.f}) | std::uint64_t{std::bit_cast<std::uint32_t>(along)} << 32;
  };
  const std::uint64_t lower = across(below);
  const std::uint64_t upper = across(above);
  if (kept.lastShared_ != 0) {
    KeptReaches::Shared& last = kept.kept_.shared(kept.lastShared_ - 1);
    const auto words = std::bit_cast<std::array<std::uint64_t, 2>>(last.reach);
    if (words[0] == lower && words[1] == upper) {
      shareLast(child, last, kept);
      return true;
    }
  }
  // Most of the rest share the reach of their place, or, where others share another there, keep their own in room made for it.
  if (KeptReaches::Shared* const shared = kept.kept_.allShared()) {
    const unsigned place = KeptReaches::placeOf(lower, upper);
    KeptReaches::Shared& one = shared[place];
    const auto words = std::bit_cast<std::array<std::uint64_t, 2>>(one.reach);
    if (one.children != 0 && words[0] == lower && words[1] == upper) {
      kept.lastShared_ = place + 1;
      shareLast(child, one, kept);
      return true;
    }
    if (one.children != 0 && kept.kept_.addAlong(below, above)) {
      child.setReachFlag(Node::reachKeptFlag, true);
      kept.farthest_.bottom = std::max(kept.farthest_.bottom, below);
      kept.farthest_.top = std::max(kept.farthest_.top, above);
      kept.farthest_.left = everywhere;
      kept.farthest_.right = everywhere;
      return true;
    }
  }
  return false;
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
  } else if (counted == 0 && takeAlong(child, below, above, kept)) {
    return;
  }
  keepMeasured(child, {everywhere, below, everywhere, above}, kept);
}

void Reach::takeMeasured(const Node& child, ChildrenReach& kept) { take(child, measure(child), kept); }

Overhang Reach::upAndDownOf(const Node& child) {
  // As `takeUpAndDown` finds it, step by step.
  constexpr float everywhere = std::numeric_limits<float>::infinity();
  child.reachKnown_ = true;
  if ((child.children_.empty() && !child.drawsPastBox_) || !child.visible_) return {};
  const std::optional<Upward> map = upwardAt(child, {});
  if (!map || (child.drawsPastBox_ && child.drawnArea())) return measure(child);
  const Extent box = map->box();
  if (child.children_.empty() || child.scrollShift()) return {};
  const HeightsTaken taken = takeHeightsWithin(child, map->scale, map->offset, box.from, box.length);
  switch (taken.heights) {
    case Heights::none:
      return {};
    case Heights::turned:
      return measure(child);
    case Heights::found:
      break;
  }
  return {everywhere, std::max(0.f, box.from - taken.reach.from), everywhere, std::max(0.f, taken.reach.to() - box.to())};
}

Overhang Reach::measuredAgain(const Node& child, bool vertical) {
  const bool known = child.reachKnown_;
  const Overhang reach = vertical ? upAndDownOf(child) : measure(child);
  child.reachKnown_ = known;
  return reach;
}

namespace {

/// The sides of an overhang, in the order of the heaps that keep them.
constexpr std::array<float Overhang::*, 4> sidesKept{&Overhang::left, &Overhang::bottom, &Overhang::right, &Overhang::top};

/// Whether a side reaches past the box, and by a distance that a heap keeps, short of everywhere.
bool isKeptInHeap(float side) { return side > 0 && side < std::numeric_limits<float>::infinity(); }

}  // namespace

KeptReaches::Side& KeptReaches::sideOf(Sides& sides, float Overhang::*side) {
  return sides[static_cast<std::size_t>(std::ranges::find(sidesKept, side) - sidesKept.begin())];
}

void KeptReaches::reserveOne(const Overhang& reach) {
  const bool made = !own_;
  if (made) own_ = std::make_unique<Sides>();
  try {
    for (float Overhang::*const side : sidesKept) {
      std::vector<float>& in = sideOf(*own_, side).in;
      if (isKeptInHeap(reach.*side) && in.size() == in.capacity()) in.reserve(std::max<std::size_t>(8, 2 * in.capacity()));
    }
  } catch (...) {
    if (made) own_.reset();
    throw;
  }
}

void KeptReaches::add(const Overhang& reach) noexcept {
  ++size_;
  for (float Overhang::*const side : sidesKept) {
    Side& kept = sideOf(*own_, side);
    const float by = reach.*side;
    if (by == std::numeric_limits<float>::infinity()) {
      ++kept.everywhere;
    } else if (by > 0) {
      kept.in.push_back(by);
      if (kept.heaped) std::ranges::push_heap(kept.in);
    }
  }
}

bool KeptReaches::remove(const Overhang& reach) noexcept {
  for (float Overhang::*const side : sidesKept) {
    Side& kept = sideOf(*own_, side);
    const float by = reach.*side;
    if (by == std::numeric_limits<float>::infinity()) {
      --kept.everywhere;
    } else if (by > 0) {
      try {
        kept.out.push_back(by);
      } catch (const std::bad_alloc&) {
        return false;
      }
      if (kept.heaped) std::ranges::push_heap(kept.out);
    }
  }
  if (--size_ == 0) own_.reset();
  return true;
}

float KeptReaches::farthest(float Overhang::*side, std::uint64_t& looked) noexcept {
  if (!own_) return 0;
  Side& kept = sideOf(*own_, side);
  if (kept.everywhere != 0) return std::numeric_limits<float>::infinity();
  std::vector<float>& in = kept.in;
  std::vector<float>& out = kept.out;
  if (2 * out.size() > in.size() + 16) {
    // Once as many have gone as stay, those that stay alone, in falling order, which is a heap, in the room of fewer.
    std::ranges::sort(in, std::greater<>());
    std::ranges::sort(out, std::greater<>());
    looked += in.size() + out.size();
    auto stays = in.begin();
    auto gone = out.begin();
    for (const float reach : in) {
      if (gone != out.end() && *gone == reach) {
        ++gone;
      } else {
        *stays++ = reach;
      }
    }
    in.erase(stays, in.end());
    out.clear();
    kept.heaped = true;
    try {
      if (in.capacity() > 4 * in.size() + 8) in.shrink_to_fit();
      out.shrink_to_fit();
    } catch (const std::bad_alloc&) {  // NOLINT(bugprone-empty-catch): the larger room is kept
    }
  }
  if (!kept.heaped) {
    std::ranges::make_heap(in);
    std::ranges::make_heap(out);
    looked += in.size() + out.size();
    kept.heaped = true;
  }
  // The farthest put in that has gone is the farthest of those taken out, as long as both heaps hold it.
  while (!out.empty() && in.front() == out.front()) {
    std::ranges::pop_heap(in);
    in.pop_back();
    std::ranges::pop_heap(out);
    out.pop_back();
    looked += 2;
  }
  ++looked;
  return in.empty() ? 0 : in.front();
}

std::size_t KeptReaches::heldInHeaps() const {
  std::size_t held = 0;
  if (own_)
    for (const Side& side : *own_) held += side.in.capacity() + side.out.capacity();
  return held;
}

void Reach::keepMeasured(const Node& child, const Overhang& reach, ChildrenReach& kept) {
  KeptReaches& table = kept.kept_;
  const unsigned shared = child.reachShared();
  const bool across = acrossAlone(reach);
  const bool keeps = !across && reaches(reach);
  // Most that are measured again, as a picture that they show arrives, reach as far as they did, which changes nothing kept.
  if (keeps && shared != 0 && asFar(table.shared(shared - 1).reach, reach)) return;
  // Where the reach goes, a shared one or the heaps, and the room for it first, so that nothing changes without it.
  unsigned sharing = 0;
  if (keeps) {
    try {
      sharing = table.shareable(reach);
      if (sharing == 0) table.reserveOne(reach);
    } catch (...) {
      forget(child);
      throw;
    }
  }
  if (across != child.hasReachFlag(Node::reachAcrossFlag)) countAcross(child, kept, across);
  // A child that keeps a reach of its own has it taken out before it changes, and is measured only after.
  if (child.hasReachFlag(Node::reachKeptFlag)) {
    child.setReachFlag(Node::reachKeptFlag, false);
    kept.lost_ = true;
  }
  // The reach that the child shares now before the one that it shared, which is another, whose room may go with it.
  if (sharing != 0) {
    KeptReaches::Shared& joined = table.shared(sharing - 1);
    if (joined.children++ == 0) {
      joined.reach = reach;
      count(reach, kept);
    }
    kept.lastShared_ = sharing;
  }
  child.setReachShared(sharing);
  if (shared != 0) unshare(shared, kept);
  if (!keeps || sharing != 0) return;
  table.add(reach);
  child.setReachFlag(Node::reachKeptFlag, true);
  count(reach, kept);
}

void Reach::unshare(unsigned number, ChildrenReach& kept) noexcept {
  const Overhang reach = kept.kept_.shared(number - 1).reach;
  if (!kept.kept_.unshare(number - 1)) return;
  if (kept.lastShared_ == number) kept.lastShared_ = 0;
  uncount(reach, kept);
}

void Reach::takeOwnOut(const Node& child, ChildrenReach& kept, bool vertical) noexcept {
  child.setReachFlag(Node::reachKeptFlag, false);
  try {
    const Overhang reach = measuredAgain(child, vertical);
    if (kept.kept_.remove(reach)) return uncount(reach, kept);
  } catch (...) {  // NOLINT(bugprone-empty-catch): what the view keeps is lost, and found anew
  }
  kept.lost_ = true;
}

void Reach::left(const Node& child, ChildrenReach& kept, bool vertical) noexcept {
  if (child.hasReachFlag(Node::reachAcrossFlag)) countAcross(child, kept, false);
  if (const unsigned shared = child.reachShared(); shared != 0) {
    child.setReachShared(0);
    return unshare(shared, kept);
  }
  changing(child, kept, vertical);
}

void Reach::uncount(const Overhang& reach, ChildrenReach& kept) noexcept {
  for (float Overhang::*const side : sidesKept)
    if (reach.*side > 0 && reach.*side >= kept.farthest_.*side) kept.anew_ = true;
}

void Reach::forgetFarthest(ChildrenReach& kept) noexcept {
  kept.lookedAt_ += kept.kept_.size() + kept.kept_.sharedPlaces();
  kept.kept_.clear();
  kept.farthest_ = {};
  kept.anew_ = false;
  kept.lost_ = false;
  kept.across_ = 0;
  kept.lastShared_ = 0;
  kept.child_ = nullptr;
}

void Reach::findFarthestAnew(ChildrenReach& kept) noexcept {
  kept.anew_ = false;
  Overhang farthest;
  kept.lookedAt_ += kept.kept_.sharedPlaces();
  kept.kept_.forEachShared([&farthest](const Overhang& reach) { farthest = farthest.farthest(reach); });
  for (float Overhang::*const side : sidesKept) farthest.*side = std::max(farthest.*side, kept.kept_.farthest(side, kept.lookedAt_));
  kept.farthest_ = farthest;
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

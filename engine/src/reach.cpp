#include "reach.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <typeinfo>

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
  const Rect box = map.bounds(Rect::of(child.size()));
  child.reachKnown_ = true;
  Rect reach = box;
  const bool drawn = child.drawsPastBox_ && takeDrawnArea(child, map, reach);
  if (!takeWithin(child, map, reach, true) && !drawn) return {};
  return {std::max(0.f, box.x - reach.x), std::max(0.f, box.y - reach.y), std::max(0.f, reach.maxX() - box.maxX()),
          std::max(0.f, reach.maxY() - box.maxY())};
}

Overhang Reach::upAndDown(const Node& child) {
  const std::optional<Upward> map = upwardAt(child, {});
  if (!map || (child.drawsPastBox_ && child.drawnArea())) return measure(child);
  child.reachKnown_ = true;
  // Heights alone, found to the bit as the whole map finds them.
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
  constexpr float everywhere = std::numeric_limits<float>::infinity();
  return {everywhere, std::max(0.f, box.from - taken.reach.from), everywhere, std::max(0.f, taken.reach.to() - box.to())};
}

void Reach::keep(Overhang& own, const Overhang& reach, ChildrenReach& kept) noexcept {
  // Most that are measured again, as a picture that they show arrives, reach as far as they did, which changes nothing kept.
  const auto same = [](const Overhang& one, const Overhang& other) {
    return one.left == other.left && one.bottom == other.bottom && one.right == other.right && one.top == other.top;
  };
  if (own.left >= 0 && same(own, reach)) return;
  if (own.left >= 0) forgetKept(own, kept);
  own = reach;
  if (!kept.heldByKnown_) {
    kept.farthest_ = kept.farthest_.farthest(reach);
    return;
  }
  for (unsigned side = 0; side < sides.size(); ++side) {
    const float by = reach.*sides[side];
    float& farthest = kept.farthest_.*sides[side];
    if (by > farthest) {
      farthest = by;
      kept.farthestHeldBy_[side] = 1;
    } else if (by == farthest && by > 0) {
      ++kept.farthestHeldBy_[side];
    }
  }
}

void Reach::forgetKept(const Overhang& reach, ChildrenReach& kept) noexcept {
  for (unsigned side = 0; side < sides.size(); ++side) {
    const float by = reach.*sides[side];
    if (!(by > 0 && by == kept.farthest_.*sides[side])) continue;
    // Where it is not known which others reach as far, the farthest is found anew from them all.
    if (!kept.heldByKnown_) {
      kept.farthestStale_ = true;
      return;
    }
    --kept.farthestHeldBy_[side];
  }
}

void Reach::joinFurther(const Node& child, ChildrenReach& kept) {
  KeptReaches& reaches = kept.ofChildren_;
  reaches.reserve(child.sequence_ + std::size_t{1});
  // A child takes the number after the last child's, which one that left may have had.
  if (child.sequence_ < reaches.size()) {
    reaches[child.sequence_] = countedNowhere;
    return;
  }
  kept.lookedAt_ += child.sequence_ + std::size_t{1} - reaches.size();
  while (reaches.size() < child.sequence_) reaches.push_back(heldByNone);
  reaches.push_back(countedNowhere);
}

void Reach::fitRoom(ChildrenReach& kept, std::size_t children) noexcept {
  KeptReaches& reaches = kept.ofChildren_;
  // As a list's lengths give back their room, so that what a view keeps follows the children that it holds: room for them all, in
  // new pages, where it has far more. Without memory for the smaller room, the larger is kept, which does no harm.
  if (!isFarLarger(reaches.capacity(), children, KeptReaches::pageSize / 4)) return;
  KeptReaches fitted;
  try {
    fitted.reserve(children);
  } catch (const std::bad_alloc&) {  // NOLINT(bugprone-empty-catch): the larger room is kept
    return;
  }
  for (std::size_t at = 0; at < reaches.size(); ++at) fitted.push_back(reaches[at]);
  kept.lookedAt_ += reaches.size();
  reaches = std::move(fitted);
}

void Reach::forgetFarthest(ChildrenReach& kept) noexcept {
  KeptReaches& reaches = kept.ofChildren_;
  kept.lookedAt_ += reaches.size();
  for (std::size_t at = 0; at < reaches.size(); ++at)
    if (reaches[at].left != heldByNone.left) reaches[at] = countedNowhere;
  kept.farthest_ = {};
  kept.farthestHeldBy_ = {};
  kept.heldByKnown_ = false;
  kept.farthestStale_ = false;
  kept.child_ = nullptr;
}

void Reach::findFarthestAnew(ChildrenReach& kept) noexcept {
  // Those that no child's reach counts in add nothing, as none of their sides reaches past 0, so that each pass over the reaches is
  // the same few operations for each, page by page, each side in a register of its own.
  const KeptReaches& reaches = kept.ofChildren_;
  kept.lookedAt_ += 2 * reaches.size();
  const auto forEachPage = [&reaches](const auto& visit) {
    for (std::size_t from = 0; from < reaches.size(); from += KeptReaches::pageSize) {
      const Overhang* const page = &reaches[from];
      visit(page, page + std::min(reaches.size() - from, KeptReaches::pageSize));
    }
  };
  Overhang farthest;
  forEachPage([&farthest](const Overhang* at, const Overhang* end) {
    float left = farthest.left;
    float bottom = farthest.bottom;
    float right = farthest.right;
    float top = farthest.top;
    for (; at != end; ++at) {
      left = std::max(left, at->left);
      bottom = std::max(bottom, at->bottom);
      right = std::max(right, at->right);
      top = std::max(top, at->top);
    }
    farthest = {left, bottom, right, top};
  });
  std::array<std::uint32_t, 4> heldBy{};
  forEachPage([&farthest, &heldBy](const Overhang* at, const Overhang* end) {
    std::uint32_t left = 0;
    std::uint32_t bottom = 0;
    std::uint32_t right = 0;
    std::uint32_t top = 0;
    for (; at != end; ++at) {
      left += at->left == farthest.left ? 1 : 0;
      bottom += at->bottom == farthest.bottom ? 1 : 0;
      right += at->right == farthest.right ? 1 : 0;
      top += at->top == farthest.top ? 1 : 0;
    }
    heldBy = {heldBy[0] + left, heldBy[1] + bottom, heldBy[2] + right, heldBy[3] + top};
  });
  settleFarthest(kept, farthest, heldBy);
}

void Reach::settleFarthest(ChildrenReach& kept, const Overhang& farthest, std::array<std::uint32_t, 4> heldBy) noexcept {
  // A side that reaches no farther than the box is held by none.
  for (unsigned side = 0; side < sides.size(); ++side)
    if (!(farthest.*sides[side] > 0)) heldBy[side] = 0;
  kept.farthest_ = farthest;
  kept.farthestHeldBy_ = heldBy;
  kept.heldByKnown_ = true;
  kept.farthestStale_ = false;
}

void Reach::keepFor(std::uint32_t sequence, ChildrenReach& kept) {
  KeptReaches& reaches = kept.ofChildren_;
  reaches.reserve(sequence + std::size_t{1});
  kept.lookedAt_ += sequence + std::size_t{1} - reaches.size();
  while (reaches.size() <= sequence) reaches.push_back(heldByNone);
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

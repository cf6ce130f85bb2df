#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/frame_cache.h"
#include "engine/node.h"
#include "engine/overhang.h"

// How far what a scroll view's children hold reaches past their own boxes, so that the walks pass over only the children of which
// nothing can show, and the one rule by which the walks and `Node::isHitAt` agree on what a touch finds.
//
// A walk asks whether a point lies on a node with the map that `Node::isHitAt` asks it with, multiplied alike from the scene down,
// so that the two agree to the bit and need no allowance; the engine is built without fused multiplies for it, which would round a
// product in one place and not in the other. Where a walk passes over children without asking each, it compares boxes mapped
// between the scene and the children's space instead, whose roundings may part from those of a point mapped into a node's own: it
// passes over only what lies clear of the clip by more than `roundingAllowance`.

namespace engine {

class Button;
class Label;

/// Whether a point of the scene lies on the node's own box, drawn by `toScene`, whatever its ancestors clip. The walks and
/// `Node::isHitAt` decide a hit by this alone.
inline bool holds(const Node& node, const Transform& toScene, Vec2 scenePoint) {
  return Rect::of(node.size()).contains(toScene.invert(scenePoint));
}

/// The one allowance for the roundings of floats in the walks: this share of the magnitudes of the numbers that went into a
/// comparison of boxes, some hundreds of times what their roundings add up to.
inline float roundingAllowance(float magnitude) { return magnitude * 0x1p-16f; }
/// The share allowed for the numbers that say where a child of a scroll view lies and how far the view has scrolled, which are the
/// largest in a long list: they go into a box and into the walk's map through a few roundings alone, however deep the tree below,
/// and this share is still some tens of times what those add up to. So that what a walk looks at beside what shows follows the
/// boxes in view, and not how far down a list they lie.
inline float placeAllowance(float magnitude) { return magnitude * 0x1p-20f; }

/// Measures, for a scroll view, how far the boxes within each of its children reach past the child's own, and marks each node
/// measured, so that a change to one of them, or a child added to one, is told to the view before it is made (`Node::changing`).
/// What lies within a node that scrolls, and clips it, is not measured: it shows within that node's box alone.
class Reach {
 public:
  /// How far the boxes within the child reach past its own, in its parent's space.
  static Overhang measure(const Node& child);
  /// The child's overhang as `measure` finds it below and above the child's box, without the widths of what it holds where none of it
  /// is turned: across, it then reaches everywhere, and the walks measure across only the children that the heights may bring into
  /// view.
  static bool isMeasured(const Node& child) { return child.reachKnown_; }
  /// Before a change to the node, or to what it draws past its box: the measures that count it are forgotten, from the node up to the
  /// child of the scroll view that measured it, which the view hears. A climb that reaches the top of a part that was measured goes
  /// on from the node that draws the part, as `partChanging` does. It checks no thread: the change has been held to the scene's
  /// thread before anything is forgotten, by the node's own check, which for a part and what it holds is its host's.
  static void forgetUp(Node& changed) noexcept {
    // Most nodes that change were measured by no view.
    if (changed.reachKnown_) forgetMeasured(changed);
  }
  /// Before a change to a part itself, by `call`: it is held to the scene's thread as any node of the scene is, and the reach of the
  /// node that draws it forgotten, as for a change of that node's own.
  static void partChanging(Node& part, const char* call);
  /// The lines of a caption without a wrap box, found kept where `Label::size` keeps them. Defined with the kept measures.
  static inline Size captionLines(const Label& caption);
  /// Makes ready to follow those frames, as `follow` says; it may throw `std::bad_alloc`, and changes nothing that a reader sees.
  static void readyToFollow(const std::array<FrameRef, 3>& frames) { FrameCache::readyTie(frames); }
  /// Ties the link to the frames that the node shows by the references, after `readyToFollow` of the same, so that what the node
  /// reaches is forgotten as a frame comes for one of their names, or comes at another size, as before a change of its own.
  static void follow(FrameLink& link, Node& node, const std::array<FrameRef, 3>& frames) noexcept { FrameCache::tie(link, node, frames); }
  /// Whether the node, whose link `follow` tied, shows the frame of the reference.
  static bool shows(const Node& node, const FrameRef& frame);
  /// Told by a link of the node as a frame comes for its name, or comes at another size, by the frame cache, which has held the
  /// arrival to its thread, the scene's.
  static void frameCame(Node& node);
  /// The node is measured by no view: after a measure of it that failed, so that it is measured whole the next time, and as it leaves
  /// its parent. What was marked below it is below a node whose flag is clear.
  static void forget(const Node& node) noexcept { node.reachKnown_ = false; }
  /// The upright box around all the boxes that show within the child, its own among them, in the parent's space, measured anew.
  static Rect of(const Node& child);
  /// Where the node draws in its own space: its box, or its `drawnArea` if it draws past it.
  static Rect drawnArea(const Node& node) {
    if (node.drawsPastBox_)
      if (const std::optional<Rect> drawn = node.drawnArea()) return *drawn;
    return Rect::of(node.size());
  }
  /// Where a part that a node draws as a part of itself (see `Node::setIsPart`) draws, and what it holds, which `toHost` maps from
  /// the part's parent's space to the node's own; none if nothing of it is somewhere. It marks them measured, so that the part hears
  /// of a change to any of them before it is made, and tells its node.
  static std::optional<Rect> ofPart(const Node& part, const Transform& toHost);
  /// Marks a part that holds nothing measured, as `ofPart` does, where its node finds where it draws at less cost.
  static void markPart(const Node& part) { part.reachKnown_ = true; }

  /// Whether the overhang reaches past the box anywhere.
  static bool reaches(const Overhang& overhang) {
    return overhang.left > 0 || overhang.bottom > 0 || overhang.right > 0 || overhang.top > 0;
  }
  /// Whether the overhang reaches no farther than some distance on every side.
  static bool bounded(const Overhang& overhang) {
    return overhang.left + overhang.bottom + overhang.right + overhang.top < std::numeric_limits<float>::infinity();
  }
  /// Whether a child of a node that scrolls may show in its clip, or hold a point of it that a touch may find: whether a box within
  /// it, its own or one of those that it holds, meets the clip. `content` maps the child's parent's space to the scene; `overhang` is
  /// the farthest that any child's content reaches past its box. A child without a size is never left out, wherever it lies.
  static bool showsWithin(const Node& child, const Transform& content, Rect clip, const Overhang& overhang, bool touching,
                          ChildrenReach* kept = nullptr) {
    if (child.size().isEmpty()) return true;
    // Drawing leaves out what meets the clip in no area, as it would draw nothing of it. Touching takes in what comes within the
    // margin of it, so that it finds every node that holds a point in the view as `Node::isHitAt` decides it.
    const auto meets = [&](Rect box, const auto& margin) {
      const Rect drawn = content.bounds(box);
      if (!touching) return !drawn.intersection(clip).size().isEmpty();
      const float allowed = margin(box);
      if (!(allowed < std::numeric_limits<float>::infinity())) return true;
      return drawn.x - allowed <= clip.maxX() && clip.x <= drawn.maxX() + allowed && drawn.y - allowed <= clip.maxY() &&
             clip.y <= drawn.maxY() + allowed;
    };
    const auto scale = [&] { return std::abs(content.a) + std::abs(content.b) + std::abs(content.c) + std::abs(content.d); };
    const auto clipExtent = [&] { return std::abs(clip.x) + std::abs(clip.y) + std::abs(clip.width) + std::abs(clip.height); };
    // A box where the child lies, whose place and the view's scrolling went in through a few roundings.
    const auto placedMargin = [&](Rect box) {
      return roundingAllowance(scale() * (std::abs(box.width) + std::abs(box.height)) + clipExtent()) +
             placeAllowance(std::abs(content.tx) + std::abs(content.ty) + scale() * (std::abs(box.x) + std::abs(box.y)));
    };
    const Rect box = child.boundingBox();
    if (meets(box, placedMargin)) return true;
    // What the child holds is measured only where the farthest reach of any child's content could bring it into view. Measured anew
    // from the child down, its boxes went through as many roundings of its place as the tree is deep.
    if (!reaches(overhang)) return false;
    const auto extent = [](Rect area) { return std::abs(area.x) + std::abs(area.y) + std::abs(area.width) + std::abs(area.height); };
    const auto anyMargin = [&](Rect area) {
      return roundingAllowance(std::abs(content.tx) + std::abs(content.ty) + scale() * extent(area) + clipExtent());
    };
    if (bounded(overhang)) {
      const Rect grown = overhang.around(box);
      if (!meets(grown, anyMargin)) return false;
    } else if (!mayReachUpOrDown(box, content, clip, overhang, placedMargin)) {
      return false;
    }
    return meets(kept ? keptOf(child, *kept) : of(child), anyMargin);
  }
  /// The child's reach as `of` finds it, kept for the next walks: a measured child hears of every change within it, its own box's
  /// included, which clears its flag until the view measures it anew and forgets what it kept, and where the view places it, its map
  /// tells.
  static Rect keptOf(const Node& child, ChildrenReach& kept) {
    const Transform map = child.toParent();
    const auto same = [](const Transform& one, const Transform& other) {
      return std::bit_cast<std::array<std::uint32_t, 6>>(one) == std::bit_cast<std::array<std::uint32_t, 6>>(other);
    };
    if (kept.child_ == &child && isMeasured(child) && same(kept.map_, map)) return kept.reach_;
    const Rect reach = of(child);
    kept.child_ = isMeasured(child) ? &child : nullptr;
    kept.map_ = map;
    kept.reach_ = reach;
    return reach;
  }
  /// Measures how far a scroll view's child's content reaches, unless it is measured, into what the view keeps, for the direction
  /// that the view scrolls in: across a vertical view, it reaches everywhere. A child measured anew is no longer the one whose reach
  /// the walks kept. If the measure throws, or there is no room to keep the reach that it found, the child is not counted as
  /// measured, and what the view keeps is as it was.
  // Inline in the view's walk, as the two below are in the heights walk, which the first frame after a list's fill runs for every
  // row: a fill of 10,000 guild rows and its first frame took 8.48 ms with them against 8.64 without, and 102.2 against 105.7
  // million instructions, the two builds alternated in one run.
  [[gnu::always_inline]] static void measureChild(const Node& child, ChildrenReach& kept, bool vertical) {
    if (isMeasured(child)) return;
    if (kept.child_ == &child) kept.child_ = nullptr;
    try {
      if (vertical) {
        takeUpAndDown(child, kept);
      } else {
        takeMeasured(child, kept);
      }
    } catch (...) {
      forget(child);
      throw;
    }
  }
  /// As a child leaves the node, or one added is taken out again, by whatever call: it is measured by no view, and what the scroll view
  /// that it leaves kept of it goes, as the child's flags tell. One that a view measured within a child of its own takes what it held
  /// out of that child's reach.
  static void leave(const Node& child, Node& parent) noexcept {
    const bool measured = child.reachKnown_;
    child.reachKnown_ = false;
    if (child.isReachCounted()) {
      static_cast<ChildPlacer&>(parent).childReachLeaving(child);
      child.forgetReachCounted();
    } else if (measured && !(parent.watchesChildren_ && measuresChildren(parent))) {
      forgetUp(parent);
    }
  }
  /// The child is leaving the view, as `leave` says, which measures along the direction: its reach counts no longer.
  static void left(const Node& child, ChildrenReach& kept, bool vertical) noexcept;
  /// Before a change to the child or to what it holds, which the view measures along the direction: a reach of its own that the view
  /// keeps is taken out, measured as the child stands, and the child is counted nowhere until it is measured again.
  static void changing(const Node& child, ChildrenReach& kept, bool vertical) noexcept {
    if (child.hasReachFlag(Node::reachKeptFlag)) takeOwnOut(child, kept, vertical);
  }
  /// Whether a reach that went could not be taken out of what the view keeps, which then measures its children anew.
  static bool isLost(const ChildrenReach& kept) { return kept.lost_; }
  /// After the view's children are measured: on a side where none of the reaches kept reaches as far as the farthest, as the last
  /// that did went or reaches less far, the farthest is found anew from those kept, each once, and otherwise nothing is done.
  static void findFarthest(ChildrenReach& kept) noexcept {
    if (kept.anew_) findFarthestAnew(kept);
  }
  /// What a view keeps of its children's reach, forgotten as all go.
  static void forgetAll(ChildrenReach& kept) noexcept {
    const std::uint64_t looked = kept.lookedAt_;
    kept = {};
    kept.lookedAt_ = looked;
  }
  /// The child is to be measured anew, and is counted nowhere: for each child, before `forgetFarthest`.
  static void forgetCounted(const Node& child) noexcept {
    child.reachKnown_ = false;
    child.forgetReachCounted();
  }
  /// The same, but for the room of the reaches, kept for the children to be measured anew.
  static void forgetFarthest(ChildrenReach& kept) noexcept;

  /// How far a scroll view grows the stretch of its children's space that `clip` covers along its direction, `from` to `to`, beyond the
  /// farthest reach of their content, so that the children that it leaves out are those that `showsWithin` would. Where the children
  /// lie and how far the view has scrolled went into that test through a few roundings, unless the child's content, which may reach
  /// out on every side, is measured anew there. `content` neither turns nor squashes the children's space.
  static float alongMargin(const Transform& content, Rect clip, float from, float to, const Overhang& overhang, bool vertical) {
    const float scale = std::abs(vertical ? content.d : content.a);
    const float clipMagnitude = (std::abs(clip.x) + std::abs(clip.y) + std::abs(clip.maxX()) + std::abs(clip.maxY())) / scale;
    const float placeMagnitude = (std::abs(content.tx) + std::abs(content.ty)) / scale + std::abs(from) + std::abs(to);
    if (reaches(overhang) && bounded(overhang)) return roundingAllowance(clipMagnitude + placeMagnitude);
    const float farthest = vertical ? overhang.top + overhang.bottom : overhang.left + overhang.right;
    return roundingAllowance(clipMagnitude + (to - from) + farthest) + placeAllowance(placeMagnitude);
  }

 private:
  friend class Node;

  /// The sides of an overhang, in the order in which `ChildrenReach` counts the children that reach farthest on each.
  static constexpr std::array<float Overhang::*, 4> sides{&Overhang::left, &Overhang::bottom, &Overhang::right, &Overhang::top};
  /// Whether the reach is everywhere across and nowhere along, as a vertical view measures a child that holds something within its
  /// height.
  static bool acrossAlone(const Overhang& reach) {
    constexpr float everywhere = std::numeric_limits<float>::infinity();
    return reach.left == everywhere && reach.right == everywhere && reach.bottom == 0 && reach.top == 0;
  }
  /// The bits of its left and bottom sides, and of its right and top, in a word each.
  static constexpr std::uint64_t acrossWord = std::bit_cast<std::uint64_t>(std::array{std::numeric_limits<float>::infinity(), 0.f});
  /// The child is counted among those that reach everywhere across and nowhere along if told, and otherwise no longer.
  static void countAcross(const Node& child, ChildrenReach& kept, bool across) noexcept {
    child.setReachFlag(Node::reachAcrossFlag, across);
    kept.across_ = across ? kept.across_ + 1 : kept.across_ - 1;
  }
  /// The child's reach below and above its box, as `measure` finds it, without the widths of what it holds where none of it is turned:
  /// across, it then reaches everywhere, and the walks measure across only the children that the heights may bring into view. Taken
  /// into what the view keeps as it is found, for each row of a vertical list that its first frame measures.
  static void takeUpAndDown(const Node& child, ChildrenReach& kept);
  /// The same as `measure` finds it.
  static void takeMeasured(const Node& child, ChildrenReach& kept);
  /// The rest of `takeUpAndDown` for a child counted nowhere that reaches below and above as told, as far as it takes it at the least
  /// cost: into the shared reach as far, or the room made for one of its own. Whether it took it there.
  [[gnu::always_inline]] static inline bool takeAlong(const Node& child, float below, float above, ChildrenReach& kept);
  /// The child's reach, as measured, taken into what the view keeps: the child counted or kept so, and no longer as it was.
  [[gnu::always_inline]] static void take(const Node& child, const Overhang& reach, ChildrenReach& kept) {
    // Most children reach nowhere past their boxes, or everywhere across and nowhere along, of which the view keeps nothing but a
    // count and the child's mark: told by the reach's bits, two sides to a word, as no side is ever -0 or no number.
    const auto words = std::bit_cast<std::array<std::uint64_t, 2>>(reach);
    const bool across = words[0] == acrossWord && words[1] == acrossWord;
    if (!child.isReachKept() && (across || (words[0] | words[1]) == 0)) [[likely]] {
      if (across != child.hasReachFlag(Node::reachAcrossFlag)) countAcross(child, kept, across);
      return;
    }
    // Most of the rest reach as far as the last child that came to share a reach, as the rows of a list of one kind do.
    if (!child.isReachKept() && kept.lastShared_ != 0) {
      KeptReaches::Shared& last = kept.kept_.shared(kept.lastShared_ - 1);
      if (std::bit_cast<std::array<std::uint64_t, 2>>(last.reach) == words) {
        if (child.hasReachFlag(Node::reachAcrossFlag)) countAcross(child, kept, false);
        return shareLast(child, last, kept);
      }
    }
    keepMeasured(child, reach, kept);
  }
  /// A child that the view counts nowhere reaches as far as the last shared reach, `last`, and shares it.
  [[gnu::always_inline]] static void shareLast(const Node& child, KeptReaches::Shared& last, const ChildrenReach& kept) {
    ++last.children;
    child.setReachShared(kept.lastShared_);
  }
  /// A child measured to reach nowhere past its box, of which the view keeps nothing but what it kept before.
  [[gnu::always_inline]] static void takeNone(const Node& child, ChildrenReach& kept) {
    if (child.isReachCounted()) keepMeasured(child, {}, kept);
  }
  /// The rest of `take`: the child's reach kept, kept anew or no longer, and the child counted so; without room for it, the child is
  /// forgotten, `std::bad_alloc` is thrown, and nothing has changed.
  static void keepMeasured(const Node& child, const Overhang& reach, ChildrenReach& kept);
  /// A reach that the view keeps now counts in the farthest.
  static void count(const Overhang& reach, ChildrenReach& kept) noexcept { kept.farthest_ = kept.farthest_.farthest(reach); }
  /// A reach that the view kept counts no longer: the farthest is found anew where it reached as far on a side.
  static void uncount(const Overhang& reach, ChildrenReach& kept) noexcept;
  /// One child fewer shares the reach of the number, from 1.
  static void unshare(unsigned number, ChildrenReach& kept) noexcept;
  /// The child's own reach, which the view keeps, taken out as the child stands, and the child counted nowhere.
  static void takeOwnOut(const Node& child, ChildrenReach& kept, bool vertical) noexcept;
  /// The child's reach as `measureChild` finds it along the direction, to the bit, leaving the child's mark as it was.
  static Overhang measuredAgain(const Node& child, bool vertical);
  /// The child's reach as `takeUpAndDown` takes it.
  static Overhang upAndDownOf(const Node& child);
  static void findFarthestAnew(ChildrenReach& kept) noexcept;

  /// `forgetUp` for a node that a view measured.
  static void forgetMeasured(Node& changed) noexcept;
  /// Whether the node is a scroll view, the one kind that measures its children, known by its class alone. Defined with the views.
  static bool measuresChildren(const Node& node) noexcept;
  /// The node that draws the part, which is a caption: only a button makes a part.
  static Button& hostOf(const Node& part);
  /// The same as a node.
  static Node& drawerOf(const Node& part);
  /// What the scene draws of a node that holds a part as a part of it joins the scene with it, `levels` below the scene, and leaves it
  /// with it: it is held to the scene's thread as the node is.
  static void joinPart(Node& holder, Scene& scene, std::size_t levels);
  static void leavePart(Node& holder) noexcept;
  /// The part that the node holds.
  static Node& partOf(const Node& holder) noexcept;

  /// Whether a setter of the node's box told `value`, of the kind that `change` names, is told the value that the node has, to the
  /// bit, so that it does nothing and one told -0 for 0 keeps it. A change of another kind is never one of the value it has.
  static bool hasValue(const Node& node, Node::Change change, const void* value);

  /// Whether the child's box grown above and below by the overhang, drawn by `content`, comes within the margin of the clip, for an
  /// overhang that is bounded above and below and reaches everywhere across, where `content` does not turn; for any other, true.
  template <class Margin>
  static bool mayReachUpOrDown(Rect box, const Transform& content, Rect clip, const Overhang& overhang, const Margin& margin) {
    if (!(overhang.bottom + overhang.top < std::numeric_limits<float>::infinity()) || content.b != 0 || content.c != 0) return true;
    const float from = box.y - overhang.bottom;
    const float to = box.maxY() + overhang.top;
    const float allowed = margin(Rect{box.x, from, box.width, to - from});
    const float drawnFrom = content.d * from + content.ty;
    const float drawnTo = content.d * to + content.ty;
    if (!(allowed < std::numeric_limits<float>::infinity())) return true;
    return std::min(drawnFrom, drawnTo) - allowed <= clip.maxY() && clip.y <= std::max(drawnFrom, drawnTo) + allowed;
  }

  /// How a node's map to its parent's space maps heights, where the height that a point of the node's own space has in the parent's
  /// is its own height scaled and moved: `scale` and `offset`, and the node's own height, found without its width.
  struct Upward {
    float scale;
    float offset;
    float height;

    /// The stretch of the node's box, as `Transform::bounds` finds it for a node that is not turned, to the bit.
    Extent box() const {
      const float extent = scale * height;
      return {offset + std::min(0.f, extent), std::abs(extent)};
    }
  };
  /// The node's `height`, read from its fields where its class is known to find it there.
  static inline float heightOf(const Node& node);
  /// None where the node is turned so that a point's height in the parent's space depends on how far across it lies.
  static inline std::optional<Upward> upwardAt(const Node& node, Vec2 position);
  /// As `upwardAt` for a node at that height that scales heights by `scale`.
  static inline Upward upwardScaled(const Node& node, float scale, float y);
  /// How the node scales heights where it is turned, as `upwardAt` says.
  static std::optional<float> turnedUpwardScale(const Node& node);
  /// Takes the heights of where the node draws past its box, which `map` takes to the child's parent, into the stretch.
  static void takeDrawnHeights(Rect drawn, const Upward& map, float& from, float& length, bool& found);
  /// `upwardAt` for a node that a parent places or that is turned, which few are.
  static std::optional<Upward> upwardOfPlaced(const Node& node);

  /// Takes where the node draws past its box, which `map` takes to the child's parent, into `reach`, and says whether that is
  /// somewhere.
  static bool takeDrawnArea(const Node& node, const Transform& map, Rect& reach);
  /// Takes the boxes below `node`, which `map` draws, into `reach`, says whether one was somewhere, and marks them measured if told.
  static bool takeWithin(const Node& node, const Transform& map, Rect& reach, bool marks);
  enum class Heights : std::uint8_t { none, found, turned };
  /// The stretch that holds the boxes that the heights walk has taken, and whether one of them was somewhere.
  struct HeightsTaken {
    Extent reach;
    Heights heights;
  };
  /// As `takeWithin`, marking them, for the heights of the boxes alone, which `scale` and `offset` take to the child's parent, into
  /// the stretch that starts at `from` and is `length` long: `none` where no box was somewhere, and `turned` where one was turned so
  /// that its heights need its width, which leaves the rest unmeasured. The node holds children and does not scroll.
  static HeightsTaken takeHeightsWithin(const Node& node, float scale, float offset, float from, float length);
  /// How many levels below a node `takeHeightsWithin` walks with a copy of the walk made for each level, joined into one call, as a
  /// row's tree is a few deep.
  static constexpr int inlinedLevels = 2;
  /// `takeHeightsWithin` for a node whose children lie in one run, walking so many levels below them with those copies. It and
  /// `takeHeightsOf` are inline for the figure that `measureChild` gives.
  template <int Inlined>
  [[gnu::always_inline]] static inline HeightsTaken takeHeightsInRun(const Node& node, float scale, float offset, float from, float length);
  /// The same for a node whose children lie in blocks.
  static HeightsTaken takeHeightsOfMany(const Node& node, float scale, float offset, float from, float length);
  /// Marks one node and takes its box and those within it into the stretch, noting in `found` whether one was somewhere; false where
  /// one is turned.
  template <int Inlined>
  [[gnu::always_inline]] static inline bool takeHeightsOf(const Node& inner, float scale, float offset, float& from, float& length,
                                                          bool& found);
};

}  // namespace engine

#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/draw_list.h"
#include "engine/node.h"

namespace engine {

struct Flip {
  bool horizontal = false;
  bool vertical = false;

  friend constexpr bool operator==(Flip, Flip) = default;
};

/// Turns a tree of nodes into a draw list. It keeps its memory, so that painting an unchanged tree again allocates nothing.
class Painter {
 public:
  /// The list is valid until the next call.
  const DrawList& paint(const Node& root);

  // What a node calls while it is drawn. A box begins at the node's lower-left corner.

  void fill(Rect area, Colour colour);
  /// The frame stretched over the area, of which only a share of the width may be shown, from the frame's left edge.
  void picture(const SpriteFrame& frame, Rect area, Flip flip = {}, float share = 1);
  /// `centre` is the part of the frame that stretches, from its top-left corner; an empty one means the middle third.
  /// Caps that the box cannot hold shrink to fit it.
  void nineSlice(const SpriteFrame& frame, Rect centre, Size box, Flip flip = {});
  void text(std::string_view text, const TextStyle& style, Size box, HAlign hAlign, VAlign vAlign, Colour colour);
  /// Draws a node that is part of this one without being its child, such as a caption, moved by `offset`.
  void embed(const Node& part, Vec2 offset);
  /// Confines what the node draws to the box, until `endClip`.
  void beginClip(Size box);
  void endClip();

  /// The map from a node's own space to the scene, the opacity, and the clip, in which a node is drawn.
  struct State {
    Transform transform;
    Opacity opacity = opaque;
    std::optional<Rect> clip;
  };

  /// Visits the nodes that can show under `node`, which is drawn in `outer`: back to front, in the order in which they are drawn, or
  /// front to back, in the order in which they take touches. Drawing and touching both walk this way, so that what takes a touch is
  /// what is drawn. At each node's turn `visitor.self(node, state)` is called; `visitor.enter(view, clip)` as the clip of a
  /// scroll view begins, and `visitor.leave(view, clip)` with the clip outside it as it ends. The tree must not change meanwhile.
  template <bool frontToBack, class Visitor, class Tree>
  void walk(Tree& node, const State& outer, Visitor& visitor);

 private:
  /// A stretch of the frame along one axis and the stretch of the box that shows it, both counted from the top-left.
  struct Span {
    float sourceFrom;
    float sourceTo;
    float from;
    float to;
  };

  static Opacity combined(Opacity a, Opacity b) { return static_cast<Opacity>((a * b + 127) / 255); }
  static Rect clipTo(const State& state, Size box);
  /// Whether a child of a node that scrolls may show in its clip; `content` maps the child's parent's space to the scene.
  static bool showsWithin(const Node& child, const Transform& content, const std::optional<Rect>& clip) {
    return !clip || child.size().isEmpty() || !content.bounds(child.boundingBox()).intersection(*clip).size().isEmpty();
  }
  void visit(const Node& node, const State& outer);
  void patch(const SpriteFrame& frame, Span across, Span down, Rect area, Flip flip);

  DrawList list_;
  /// Those of the node being drawn.
  State state_;
  /// The elements over twice what the last painting needed that `order_` and `list_` keep, so that the room of small trees stays.
  static constexpr std::size_t spareRoom = 1024;

  /// The places of the children of the nodes being walked, each node's by rising z and, at equal z, in the order added.
  std::vector<std::pair<int, std::size_t>> order_;
  /// The most places that `order_` has held since the painting began.
  std::size_t mostOrdered_ = 0;
};

template <bool frontToBack, class Visitor, class Tree>
void Painter::walk(Tree& node, const State& outer, Visitor& visitor) {
  if (!node.isVisible()) return;
  const State own{outer.transform * node.toParent(), combined(outer.opacity, node.opacity()), outer.clip};
  const ChildView children = node.children();
  if (children.empty()) return visitor.self(node, own);

  State inner = own;
  if (!node.cascadesOpacity()) inner.opacity = opaque;
  const std::optional<Vec2> shift = node.scrollShift();
  std::pair<std::size_t, std::size_t> range{0, children.size()};
  if (shift) {
    inner.clip = clipTo(own, node.size());
    inner.transform = own.transform * Transform::translation(*shift);
    visitor.enter(node, inner.clip);
    if (node.watchesChildren_) range = static_cast<const ChildPlacer&>(node).childrenWithin(inner.transform, *inner.clip);
  }

  const std::size_t first = order_.size();
  for (std::size_t place = range.first; place < range.second; ++place) order_.emplace_back(children[place]->z(), place);
  const std::span group(order_.begin() + static_cast<std::ptrdiff_t>(first), order_.end());
  if (!std::ranges::is_sorted(group)) std::ranges::sort(group);
  // By index, for the walks below make `order_` grow. Rows that are scrolled out of view are skipped.
  const auto child = [&](std::size_t index) {
    Tree& next = *children[order_[index].second];
    if (!shift || showsWithin(next, inner.transform, inner.clip)) walk<frontToBack>(next, inner, visitor);
  };
  const std::size_t last = order_.size();
  mostOrdered_ = std::max(mostOrdered_, last);
  if constexpr (frontToBack) {
    std::size_t next = last;
    for (; next > first && order_[next - 1].first >= 0; --next) child(next - 1);
    visitor.self(node, own);
    for (; next > first; --next) child(next - 1);
  } else {
    std::size_t next = first;
    for (; next < last && order_[next].first < 0; ++next) child(next);
    visitor.self(node, own);
    for (; next < last; ++next) child(next);
  }
  order_.resize(first);
  if (shift) visitor.leave(node, own.clip);
}
}  // namespace engine

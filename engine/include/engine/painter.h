#pragma once

#include <optional>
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

 private:
  /// A stretch of the frame along one axis and the stretch of the box that shows it, both counted from the top-left.
  struct Span {
    float sourceFrom;
    float sourceTo;
    float from;
    float to;
  };
  struct State {
    Transform transform;
    Opacity opacity = opaque;
    std::optional<Rect> clip;
  };

  friend class Scene;

  /// The places of a node's children by rising z and, at equal z, in the order added.
  using Order = std::vector<std::pair<int, std::size_t>>;

  static Rect clipTo(const State& state, Size box);
  /// Where the node scrolls, clips `inner`, which starts as the node's own state, to the node and moves it by the scroll.
  static bool enterScroll(const Node& node, State& inner);
  /// Appends to `order` the children that may show, in drawing order; `inner` is the state that they are drawn in.
  static void orderChildren(const Node& node, const State& inner, bool scrolls, Order& order);
  /// Whether a child of a node that scrolls may show in its clip; `content` maps the child's parent's space to the scene.
  static bool showsWithin(const Node& child, const Transform& content, const std::optional<Rect>& clip);
  void visit(const Node& node, const State& outer);
  void visitChild(const Node& child, const State& inner, bool scrolled);
  void patch(const SpriteFrame& frame, Span across, Span down, Rect area, Flip flip);

  DrawList list_;
  /// Those of the node being drawn.
  State state_;
  /// The children of the nodes being visited, each group in drawing order.
  Order order_;
};

}  // namespace engine

#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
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

class ScrollView;

/// Turns a tree of nodes into a draw list. It keeps its memory, so that painting an unchanged tree again allocates nothing.
class Painter {
 public:
  /// The list is valid until the next call. A tree of nodes made under an engine is drawn on that engine's thread alone: elsewhere, or
  /// once that engine is gone, it throws `std::logic_error`. A tree outside the running scene may be deeper than the scene's bound; the
  /// painter draws trees of up to `Node::maxDepth` levels below the root, a part counted as a level below the node that draws it, and
  /// throws `std::invalid_argument` for a deeper one, its list then empty.
  const DrawList& paint(const Node& root);
  /// How many scroll views the last `paint` walked every child's tree of to count its levels: none of the running scene, which is
  /// held within the bound as nodes join it. Of a tree outside it, a view keeps the levels that it counted while it stays out of the
  /// scene, and counts whole only the first time, after it has been in the scene, within a node that scrolls and is no scroll view,
  /// and where what it keeps is past the bound, as it then counts anew what it kept of rows that have left.
  std::size_t viewTreesCounted() const { return viewTreesCounted_; }
  /// How many children of scroll views the last `paint` walked the tree of to count its levels, those of views counted whole
  /// included: of a view that kept its levels, those that joined it or changed since, which it measures anew.
  std::size_t childTreesCounted() const { return childTreesCounted_; }

  // What a node calls while it is drawn. A box begins at the node's lower-left corner.

  void fill(Rect area, Colour colour);
  /// The frame stretched over the area, of which only a share of the width may be shown, from the frame's left edge.
  void picture(const SpriteFrame& frame, Rect area, Flip flip = {}, float share = 1);
  /// `centre` is the part of the frame that stretches, from its top-left corner; an empty one means the middle third.
  /// Caps that the box cannot hold shrink to fit it.
  void nineSlice(const SpriteFrame& frame, Rect centre, Size box, Flip flip = {});
  /// A `stamp` that is not 0 is the text's, as a run holds it, and so is a `copy` that is not null.
  void text(std::string_view text, const TextStyle& style, Size box, HAlign hAlign, VAlign vAlign, Colour colour, std::uint64_t stamp = 0,
            const TextCopy* copy = nullptr);
  /// The same of a text that is its own or a literal, with its stamp and copy.
  void text(const Text& text, const TextStyle& style, Size box, HAlign hAlign, VAlign vAlign, Colour colour);
  /// Draws a node that is part of this one without being its child, such as a caption, moved by `offset`.
  void embed(const Node& part, Vec2 offset);
  /// Confines what the node draws to the box, until `endClip`.
  void beginClip(Size box);
  void endClip();

 private:
  friend class Scene;

  /// The map from a node's own space to the scene, the opacity, and the upright area of the clip, in which a node is drawn.
  struct State {
    Transform transform;
    Opacity opacity = opaque;
    std::optional<Rect> clip;
  };

  /// Visits the nodes that can show under `node`, which is drawn in `outer`: back to front, in the order in which they are drawn, or
  /// front to back, in the order in which they take touches. Drawing and touching both walk this way, so that what takes a touch is
  /// what is drawn. At each node's turn `visitor.self(node, state)` is called; `visitor.enter(view, state, clip)` as the clip of a
  /// scroll view begins, with the view's own state and the clip inside it, and `visitor.leave(view, state)` with the view's own
  /// state, whose clip lies outside it, as it ends. The tree must not change meanwhile.
  /// Defined in the engine's sources, which alone walk. Where it `countsLevels`, it keeps the level below the root in `levels_` and throws
  /// as `paint` says past `Node::maxDepth`: a tree of the running scene is no deeper than that, and is walked without counting.
  template <bool frontToBack, class Visitor, class Tree, bool countsLevels = false>
  void walk(Tree& node, const State& outer, Visitor& visitor);
  [[noreturn]] static void refuseDeepTree();
  /// Where the walk `countsLevels`: the level of a node with children, which it refuses past the bound, and of the trees that a
  /// scroll view at that level measures; 0 and nothing otherwise.
  template <bool countsLevels>
  std::size_t levelOfParent() const;
  template <bool countsLevels, class Tree>
  void checkMeasured(Tree& view, std::size_t level) const;
  /// Refuses the tree if a node of the content of a view that measures it lies more than `most` levels below the view.
  void checkContent(const Node& view, std::size_t most) const;
  /// Where the walk `countsLevels`, the level of the node that it comes to next.
  template <bool countsLevels>
  void comeTo(std::size_t level) {
    if constexpr (countsLevels) levels_ = level;
  }

  /// A stretch of the frame along one axis and the stretch of the box that shows it, both counted from the top-left.
  struct Span {
    float sourceFrom;
    float sourceTo;
    float from;
    float to;
  };

  static Opacity combined(Opacity a, Opacity b) { return static_cast<Opacity>((a * b + 127) / 255); }
  static Rect clipTo(const State& state, Size box);
  /// Whether the map keeps the axes, or swaps them, so that it takes a box to the upright area around it, which alone then clips.
  static bool keepsAxes(const Transform& map) { return (map.b == 0 && map.c == 0) || (map.a == 0 && map.d == 0); }
  /// Where a node whose map does not keep the axes begins to clip to its box: the clip's shape becomes the box, within the shape
  /// that it had, until `endTurnedClip` as the node's clip ends. What it makes is valid until the next painting.
  [[gnu::noinline]] void beginTurnedClip(const Transform& map, Size box);
  void endTurnedClip() { clipShape_ = clipShape_->outer; }
  template <bool countsLevels>
  void visit(const Node& node, const State& outer);
  void patch(const SpriteFrame& frame, Span across, Span down, Rect area, Flip flip);

  DrawList list_;
  /// Those of the node being drawn, and the shape of the clip where it is turned, which only drawing follows.
  State state_;
  const ClipShape* clipShape_ = nullptr;
  /// The elements over twice what the last painting needed that `order_` and `list_` keep, so that the room of small trees stays.
  static constexpr std::size_t spareRoom = 1024;

  /// The places of the children of the nodes being walked, each node's by rising z and, at equal z, in the order added.
  std::vector<std::pair<int, std::size_t>> order_;
  /// The most places that `order_` has held since the painting began.
  std::size_t mostOrdered_ = 0;
  /// Whether the tree being painted is outside the running scene, and the level below its root of the node being walked.
  bool countsLevels_ = false;
  std::size_t levels_ = 0;
  mutable std::size_t viewTreesCounted_ = 0;
  mutable std::size_t childTreesCounted_ = 0;
  /// The views that counted children in a check of levels, kept for its room.
  mutable std::vector<const ScrollView*> countedViews_;
  /// The shapes of the last painting's turned clips, which its list points to, in blocks that stay where they are as more are made,
  /// and how many it made. The blocks that it needed stay for the next.
  static constexpr std::size_t clipShapesABlock = 16;
  std::vector<std::unique_ptr<std::array<ClipShape, clipShapesABlock>>> clipShapes_;
  std::size_t clipShapesMade_ = 0;
};

}  // namespace engine

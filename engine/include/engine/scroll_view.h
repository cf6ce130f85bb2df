#pragma once

#include <vector>

#include "engine/node.h"

namespace engine {

/// Shows the part of its content that fits its size, and scrolls when dragged. Its children are the content: they are placed from
/// the content's lower-left corner. It starts at the content's top-left.
class ScrollView : public Node {
 public:
  enum class Direction : std::uint8_t { vertical = 1, horizontal = 2 };

  ScrollView() {
    setTouchEnabled(true);
    watchChildren();
  }

  Direction direction() const { return direction_; }
  void setDirection(Direction direction);
  /// Whether the content can be pulled past its ends, from where it springs back.
  bool bounces() const { return bounces_; }
  void setBounces(bool bounces) { bounces_ = bounces; }
  Size contentSize() const { return contentSize_; }
  void setContentSize(Size size);

  /// How far the content has been scrolled from its top or left end.
  float scrolled() const { return scrolled_; }
  float scrollLimit() const;
  /// Held to the content's ends.
  void scrollTo(float distance);

 protected:
  bool isVertical() const { return direction_ == Direction::vertical; }
  Vec2 scrollOffset() const { return isVertical() ? Vec2{0, scrolled_} : Vec2{-scrolled_, 0}; }
  std::optional<Vec2> scrollShift() const override;
  virtual void directionChanged() {}
  void childAdded(Node& child) override;
  void childBoxChanged() override { forgetOrder(); }
  void forgetOrder() { order_ = Order::unknown; }
  std::pair<std::size_t, std::size_t> childrenWithin(const Transform& content, Rect clip) const override;

 private:
  /// How the children's boxes follow each other along the scrolling direction, in the order of the children: both ends of each box
  /// rise (or fall) from one child to the next, or stay. Children placed in a row or column, or a grid filled row by row, do.
  enum class Order : std::uint8_t { unknown, rising, falling, none };
  /// A stretch along the scrolling direction.
  struct Stretch {
    float from;
    float to;
  };

  /// Looks at every child if it must.
  Order order() const;
  Stretch stretchOf(const Node& child) const;
  /// The first place from `begin` at which `holds` is true, given that it stays true from there on.
  template <class Test>
  std::size_t firstPlace(std::size_t begin, const Test& holds) const;

  /// How far along the scrolling direction a point of the scene lies.
  float along(Vec2 scenePoint) const;
  float withinEnds(float distance) const;
  void touched(const Touch& touch) override;
  void drag(const Touch& touch);
  void springBack();

  Direction direction_ = Direction::vertical;
  bool bounces_ = false;
  bool dragging_ = false;
  bool springing_ = false;
  Size contentSize_;
  float scrolled_ = 0;
  float touchStart_ = 0;
  float scrolledAtDrag_ = 0;
  /// Unknown until asked for, and again after any child's box has changed.
  mutable Order order_ = Order::unknown;
};

/// A scroll view that places its children itself, as rows one after the other from its top or left end.
class ListView final : public ScrollView {
 public:
  /// Across the list: `start` is flush left in a vertical list and flush top in a horizontal one.
  enum class Alignment : std::uint8_t { start = 0, end = 1, centre = 2 };

  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment alignment);
  /// Places all rows anew. Adding and removing rows sees to this; call it after resizing the list or a row.
  void arrange();

 private:
  std::optional<Vec2> scrollShift() const override;
  void childAdded(Node& row) override;
  void childRemoved(const Node& row, std::size_t place) override;
  void childrenRemoved() override { arrange(); }
  void childBoxChanged() override;
  void directionChanged() override { arrange(); }
  void place(Node& row);
  void updateContentSize();
  Vec2 lateMove(const Node& row) const override;
  /// Moves the rows from a place on later, when their place is asked for.
  void closeLate(std::size_t place, float length);
  /// Gives every row the move that it has left and renumbers them.
  void settle();

  Alignment alignment_ = Alignment::start;
  /// Of all rows together.
  float length_ = 0;
  /// Whether every row is where `arrange` puts it, so that taking one out only moves those after it.
  bool arranged_ = true;
  /// How far the rows have yet to move up or left, as a tree of sums over the rows' sequence numbers, which it must outnumber. Empty
  /// while no row has a move left.
  std::vector<double> lateMoves_;
  /// The direction in which they move.
  bool movesLateUp_ = true;
};

}  // namespace engine

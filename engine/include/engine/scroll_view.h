#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "engine/node.h"
#include "engine/overhang.h"
#include "engine/paged_array.h"

namespace engine {

/// Shows the part of its content that fits its size, and scrolls when dragged. Its children are the content: they are placed from
/// the content's lower-left corner. It starts at the content's top-left.
class ScrollView : public ChildPlacer {
 public:
  enum class Direction : std::uint8_t { vertical = 1, horizontal = 2 };

  ScrollView() { setTouchEnabled(true); }

  Direction direction() const { return direction_; }
  void setDirection(Direction direction);
  /// Whether the content can be pulled past its ends, from where it springs back. A view that no longer bounces is within its ends
  /// at once, though a drag or a spring back had it past them.
  bool bounces() const { return bounces_; }
  void setBounces(bool bounces) {
    checkThread("ScrollView::setBounces");
    bounces_ = bounces;
    holdWithinEnds();
  }
  Size contentSize() const { return contentSize_; }
  /// One that is not finite is refused with `std::invalid_argument`, the view as it was.
  void setContentSize(Size size) {
    checkThread("ScrollView::setContentSize");
    setFiniteContentSize(checkedFinite(size, "a scroll view's content size"));
  }

  /// How far the content has been scrolled from its top or left end. Always a finite number, and within the ends, from 0 to
  /// `scrollLimit()`, whatever changes the view's size or its content's, but while a drag of a view that bounces pulls the content
  /// past an end, or it springs back from there. A derived view whose `size` answers otherwise than `setSize` set it holds it there
  /// with `scrollTo(scrolled())` once that answer has changed.
  float scrolled() const { return scrolled_; }
  /// How many times the view has looked at what it keeps of one child's reach in a pass over those of many, all together since it
  /// was made: beside the children that its walks look at, what a frame, a fill or a removal costs it, which grows with the children
  /// that it holds and never with those that have left.
  std::uint64_t reachesLookedAt() const { return reach_.lookedAt(); }
  /// No more than the largest float, however far the content reaches past the view.
  float scrollLimit() const;
  /// Held to the content's ends. A distance that is no finite number is ignored.
  void scrollTo(float distance);

 protected:
  bool isVertical() const { return direction_ == Direction::vertical; }
  Vec2 scrollOffset() const { return isVertical() ? Vec2{0, scrolled_} : Vec2{-scrolled_, 0}; }
  /// An override answers a shift, always: a scroll view scrolls, and measures its children.
  std::optional<Vec2> scrollShift() const override;
  virtual void directionChanged() {}
  /// `setContentSize` for a size that is known to be finite.
  void setFiniteContentSize(Size size);
  void resized() override { holdWithinEnds(); }
  void childAdded(Node& child) override;
  /// Before a change within the content outside the running scene: the view above forgets the reach of its child that holds this
  /// one, and so counts its levels again.
  void contentChanging() noexcept;
  void childBoxChanging(Node& child) override { orderChanged(child); }
  /// The last child to go takes with it all that the view kept of its children, as when all go at once. What a child's reach was
  /// counted in went with it as it left, however it left, whatever a derived view's hooks do.
  void childRemoved(const Node& child) noexcept override;
  /// For a view that holds other children after one has left: the others keep to the order that they followed, if they followed
  /// one, and are looked at for an order anew otherwise, as the one that left may have stood out of it.
  void childLeft(const Node& child) noexcept;
  /// The view forgets the order and the reach of the children that it held.
  void childrenRemoved() noexcept override;
  /// The view keeps each child's reach by the child's address, and forgets its order, which it keeps by number.
  void childrenRenumbering() noexcept override;
  /// The child's box may stand differently to its neighbours' by the next time that the order is asked for.
  void orderChanged(const Node& child) noexcept;
  void forgetOrder() const {
    order_ = Order::unknown;
    clearUnchecked();
  }
  Showing childrenWithin(const Transform& content, Rect clip) const override;

  /// How the children's boxes follow each other along the scrolling direction, in the order of the children: both ends of each box
  /// rise (or fall) from one child to the next, or stay. Children placed in a row or column, or a grid filled row by row, do.
  enum class Order : std::uint8_t { unknown, rising, falling, none };
  /// A stretch along the scrolling direction.
  struct Stretch {
    float from;
    float to;
  };
  Stretch stretchOf(const Node& child) const;
  Stretch stretchOf(Rect box) const;
  /// The order of all children, measuring those that are not, if told to. A view that can find its children's stretches at less
  /// cost than their boxes answer finds it with `walkOrder`, and must find the same order to the bit.
  virtual Order orderOfAll(bool measures) const;
  /// The order of all children, with `stretchFor` called in their order with each that has a size, until the order is known. Told
  /// that the order is known, it only measures, and answers `none`.
  template <class StretchOf>
  Order walkOrder(bool measures, const StretchOf& stretchFor, bool orderKnown = false) const;

 private:
  /// The child is measured again with the order.
  void childReachChanging(const Node& child) noexcept override;
  void childReachLeaving(const Node& child) noexcept override;
  /// Looks at every child if it must, and otherwise at those whose boxes have changed and their neighbours. It measures the reach of
  /// those children that are not measured.
  Order order() const;
  /// A child's reach is measured for the direction, across which a vertical view measures none: turned, the view measures all anew.
  void forgetMeasures() const noexcept;
  /// How many children may be unchecked before looking at all is as cheap.
  std::size_t mostUnchecked() const { return std::max<std::size_t>(16, children().size() / 16); }
  /// Empties the list of unchecked children, and gives back its room if it is much larger than the children need.
  void clearUnchecked() const;
  /// Whether the child at a place keeps to the order with the children on either side of it.
  bool keepsOrder(std::size_t place) const;
  /// The first place from `begin` at which `holds` is true, given that it stays true from there on. It looks first at `near`, and
  /// then ever further from it, so that a place found near the last frame's is found in a few looks; the place is the same wherever
  /// the search starts.
  template <class Test>
  std::size_t firstPlace(std::size_t begin, std::size_t near, const Test& holds) const;

  friend class Scene;
  /// Which asks, painting a tree outside the running scene, whether its content lies within the bound.
  friend class Painter;
  /// What a count of levels outside the running scene carries from one view to the views within it.
  struct LevelsCount {
    /// The views that have counted children that they have not measured, which measure them once the tree is found within the
    /// bound, so that each hears of what joins those children after.
    std::vector<const ScrollView*>& counted;
    /// Counting every view whole, to the level, whatever they kept.
    bool anew = false;
    /// Set where the count met a node that scrolls and keeps no levels, within which a child may join unheard: the views around it
    /// keep nothing of that count.
    bool unkept = false;
    std::size_t wholeViews = 0;
    std::size_t children = 0;
  };
  /// Whether no node of the content lies more than `most` levels below the view, a part a level below the node that draws it; each
  /// view counted measures the children that it counted as they were. Counted from what each view keeps and from the children that
  /// it has not measured, and, where that finds the content past the bound, anew. Counting more than `most` levels nowhere.
  bool contentWithin(std::size_t most, LevelsCount& count) const;
  /// The most levels below the view at which a node of the content lies, as `contentWithin` counts it, or a number past `most`.
  std::size_t levelsOfContent(std::size_t most, LevelsCount& count) const;
  /// What `Node::levelsBelow` takes a node that places its children to hold: a scroll view's levels, counted as it keeps them.
  static std::optional<std::size_t> keptLevelsOf(const Node& node, std::size_t most, void* count);
  /// Calls `visit` with each child that the next walk measures, which are those that the view has not.
  template <class Visit>
  void forEachUnmeasured(const Visit& visit) const;
  void sceneLeft() noexcept override { deepestKnown_ = false; }
  /// How far along the scrolling direction a point of the scene lies.
  float along(Vec2 scenePoint) const { return alongOwn(toAncestor().invert(scenePoint)); }
  /// The same of a point in the view's own space.
  float alongOwn(Vec2 point) const { return isVertical() ? point.y : -point.x; }
  /// Where a touch that the view takes begins, in the view's own space: the scene's walk that finds the touch's nodes tells it, for
  /// it has the map from the view to the scene at hand.
  void touchBeginsAt(Vec2 point) { touchStart_ = alongOwn(point); }
  float withinEnds(float distance) const;
  /// Brings the position back within the ends after a change to the view's size or its content's, unless a drag may pull it past
  /// them.
  void holdWithinEnds() {
    if (!(dragging_ && bounces_)) scrolled_ = withinEnds(scrolled_);
  }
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
  /// Unknown until asked for, and again after a change that it cannot follow.
  mutable Order order_ = Order::unknown;
  /// For a paint outside the running scene: whether `deepest_` is known, and the most levels below the view at which a node of the
  /// content lay that it has counted, which no node of the children that it measured since lies deeper than. Removals, which no view
  /// hears of, only make it more than the content's; the children not measured yet are counted as it is asked for.
  mutable bool deepestKnown_ = false;
  mutable std::uint32_t deepest_ = 0;
  /// The sequence numbers of the children whose boxes changed, or that were added, since the order was last asked for, while it was
  /// known. A child that leaves stays in it, so that a removal walks none of them; a number that no child has, or that another child
  /// has taken since, is only looked at once more.
  mutable std::vector<std::uint32_t> unchecked_;
  /// How far the children's content reaches past their boxes, as far as the view has measured it.
  mutable ChildrenReach reach_;
  /// The places of the first child that the last walk found might show and of the first after them, where the next walk looks first.
  mutable std::size_t shownFrom_ = 0;
  mutable std::size_t shownTo_ = 0;
};

/// A scroll view that places its children itself, as rows one after the other from its top or left end.
///
/// A row added is placed for the list's size as it is, after the rows' length at the last placing and the rows added since. Taking a
/// row out places all rows anew, each after the rows before it, for the list's size as it is then, as `arrange` does. Until then a
/// row that is moved, resized, scaled or turned stays where it is, and so do all rows when the list itself is resized. A removal that
/// cannot measure such a row (its size, or the text measurer, throws) throws in turn, and is not made.
///
/// A row whose length along the list is no number counts as none, and lengths and places are held within the floats, so that every
/// row whose box is finite has a finite place, however long the others are.
class ListView final : public ScrollView {
 public:
  /// Across the list: `start` is flush left in a vertical list and flush top in a horizontal one.
  enum class Alignment : std::uint8_t { start = 0, end = 1, centre = 2 };

  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment alignment);
  /// Places all rows anew, as taking a row out does.
  void arrange();

 private:
  std::optional<Vec2> scrollShift() const override;
  void childAdded(Node& row) override;
  /// Measures the rows that the removal places, so that it fails before it is made if one cannot be measured.
  void childLeaving(const Node& row) override;
  void childRemoved(const Node& row) noexcept override;
  void childrenRemoved() noexcept override;
  /// Keeps a block of the rows' list, so that a list emptied and filled again takes the room that its rows had.
  void destroyRemoved(ChildList& removed) noexcept override { removed.clearKeeping(keptBlock_); }
  void childrenRenumbering() noexcept override;
  void childrenRenumbered() noexcept override;
  void childBoxChanging(Node& row) override;
  void directionChanged() override { arrange(); }
  Vec2 positionOf(const Node& row, Rect boxAtOrigin) const override;
  /// Sums the rows' lengths along the walk, where the sums are exact, in place of asking the tree of sums for each row, and looks
  /// for no order where the rows' joining found it.
  Order orderOfAll(bool measures) const override;
  /// The stretch of a row with a size that the list places, after `before` of the others, found as the row's box would answer it.
  Stretch placedStretch(const Node& row, Rect atOrigin, double before) const;
  /// The order of the rows as each joined the list at its end, where the list placed it.
  struct Joined {
    /// Since the list was last empty, each row joined at the end and where the list placed it, after rows whose lengths were summed
    /// exactly, and none has changed or left since: the rows are where they were placed then.
    bool known = true;
    bool rising = true;
    bool falling = true;
    bool any = false;
    Stretch last{};
  };
  void noteJoined(const Node& row, Rect atOrigin, double before);

  /// The position at which a row goes whose box is `box` at position (0, 0), after `before` of the others, in a list of that size.
  Vec2 placeFor(Rect box, double before, Size list) const;
  /// The same along the list alone.
  float placeAlong(Rect box, double before, Size list) const;
  float lengthOf(Rect box) const { return isVertical() ? box.height : box.width; }
  /// Calls `visit` with each row that the removal of `leaving` places: those that are not where the last placing put them, but for
  /// the one leaving. In the same order before and after it leaves.
  template <class Visit>
  void forEachMoved(const Node& leaving, const Visit& visit) const;
  /// Keeps the lengths of those rows in `measured_`, in that order.
  void measureMoved(const Node& leaving);
  /// Places those rows, with the lengths that `childLeaving` measured; those that are where the last placing put them move with it.
  void placeMoved(const Node& leaving) noexcept;
  void noteMoved(Node& row);
  void setLength(std::uint32_t sequence, float length);
  /// Counts a length that goes into the sums for whether they stay exact.
  void noteSummed(double length) { finest_ = std::min(finest_, std::bit_cast<std::uint32_t>(static_cast<float>(length)) - 1); }
  /// Starts `finest_` and `longest_` anew for sums made from nothing.
  void noteSummedAnew() {
    finest_ = ~std::uint32_t{0};
    longest_ = 0;
  }
  /// Whether every sum of lengths made since the tree was last summed anew was exact, so that the lengths before a row summed in any
  /// order are the tree's to the bit. The lengths are whole numbers of the unit in the last place of the finest of them, and
  /// doubles hold every whole number of a unit up to 2^53 of it: a sum of them is exact while the total stays below that.
  bool sumsExact() const {
    // A float's unit in the last place is 2^(e - 150) for its exponent field e of 1 or more, and 2^-149 below; `finest_` holds the
    // field of one less than the finest's bits, which is that or one less.
    const std::uint64_t exponent = (finest_ >> 23) - 150 + 53 + 1023;
    return longest_ < std::bit_cast<double>(exponent << 52);
  }
  /// Room in the lengths and all their sums for so many lengths, all or nothing.
  void makeRoom(std::size_t count);
  /// The most lengths for which they all have room.
  std::size_t room() const;
  /// Sums the lengths into the tree anew, which has room for as many as there are.
  void sumLengths();
  double lengthBefore(std::uint32_t sequence) const;
  /// Entry `at` of the tree lies in the level of the number of times that 64 divides it, and in the last level if that is more.
  /// The bits set from the last level's up keep every number's level among the levels, 0 too, at no cost.
  static constexpr unsigned levelShift = 6;
  static constexpr unsigned levels = 6;
  static unsigned levelOf(std::size_t at) {
    return static_cast<unsigned>(std::countr_zero(at | ~std::uint64_t{0} << (levelShift * (levels - 1)))) / levelShift;
  }
  double& sumAt(std::size_t at) { return sums_[levelOf(at)][(at >> (levelShift * levelOf(at))) - 1]; }
  double sumAt(std::size_t at) const { return sums_[levelOf(at)][(at >> (levelShift * levelOf(at))) - 1]; }
  void updateContentSize();

  Alignment alignment_ = Alignment::start;
  /// The list's size at the last placing, for which the rows that it places stand.
  Size placedFor_;
  /// Of all rows together, each as long as it was at its placing.
  double length_ = 0;
  /// Since the tree was last summed anew: the least of the bits of the lengths summed less 1, as a whole number (a length of 0,
  /// whose bits less 1 are the most, counts for nothing), and the most that `length_` has been.
  std::uint32_t finest_ = ~std::uint32_t{0};
  double longest_ = 0;
  Joined joined_;
  /// Each row's length along the list at its placing, by sequence number, and `gone` for the numbers that no row has. As the rows'
  /// numbers follow their list's rules, it holds up to the highest number of a row that was there at the last placing or has been
  /// added since, and it is as long as the rows are many after a placing.
  PagedArray<float> lengths_;
  /// The same lengths as a Fenwick tree: adding to one sequence number is adding to a few sums, and the sum of all lengths below a
  /// number is the sum of a few. Entry i holds the sum of the lengths from i - (i & -i) to i, counted from 1; `sumAt` finds it.
  /// Level k holds the entries that 64^k divides and 64^(k+1) does not, at their number over 64^k, less 1, and leaves the places
  /// of the others empty: each level's entries that a change to one length reaches lie close together, in a few lines.
  std::array<PagedArray<double>, levels> sums_;
  /// No more than `room()`, which it is after the lengths have shrunk, so that an addition asks them all for room only when one
  /// may need it.
  std::size_t roomFor_ = 0;
  /// The rows that the list has let go of since the last placing, as their owner moved or changed them, or that it could not place
  /// for the size at that placing; `allMoved_` once they are too many to list. A row that leaves stays in it until the placing
  /// that its removal makes, which passes over it.
  std::vector<Node*> moved_;
  bool allMoved_ = false;
  /// The lengths of the rows that the removal under way places, in the order of `forEachMoved`.
  std::vector<float> measured_;
  /// The block of its list of rows that lay highest in memory when the list was last emptied at once, held back from the heap, as
  /// `ChildList::clearKeeping` says.
  ChildList::KeptBlock keptBlock_;
};
}  // namespace engine

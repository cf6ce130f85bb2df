#include "engine/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene.h"

namespace engine {
namespace {

/// How far a finger moves before its touch is a drag and no longer a tap on a row.
constexpr float dragThreshold = 6;
/// The share of the finger's way that the content follows past its ends.
constexpr float pullResistance = 0.5;
/// Springing back, the way that is left shrinks by a factor of e this many times a second.
constexpr float springRate = 14;

/// Adds to the sums from a place on, in a tree of sums over places.
void addFrom(std::vector<double>& tree, std::size_t from, double amount) {
  for (std::size_t at = from + 1; at <= tree.size(); at += at & (~at + 1)) tree[at - 1] += amount;
}

/// The sum at a place of such a tree.
double sumUpTo(const std::vector<double>& tree, std::size_t place) {
  double sum = 0;
  for (std::size_t at = place + 1; at > 0; at &= at - 1) sum += tree[at - 1];
  return sum;
}

}  // namespace

void ScrollView::setDirection(Direction direction) {
  direction_ = direction;
  scrolled_ = 0;
  forgetOrder();
  directionChanged();
}

void ScrollView::setContentSize(Size size) {
  contentSize_ = size;
  if (!dragging_) scrollTo(scrolled_);
}

float ScrollView::scrollLimit() const {
  return std::max(0.f, isVertical() ? contentSize_.height - size().height : contentSize_.width - size().width);
}

float ScrollView::withinEnds(float distance) const { return std::clamp(distance, 0.f, scrollLimit()); }

void ScrollView::scrollTo(float distance) { scrolled_ = withinEnds(distance); }

std::optional<Vec2> ScrollView::scrollShift() const {
  // Content that is lower than the view hangs from its top. Without a content size the view's own is taken.
  const float top = contentSize_.height > 0 ? size().height - contentSize_.height : 0;
  return scrollOffset() + Vec2{0, top};
}

float ScrollView::along(Vec2 scenePoint) const {
  const Vec2 point = toAncestor().invert(scenePoint);
  return isVertical() ? point.y : -point.x;
}

void ScrollView::touched(const Touch& touch) {
  if (touch.phase == Touch::Phase::began) {
    touchStart_ = along(touch.position);
  } else if (touch.phase == Touch::Phase::moved) {
    drag(touch);
  } else {
    dragging_ = false;
    springBack();
  }
}

void ScrollView::drag(const Touch& touch) {
  const float way = along(touch.position) - touchStart_;
  const bool starts = !dragging_;
  if (starts && std::abs(way) < dragThreshold) return;
  if (starts) scrolledAtDrag_ = scrolled_;
  dragging_ = true;

  const float wanted = scrolledAtDrag_ + way;
  const float held = withinEnds(wanted);
  scrolled_ = bounces_ ? held + (wanted - held) * pullResistance : held;
  // Last, for the handlers of the cancelled nodes may destroy the view.
  if (starts && scene()) scene()->captureTouch(*this, touch.position);
}

void ScrollView::springBack() {
  if (springing_ || scrolled_ == withinEnds(scrolled_)) return;
  springing_ = true;
  addUpdate([this](float seconds) {
    if (!dragging_) {
      const float end = withinEnds(scrolled_);
      const float left = (scrolled_ - end) * std::exp(-springRate * seconds);
      scrolled_ = std::abs(left) < 0.5f ? end : end + left;
    }
    springing_ = !dragging_ && scrolled_ != withinEnds(scrolled_);
    return springing_ ? Update::again : Update::done;
  });
}

void ScrollView::childAdded(Node& child) {
  // Two children are enough to tell an order, a third must keep to it.
  const auto& children = this->children();
  if (children.size() < 3 || order_ == Order::unknown || order_ == Order::none) {
    order_ = Order::unknown;
    return;
  }
  const Stretch last = stretchOf(child);
  const Stretch before = stretchOf(*children[children.size() - 2]);
  const bool keeps =
      order_ == Order::rising ? last.from >= before.from && last.to >= before.to : last.from <= before.from && last.to <= before.to;
  if (child.size().isEmpty() || !keeps) order_ = Order::none;
}

ScrollView::Stretch ScrollView::stretchOf(const Node& child) const {
  const Rect box = child.boundingBox();
  return isVertical() ? Stretch{box.y, box.maxY()} : Stretch{box.x, box.maxX()};
}

ScrollView::Order ScrollView::order() const {
  if (order_ != Order::unknown) return order_;
  bool rising = true;
  bool falling = true;
  std::optional<Stretch> before;
  for (const auto& child : children()) {
    // The painter never leaves out a child without a size, wherever it lies.
    if (child->size().isEmpty()) {
      rising = falling = false;
      break;
    }
    const Stretch stretch = stretchOf(*child);
    if (before) {
      rising = rising && stretch.from >= before->from && stretch.to >= before->to;
      falling = falling && stretch.from <= before->from && stretch.to <= before->to;
      if (!rising && !falling) break;
    }
    before = stretch;
  }
  order_ = rising ? Order::rising : falling ? Order::falling : Order::none;
  return order_;
}

template <class Test>
std::size_t ScrollView::firstPlace(std::size_t begin, const Test& holds) const {
  const auto& children = this->children();
  std::size_t end = children.size();
  while (begin < end) {
    const std::size_t middle = begin + (end - begin) / 2;
    if (holds(stretchOf(*children[middle]))) {
      end = middle;
    } else {
      begin = middle + 1;
    }
  }
  return begin;
}

std::pair<std::size_t, std::size_t> ScrollView::childrenWithin(const Transform& content, Rect clip) const {
  const std::pair all{std::size_t{0}, children().size()};
  // Turned, the children's upright boxes in the scene reach further than the boxes do along the direction; squashed flat, nothing
  // shows.
  if (content.b != 0 || content.c != 0 || content.a * content.d == 0) return all;
  const Order order = this->order();
  if (order == Order::none) return all;

  const Vec2 corner = content.invert({clip.x, clip.y});
  const Vec2 opposite = content.invert({clip.maxX(), clip.maxY()});
  float from = isVertical() ? std::min(corner.y, opposite.y) : std::min(corner.x, opposite.x);
  float to = isVertical() ? std::max(corner.y, opposite.y) : std::max(corner.x, opposite.x);
  if (!(from <= to)) return all;
  // The painter decides each child of the range in the scene's space, whose rounding this one may not match.
  const float margin = 1 + 1e-5f * std::max(std::abs(from), std::abs(to));
  from -= margin;
  to += margin;

  if (order == Order::rising) {
    const std::size_t first = firstPlace(0, [from](Stretch stretch) { return stretch.to >= from; });
    return {first, firstPlace(first, [to](Stretch stretch) { return stretch.from > to; })};
  }
  const std::size_t first = firstPlace(0, [to](Stretch stretch) { return stretch.from <= to; });
  return {first, firstPlace(first, [from](Stretch stretch) { return stretch.to < from; })};
}

void ListView::setAlignment(Alignment alignment) {
  alignment_ = alignment;
  arrange();
}

// Rows are placed from the view's top-left corner, so that a new row moves none of the others.
std::optional<Vec2> ListView::scrollShift() const { return scrollOffset(); }

void ListView::arrange() {
  settle();
  length_ = 0;
  for (const auto& row : children()) place(*row);
  arranged_ = true;
  forgetOrder();
  updateContentSize();
}

void ListView::childAdded(Node& row) {
  if (!lateMoves_.empty()) {
    const std::uint32_t sequence = sequenceOf(row);
    if (sequence >= lateMoves_.size()) {
      settle();
    } else {
      // The row may take the number of one that has left, but it starts with no move to make.
      addFrom(lateMoves_, sequence, -sumUpTo(lateMoves_, sequence));
    }
  }
  moveLate(row);
  place(row);
  updateContentSize();
  ScrollView::childAdded(row);
}

void ListView::childRemoved(const Node& row, std::size_t place) {
  if (!arranged_) return arrange();
  const Rect box = row.boundingBox();
  const float length = isVertical() ? box.height : box.width;
  closeLate(place, length);
  length_ -= length;
  updateContentSize();
}

void ListView::childBoxChanged() {
  arranged_ = false;
  ScrollView::childBoxChanged();
}

void ListView::closeLate(std::size_t place, float length) {
  const auto& rows = children();
  if (place == rows.size() || length == 0) return;
  if (lateMoves_.empty()) {
    // Room for three times as many rows to be added before all are settled, which those additions pay for.
    if (sequenceOf(*rows.back()) >= 2 * rows.size()) renumberChildren();
    lateMoves_.assign(4 * (sequenceOf(*rows.back()) + 1) + 64, 0);
    movesLateUp_ = isVertical();
    setHasLateMoves(true);
  }
  addFrom(lateMoves_, sequenceOf(*rows[place]), length);
  addFrom(lateMoves_, sequenceOf(*rows.back()) + 1, -length);
}

Vec2 ListView::lateMove(const Node& row) const {
  const auto move = static_cast<float>(sumUpTo(lateMoves_, sequenceOf(row)));
  return movesLateUp_ ? Vec2{0, move} : Vec2{-move, 0};
}

void ListView::settle() {
  if (lateMoves_.empty()) return;
  for (const auto& row : children()) placeChild(*row, row->position());
  lateMoves_.clear();
  setHasLateMoves(false);
  renumberChildren();
}

void ListView::place(Node& row) {
  const Rect box = row.boundingBox();
  const float spare = isVertical() ? size().width - box.width : size().height - box.height;
  float margin = 0;
  if (alignment_ == Alignment::centre) margin = spare / 2;
  if (alignment_ == Alignment::end) margin = spare;

  const Vec2 corner = isVertical() ? Vec2{margin, size().height - length_ - box.height} : Vec2{length_, spare - margin};
  placeChild(row, row.position() + corner - Vec2{box.x, box.y});
  length_ += isVertical() ? box.height : box.width;
}

void ListView::updateContentSize() { setContentSize(isVertical() ? Size{size().width, length_} : Size{length_, size().height}); }

}  // namespace engine

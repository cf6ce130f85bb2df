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

}  // namespace

void ScrollView::setDirection(Direction direction) {
  direction_ = direction;
  scrolled_ = 0;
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

void ListView::setAlignment(Alignment alignment) {
  alignment_ = alignment;
  arrange();
}

// Rows are placed from the view's top-left corner, so that a new row moves none of the others.
std::optional<Vec2> ListView::scrollShift() const { return scrollOffset(); }

void ListView::arrange() {
  length_ = 0;
  for (const auto& row : children()) place(*row);
  updateContentSize();
}

void ListView::childAdded(Node& row) {
  place(row);
  updateContentSize();
}

void ListView::place(Node& row) {
  const Rect box = row.boundingBox();
  const float spare = isVertical() ? size().width - box.width : size().height - box.height;
  float margin = 0;
  if (alignment_ == Alignment::centre) margin = spare / 2;
  if (alignment_ == Alignment::end) margin = spare;

  const Vec2 corner = isVertical() ? Vec2{margin, size().height - length_ - box.height} : Vec2{length_, spare - margin};
  row.setPosition(row.position() + corner - Vec2{box.x, box.y});
  length_ += isVertical() ? box.height : box.width;
}

void ListView::updateContentSize() { setContentSize(isVertical() ? Size{size().width, length_} : Size{length_, size().height}); }

}  // namespace engine

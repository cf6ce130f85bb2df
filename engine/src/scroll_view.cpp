#include "engine/scroll_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <typeinfo>
#include <utility>

#include "engine/scene.h"
#include "node_access.h"
#include "reach.h"
#include "room.h"

namespace engine {
namespace {

/// How far a finger moves before its touch is a drag and no longer a tap on a row.
constexpr float dragThreshold = 6;
/// The share of the finger's way that the content follows past its ends.
constexpr float pullResistance = 0.5;
/// Springing back, the way that is left shrinks by a factor of e this many times a second.
constexpr float springRate = 14;

/// The length of a row that has left; those of rows are never below 0.
constexpr float gone = -1;

constexpr float largest = std::numeric_limits<float>::max();

/// Within the floats, so that a sum too large for one, or a difference of two, is still a place; what is no number goes to the lowest.
/// Written so that it compiles to a compare and a minimum.
float held(float number) {
  number = number > -largest ? number : -largest;
  return number < largest ? number : largest;
}
/// The same for a sum of lengths, which is never below 0.
float heldLength(double length) { return static_cast<float>(length < largest ? length : largest); }
/// What a row's length adds to the sums: nothing if it is no number or below 0, and no more than the largest float.
double summed(float length) { return length > 0 ? std::min(length, largest) : 0.f; }

}  // namespace

bool Reach::measuresChildren(const Node& node) noexcept {
  // A list for certain where its class is found, as most are, and any other by a cast: neither asks anything of an owner's class.
  return &typeid(node) == &typeid(ListView) || dynamic_cast<const ScrollView*>(&node) != nullptr;
}

void ScrollView::setDirection(Direction direction) {
  checkThread("ScrollView::setDirection");
  const Direction former = std::exchange(direction_, direction);
  const float scrolled = std::exchange(scrolled_, 0.f);
  forgetOrder();
  forgetMeasures();
  contentChanging();
  try {
    directionChanged();
  } catch (...) {
    direction_ = former;
    scrolled_ = scrolled;
    forgetOrder();
    forgetMeasures();
    throw;
  }
}

void ScrollView::setFiniteContentSize(Size size) {
  contentSize_ = size;
  holdWithinEnds();
}

float ScrollView::scrollLimit() const {
  return std::min(std::max(0.f, isVertical() ? contentSize_.height - size().height : contentSize_.width - size().width), largest);
}

float ScrollView::withinEnds(float distance) const { return std::clamp(distance, 0.f, scrollLimit()); }

void ScrollView::scrollTo(float distance) {
  checkThread("ScrollView::scrollTo");
  if (std::isfinite(distance)) scrolled_ = withinEnds(distance);
}

std::optional<Vec2> ScrollView::scrollShift() const {
  // Content that is lower than the view hangs from its top. Without a content size the view's own is taken.
  const float top = contentSize_.height > 0 ? held(size().height - contentSize_.height) : 0;
  return scrollOffset() + Vec2{0, top};
}

void ScrollView::touched(const Touch& touch) {
  // Where the touch began, the scene has said.
  if (touch.phase == Touch::Phase::began) return;
  if (touch.phase == Touch::Phase::moved) {
    drag(touch);
  } else {
    dragging_ = false;
    springBack();
  }
}

void ScrollView::drag(const Touch& touch) {
  const float way = along(touch.position) - touchStart_;
  const bool starts = !dragging_;
  // A finger that is nowhere, or a way too long for a float, moves nothing.
  if (!std::isfinite(way) || (starts && std::abs(way) < dragThreshold)) return;
  const float from = starts ? scrolled_ : scrolledAtDrag_;
  const float wanted = from + way;
  const float held = withinEnds(wanted);
  const float next = bounces_ ? held + (wanted - held) * pullResistance : held;
  if (!std::isfinite(next)) return;
  if (starts) scrolledAtDrag_ = scrolled_;
  dragging_ = true;
  scrolled_ = next;
  // A drag takes the touch over from the nodes under the finger. Last, for the handlers of the cancelled nodes may destroy the view.
  if (Scene* const scene = starts ? this->scene() : nullptr) scene->captureTouch(*this, touch.position);
}

void ScrollView::springBack() {
  if (springing_ || scrolled_ == withinEnds(scrolled_)) return;
  // Springing once the handler is there: a view that could not add it springs back at the end of its next drag.
  addUpdate([this](float seconds) {
    if (!dragging_) {
      const float end = withinEnds(scrolled_);
      const float left = (scrolled_ - end) * std::exp(-springRate * seconds);
      scrolled_ = std::abs(left) < 0.5f ? end : end + left;
    }
    springing_ = !dragging_ && scrolled_ != withinEnds(scrolled_);
    return springing_ ? Update::again : Update::done;
  });
  springing_ = true;
}

void ScrollView::orderChanged(const Node& child) noexcept {
  if (order_ == Order::unknown) return;
  // Children out of order may come into it.
  if (order_ == Order::none) return forgetOrder();
  const std::uint32_t sequence = ChildList::sequenceOf(child);
  if (!unchecked_.empty() && unchecked_.back() == sequence) return;
  if (unchecked_.size() >= mostUnchecked()) return forgetOrder();
  try {
    unchecked_.push_back(sequence);
  } catch (const std::bad_alloc&) {
    // Without room to list it the order is looked for anew, which is always right.
    forgetOrder();
  }
}

void ScrollView::forgetMeasures() const noexcept {
  forEachChild([](const Node& child) { Reach::forgetCounted(child); });
  Reach::forgetFarthest(reach_);
}

void ScrollView::childRemoved(const Node& child) noexcept {
  // Not as a list forgets its own: its rows' lengths are still to be counted once this returns.
  if (children().empty()) return ScrollView::childrenRemoved();
  childLeft(child);
}

void ScrollView::childLeft(const Node& /*child*/) noexcept {
  if (order_ == Order::none) forgetOrder();
}

void ScrollView::childReachChanging(const Node& child) noexcept {
  Reach::changing(child, reach_, isVertical());
  orderChanged(child);
  contentChanging();
}

void ScrollView::childReachLeaving(const Node& child) noexcept { Reach::left(child, reach_, isVertical()); }

void ScrollView::childrenRenumbering() noexcept { forgetOrder(); }

void ScrollView::childrenRemoved() noexcept {
  forgetOrder();
  deepest_ = 0;
  Reach::forgetAll(reach_);
}

void ScrollView::clearUnchecked() const {
  unchecked_.clear();
  fitRoom(unchecked_, mostUnchecked(), 0);
}

// Inline, as are `lengthBefore`, `placedStretch`, `noteJoined`, `placeAlong` and `placeFor`, in the walks that place and order a
// list's rows as it is filled and drawn: a fill of 10,000 guild rows took 5.97 ms with them against 6.33 without, with its first
// frame 8.37 against 8.93 ms, and a frame of that list 3.13 against 3.20 us, the two builds alternated in one run.
[[gnu::always_inline]] inline ScrollView::Stretch ScrollView::stretchOf(const Node& child) const { return stretchOf(child.boundingBox()); }

[[gnu::always_inline]] inline ScrollView::Stretch ScrollView::stretchOf(Rect box) const {
  return isVertical() ? Stretch{box.y, box.maxY()} : Stretch{box.x, box.maxX()};
}

// A child is measured by the first frame that needs it, and not as it joins: an owner who fills a view more than once between frames
// pays for the measures once.
void ScrollView::childAdded(Node& child) { orderChanged(child); }

void ScrollView::contentChanging() noexcept {
  // In the running scene, nothing is counted, and what the view keeps is forgotten as it leaves.
  if (!isRunning()) Reach::forgetUp(*this);
}

template <class Visit>
void ScrollView::forEachUnmeasured(const Visit& visit) const {
  // While the order is known, each child that is not measured has been listed, as it joined or changed.
  const auto unmeasured = [&visit](const Node& child) {
    if (!Reach::isMeasured(child)) visit(child);
  };
  if (order_ == Order::unknown) return forEachChild(unmeasured);
  for (const std::uint32_t sequence : unchecked_) {
    if (const std::optional<std::size_t> place = placeOfSequence(sequence)) unmeasured(*children()[*place]);
  }
}

std::optional<std::size_t> ScrollView::keptLevelsOf(const Node& node, std::size_t most, void* count) {
  if (!node.scrollShift()) return std::nullopt;
  auto& counting = *static_cast<LevelsCount*>(count);
  if (const auto* view = dynamic_cast<const ScrollView*>(&node)) return view->levelsOfContent(most, counting);
  // What lies within another node that scrolls is measured by no view, and so joins it unheard.
  counting.unkept = true;
  return std::nullopt;
}

std::size_t ScrollView::levelsOfContent(std::size_t most, LevelsCount& count) const {
  const bool outer = std::exchange(count.unkept, false);
  const auto levelsOf = [&](const Node& child) {
    ++count.children;
    return most == 0 ? 1 : 1 + NodeAccess::Levels::below(child, most - 1, &keptLevelsOf, &count);
  };
  std::size_t deepest = 0;
  bool counted = false;
  if (count.anew || !deepestKnown_) {
    deepestKnown_ = false;
    ++count.wholeViews;
    forEachChild([&](const Node& child) {
      if (deepest <= most) deepest = std::max(deepest, levelsOf(child));
    });
    counted = true;
  } else {
    deepest = deepest_;
    if (deepest <= most) {
      forEachUnmeasured([&](const Node& child) {
        if (deepest <= most) deepest = std::max(deepest, levelsOf(child));
        counted = true;
      });
    }
  }
  const bool unkept = count.unkept;
  count.unkept = outer || unkept;
  if (deepest > most) return deepest;
  if (counted) {
    deepest_ = static_cast<std::uint32_t>(deepest);
    deepestKnown_ = !unkept;
    count.counted.push_back(this);
  }
  return deepest;
}

bool ScrollView::contentWithin(std::size_t most, LevelsCount& count) const {
  count.counted.clear();
  if (levelsOfContent(most, count) > most) {
    // What is kept may count rows that have left since; counted anew, to the level, the content is refused only if it is past.
    count.anew = true;
    count.counted.clear();
    if (levelsOfContent(most, count) > most) return false;
  }
  for (const ScrollView* view : count.counted) (void)view->order();
  return true;
}

ScrollView::Order ScrollView::order() const {
  // Where a reach that went could not be taken out of what the view keeps, it measures every child anew.
  if (Reach::isLost(reach_)) {
    forgetMeasures();
    forgetOrder();
  }
  if (order_ == Order::unknown) {
    order_ = orderOfAll(true);
  } else {
    bool kept = true;
    for (const std::uint32_t sequence : unchecked_) {
      const std::optional<std::size_t> place = placeOfSequence(sequence);
      if (!place) continue;
      Reach::measureChild(*children()[*place], reach_, isVertical());
      kept = kept && keepsOrder(*place);
    }
    if (!kept) order_ = orderOfAll(false);
  }
  Reach::findFarthest(reach_);
  clearUnchecked();
  return order_;
}

bool ScrollView::keepsOrder(std::size_t place) const {
  const ChildView children = this->children();
  const Node& child = *children[place];
  // The painter never leaves out a child without a size, wherever it lies.
  if (child.size().isEmpty()) return false;
  const auto follows = [this](Stretch before, Stretch after) {
    return order_ == Order::rising ? after.from >= before.from && after.to >= before.to
                                   : after.from <= before.from && after.to <= before.to;
  };
  const Stretch stretch = stretchOf(child);
  return (place == 0 || follows(stretchOf(*children[place - 1]), stretch)) &&
         (place + 1 == children.size() || follows(stretch, stretchOf(*children[place + 1])));
}

template <class StretchOf>
ScrollView::Order ScrollView::walkOrder(bool measures, const StretchOf& stretchFor, bool orderKnown) const {
  // What the walk keeps from one child to the next, in one place, so that each child reads it through one address.
  struct Walk {
    // Whether the children seen so far rise, and whether they fall: neither once one has no size, as the painter never leaves it out.
    bool rising;
    bool falling;
    std::optional<Stretch> before;
  } walk{!orderKnown, !orderKnown};
  // The children in their order, each at the least cost, looking at no more once the order is known. Each is measured while it is at
  // hand, so that a list filled since the last frame is walked once, however cold it has grown.
  const auto follow = [&walk, &stretchFor](const Node& child) {
    if (!walk.rising && !walk.falling) return;
    if (child.size().isEmpty()) {
      walk.rising = false;
      walk.falling = false;
      return;
    }
    const Stretch stretch = stretchFor(child);
    if (walk.before) {
      walk.rising = walk.rising && stretch.from >= walk.before->from && stretch.to >= walk.before->to;
      walk.falling = walk.falling && stretch.from <= walk.before->from && stretch.to <= walk.before->to;
    }
    walk.before = stretch;
  };
  if (!measures) {
    forEachChild(follow);
  } else {
    forEachChild([this, &follow](const Node& child) {
      Reach::measureChild(child, reach_, isVertical());
      follow(child);
    });
  }
  return walk.rising ? Order::rising : walk.falling ? Order::falling : Order::none;
}

ScrollView::Order ScrollView::orderOfAll(bool measures) const {
  return walkOrder(measures, [this](const Node& child) { return stretchOf(child); });
}

template <class Test>
std::size_t ScrollView::firstPlace(std::size_t begin, std::size_t near, const Test& holds) const {
  const ChildView children = this->children();
  std::size_t end = children.size();
  // One cursor for all the looks, which finds each child of a long list from where it found the last.
  const ChildView::Iterator first = children.begin();
  ChildView::Iterator cursor = first;
  const auto holdsAt = [&](std::size_t place) {
    cursor += static_cast<std::ptrdiff_t>(place) - (cursor - first);
    return holds(stretchOf(**cursor));
  };
  // Steps that double from `near` until the place lies between two looks; `holds` is false before `begin` and true from `end`.
  near = std::clamp(near, begin, end);
  if (near < end && holdsAt(near)) {
    end = near;
    for (std::size_t step = 1; begin < end; step *= 2) {
      const std::size_t look = end - std::min(step, end - begin);
      if (!holdsAt(look)) {
        begin = look + 1;
        break;
      }
      end = look;
    }
  } else if (near < end) {
    begin = near + 1;
    for (std::size_t step = 1; begin < end; step *= 2) {
      const std::size_t look = begin + std::min(step, end - begin) - 1;
      if (holdsAt(look)) {
        end = look;
        break;
      }
      begin = look + 1;
    }
  }
  while (begin < end) {
    const std::size_t middle = begin + (end - begin) / 2;
    if (holdsAt(middle)) {
      end = middle;
    } else {
      begin = middle + 1;
    }
  }
  return begin;
}

ChildPlacer::Showing ScrollView::childrenWithin(const Transform& content, Rect clip) const {
  // The order first, which measures the children that are not.
  const Order order = this->order();
  const Overhang overhang = reach_.farthest();
  const Showing all{0, children().size(), overhang, &reach_};
  // Turned, the children's upright boxes in the scene reach further than the boxes do along the direction; squashed flat, nothing
  // shows.
  if (content.b != 0 || content.c != 0 || content.a * content.d == 0 || order == Order::none) return all;

  const Vec2 corner = content.invert({clip.x, clip.y});
  const Vec2 opposite = content.invert({clip.maxX(), clip.maxY()});
  float from = isVertical() ? std::min(corner.y, opposite.y) : std::min(corner.x, opposite.x);
  float to = isVertical() ? std::max(corner.y, opposite.y) : std::max(corner.x, opposite.x);
  if (!(from <= to)) return all;
  // The children's boxes, grown as far as the farthest content reaches past a child's, and by the margin of the walk's own test.
  const float margin = Reach::alongMargin(content, clip, from, to, overhang, isVertical());
  if (!(margin < largest)) return all;
  from -= margin + (isVertical() ? overhang.top : overhang.right);
  to += margin + (isVertical() ? overhang.bottom : overhang.left);

  if (order == Order::rising) {
    shownFrom_ = firstPlace(0, shownFrom_, [from](Stretch stretch) { return stretch.to >= from; });
    shownTo_ = firstPlace(shownFrom_, shownTo_, [to](Stretch stretch) { return stretch.from > to; });
  } else {
    shownFrom_ = firstPlace(0, shownFrom_, [to](Stretch stretch) { return stretch.from <= to; });
    shownTo_ = firstPlace(shownFrom_, shownTo_, [from](Stretch stretch) { return stretch.to < from; });
  }
  return {shownFrom_, shownTo_, overhang, &reach_};
}

void ListView::setAlignment(Alignment alignment) {
  checkThread("ListView::setAlignment");
  const Alignment former = std::exchange(alignment_, alignment);
  try {
    arrange();
  } catch (...) {
    alignment_ = former;
    throw;
  }
}

// Rows are placed from the view's top-left corner, so that a new row moves none of the others.
std::optional<Vec2> ListView::scrollShift() const { return scrollOffset(); }

void ListView::arrange() {
  checkThread("ListView::arrange");
  const ChildView rows = children();
  // Numbers spread far beyond the rows, as many rows have left, are renewed, and a list that has shrunk gives back the pages of its
  // lengths and their sums that its rows no longer take, so that what a list keeps and what placing it costs follow the rows that it
  // has; a list that has not keeps their room. An emptied list gives back all of it: the heap then takes back, in one piece, the room
  // of the rows that went with it, so that a list filled again lies in order instead of in the gaps between them. All the room is
  // made first: one that shrinks needs none.
  const bool renumbers = !rows.empty() && ChildList::numbersRunOut(ChildList::sequenceOf(*rows.back()) + std::size_t{1}, rows.size());
  const std::size_t count = rows.empty() ? 0 : renumbers ? rows.size() : ChildList::sequenceOf(*rows.back()) + std::size_t{1};
  const bool anew = count == 0 || isFarLarger(lengths_.capacity(), count, PagedArray<float>::pageSize);
  lengths_.reserve(count);
  for (unsigned level = 0; level < sums_.size(); ++level) sums_[level].reserve(count >> (levelShift * level));

  if (renumbers) renumberChildren();
  placedFor_ = size();
  std::vector<Node*>().swap(moved_);
  std::vector<float>().swap(measured_);
  allMoved_ = false;
  if (anew) {
    lengths_.shrink(count);
    for (unsigned level = 0; level < sums_.size(); ++level) sums_[level].shrink(count >> (levelShift * level));
    roomFor_ = room();
  }
  lengths_.assign(count, gone);
  for (const auto& row : rows) {
    lengths_[ChildList::sequenceOf(*row)] = lengthOf(boundingBoxAt(*row, {}));
    setPlaced(*row, true);
  }
  sumLengths();
  joined_.known = false;
  forgetOrder();
  updateContentSize();
}

void ListView::sumLengths() {
  // Each sum of the tree is passed on to the next one that holds it.
  const std::size_t count = lengths_.size();
  for (unsigned level = 0; level < sums_.size(); ++level) sums_[level].refill(count >> (levelShift * level), 0);
  length_ = 0;
  noteSummedAnew();
  for (std::size_t at = 1; at <= count; ++at) {
    sumAt(at) = summed(lengths_[at - 1]);
    noteSummed(sumAt(at));
    length_ += sumAt(at);
  }
  longest_ = length_;
  for (std::size_t at = 1; at <= count; ++at) {
    const std::size_t up = at + (at & (~at + 1));
    if (up <= count) sumAt(up) += sumAt(at);
  }
}

void ListView::setLength(std::uint32_t sequence, float length) {
  float& kept = lengths_[sequence];
  const double added = summed(length);
  const double change = added - summed(kept);
  const bool finite = std::isfinite(kept) && std::isfinite(length);
  kept = length;
  // What is not a finite number cannot be taken out of a sum again.
  if (!finite) return sumLengths();
  noteSummed(added);
  length_ += change;
  longest_ = std::max(longest_, length_);
  // The entries at the number after it and at each that adding its lowest bit leaves, in that order, as `lengthBefore` takes them
  // the other way: their levels only rise, and each level's are taken while the number has bits below the next level's, so that no
  // entry's level is worked out.
  const std::size_t count = lengths_.size();
  std::size_t at = sequence + std::size_t{1};
  for (unsigned level = 0; level < levels; ++level) {
    const unsigned shift = levelShift * level;
    PagedArray<double>& sums = sums_[level];
    for (const std::size_t below = (std::size_t{1} << (shift + levelShift)) - 1; at <= count && (at & below) != 0; at += at & (~at + 1)) {
      sums[(at >> shift) - 1] += change;
    }
  }
}

[[gnu::always_inline]] inline double ListView::lengthBefore(std::uint32_t sequence) const {
  // The entries at the number and at each that taking off its lowest bit leaves, in that order. Their levels only rise: each level's
  // are taken while the number has bits below the next level's, and a sequence number has none above the last level's. Each row
  // that the order of a long list looks at comes here, and the loop over the levels is unrolled, so that each level's shift is known:
  // a frame of a list of 10,000 rows took 3.12 us unrolled against 3.29 as written, and 3.16 against 3.33 us far down a list of
  // 300,000, the two builds alternated in one run.
  static_assert(levelShift * levels >= 32 && levels == 6);
  double sum = 0;
  std::size_t at = sequence;
#pragma GCC unroll 6
  for (unsigned level = 0; level < levels; ++level) {
    const unsigned shift = levelShift * level;
    const PagedArray<double>& sums = sums_[level];
    for (const std::size_t below = (std::size_t{1} << (shift + levelShift)) - 1; (at & below) != 0; at &= at - 1) {
      sum += sums[(at >> shift) - 1];
    }
  }
  return sum;
}

void ListView::childrenRenumbering() noexcept {
  ScrollView::childrenRenumbering();
  // From 0 in their order, each row's length moving down over one that no row still to come reads, at the cost of the rows alone.
  std::size_t kept = 0;
  forEachChild([this, &kept](const Node& row) { lengths_[kept++] = lengths_[ChildList::sequenceOf(row)]; });
  lengths_.truncate(kept);
}

void ListView::childrenRenumbered() noexcept {
  sumLengths();
  joined_.known = false;
}

void ListView::makeRoom(std::size_t count) {
  lengths_.reserve(count);
  for (unsigned level = 0; level < sums_.size(); ++level) sums_[level].reserve(count >> (levelShift * level));
  roomFor_ = room();
}

std::size_t ListView::room() const {
  // The sums of level k take a place for each 64^k lengths.
  std::size_t room = lengths_.capacity();
  for (unsigned level = 1; level < sums_.size(); ++level) {
    room = std::min(room, ((sums_[level].capacity() + 1) << (levelShift * level)) - 1);
  }
  return std::min(room, sums_[0].capacity());
}

[[gnu::always_inline]] inline ScrollView::Stretch ListView::placedStretch(const Node& row, Rect atOrigin, double before) const {
  // Upright and not mirrored along the list, a row with a size has its box at the origin moved by its position: the box's low edge
  // along the list is its corner's, and the corner's is the position's less the anchor's, as at the origin it is 0 less the anchor's.
  if (row.rotation() == 0 && (isVertical() ? row.scale().y : row.scale().x) >= 0) {
    const float from = placeAlong(atOrigin, before, placedFor_) + (isVertical() ? atOrigin.y : atOrigin.x);
    return Stretch{from, from + lengthOf(atOrigin)};
  }
  return stretchOf(boundingBoxAt(row, placeFor(atOrigin, before, placedFor_)));
}

[[gnu::always_inline]] inline void ListView::noteJoined(const Node& row, Rect atOrigin, double before) {
  // As the walk finds it: no order once a row has no size. Each row's test is made whole, without a branch for each of its parts.
  if (!joined_.rising && !joined_.falling) return;
  if (row.size().isEmpty()) {
    joined_.rising = false;
    joined_.falling = false;
    return;
  }
  const Stretch stretch = placedStretch(row, atOrigin, before);
  const Stretch last = joined_.any ? joined_.last : stretch;
  joined_.rising &= (stretch.from >= last.from) & (stretch.to >= last.to);
  joined_.falling &= (stretch.from <= last.from) & (stretch.to <= last.to);
  joined_.any = true;
  joined_.last = stretch;
}

void ListView::childAdded(Node& row) {
  const std::uint32_t sequence = ChildList::sequenceOf(row);
  // A row takes the number after the last row's, so the lengths gain a place at most, and not if rows have left the end since. Room
  // in all first, so that they grow together or not at all, and nothing changes if they cannot.
  if (sequence >= roomFor_) makeRoom(sequence + std::size_t{1});
  while (lengths_.size() <= sequence) {
    // A tree of sums grows at its end: the new sum takes in those of the lengths before that it covers, which the entries at - 1,
    // at - 2, at - 4 and so on below its lowest bit hold between them.
    const std::size_t at = lengths_.size() + 1;
    const std::size_t lowest = at & (~at + 1);
    double sum = 0;
    for (std::size_t step = 1; step < lowest; step *= 2) sum += sumAt(at - step);
    // Each level that the number reaches gains a place, and the entry goes to the last of them.
    const unsigned top = levelOf(at);
    for (unsigned level = 0; level <= top; ++level) sums_[level].push_back(level == top ? sum : 0);
    lengths_.push_back(gone);
  }

  if (children().size() == 1) placedFor_ = size();
  const Rect box = boundingBoxAt(row, {});
  // The lengths before the row, which joins at the end, are all the lengths.
  const double before = length_;
  const bool exact = joined_.known && sumsExact();
  setLength(sequence, lengthOf(box));
  if (size() == placedFor_) {
    setPlaced(row, true);
    if (joined_.known) {
      joined_.known = exact;
      if (exact) noteJoined(row, box, before);
    }
  } else {
    joined_.known = false;
    // The rows before stand for the list's size at the last placing, and this one for its size now.
    row.setPosition(placeFor(box, lengthBefore(sequence), size()));
    noteMoved(row);
  }
  updateContentSize();
  orderChanged(row);
}

template <class Visit>
void ListView::forEachMoved(const Node& leaving, const Visit& visit) const {
  if (allMoved_) {
    for (const auto& row : children()) {
      if (!isPlaced(*row) && row.get() != &leaving) visit(*row);
    }
  }
  for (Node* row : moved_) {
    // Before it leaves, the row that is leaving is still a row.
    if (row->parent() == this && row != &leaving) visit(*row);
  }
}

void ListView::childLeaving(const Node& row) {
  if (allMoved_ || !moved_.empty()) measureMoved(row);
}

void ListView::measureMoved(const Node& leaving) {
  // The room first; nothing changes but what is measured.
  measured_.clear();
  measured_.reserve(allMoved_ ? children().size() : moved_.size());
  forEachMoved(leaving, [this](const Node& moved) { measured_.push_back(lengthOf(boundingBoxAt(moved, {}))); });
}

void ListView::childRemoved(const Node& row) noexcept {
  // What the view keeps goes with the last row below, as the list's own does.
  joined_.known = false;
  setLength(ChildList::sequenceOf(row), gone);
  placedFor_ = size();
  if (allMoved_ || !moved_.empty()) placeMoved(row);
  // The last row gives back the room, as when all go at once.
  if (children().empty()) {
    ListView::childrenRemoved();
  } else {
    childLeft(row);
    updateContentSize();
  }
}

void ListView::childrenRemoved() noexcept {
  ScrollView::childrenRemoved();
  // With no rows, all room goes back, as `arrange` gives it.
  placedFor_ = size();
  std::vector<Node*>().swap(moved_);
  std::vector<float>().swap(measured_);
  allMoved_ = false;
  lengths_.shrink(0);
  for (PagedArray<double>& sums : sums_) sums.shrink(0);
  roomFor_ = 0;
  length_ = 0;
  noteSummedAnew();
  joined_ = {};
  updateContentSize();
}

void ListView::childBoxChanging(Node& row) {
  joined_.known = false;
  if (isPlaced(row)) {
    setPlaced(row, false);
    noteMoved(row);
  }
  ScrollView::childBoxChanging(row);
}

void ListView::noteMoved(Node& row) {
  if (allMoved_) return;
  if (moved_.size() < std::max<std::size_t>(64, children().size() / 8)) {
    try {
      moved_.push_back(&row);
      // With room for the rows' lengths, which the removal that places them measures: the heap is not asked there, after a fill and
      // its first frame have left it cold.
      reserveFor(measured_, moved_.size());
      return;
    } catch (const std::bad_alloc&) {  // NOLINT(bugprone-empty-catch): without room to list it, all rows are looked at
    }
  }
  moved_.clear();
  allMoved_ = true;
}

void ListView::placeMoved(const Node& leaving) noexcept {
  const float* length = measured_.data();
  forEachMoved(leaving, [this, &length](Node& row) {
    setLength(ChildList::sequenceOf(row), *length++);
    setPlaced(row, true);
    if (!allMoved_) orderChanged(row);
  });
  if (allMoved_) forgetOrder();
  allMoved_ = false;
  moved_.clear();
  // The room stays for as many lengths as the list has room to list rows, so that a removal after listed changes neither takes from
  // the heap nor gives back to it; that of a removal which measured every row goes back with it.
  measured_.clear();
  fitRoom(measured_, moved_.capacity(), 0);
}

Vec2 ListView::positionOf(const Node& row, Rect boxAtOrigin) const {
  return placeFor(boxAtOrigin, lengthBefore(ChildList::sequenceOf(row)), placedFor_);
}

ScrollView::Order ListView::orderOfAll(bool measures) const {
  if (joined_.known) {
    if (measures)
      walkOrder(
          measures, [this](const Node& row) { return stretchOf(row); }, true);
    return joined_.rising ? Order::rising : joined_.falling ? Order::falling : Order::none;
  }
  if (!sumsExact()) return ScrollView::orderOfAll(measures);
  // The walk meets the rows by rising sequence number; the lengths up to each, gone rows' too, are added as it goes. Exact, they are
  // what the tree answers for each row.
  double before = 0;
  std::uint32_t summedTo = 0;
  return walkOrder(measures, [&](const Node& row) {
    if (!isPlaced(row)) return stretchOf(row);
    for (const std::uint32_t sequence = ChildList::sequenceOf(row); summedTo < sequence; ++summedTo) before += summed(lengths_[summedTo]);
    return placedStretch(row, boundingBoxAt(row, {}), before);
  });
}

[[gnu::always_inline]] inline float ListView::placeAlong(Rect box, double before, Size list) const {
  // Each sum that may leave the floats is held; one of a finite box and a margin of 0 cannot.
  const float length = heldLength(before);
  return isVertical() ? held(list.height - length - box.height - box.y) : held(length - box.x);
}

[[gnu::always_inline]] inline Vec2 ListView::placeFor(Rect box, double before, Size list) const {
  const float along = placeAlong(box, before, list);
  if (isVertical()) {
    if (alignment_ == Alignment::start) return {0.f - box.x, along};
    const float spare = held(list.width - box.width);
    return {held((alignment_ == Alignment::centre ? spare / 2 : spare) - box.x), along};
  }
  const float spare = held(list.height - box.height);
  float margin = 0;
  if (alignment_ == Alignment::centre) margin = spare / 2;
  if (alignment_ == Alignment::end) margin = spare;
  return {along, held(spare - margin - box.y)};
}

void ListView::updateContentSize() {
  const float length = heldLength(length_);
  setFiniteContentSize(isVertical() ? Size{size().width, length} : Size{length, size().height});
}

}  // namespace engine

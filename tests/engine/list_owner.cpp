/*
 * Drives two list views through random steps chosen from a seed and keeps a second, independently
 * computed model of both lists beside them. A step changes the engine's nodes and the matching
 * List and Row records together, and the placing arithmetic at the end of that step gives the
 * positions, content and scroll distance that the engine should then show. A look compares the two
 * sides: places first, then held rows, the drawing and last the taps, because a touch can set
 * content moving. Mismatches are gathered as readable differences, while the trace records the
 * engine's own values exactly. Rows are told apart by a mark, carried in a plain row's colour or
 * in the text of a label or guild row.
 */
#include "list_owner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "ccs_ui/guild/guildWin_applyItem_ExportJson.h"
#include "ccs_ui/guild_wars/gvgList_ExportJson.h"

namespace list_owner {
namespace {

using engine::Rect;
using engine::Size;
using engine::Transform;
using engine::Vec2;
using Alignment = engine::ListView::Alignment;
using Direction = engine::ScrollView::Direction;

/// The blue of a plain row's colour, whose red and green tell its mark.
constexpr std::uint8_t markBlue = 173;
// The engine's update and the reference's spring both advance by this step, so they must go on
// sharing it.
constexpr float frameSeconds = 1.f / 60;

// Hexadecimal floats keep the exact value, so two traces differ as soon as a single bit of a
// coordinate does.
std::string hex(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%a", static_cast<double>(value));
  return text;
}
std::string hex(Vec2 point) { return hex(point.x) + ' ' + hex(point.y); }
std::string hex(Size size) { return hex(size.width) + ' ' + hex(size.height); }
// Nine significant digits are enough to tell any two different floats apart, so a reported
// difference doesn't print as two equal numbers.
std::string decimal(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}
std::string decimal(Vec2 point) { return '(' + decimal(point.x) + ", " + decimal(point.y) + ')'; }
std::string decimal(Size size) { return decimal(size.width) + 'x' + decimal(size.height); }
std::string decimal(Rect box) { return decimal(box.size()) + " at " + decimal(Vec2{box.x, box.y}); }
std::string marks(const std::vector<int>& marks) {
  std::string text;
  for (const int mark : marks) text += ' ' + std::to_string(mark);
  return text;
}

/// Exact in a float and in every sum of the lists' sizes.
bool isQuarter(float value) { return value * 4 == std::floor(value * 4) && std::abs(value) < 1 << 20; }
bool isQuarter(Vec2 point) { return isQuarter(point.x) && isQuarter(point.y); }
bool isQuarter(Size size) { return isQuarter(size.width) && isQuarter(size.height); }
bool isQuarter(Rect box) { return isQuarter(Vec2{box.x, box.y}) && isQuarter(box.size()); }
// A tolerance of 0 asks for equal values; the limit itself still counts as near.
bool near(float a, float b, float tolerance) { return std::abs(a - b) <= tolerance; }
bool near(Vec2 a, Vec2 b, float tolerance) { return near(a.x, b.x, tolerance) && near(a.y, b.y, tolerance); }
bool near(Size a, Size b, float tolerance) { return near(a.width, b.width, tolerance) && near(a.height, b.height, tolerance); }

/// The cosine and sine of an angle, exact for quarter turns, as a node turns.
Vec2 direction(float degrees) {
  if (degrees == 0) return {1, 0};
  const double radians = degrees * std::numbers::pi / 180;
  const Vec2 unit{static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
  // The cosine of 90 degrees comes out near 6e-17 instead of 0, so quarter turns are rounded: 90
  // gives (0, 1) and 270 gives (0, -1). Other angles, such as 30, keep their rounding error.
  return std::fmod(degrees, 90.f) == 0 ? Vec2{std::round(unit.x), std::round(unit.y)} : unit;
}

// Drops each occurrence of the marks in left and keeps the order of the rest, which the comparison
// of drawing orders relies on.
std::vector<int> without(std::vector<int> marks, const std::vector<int>& left) {
  std::erase_if(marks, [&](int mark) { return std::ranges::count(left, mark) > 0; });
  return marks;
}

}  // namespace

// Sets up one list from an exported page and one built here, then copies the starting state of
// both views into the reference. From then on the model is advanced by its own arithmetic and not
// read back from the views.
ListOwner::ListOwner(std::uint32_t seed, Options options) : random_(seed), options_(options) {
  auto* page = scene_.addChild(std::make_unique<ccs_ui::gvgList_ExportJson>());
  auto* plain = scene_.addChild(std::make_unique<engine::ListView>());
  plain->setAnchor({0, 0});
  plain->setPosition({500, 100});
  plain->setSize({200, 300});
  holder_ = scene_.addChild(std::make_unique<engine::Panel>());
  // Held rows wait under this panel. It is hidden, so the reference expects them neither in the
  // drawing nor under a tap.
  holder_->setVisible(false);

  for (engine::ListView* view : {page->ccui_ListView, plain}) {
    List& list = lists_.emplace_back();
    list.view = view;
    // Read once, so the nodes above a list must keep their places. The list's own position and
    // anchor are fixed too; its size may change, and listToScene works that in.
    list.parentToScene = view->parent()->toAncestor();
    list.position = view->position();
    list.anchor = view->anchor();
    list.size = view->size();
    list.vertical = view->direction() == Direction::vertical;
    list.alignment = view->alignment();
    list.content = view->contentSize();
    list.scrolled = view->scrolled();
  }
}

ListOwner::~ListOwner() = default;

// Picks a value on a grid from from to to, both included. length(4, 40) has 36 * 4 + 1 = 145
// choices in quarters. Only with fractions allowed does it now and then use tenths, which most
// floats can't hold exactly. When the range isn't a whole number of steps the last value falls
// short of to: a range of 10.3 ends at 10.25.
float ListOwner::length(float from, float to) {
  const float steps = options_.fractions && oneIn(8) ? 10 : 4;
  return from + static_cast<float>(below(static_cast<std::size_t>((to - from) * steps) + 1)) / steps;
}

// The steps

std::string ListOwner::step() {
  List& list = anyList();
  const std::size_t count = list.rows.size();
  const std::size_t roll = below(100);
  if (options_.longLists && count > 0 && oneIn(10)) {
    if (count < 5000 && (count < 300 || oneIn(2))) return addPlainRows(list, 100 + below(2500));
    // At least 300 rows are present here, so count / 2 can't be zero. The index is drawn after the
    // run so that the whole run fits behind it.
    const std::size_t run = 1 + below(count / 2);
    const std::size_t index = below(count - run + 1);
    // The index stays the same because the rows behind move up after each removal.
    for (std::size_t left = run; left > 0; --left) remove(list, index);
    return "took out " + std::to_string(run) + " rows at " + std::to_string(index) + " from list " + std::to_string(&list - lists_.data());
  }
  // An empty list gets rows whatever the roll, so the removals below can count on having one. At
  // 150 rows or more the low rolls fall through to a removal instead, which holds the size down.
  if ((roll < 14 && count < 150) || count == 0) {
    if (oneIn(4)) return addRealRows(list, 1 + below(3));
    if (oneIn(4)) return addLabelRows(list, 1 + below(4));
    return addPlainRows(list, count < 20 ? 5 + below(16) : 1 + below(4));
  }
  const std::string from = " from list " + std::to_string(&list - lists_.data());
  if (roll < 24) {
    // The first, the middle, the last or any.
    const std::size_t index = std::array{std::size_t{0}, count / 2, count - 1, below(count)}[below(4)];
    return "took out" + remove(list, index) + from;
  }
  if (roll < 28) {
    std::string done = "took out";
    // Between two and five rows, or all if there are fewer. The index is drawn anew from the
    // current size, since the list shrinks with each removal.
    for (std::size_t left = std::min(count, 2 + below(4)); left > 0; --left) done += remove(list, below(list.rows.size()));
    return done + from;
  }
  if (roll < 60) {
    std::string where;
    Row* row = anyRow(where);
    return row ? changeRow(*row, where) : "changed no row";
  }
  if (roll < 70) return reparent();
  if (roll < 82) return changeList(list);
  if (roll < 92) return scroll(list);
  return runFrames(1 + static_cast<int>(below(3)));
}

std::string ListOwner::addPlainRows(List& list, std::size_t count) {
  static constexpr std::array<Vec2, 4> anchors{Vec2{0, 0}, Vec2{0.5, 0.5}, Vec2{1, 0}, Vec2{0.25, 1}};
  for (std::size_t made = 0; made < count; ++made) {
    Row row;
    row.mark = nextMark_++;
    // The long side runs across the list's direction and the short side along it, so many rows fit
    // one behind another.
    row.size = list.vertical ? Size{length(20, 250), length(4, 40)} : Size{length(4, 60), length(20, 250)};
    row.anchor = anchors[below(anchors.size())];
    row.position = {length(-50, 50), length(-50, 50)};
    auto node = std::make_unique<engine::ColourLayer>();
    // The mark is split over red and green: 700 becomes red 188 and green 2, and drawnMarks joins
    // them again as 188 + 256 * 2. That works for marks below 65536.
    node->setColour({static_cast<std::uint8_t>(row.mark % 256), static_cast<std::uint8_t>(row.mark / 256), markBlue});
    node->setAnchor(row.anchor);
    node->setSize(row.size);
    node->setPosition(row.position);
    // The mark is captured by value, so the handler goes on reporting the right row when the row's
    // record moves within a vector or to another list.
    node->onTap([this, mark = row.mark] { tapped_ = mark; });
    add(list, std::move(node), row);
  }
  return "added " + std::to_string(count) + " plain rows to list " + std::to_string(&list - lists_.data());
}

// Adds rows made from an exported layout. Their geometry is read from the layout itself, so the
// reference starts from whatever the export sets, and both the row and its button report the same
// mark.
std::string ListOwner::addRealRows(List& list, std::size_t count) {
  for (std::size_t made = 0; made < count; ++made) {
    Row row;
    row.mark = nextMark_++;
    auto layout = std::make_unique<ccs_ui::guildWin_applyItem_ExportJson>();
    layout->ccui_rank->setText('#' + std::to_string(row.mark));
    layout->onTap([this, mark = row.mark] { tapped_ = mark; });
    layout->ccui_applyBtn->onClick([this, mark = row.mark] { tapped_ = mark; });
    row.size = layout->size();
    row.anchor = layout->anchor();
    row.scale = layout->scale();
    row.rotation = layout->rotation();
    row.position = layout->position();
    row.visible = layout->isVisible();
    row.z = layout->z();
    add(list, std::move(layout), row);
  }
  return "added " + std::to_string(count) + " guild rows to list " + std::to_string(&list - lists_.data());
}

std::string ListOwner::addLabelRows(List& list, std::size_t count) {
  for (std::size_t made = 0; made < count; ++made) {
    Row row;
    row.mark = nextMark_++;
    auto label = std::make_unique<engine::Label>();
    row.label = label.get();
    // Must come after row.label is set, since setText writes through it; it also fills in
    // row.size.
    setText(row, 4 + below(8), length(8, 24));
    row.anchor = label->anchor();
    row.position = {length(-50, 50), length(-50, 50)};
    label->setPosition(row.position);
    label->onTap([this, mark = row.mark] { tapped_ = mark; });
    add(list, std::move(label), row);
  }
  return "added " + std::to_string(count) + " label rows to list " + std::to_string(&list - lists_.data());
}

// Gives a label its mark as text, padded with x, and works out the size that the label should
// take: the number of characters times the font size, by the font size. Mark 12 with 8 characters
// at size 10 reads "#12xxxxx" and measures 80 by 10.
void ListOwner::setText(Row& row, std::size_t characters, float size) {
  std::string text = '#' + std::to_string(row.mark);
  // At least one x follows the digits, even if fewer characters were asked for: mark 12345 with 4
  // characters becomes "#12345x".
  text.resize(std::max(characters, text.size() + 1), 'x');
  row.label->setText(text);
  row.label->setFontSize(size);
  row.size = {static_cast<float>(text.size()) * size, size};
}

// Destroys the row's node, which lives in the local pair until the method returns. Its mark goes
// from marks_ first, so that no entry is left for a dead pointer.
std::string ListOwner::remove(List& list, std::size_t index) {
  std::string done =
      " #" + std::to_string(list.rows[index].mark) + " at " + std::to_string(index) + " of " + std::to_string(list.rows.size());
  const auto [node, row] = takeOut(list, index);
  marks_.erase(node.get());
  if (row.mark == pulsing_) pulsing_ = -1;
  return done;
}

// Changes one property of a row, in a list or held, and records it in the reference. No case
// places the rows again: the reference expects the neighbours to stay where they are until the
// list is next arranged, even after a change of size or scale.
std::string ListOwner::changeRow(Row& row, const std::string& where) {
  engine::Node& node = *row.node;
  switch (below(11)) {
    case 0:
    case 1:
    case 2: {
      const Vec2 wanted = options_.fractions && oneIn(8)
                              ? Vec2{0, 0.1f}
                              : row.position + Vec2{length(-15, 15), oneIn(3) ? length(-80, 80) : length(-15, 15)};
      node.setPosition(wanted);
      row.position = wanted;
      // Notes that the position was given and not computed by the list. It holds until place sets
      // a position of its own.
      row.putByOwner = true;
      return "moved " + where + " to " + decimal(wanted);
    }
    case 3: {
      if (row.label) {
        // A label's height equals its font size, so half of the time only the text changes and the
        // font size stays.
        setText(row, 4 + below(8), oneIn(2) ? row.size.height : length(8, 24));
        return "gave " + where + " a text of " + decimal(row.size);
      }
      // One time in four the row is given the size that it already has.
      const Size wanted = oneIn(4) ? row.size : Size{length(4, 250), length(4, 80)};
      node.setSize(wanted);
      row.size = wanted;
      return "resized " + where + " to " + decimal(wanted);
    }
    case 4:
    case 5: {
      const Vec2 wanted = scaleFor(row);
      node.setScale(wanted);
      row.scale = wanted;
      return "scaled " + where + " to " + decimal(wanted);
    }
    case 6: {
      // Quarter turns from 0 to 270 keep the box exact. 30 degrees comes only with fractions, as
      // its sine and cosine make the box inexact.
      const float wanted = options_.fractions && oneIn(6) ? 30.f : 90.f * static_cast<float>(below(4));
      node.setRotation(wanted);
      row.rotation = wanted;
      return "turned " + where + " to " + decimal(wanted);
    }
    case 7: {
      const Vec2 wanted = oneIn(2) ? Vec2{0.5, 0.5} : Vec2{0, 1};
      node.setAnchor(wanted);
      row.anchor = wanted;
      return "anchored " + where + " at " + decimal(wanted);
    }
    case 8: {
      const int wanted = static_cast<int>(below(3)) - 1;
      node.setZ(wanted);
      row.z = wanted;
      return "gave " + where + " z " + std::to_string(wanted);
    }
    default:
      row.visible = !row.visible;
      node.setVisible(row.visible);
      return (row.visible ? "showed " : "hid ") + where;
  }
}

// Lets one row at a time pulse, that is, switch between its plain scale and a slightly or clearly
// larger one. A free role goes to the asking row one time in three, and that row keeps it until it
// is removed or a list is emptied. A pulsing row whose scale is anything but 1 goes back to 1
// first.
Vec2 ListOwner::scaleFor(const Row& row) {
  static constexpr std::array<Vec2, 4> others{Vec2{1, 1}, Vec2{0.5, 1}, Vec2{1.5, 1.5}, Vec2{1.25, 0.75}};
  if (row.mark == pulsing_ || (pulsing_ < 0 && oneIn(3))) {
    pulsing_ = row.mark;
    const float pulse = options_.fractions ? 1.02f : 1.5f;
    return row.scale == Vec2{1, 1} ? Vec2{pulse, pulse} : Vec2{1, 1};
  }
  // Now and then the scale that it has.
  return oneIn(3) ? row.scale : others[below(others.size())];
}

// Moves a row's node without destroying it: from the holder into a list, from a list to the
// holder, or straight across to the other list. Its entry in marks_ stays valid throughout,
// because the node keeps its address.
std::string ListOwner::reparent() {
  List& list = anyList();
  const std::string number = std::to_string(&list - lists_.data());
  if (!held_.empty() && (list.rows.empty() || oneIn(2))) {
    const std::size_t index = below(held_.size());
    // A copy, because the next line erases the record.
    const Row row = held_[index];
    held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(index));
    add(list, row.node->removeFromParent(), row);
    return "put held row #" + std::to_string(row.mark) + " back into list " + number;
  }
  if (list.rows.empty()) return "moved no row";
  const std::size_t index = below(list.rows.size());
  // Taken before takeOut, which erases the row's record and changes the list's length. A held row
  // keeps the position that it had in the list, so it is later compared with the tolerance that
  // applied there.
  const float off = tolerance(list, list.rows[index]);
  auto [node, row] = takeOut(list, index);
  if (oneIn(2)) {
    row.heldTolerance = off;
    holder_->addChild(std::move(node));
    held_.push_back(row);
    return "moved #" + std::to_string(row.mark) + " out of list " + number;
  }
  // Relies on there being exactly two lists, numbered 0 and 1.
  List& other = lists_[1 - static_cast<std::size_t>(&list - lists_.data())];
  add(other, std::move(node), row);
  return "moved #" + std::to_string(row.mark) + " from list " + number + " into the other";
}

// Changes a property of the list itself, or arranges or empties it. The engine's view is changed
// first and the reference is then brought to the state expected from it.
std::string ListOwner::changeList(List& list) {
  const std::string number = std::to_string(&list - lists_.data());
  switch (below(8)) {
    case 0:
    case 1:
    case 2: {
      if (!options_.resizesLists) return "left list " + number + " as it is";
      // The content size isn't touched here. It keeps its value from the last arrangement, so a
      // scroll limit is for a while worked out from old content and the new size.
      list.size = {length(60, 300), length(60, 400)};
      list.view->setSize(list.size);
      // The list stays within its ends for its new size, its rows where they were placed.
      scrollTo(list, list.scrolled);
      if (!options_.arrangesResizedLists) return "resized list " + number + " to " + decimal(list.size);
      list.view->arrange();
      arrange(list);
      return "resized list " + number + " to " + decimal(list.size) + " and arranged it";
    }
    case 3: {
      list.vertical = !list.vertical;
      list.view->setDirection(list.vertical ? Direction::vertical : Direction::horizontal);
      // Set before arrange, which clamps the distance left over from the other direction instead
      // of dropping it.
      list.scrolled = 0;
      arrange(list);
      return "turned list " + number + (list.vertical ? " vertical" : " horizontal");
    }
    case 4:
    case 5: {
      list.alignment = std::array{Alignment::start, Alignment::end, Alignment::centre}[below(3)];
      list.view->setAlignment(list.alignment);
      arrange(list);
      return "aligned list " + number + " to " + std::to_string(static_cast<int>(list.alignment));
    }
    case 6:
      if (oneIn(3)) {
        // Needs the node pointers in the rows, so it comes before the rows are cleared and the
        // nodes go.
        for (const Row& row : list.rows) marks_.erase(row.node);
        list.rows.clear();
        pulsing_ = -1;
        list.view->removeAllChildren();
        // With no rows left there is no inexact sum to carry on, so exact comparison can start
        // again.
        list.rough = false;
        arrange(list);
        return "emptied list " + number;
      }
      [[fallthrough]];
    default:
      list.view->arrange();
      arrange(list);
      return "arranged list " + number;
  }
}

// Half of the time asks for an end or a point beyond it. With a limit of 700 the choices are -20,
// 0, 700 and 730, and the reference clamps the outer two to 0 and 700.
std::string ListOwner::scroll(List& list) {
  const float limit = scrollLimit(list);
  // The ends of the content most of all, and past them.
  const std::array ends{-20.f, 0.f, limit, limit + 30};
  const float wanted = oneIn(2) ? ends[below(ends.size())] : length(0, limit);
  list.view->scrollTo(wanted);
  scrollTo(list, wanted);
  return "scrolled list " + std::to_string(&list - lists_.data()) + " to " + decimal(wanted);
}

// Advances the engine and, for a list that springs back, the reference with it. A frame leaves
// exp(-14 / 60), about 0.79, of the distance past the end: 30 becomes about 23.8. Below half a
// unit it is set to the end, which stops the spring.
std::string ListOwner::runFrames(int count) {
  for (int frame = 0; frame < count; ++frame) {
    world_.update(frameSeconds);
    for (List& list : lists_) {
      if (!list.springing) continue;
      const float end = std::clamp(list.scrolled, 0.f, scrollLimit(list));
      const float left = (list.scrolled - end) * std::exp(-14.f * frameSeconds);
      list.scrolled = std::abs(left) < 0.5f ? end : end + left;
      list.springing = list.scrolled != std::clamp(list.scrolled, 0.f, scrollLimit(list));
    }
  }
  return "ran " + std::to_string(count) + " frames";
}

// Hands the node to the engine's list and appends its record. On entry row.position must be the
// node's present position, since place shifts from there. Only the new row is placed, behind the
// current length; earlier rows stay put even if they have changed since.
void ListOwner::add(List& list, std::unique_ptr<engine::Node> node, Row row) {
  row.node = node.get();
  marks_[row.node] = row.mark;
  list.view->addChild(std::move(node));
  place(list, list.rows.emplace_back(row));
  updateContent(list);
}

// Takes a row out and gives its node to the caller. Unlike adding, this places all the remaining
// rows anew, so changes made to them since the last arrangement take effect here. The returned row
// keeps its last position and remembers whether that may be inexact.
std::pair<std::unique_ptr<engine::Node>, ListOwner::Row> ListOwner::takeOut(List& list, std::size_t index) {
  Row row = list.rows[index];
  row.rough = row.rough || list.rough;
  list.rows.erase(list.rows.begin() + static_cast<std::ptrdiff_t>(index));
  std::unique_ptr<engine::Node> node = row.node->removeFromParent();
  arrange(list);
  return {std::move(node), row};
}

// Picks a row to change and describes it in where. With all kinds at hand, half of the picks are
// showing rows, a quarter the last row, an eighth any row of the list and an eighth a held one.
// The result is null only if the chosen list and the holder are both empty. The pointer leads into
// a vector, so it must be used before rows are added or removed.
ListOwner::Row* ListOwner::anyRow(std::string& where) {
  List& list = anyList();
  const std::string ofList = " of list " + std::to_string(&list - lists_.data());
  // Mostly a row that shows, or the last, where a change is seen at once and the next row goes.
  std::vector<std::size_t> showing;
  const Rect clip = listToScene(list).bounds(Rect::of(list.size));
  for (std::size_t index = 0; index < list.rows.size(); ++index) {
    if (!contentToScene(list).bounds(boxOf(list.rows[index])).intersection(clip).size().isEmpty()) showing.push_back(index);
  }
  Row* row = nullptr;
  if (!showing.empty() && oneIn(2)) {
    row = &list.rows[showing[below(showing.size())]];
  } else if (!list.rows.empty() && oneIn(2)) {
    row = &list.rows.back();
  } else if (!list.rows.empty() && (held_.empty() || oneIn(2))) {
    row = &list.rows[below(list.rows.size())];
  } else if (!held_.empty()) {
    Row& held = held_[below(held_.size())];
    where = "held row #" + std::to_string(held.mark);
    return &held;
  }
  if (row) where = '#' + std::to_string(row->mark) + ofList;
  return row;
}

// The reference

Transform ListOwner::toParent(Vec2 position, Vec2 anchor, Size size, Vec2 scale, float rotation) {
  const auto [cosine, sine] = direction(rotation);
  Transform map{cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y};
  const Vec2 origin = position - map({anchor.x * size.width, anchor.y * size.height});
  map.tx = origin.x;
  map.ty = origin.y;
  return map;
}

Transform ListOwner::listToScene(const List& list) {
  return list.parentToScene * toParent(list.position, list.anchor, list.size, {1, 1}, 0);
}

Transform ListOwner::contentToScene(const List& list) {
  // Scrolling moves a vertical list's content up and a horizontal list's content left. With 50
  // scrolled, a point at height 10 in vertical content shows at height 60 of the list.
  const Vec2 shift = list.vertical ? Vec2{0, list.scrolled} : Vec2{-list.scrolled, 0};
  return listToScene(list) * Transform::translation(shift);
}

// Grows with the coordinates, as float rounding does, but not below 0.01. A length of 2000 in a
// list 300 high allows 0.023.
float ListOwner::tolerance(const List& list) { return 1e-5f * std::max(1000.f, std::abs(list.length) + list.size.height); }

float ListOwner::scrollLimit(const List& list) {
  // Content that is smaller than the list gives 0 and not a negative limit, which also keeps the
  // bounds given to std::clamp in order.
  return std::max(0.f, list.vertical ? list.content.height - list.size.height : list.content.width - list.size.width);
}

// Works out where the list should put one row, at the end of the length used so far. The row is
// shifted so that its box, scale and turn included, meets the wanted corner. In a list 300 high, a
// first 100 by 40 row with a middle anchor at (10, 10) has its box at (-40, -10). Aligned to the
// start, the corner is (0, 260), so the row moves to (50, 280).
void ListOwner::place(List& list, Row& row) {
  const Rect box = boxOf(row);
  const float spare = list.vertical ? list.size.width - box.width : list.size.height - box.height;
  float margin = 0;
  if (list.alignment == Alignment::centre) margin = spare / 2;
  if (list.alignment == Alignment::end) margin = spare;

  // Vertical rows run down from the top, horizontal ones to the right. For horizontal lists the
  // margin counts from the top: with 200 spare, start gives y 200, centre 100 and end 0.
  const Vec2 corner = list.vertical ? Vec2{margin, list.size.height - list.length - box.height} : Vec2{list.length, spare - margin};
  // Must be judged before the position is overwritten below. One value off the quarter grid makes
  // this row rough and, through list.rough, those placed after it, as their places build on the
  // same sum.
  row.rough = list.rough || !isQuarter(box) || !isQuarter(row.position) || !isQuarter(list.size);
  row.putByOwner = false;
  row.position = row.position + corner - Vec2{box.x, box.y};
  list.length += list.vertical ? box.height : box.width;
  list.rough = list.rough || row.rough;
}

// Starts the length again from zero and places the rows in order. list.rough is left as it was, so
// a list that has once been inexact goes on being compared with a tolerance.
void ListOwner::arrange(List& list) {
  list.length = 0;
  for (Row& row : list.rows) place(list, row);
  updateContent(list);
}

void ListOwner::updateContent(List& list) {
  list.content = list.vertical ? Size{list.size.width, list.length} : Size{list.length, list.size.height};
  // The limit depends on the content just set, so a list that has become shorter is pulled back
  // within its ends here.
  scrollTo(list, list.scrolled);
}

void ListOwner::scrollTo(List& list, float distance) { list.scrolled = std::clamp(distance, 0.f, scrollLimit(list)); }

// Mirrors what a tap does to scrolling: a touch inside a list whose content lies past an end
// starts the spring that runFrames then carries on.
void ListOwner::touchedAt(Vec2 scenePoint) {
  for (List& list : lists_) {
    const Vec2 inList = listToScene(list).invert(scenePoint);
    if (Rect::of(list.size).contains(inList) && list.scrolled != std::clamp(list.scrolled, 0.f, scrollLimit(list))) {
      list.springing = true;
    }
  }
}

// Spreads 24 points over each list, on a grid reaching 8 units past its edges. A list 200 wide
// gets x 19.375, 73.375, 127.375 and 181.375; one 60 high is also touched just outside, at y
// -1.625.
std::vector<Vec2> ListOwner::tapPoints() const {
  std::vector<Vec2> points;
  for (const List& list : lists_) {
    const Transform toScene = listToScene(list);
    constexpr int across = 4;
    constexpr int down = 6;
    for (int row = 0; row < down; ++row) {
      for (int column = 0; column < across; ++column) {
        // Rounding down and adding 0.375 puts the point between quarter positions, away from the
        // edges of unturned, unscaled rows that lie on them.
        const float x = std::floor(-8 + (list.size.width + 16) * (static_cast<float>(column) + 0.5f) / across) + 0.375f;
        const float y = std::floor(-8 + (list.size.height + 16) * (static_cast<float>(row) + 0.5f) / down) + 0.375f;
        points.push_back(toScene({x, y}));
      }
    }
  }
  return points;
}

// Sorts by z and leaves rows of equal z in list order, which is why the sort has to be stable. The
// pointers hold only until the list's rows next change.
std::vector<const ListOwner::Row*> ListOwner::drawingOrder(const List& list) {
  std::vector<const Row*> order;
  for (const Row& row : list.rows) order.push_back(&row);
  std::ranges::stable_sort(order, {}, &Row::z);
  return order;
}

// Gives the mark that a tap should reach, -1 for none, or -2 where the point is too near an edge
// to decide. The first list that contains the point settles the answer, even if no row of it is
// hit.
int ListOwner::expectedHit(Vec2 scenePoint, const std::vector<std::vector<const Row*>>& orders) const {
  for (const List& list : lists_) {
    const Vec2 inList = listToScene(list).invert(scenePoint);
    if (!Rect::of(list.size).contains(inList)) continue;
    const std::vector<const Row*>& order = orders[static_cast<std::size_t>(&list - lists_.data())];
    const Transform content = contentToScene(list);
    // Front to back. Rows under the list never see a tap on it, for the list takes it first.
    for (std::size_t place = order.size(); place-- > 0;) {
      const Row* row = order[place];
      if (!row->visible || row->z < 0) continue;
      const Vec2 inRow = (content * toParent(*row)).invert(scenePoint);
      const Size size = row->size;
      // Measures to the lines through the four sides, not just to the sides themselves, so some
      // points well outside a row also count as undecided. That costs a check but can't cause a
      // false difference.
      const float edge = std::min({std::abs(inRow.x), std::abs(inRow.x - size.width), std::abs(inRow.y), std::abs(inRow.y - size.height)});
      if (edge < 4 * tolerance(list, *row)) return -2;
      if (Rect::of(size).contains(inRow)) return row->mark;
    }
    return -1;
  }
  return -1;
}

// Joins a row's box with the boxes of everything below it, since children may stick out of their
// row. The row's own map comes from the reference, the maps inside it from the engine. A node of
// empty size adds nothing itself, but its children are still visited.
Rect ListOwner::reachOf(const Row& row) {
  Rect reach = boxOf(row);
  const auto takeIn = [&](const auto& self, const engine::Node& node) -> void {
    for (const auto& inner : node.children()) {
      if (!inner->size().isEmpty()) {
        reach = reach.united((toParent(row) * inner->toAncestor(row.node)).bounds(Rect::of(inner->size())));
      }
      self(self, *inner);
    }
  };
  takeIn(takeIn, *row.node);
  return reach;
}

// Adds detail to a drawing difference: only rows whose number of appearances differs are named,
// with their box and the clip. If just the order is wrong, the text stays empty.
std::string ListOwner::whereDrawn(const std::vector<int>& drawn, const std::vector<int>& expected) const {
  std::string text;
  for (const List& list : lists_) {
    const Rect clip = listToScene(list).bounds(Rect::of(list.size));
    for (const Row& row : list.rows) {
      if (std::ranges::count(drawn, row.mark) == std::ranges::count(expected, row.mark)) continue;
      text += "; #" + std::to_string(row.mark) + " lies over " + decimal(contentToScene(list).bounds(boxOf(row))) + " in the clip " +
              decimal(clip);
    }
  }
  return text;
}

// What the engine shows

int ListOwner::tappedAt(Vec2 scenePoint) {
  tapped_ = -1;
  scene_.touch({engine::Touch::Phase::began, scenePoint});
  scene_.touch({engine::Touch::Phase::ended, scenePoint});
  return tapped_;
}

// Reads the marks back from what the engine paints, in painting order. Anything else in the scene
// must keep clear of frameless quads with the mark's blue and of texts that start with '#', or it
// would count as a row.
std::vector<int> ListOwner::drawnMarks() {
  std::vector<int> drawn;
  for (const auto& item : scene_.paint()) {
    if (const auto* quad = std::get_if<engine::Quad>(&item); quad && !quad->frame && quad->colour.b == markBlue) {
      drawn.push_back(quad->colour.r + 256 * quad->colour.g);
    }
    if (const auto* run = std::get_if<engine::TextRun>(&item); run && run->text.starts_with('#')) {
      // std::stoi stops at the first character that isn't a digit, so the x padding of a label is
      // ignored.
      drawn.push_back(std::stoi(std::string(run->text.substr(1))));
    }
  }
  return drawn;
}

Look ListOwner::look() {
  Look look;
  lookAtPlaces(look);
  lookAtHeldRows(look);
  // What is drawn and what is reached, before the taps make content that is scrolled past its ends spring back.
  std::vector<std::vector<const Row*>> orders;
  for (const List& list : lists_) orders.push_back(drawingOrder(list));
  lookAtDrawing(look, orders);
  lookAtTaps(look, orders);
  return look;
}

void ListOwner::lookAtPlaces(Look& look) const {
  for (const List& list : lists_) {
    const std::string name = "list " + std::to_string(&list - lists_.data());
    const engine::ListView& view = *list.view;
    look.trace +=
        name + " content " + hex(view.contentSize()) + " scrolled " + hex(view.scrolled()) + " limit " + hex(view.scrollLimit()) + '\n';
    // This local name hides the member functions, hence the qualified calls here and below. Zero
    // means that an exact list has to match bit for bit in value.
    const float tolerance = list.rough ? ListOwner::tolerance(list) : 0;
    if (!near(view.contentSize(), list.content, tolerance)) {
      look.differences.push_back(name + " has content " + decimal(view.contentSize()) + ", the reference " + decimal(list.content));
    }
    if (!near(view.scrolled(), list.scrolled, tolerance) || !near(view.scrollLimit(), scrollLimit(list), tolerance)) {
      look.differences.push_back(name + " is scrolled " + decimal(view.scrolled()) + " of " + decimal(view.scrollLimit()) +
                                 ", the reference " + decimal(list.scrolled) + " of " + decimal(scrollLimit(list)));
    }

    std::vector<int> held;
    std::vector<int> expected;
    for (const auto& child : view.children()) {
      const auto mark = marks_.find(child.get());
      // A child that the owner didn't add shows up as -1 and so makes the two lists of marks
      // differ.
      held.push_back(mark == marks_.end() ? -1 : mark->second);
      look.trace += ' ' + std::to_string(held.back()) + ' ' + hex(child->position()) + '\n';
    }
    for (const Row& row : list.rows) expected.push_back(row.mark);
    if (held != expected) {
      look.differences.push_back(name + " holds" + marks(held) + ", the reference" + marks(expected));
      // With different rows or a different order, comparing positions would only repeat the same
      // difference many times over.
      continue;
    }
    for (const Row& row : list.rows) {
      const Vec2 position = row.node->position();
      if (!near(position, row.position, ListOwner::tolerance(list, row))) {
        look.differences.push_back(name + " has #" + std::to_string(row.mark) + " at " + decimal(position) + ", the reference at " +
                                   decimal(row.position));
      }
    }
  }
}

void ListOwner::lookAtHeldRows(Look& look) const {
  look.trace += "held\n";
  for (const Row& row : held_) {
    const Vec2 position = row.node->position();
    look.trace += ' ' + std::to_string(row.mark) + ' ' + hex(position) + '\n';
    // The holder doesn't place its rows, so they should stay exactly where they were last put.
    // Leeway remains for a position that an inexact list computed, and for the tolerance brought
    // along from that list.
    if (!near(position, row.position, std::max(row.rough && !row.putByOwner ? 0.05f : 0.f, row.heldTolerance))) {
      look.differences.push_back("held row #" + std::to_string(row.mark) + " is at " + decimal(position) + ", the reference at " +
                                 decimal(row.position));
    }
  }
}

// Compares the marks painted with the rows whose reach overlaps the list's clip, order included.
void ListOwner::lookAtDrawing(Look& look, const std::vector<std::vector<const Row*>>& orders) {
  const std::vector<int> drawn = drawnMarks();
  std::vector<int> expected;
  std::vector<int> undecided;
  for (const List& list : lists_) {
    const Rect clip = listToScene(list).bounds(Rect::of(list.size));
    const Transform content = contentToScene(list);
    for (const Row* row : orders[static_cast<std::size_t>(&list - lists_.data())]) {
      if (!row->visible) continue;
      // A row is drawn, and its mark with it, where anything that it holds meets the clip.
      const Rect box = content.bounds(reachOf(*row));
      // The width of the overlap, negative if there is a gap: a box from 0 to 100 and a clip from
      // 90 to 290 overlap by 10.
      const float across = std::min(box.maxX(), clip.maxX()) - std::max(box.x, clip.x);
      const float along = std::min(box.maxY(), clip.maxY()) - std::max(box.y, clip.y);
      const float tolerance = ListOwner::tolerance(list, *row);
      // When rounding could tip the overlap either way, the row is left out of both sides. With a
      // tolerance of zero this doesn't apply, and a row that merely touches the clip is expected
      // not to be drawn.
      if (tolerance > 0 && (std::abs(across) <= tolerance || std::abs(along) <= tolerance)) {
        undecided.push_back(row->mark);
      } else if (across > 0 && along > 0) {
        expected.push_back(row->mark);
      }
    }
  }
  look.trace += "drawn" + marks(drawn) + '\n';
  if (without(drawn, undecided) != expected) {
    look.differences.push_back("drawn" + marks(drawn) + ", the reference draws" + marks(expected) + whereDrawn(drawn, expected));
  }
}

void ListOwner::lookAtTaps(Look& look, const std::vector<std::vector<const Row*>>& orders) {
  std::vector<int> hits;
  for (const Vec2 point : tapPoints()) {
    // The expectation is worked out before the tap, while the reference still describes the state
    // that the tap meets; touchedAt then brings the reference up to date for the next point.
    const int expected = expectedHit(point, orders);
    hits.push_back(tappedAt(point));
    touchedAt(point);
    if (expected != -2 && hits.back() != expected) {
      look.differences.push_back("a tap at " + decimal(point) + " reaches " + std::to_string(hits.back()) + ", the reference " +
                                 std::to_string(expected));
    }
  }
  look.trace += "hits" + marks(hits) + '\n';
}

}  // namespace list_owner

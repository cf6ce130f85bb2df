// Where a list puts its rows, as its owner adds, changes and takes them out, and what the owner reads back of them.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "engine/scroll_view.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class ListPlacing : public support::EngineTest {
 protected:
  ListView& list = *put<ListView>(scene, {0, 0, 100, 100});

  Node* addRow(Size size, Vec2 anchor = {0, 0}) {
    auto row = std::make_unique<Panel>();
    row->setAnchor(anchor);
    row->setSize(size);
    return list.addChild(std::move(row));
  }
  float yOf(std::size_t place) const { return list.children()[place]->position().y; }

  /// Every row where `arrange` puts it, each after the lengths of those before it, and the list as long as they are, to the bit
  /// where `exact`.
  void expectArranged(bool exact) const {
    const Size size = list.size();
    const bool vertical = list.direction() == ScrollView::Direction::vertical;
    double length = 0;
    for (const auto& row : list.children()) {
      const Rect box = row->boundingBox();
      const float spare = vertical ? size.width - box.width : size.height - box.height;
      const float margin = list.alignment() == ListView::Alignment::start ? 0
                           : list.alignment() == ListView::Alignment::end ? spare
                                                                          : spare / 2;
      const auto before = static_cast<float>(length);
      const Vec2 corner = vertical ? Vec2{margin, size.height - before - box.height} : Vec2{before, spare - margin};
      if (exact) {
        EXPECT_EQ(box.x, corner.x);
        EXPECT_EQ(box.y, corner.y);
      } else {
        EXPECT_NEAR(box.x, corner.x, 1e-5 * (1 + std::abs(corner.x)));
        EXPECT_NEAR(box.y, corner.y, 1e-5 * (1 + std::abs(corner.y)));
      }
      length += vertical ? box.height : box.width;
    }
    const float limit = std::max(0.f, static_cast<float>(length) - (vertical ? size.height : size.width));
    if (exact) {
      EXPECT_EQ(list.scrollLimit(), limit);
    } else {
      EXPECT_NEAR(list.scrollLimit(), limit, 1e-5 * (1 + limit));
    }
  }
};

// A row moved from the front to the end, again and again, has the rows numbered anew now and then; the list hears of it each time and
// keeps every row after those before it, in the running scene and outside it.
TEST_F(ListPlacing, RowsTurnedFromTheFrontToTheEndStayAfterTheOthers) {
  ListView outside;
  outside.setSize({100, 100});
  for (ListView* turned : {&list, &outside}) {
    for (int row = 0; row < 10; ++row) {
      auto made = std::make_unique<Panel>();
      made->setSize({100, 1.f + static_cast<float>(row)});
      turned->addChild(std::move(made));
    }
    for (int turn = 0; turn < 300; ++turn) {
      turned->addChild(turned->children()[0]->removeFromParent());
      float top = 100;
      for (const auto& row : turned->children()) {
        top -= row->size().height;
        ASSERT_EQ(row->position().y, top) << "turn " << turn << (turned == &list ? " in the scene" : " outside it");
      }
    }
  }
}

// What painting a list keeps follows the rows that it has: once its rows are out of order it walks all of them, and once they are gone
// the room for them goes too, as that of the list's own arrays does.
TEST_F(ListPlacing, PaintingKeepsNoRoomForRowsThatHaveGone) {
  (void)scene.paint();
  const std::size_t before = support::heapInUse();
  for (int row = 0; row < 20'000; ++row) addRow({100, 10});
  // Moved by its owner: the rows are no longer in order.
  list.children()[1]->setPosition({0, -50});
  (void)scene.paint();
  list.removeAllChildren();
  list.arrange();
  (void)scene.paint();
  EXPECT_LE(support::heapInUse(), before + 32 * 1024);
}

// What a scene keeps after most of what it showed has gone follows what is left, however the rows went: a long run of drawn layers
// or of a tall list's rows, taken out all at once or one at a time, from the end or the front. The list is not arranged again.
TEST_F(ListPlacing, RoomForRowsThatHaveGoneIsGivenBackHoweverTheyGo) {
  struct Case {
    const char* name;
    bool inList;
    bool oneAtATime;
    bool fromTheEnd;
  };
  for (const Case& c : {Case{"layers at once", false, false, true}, Case{"layers one at a time", false, true, true},
                        Case{"rows at once", true, false, true}, Case{"rows one at a time from the end", true, true, true},
                        Case{"rows one at a time from the front", true, true, false}}) {
    SCOPED_TRACE(c.name);
    Node& parent = c.inList ? static_cast<Node&>(list) : *put(scene, {0, 0, 100, 100});
    // Tall enough that every row shows and is drawn.
    list.setSize({100, 30'000});
    (void)scene.paint();
    const std::size_t before = support::heapInUse();
    for (int row = 0; row < 20'000; ++row) put<ColourLayer>(parent, {0, 0, 1, 1});
    ASSERT_GE(scene.paint().size(), 20'000u);
    if (c.oneAtATime) {
      while (!parent.children().empty()) (void)parent.children()[c.fromTheEnd ? parent.children().size() - 1 : 0]->removeFromParent();
    } else {
      parent.removeAllChildren();
    }
    (void)scene.paint();
    EXPECT_LE(support::heapInUse(), before + 32 * 1024);
    if (!c.inList) (void)parent.removeFromParent();
  }
}

// A resize moves no row; the next removal places them all for the new size, and a row added between goes after the others for it.
TEST_F(ListPlacing, ARemovalAfterAResizePlacesEveryRowForTheNewSize) {
  for (int row = 0; row < 3; ++row) addRow({100, 10});
  list.setSize({100, 200});
  EXPECT_EQ(yOf(0), 90);
  EXPECT_EQ(yOf(2), 70);
  addRow({100, 10});
  EXPECT_EQ(yOf(3), 160);

  list.children()[0]->removeFromParent();
  EXPECT_EQ(yOf(0), 190);
  EXPECT_EQ(yOf(1), 180);
  EXPECT_EQ(yOf(2), 170);
  expectArranged(true);

  // Narrower, for the margin of rows that are centred.
  list.setAlignment(ListView::Alignment::centre);
  list.setSize({60, 200});
  addRow({20, 10});
  EXPECT_EQ(list.children()[0]->position().x, 0);
  EXPECT_EQ(list.children()[3]->position().x, 20);
  list.children()[1]->removeFromParent();
  EXPECT_EQ(list.children()[0]->position().x, -20);
  expectArranged(true);
}

// Whole and quarter points place every row as `arrange` would, to the bit; other fractions within the float's rounding.
TEST_F(ListPlacing, RowsStandWhereArrangeWouldPutThem) {
  struct Case {
    ScrollView::Direction direction;
    ListView::Alignment alignment;
    float step;
    bool exact;
    std::size_t rows = 600;
  };
  // The list keeps its sums in levels of 64, 4,096 and 262,144 rows; the last cases reach the second, again after the list was
  // emptied, and the third.
  for (const Case test : {Case{ScrollView::Direction::vertical, ListView::Alignment::start, 0.25f, true},
                          Case{ScrollView::Direction::vertical, ListView::Alignment::centre, 0.25f, true},
                          Case{ScrollView::Direction::horizontal, ListView::Alignment::end, 0.25f, true},
                          Case{ScrollView::Direction::vertical, ListView::Alignment::end, 1 / 3.f, false},
                          Case{ScrollView::Direction::horizontal, ListView::Alignment::centre, 0.1f, false},
                          Case{ScrollView::Direction::vertical, ListView::Alignment::centre, 0.25f, true, 5000},
                          Case{ScrollView::Direction::vertical, ListView::Alignment::start, 0.25f, true, 5000},
                          Case{ScrollView::Direction::horizontal, ListView::Alignment::start, 0.25f, false, 263'000}}) {
    SCOPED_TRACE(testing::Message() << test.step << (test.direction == ScrollView::Direction::vertical ? " vertical" : " horizontal")
                                    << ", " << test.rows << " rows");
    list.removeAllChildren();
    list.setDirection(test.direction);
    list.setAlignment(test.alignment);
    list.setSize({100.25f, 99.75f});
    for (std::size_t row = 0; row < test.rows; ++row) {
      const float odd = test.step * static_cast<float>(row % 7);
      addRow({50 + odd, 10 + odd}, {row % 2 == 0 ? 0.5f : 0.25f, 0.75f});
    }
    expectArranged(test.exact);
    for (const std::size_t place : {test.rows / 2, std::size_t{0}, test.rows - 3, test.rows - 4})
      list.children()[place]->removeFromParent();
    expectArranged(test.exact);
    Node& changed = *list.children()[test.rows / 6];
    changed.setScale({2, 0.5f});
    changed.setSize({changed.size().width + test.step, changed.size().height + 2 * test.step});
    changed.setRotation(90);
    list.children()[2 * test.rows / 3]->setAnchor({1, 1});
    list.children()[10]->removeFromParent();
    expectArranged(test.exact);
    // And from the sums that arranging makes anew.
    list.arrange();
    list.children()[test.rows / 3]->removeFromParent();
    expectArranged(test.exact);
  }
}

// What a list keeps for its rows follows their count, however often they came and went: rows moved to the end again and again, most
// rows taken out and the rest arranged, and a row added after the last rows have left.
TEST_F(ListPlacing, KeepsRoomForTheRowsItHas) {
  const auto heapAfter = [&](const auto& change) {
    const std::size_t before = support::heapInUse();
    change();
    return static_cast<std::ptrdiff_t>(support::heapInUse()) - static_cast<std::ptrdiff_t>(before);
  };
  for (int row = 0; row < 1000; ++row) addRow({100, 10});
  EXPECT_LE(heapAfter([&] {
              for (int round = 0; round < 50'000; ++round) list.addChild(list.children()[500]->removeFromParent());
            }),
            64 * 1024);
  expectArranged(true);

  const std::ptrdiff_t rowHeap = heapAfter([&] { addRow({100, 10}); });
  const std::ptrdiff_t added = heapAfter([&] {
    for (int row = 0; row < 30'000; ++row) addRow({100, 10});
  });
  std::mt19937 random(28);
  const std::ptrdiff_t shrunk = heapAfter([&] {
    while (list.children().size() > 10)
      list.children()[std::uniform_int_distribution<std::size_t>(0, list.children().size() - 1)(random)]->removeFromParent();
    list.arrange();
  });
  EXPECT_LE(added + shrunk, 10 * rowHeap + 16 * 1024);
  expectArranged(true);

  for (int row = 0; row < 30'000; ++row) addRow({100, 10});
  for (int row = 0; row < 10'000; ++row) list.children().back()->removeFromParent();
  list.arrange();
  EXPECT_LE(heapAfter([&] { addRow({100, 10}); }), rowHeap + 16 * 1024);
  expectArranged(true);
}

// What an owner sets reads back as it was set, whether the row stood where the list put it or not.
TEST_F(ListPlacing, WhatTheOwnerSetsReadsBack) {
  for (int row = 0; row < 300; ++row) addRow({100, 10});
  list.children()[0]->removeFromParent();
  Node& row = *list.children()[200];
  row.setPosition({0, 0.1f});
  EXPECT_EQ(std::bit_cast<std::uint32_t>(row.position().y), std::bit_cast<std::uint32_t>(0.1f));
  Node& other = *list.children()[250];
  other.setScale({1, 1.02f});
  const Vec2 kept = other.position();
  EXPECT_EQ(other.scale(), (Vec2{1, 1.02f}));
  other.setPosition({-0.f, kept.y});
  EXPECT_TRUE(std::signbit(other.position().x));
  EXPECT_EQ(other.position().y, kept.y);
}

// A row too long for a float puts the rows after it as far as a float reaches, and once it has left, they come back.
TEST_F(ListPlacing, ARowOfEndlessLengthLeavesNoTrace) {
  for (int row = 0; row < 300; ++row) addRow({100, 10});
  list.children()[100]->setScale({1, std::numeric_limits<float>::max()});
  list.children()[0]->removeFromParent();
  EXPECT_EQ(yOf(200), std::numeric_limits<float>::lowest());
  list.children()[99]->removeFromParent();
  expectArranged(true);
  EXPECT_EQ(yOf(200), -1910);
}

// A row whose box lies just outside a scaled view's clip in the view's own space, and just inside it in the scene's, where the painter
// decides, is drawn: the search for the rows that show leaves room for the rounding between the two.
TEST_F(ListPlacing, ARowThatRoundingBringsIntoViewIsDrawn) {
  auto* view = put<ScrollView>(scene, {-0x1.5b1e2cp+5f, 0x1.61b98p+13f, 100, 100});
  view->setScale({0x1.5dce8ap+1f, 0x1.5dce8ap+1f});
  view->setContentSize({100, 100 + 0x1.c6ef68p+10f});
  const float height = 0x1.066404p+3f;
  const float edge = 0x1.c4e2ap+10f;
  for (int row = -3; row <= 3; ++row) {
    auto* made = put<ColourLayer>(*view, {0, edge - static_cast<float>(row) * height, 100, height});
    made->setColour({static_cast<std::uint8_t>(row + 3), 0, 0});
  }
  std::vector<int> drawnRows;
  for (const Quad& quad : drawn<Quad>()) drawnRows.push_back(quad.colour.r);
  EXPECT_EQ(drawnRows, (std::vector<int>{0, 1, 2, 3}));
}

// The same below the clip, where the rounding comes from the scene's large numbers, for a view that lies far off in it, or from the
// content's, far down a long one: the search leaves room of a point and of a share of the distance, and neither alone is enough.
TEST_F(ListPlacing, ARowThatRoundingBringsIntoViewIsDrawnWhereverTheViewLies) {
  struct Case {
    const char* name;
    float scale;
    Vec2 position;
    float contentHeight;
    float scrolled;
    /// Just below the clip in the view's space, by a little less than a point, or by more than one.
    Rect row;
  };
  for (const Case& test : {Case{"FarOffInTheScene",
                                0x1.eb1104p-1f,
                                {0x1.81bbp+19f, -0x1.fffc8ep+18f},
                                0x1.2dec28p+7f,
                                0x1.e74dbap+3f,
                                {0, 0x1.43bd7ap+4f, 100, 0x1.eff6ap+3f}},
                           Case{"FarDownALongContent",
                                0x1.bad37cp+0f,
                                {-0x1.5683b8p+11f, 0x1.8bd346p+11f},
                                0x1.9407ep+25f,
                                0x1.c96dap+24f,
                                {0, 0x1.5ea1b2p+24f, 100, 0x1.1174acp+3f}}}) {
    SCOPED_TRACE(test.name);
    auto* view = put<ScrollView>(scene, {test.position.x, test.position.y, 100, 100});
    view->setScale({test.scale, test.scale});
    view->setContentSize({100, test.contentHeight});
    view->scrollTo(test.scrolled);
    put<ColourLayer>(*view, test.row)->setColour({1, 0, 0});
    put<ColourLayer>(*view, {0, test.row.maxY(), 100, 40})->setColour({2, 0, 0});
    std::vector<int> drawnRows;
    for (const Quad& quad : drawn<Quad>()) drawnRows.push_back(quad.colour.r);
    EXPECT_EQ(drawnRows, (std::vector<int>{1, 2}));
    view->removeFromParent();
  }
}

// Rows that the owner moved into the other order, a frame drawn, and one row taken out: the removal puts the rest back in the list's
// order, which the next frame draws from. A few moved rows are listed one by one; many are all looked at again.
TEST_F(ListPlacing, AFrameAfterARemovalPutsMovedRowsBackDrawsThem) {
  for (const std::size_t count : {15U, 100U}) {
    SCOPED_TRACE(count);
    for (std::size_t made = 0; made < count; ++made) {
      auto row = std::make_unique<ColourLayer>();
      row->setAnchor({0, 0});
      row->setSize({100, 50});
      list.addChild(std::move(row));
    }
    scene.paint();
    // From the bottom up, as the list would put them from the top down.
    for (std::size_t place = 0; place < count; ++place) list.children()[place]->setPosition({0, 50.f * static_cast<float>(place)});
    scene.paint();
    (void)list.children()[count - 1]->removeFromParent();
    EXPECT_EQ(drawn<Quad>().size(), 2U);
    expectArranged(true);
    list.removeAllChildren();
  }
}

// An emptied list gives back the room in which it listed the rows that waited to move, and a removal from it filled again looks at
// none of them.
TEST_F(ListPlacing, AnEmptiedListForgetsTheRowsThatWaitedToMove) {
  const auto givenBack = [this](bool moved) {
    for (int made = 0; made < 10; ++made) addRow({100, 10});
    scene.paint();
    if (moved) {
      for (int place = 0; place < 3; ++place) list.children()[place]->setPosition({5, 5});
    }
    const std::size_t before = support::heapInUse();
    list.removeAllChildren();
    const std::size_t after = support::heapInUse();
    for (int made = 0; made < 10; ++made) addRow({100, 10});
    (void)list.children()[4]->removeFromParent();
    expectArranged(true);
    list.removeAllChildren();
    return before - after;
  };
  const std::size_t rows = givenBack(false);
  EXPECT_GT(givenBack(true), rows);
}

// The same for as many rows as a long list lists as waiting, whose lengths alone would take 48 KB: all of it goes back.
TEST_F(ListPlacing, ALongListEmptiedGivesBackTheRoomForTheRowsThatWaitedToMove) {
  (void)scene.paint();
  const std::size_t before = support::heapInUse();
  for (int row = 0; row < 100'000; ++row) addRow({100, 10});
  (void)scene.paint();
  for (int place = 0; place < 12'000; ++place) list.children()[static_cast<std::size_t>(place) * 8]->setPosition({5, 5});
  list.removeAllChildren();
  EXPECT_LE(support::heapInUse(), before + 32 * 1024);
}

// A removal places the rows that the owner changed since the last, with room for their lengths that the changes took: rounds of a
// few rows changed, then more than the list keeps count of, then fewer again, each followed by a frame and a removal, put every row
// where arranging would, and a removal after a listed change neither takes from the heap nor gives back to it.
TEST_F(ListPlacing, ARemovalPlacesTheRowsChangedBeforeItWithoutTakingFromTheHeap) {
  for (int row = 0; row < 200; ++row) addRow({100, 10 + static_cast<float>(row % 3)});
  scene.paint();
  for (const std::size_t changed : {1U, 3U, 100U, 2U, 1U, 64U, 5U}) {
    SCOPED_TRACE(testing::Message() << changed << " rows changed");
    for (std::size_t row = 0; row < changed; ++row) {
      Node& shown = *list.children()[(7 * row + changed) % list.children().size()];
      shown.setScale({1, shown.scale().y == 1 ? 1.5f : 1});
    }
    scene.paint();
    const std::size_t allocations = support::allocationCount();
    const std::size_t heap = support::heapInUse();
    const std::unique_ptr<Node> taken = list.children()[list.children().size() / 2]->removeFromParent();
    if (changed <= 64) {
      EXPECT_EQ(support::allocationCount(), allocations);
      EXPECT_EQ(support::heapInUse(), heap);
    } else {
      // The room for every row's length, which this removal took, goes back with it.
      EXPECT_LE(support::heapInUse(), heap);
    }
    expectArranged(true);
  }
}

// A row far longer than the others takes the last bits of their sums with it when it leaves, and the rows after it are placed
// otherwise than their lengths say: each lies where the sums put it, and a frame draws every row that shows there.
TEST_F(ListPlacing, DrawsTheRowsThatShowWhereSumsLostTheirLastBits) {
  for (const float length : {300.f, 0x1p62f, 200.f, 150.f}) put<ColourLayer>(list, {0, 0, 100, length});
  (void)list.children()[1]->removeFromParent();
  put<ColourLayer>(list, {0, 0, 100, 100});
  std::size_t showing = 0;
  for (const auto& row : list.children()) showing += row->boundingBox().intersection(Rect::of(list.size())).size().isEmpty() ? 0 : 1;
  EXPECT_EQ(showing, 3U);
  EXPECT_EQ(drawn<Quad>().size(), showing);
}

// Rows added after the list was resized lie where the list's size then puts them, out of the order of the rows placed before, and a
// frame draws each that shows.
TEST_F(ListPlacing, DrawsTheRowsThatShowAfterRowsAddedToAResizedList) {
  put<ColourLayer>(list, {0, 0, 100, 50});
  put<ColourLayer>(list, {0, 0, 100, 50});
  list.setSize({100, 50});
  put<ColourLayer>(list, {0, 0, 100, 10});
  list.setSize({100, 400});
  put<ColourLayer>(list, {0, 0, 100, 10});
  std::size_t showing = 0;
  for (const auto& row : list.children()) showing += row->boundingBox().intersection(Rect::of(list.size())).size().isEmpty() ? 0 : 1;
  EXPECT_EQ(showing, 3U);
  EXPECT_EQ(drawn<Quad>().size(), showing);
}

/// A row that counts how often its size is asked: each walk asks it of every row that it looks at.
struct AskedRow final : Node {
  mutable int asked = 0;
  Size size() const override {
    ++asked;
    return Node::size();
  }
};

/// Lists changed at random, in the same steps, but that one of them was given a row of a far finer length for a moment now and then,
/// which took nothing from the sums but left them unknown to be exact until they are summed anew: its frames find the rows' order
/// from the sums of the rows before each, and the other's from their lengths added along the walk, where that is exact. Each round
/// draws a frame, which finds the order, and another, and says how often that one asked each row for its size, which follows from
/// the order and which rows the order says may show.
class RowOrder : public support::EngineTest {
 protected:
  std::vector<int> roundsOf(std::uint32_t seed, bool finer) {
    std::mt19937 random(seed);
    const auto below = [&random](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    // Quarters from 1 to 8 or, in wide lists, lengths from 2^-12 to 2^40 whose sums lose their last bits.
    const bool wide = seed % 2 == 0;
    const auto length = [&] {
      const float mantissa = 1 + static_cast<float>(below(16)) / 16;
      return below(80) == 0 ? 0.f : std::ldexp(mantissa, wide ? below(53) - 12 : below(3));
    };
    auto& list = *put<ListView>(scene, {0, 0, 100, 100});
    if (below(2) == 0) list.setDirection(ScrollView::Direction::horizontal);
    std::vector<AskedRow*> rows;
    const auto add = [&] {
      auto row = std::make_unique<AskedRow>();
      const float along = length();
      const float across = static_cast<float>(1 + below(100));
      row->setSize(list.direction() == ScrollView::Direction::vertical ? Size{across, along} : Size{along, across});
      row->setAnchor({0.3f * static_cast<float>(below(4)), 0.3f * static_cast<float>(below(4))});
      if (below(3) == 0) row->setRotation(below(2) == 0 ? 90.f : 30.f);
      if (below(2) == 0) row->setScale(std::array{Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 4}, Vec2{0.5f, 0.5f}}[below(4)]);
      rows.push_back(list.addChild(std::move(row)));
    };
    const auto mark = [&] {
      const float side = finer ? 0x1p-100f : 0.f;
      (void)put<AskedRow>(list, {0, 0, side, side})->removeFromParent();
    };
    const auto any = [&]() -> AskedRow& { return *rows[static_cast<std::size_t>(below(static_cast<int>(rows.size())))]; };

    for (int made = 0; made < 20; ++made) add();
    mark();
    std::vector<int> asked;
    for (int round = 0; round < 10; ++round) {
      for (int step = below(6); step >= 0; --step) {
        switch (below(9)) {
          case 0:
          case 1:
          case 2:
            add();
            break;
          case 3: {
            AskedRow& row = any();
            std::erase(rows, &row);
            (void)row.removeFromParent();
            break;
          }
          case 4:
            any().setPosition({static_cast<float>(below(200) - 100), static_cast<float>(below(200) - 100)});
            break;
          case 5:
            any().setSize({static_cast<float>(below(50)), length()});
            break;
          case 6:
            list.setSize({static_cast<float>(50 + below(100)), static_cast<float>(50 + below(100))});
            break;
          case 7:
            switch (below(3)) {
              case 0:
                list.arrange();
                break;
              case 1:
                list.setAlignment(static_cast<ListView::Alignment>(below(3)));
                break;
              default:
                list.setDirection(list.direction() == ScrollView::Direction::vertical ? ScrollView::Direction::horizontal
                                                                                      : ScrollView::Direction::vertical);
            }
            mark();
            break;
          default:
            list.scrollTo(std::ldexp(static_cast<float>(below(8)), below(wide ? 40 : 6)));
        }
        if (rows.empty()) add();
      }
      scene.paint();
      for (AskedRow* row : rows) row->asked = 0;
      scene.paint();
      for (const AskedRow* row : rows) asked.push_back(row->asked);
      asked.push_back(-1);
    }
    (void)list.removeFromParent();
    return asked;
  }

  /// A list filled from empty, twice over, in rows of many lengths, kinds and places, and how often a frame after the one that found
  /// their order asked each row for its size at each of a few scrolls. A list told of a row that came and went at its end finds the
  /// order anew; the other has it from the rows' joining.
  std::vector<int> filledOf(std::uint32_t seed, bool marked) {
    std::mt19937 random(seed);
    const auto below = [&random](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    auto& list = *put<ListView>(scene, {0, 0, 100, 100});
    if (below(2) == 0) list.setDirection(ScrollView::Direction::horizontal);
    list.setAlignment(static_cast<ListView::Alignment>(below(3)));
    const bool wide = seed % 2 == 0;
    std::vector<AskedRow*> rows;
    std::vector<int> asked;
    for (int fill = 0; fill < 2; ++fill) {
      list.removeAllChildren();
      rows.clear();
      for (int made = below(40); made >= 0; --made) {
        auto row = std::make_unique<AskedRow>();
        const float along = below(60) == 0 ? 0.f : std::ldexp(1 + static_cast<float>(below(16)) / 16, wide ? below(53) - 12 : below(3));
        const float across = static_cast<float>(1 + below(100));
        row->setSize(list.direction() == ScrollView::Direction::vertical ? Size{across, along} : Size{along, across});
        row->setAnchor({0.3f * static_cast<float>(below(4)), 0.3f * static_cast<float>(below(4))});
        if (below(4) == 0) row->setRotation(std::array{90.f, 30.f, 180.f}[below(3)]);
        if (below(3) == 0) row->setScale(std::array{Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 4}, Vec2{0.5f, 0}}[below(4)]);
        rows.push_back(list.addChild(std::move(row)));
      }
      if (marked) (void)put<AskedRow>(list, {0, 0, 0, 0})->removeFromParent();
      scene.paint();
      for (int scroll = 0; scroll < 4; ++scroll) {
        list.scrollTo(std::ldexp(static_cast<float>(below(8)), below(wide ? 40 : 6)));
        scene.paint();
        for (AskedRow* row : rows) row->asked = 0;
        scene.paint();
        for (const AskedRow* row : rows) asked.push_back(row->asked);
        asked.push_back(-1);
      }
    }
    (void)list.removeFromParent();
    return asked;
  }
};

TEST_F(RowOrder, IsKeptAsRowsJoinAListFilledFromEmpty) {
  int culled = 0;
  for (std::uint32_t seed = 0; seed < 3000; ++seed) {
    const std::vector<int> asked = filledOf(seed, false);
    ASSERT_EQ(asked, filledOf(seed, true)) << "seed " << seed;
    culled += static_cast<int>(std::ranges::count(asked, 0));
  }
  EXPECT_GT(culled, 20'000);
}

TEST_F(RowOrder, IsFoundAlikeWhereverTheSumsAreExact) {
  int culled = 0;
  for (std::uint32_t seed = 0; seed < 6000; ++seed) {
    const std::vector<int> asked = roundsOf(seed, false);
    ASSERT_EQ(asked, roundsOf(seed, true)) << "seed " << seed;
    culled += static_cast<int>(std::ranges::count(asked, 0));
  }
  // Most rows of most rounds lie out of view, and the order lets the frame pass over them.
  // Most rows of most rounds lie out of view, and the order lets the frame pass over them.
  EXPECT_GT(culled, 20'000);
}

}  // namespace
}  // namespace engine

// What a scroll view keeps of its children's reach costs what the children that it holds now cost, and what those that reach past
// their boxes cost at that: a change, and the frames after it, pass over what is kept of those children alone, never over children
// that have left or that reach nowhere, and the view counts the children that reach farthest, so that a frame finds the farthest anew
// only once the last of them has gone or reaches less far. `ScrollView::reachesLookedAt` counts the passes, and a row's size asked
// for counts the walks' looks at the rows.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/button.h"
#include "engine/scroll_view.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// A row that counts the walks' looks at it.
struct CountedRow final : Node {
  Size size() const override {
    ++looks;
    return Node::size();
  }
  inline static long looks = 0;
};

/// A vertical view of 100 by 100 at (0, 200) in the running scene, a list or a scroll view, whose rows of 100 by 10 lie one after
/// another from its top.
class Long {
 public:
  support::FakePorts fake;
  Engine world{fake.ports()};
  Scene& scene = world.scene();
  ScrollView* view;

  explicit Long(bool list) : list_(list) {
    std::unique_ptr<ScrollView> made;
    if (list) {
      made = std::make_unique<ListView>();
    } else {
      made = std::make_unique<ScrollView>();
    }
    made->setAnchor({0, 0});
    made->setPosition({0, 200});
    made->setSize({100, 100});
    view = scene.addChild(std::move(made));
  }

  /// A row at the end, below the last, with a part that reaches `far` points past it if told, as `setReach` says.
  Node* addRow(float far = 0) {
    auto row = std::make_unique<CountedRow>();
    row->setAnchor({0, 0});
    row->setPosition({0, view->children().empty() ? 90 : view->children().back()->position().y - 10});
    row->setSize({100, 10});
    if (far != 0) setReach(*row, far);
    return view->addChild(std::move(row));
  }
  /// The row's part, made if it has none, reaching about `far` points above the row's top, or below its bottom for a distance
  /// below 0, or within the row for 0.
  static void setReach(Node& row, float far) {
    Node* part = row.children().empty() ? row.addChild(std::make_unique<Panel>()) : row.children()[0].get();
    part->setSize({1, 1});
    part->setPosition({0, far != 0 ? far : 5});
  }
  void remove(std::size_t place) { (void)view->children()[place]->removeFromParent(); }
  /// Places the rows anew, as a list does after a removal; a scroll view's stay where they are.
  void arrange() {
    if (list_) static_cast<ListView*>(view)->arrange();
  }
  /// What the view's kept reaches were looked at for, and the rows looked at in the second, over a frame and another.
  struct Looked {
    std::uint64_t reaches;
    long rows;
  };
  Looked twoFrames() {
    const std::uint64_t before = view->reachesLookedAt();
    scene.paint();
    CountedRow::looks = 0;
    scene.paint();
    return {view->reachesLookedAt() - before, CountedRow::looks};
  }

 private:
  bool list_;
};

// A long view shrunk to a few rows, however it shrank and whatever follows, looks at what it keeps of those rows alone: the removals,
// the placing, the addition that renews the numbers and the frames after, as a view that always held them would.
TEST(KeptReach, OfAShrunkViewIsLookedAtForTheRowsLeftAlone) {
  constexpr std::size_t count = 20'000;
  const struct {
    const char* name;
    /// Shrinks the view to a few rows, the one that reaches far among those that go, unless it goes after.
    void (*shrink)(Long&);
    void (*then)(Long&);
  } cases[] = {
      {"at random, then placed anew",
       [](Long& held) {
         std::mt19937 random(28);
         while (held.view->children().size() > 10)
           held.remove(std::uniform_int_distribution<std::size_t>(5, held.view->children().size() - 1)(random));
         held.remove(5);
         (void)held.addRow();
       },
       [](Long& held) { held.arrange(); }},
      {"from the last, then a row added",
       [](Long& held) {
         while (held.view->children().size() > 10) held.remove(held.view->children().size() - 1);
       },
       [](Long& held) { (void)held.addRow(); }},
      {"from the first, then rows added",
       [](Long& held) {
         while (held.view->children().size() > 10) held.remove(0);
       },
       [](Long& held) {
         for (int row = 0; row < 3; ++row) (void)held.addRow();
       }},
      {"from the first, then drawn",
       [](Long& held) {
         while (held.view->children().size() > 10) held.remove(0);
       },
       [](Long&) {}},
      {"to 2,000 from the first but the far row, then placed anew and the far row taken out",
       [](Long& held) {
         for (int row = 0; row < 5; ++row) held.remove(0);
         while (held.view->children().size() > 2'000) held.remove(1);
       },
       [](Long& held) {
         held.arrange();
         held.remove(0);
       }},
  };
  for (const bool list : {false, true}) {
    for (const auto& test : cases) {
      SCOPED_TRACE(testing::Message() << (list ? "a list, " : "a scroll view, ") << test.name);
      Long held(list);
      for (std::size_t row = 0; row < count; ++row) (void)held.addRow(row == 5 ? 5000 : 0);
      (void)held.twoFrames();
      const std::uint64_t before = held.view->reachesLookedAt();
      test.shrink(held);
      test.then(held);
      const Long::Looked looked = held.twoFrames();
      const std::size_t left = held.view->children().size();
      EXPECT_LE(held.view->reachesLookedAt() - before, 8 * left + 20);
      // A frame looks at each row that shows a few times, and at every row if the one that reached far has stayed.
      EXPECT_LE(looked.rows, 6 * static_cast<long>(std::min<std::size_t>(left, 11)));
    }
  }
}

// The farthest that the rows reach is found anew from what is kept as a row that reached as far goes or reaches less far, however
// the rows that reach as far came, went and changed; found, it is the rows' own, and the frames after look at as few rows as a view's
// steady frame does. Finding it looks at the shared reaches and at the top of each side's heap, and at a reach for each that went.
TEST(KeptReach, FarthestIsFoundAnewOnceTheLastRowThatReachedAsFarHasGone) {
  constexpr std::size_t count = 2'000;
  constexpr float tied = 30;
  const struct {
    const char* name;
    void (*change)(Long&);
    /// How many rows reach past their boxes after it.
    std::size_t reaching;
    /// Whether a row that reaches far is held after it, whose reach the frames look at the rows for.
    bool reachesFar = false;
  } steps[] = {
      {"one of the four that reach farthest gone", [](Long& held) { held.remove(10); }, 3},
      {"nothing", [](Long&) {}, 3},
      {"one that reaches farther", [](Long& held) { (void)held.addRow(5000); }, 4, true},
      {"that one gone", [](Long& held) { held.remove(held.view->children().size() - 1); }, 3},
      {"one more that reaches as far as the three", [](Long& held) { (void)held.addRow(tied); }, 4},
      {"one of the four gone", [](Long& held) { held.remove(10); }, 3},
      {"another of them gone", [](Long& held) { held.remove(10); }, 2},
      {"the third of them gone", [](Long& held) { held.remove(10); }, 1},
      {"a plain row given a part that reaches far", [](Long& held) { Long::setReach(*held.view->children()[20], 5000); }, 2, true},
      {"that part brought within its row", [](Long& held) { Long::setReach(*held.view->children()[20], 0); }, 1},
      {"the part of the one that reaches as far as the farthest brought within its row",
       [](Long& held) { Long::setReach(*held.view->children().back(), 0); }, 0},
      {"that part reaching as far again", [](Long& held) { Long::setReach(*held.view->children().back(), tied); }, 1},
      {"a plain row given a part that reaches as far", [](Long& held) { Long::setReach(*held.view->children()[30], tied); }, 2},
      {"that row gone", [](Long& held) { held.remove(30); }, 1},
      {"one that reaches far below", [](Long& held) { (void)held.addRow(-5000); }, 2, true},
      {"one that reaches far above", [](Long& held) { (void)held.addRow(5000); }, 3, true},
      {"that one gone", [](Long& held) { held.remove(held.view->children().size() - 1); }, 2, true},
      {"the one that reaches far below gone", [](Long& held) { held.remove(held.view->children().size() - 1); }, 1},
      {"the last that reaches past its box gone", [](Long& held) { held.remove(held.view->children().size() - 1); }, 0},
      {"nothing again", [](Long&) {}, 0},
      {"one that reaches as far as the three did", [](Long& held) { (void)held.addRow(tied); }, 1},
      {"one of the first rows gone", [](Long& held) { held.remove(0); }, 1},
      {"one that reaches farther, which may share a reach now", [](Long& held) { (void)held.addRow(5000); }, 2, true},
      {"that one gone", [](Long& held) { held.remove(held.view->children().size() - 1); }, 1},
  };
  // Also after many rows have gone from the end, whose numbers no row holds; and with each reach that rows may share taken by the first
  // rows, each reaching a little below its box, so that the rows that the steps change keep reaches of their own.
  const struct {
    bool list;
    int gone;
    bool shared;
  } views[] = {{false, 0, false}, {true, 0, false}, {false, 18'000, false}, {true, 18'000, false}, {false, 0, true}, {true, 0, true}};
  for (const auto& [list, gone, shared] : views) {
    SCOPED_TRACE(testing::Message() << (list ? "a list, " : "a scroll view, ") << gone << " gone" << (shared ? ", shared taken" : ""));
    Long held(list);
    for (std::size_t row = 0; row < count + gone; ++row) {
      const float sharedBelow = -1 - static_cast<float>(row);
      (void)held.addRow(shared && row < KeptReaches::mostShared ? sharedBelow : row >= 10 && row < 14 ? tied : 0);
    }
    (void)held.twoFrames();
    for (int row = 0; row < gone; ++row) held.remove(held.view->children().size() - 1);
    const long steady = held.twoFrames().rows;
    for (const auto& step : steps) {
      SCOPED_TRACE(step.name);
      const std::uint64_t before = held.view->reachesLookedAt();
      step.change(held);
      const Long::Looked looked = held.twoFrames();
      // The shared reaches, the four sides, and the few reaches kept of the rows' own, each put in and taken out once.
      EXPECT_LE(held.view->reachesLookedAt() - before, KeptReaches::mostShared + 4 + 4 * step.reaching + 8);
      if (!step.reachesFar) {
        EXPECT_LE(looked.rows, steady + 2);
      }
    }
  }
}

// The room of what a view kept of the rows that left goes back with them, and that of a list's lengths as their numbers are renewed,
// by the list's placing or by the addition that renews them: a view of 10 rows left of 50,000 holds about what one that always held
// 10 holds, and the first pages of a list's lengths and sums, which it keeps for a rest; where every row reaches past its box too.
TEST(KeptReach, RoomGoesWithTheRowsThatLeft) {
  for (const bool list : {false, true}) {
    for (const float far : {0.f, 50.f}) {
      SCOPED_TRACE(testing::Message() << (list ? "a list, " : "a scroll view, ") << "rows reaching " << far);
      const auto heldBy = [list, far](std::size_t count) {
        const std::size_t before = support::heapInUse();
        std::size_t held = 0;
        {
          Long view(list);
          for (std::size_t row = 0; row < count; ++row) (void)view.addRow(far);
          (void)view.twoFrames();
          std::mt19937 random(28);
          while (view.view->children().size() > 9)
            view.remove(std::uniform_int_distribution<std::size_t>(0, view.view->children().size() - 1)(random));
          (void)view.addRow(far);
          view.arrange();
          held = support::heapInUse() - before;
        }
        return held;
      };
      EXPECT_LE(heldBy(50'000), heldBy(10) + 300'000);
    }
  }
}

// The first frame of a list, which measures every row, takes next to nothing from the heap for rows that reach alike or in a few ways,
// kept as those few, and no more than a number for each side that a row reaches on where each reaches otherwise, above or below.
TEST(KeptReach, RowsKeepNoMoreThanANumberEachWhateverTheirReaches) {
  const struct {
    const char* name;
    float (*reach)(int row);
    /// The most bytes that the frame may take for each row.
    std::size_t eachRow;
  } kinds[] = {
      {"alike", [](int) { return 50.f; }, 0},
      {"three kinds", [](int row) { return static_cast<float>(50 + 10 * (row % 3)); }, 0},
      {"each otherwise", [](int row) { return 11 + static_cast<float>(row) / 1000; }, 8},
      {"each otherwise, below", [](int row) { return -12 - static_cast<float>(row) / 1000; }, 8},
      {"each otherwise, above and below", [](int row) { return (row % 2 == 0 ? 1.f : -1.f) * (12 + static_cast<float>(row) / 1000); }, 8},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    Long held(true);
    for (int row = 0; row < 10'000; ++row) (void)held.addRow(kind.reach(row));
    const std::size_t before = support::heapInUse();
    held.scene.paint();
    EXPECT_LE(support::heapInUse() - before, 1'000U + 10'000 * kind.eachRow);
  }
}

/// A view whose `childAdded` leaves out the base's, which the view allows: it makes room for what it keeps of such a child as the
/// child is first measured.
struct ForgetfulView final : ScrollView {
  void childAdded(Node& /*child*/) override {}
};

// A view derived from a scroll view that leaves out the base's `childAdded` draws its children as the base would, whatever number they
// hold, as they come, after many have left and after their numbers are renewed.
TEST(KeptReach, IsMadeForTheChildrenOfAViewThatLeavesOutTheBasesAddition) {
  const struct {
    const char* name;
    std::size_t drawn;
    std::size_t undrawn;
    std::size_t takenFromTheFirst;
    std::size_t addedAfter;
  } cases[] = {
      {"one child", 1, 0, 0, 0},
      {"many", 300, 0, 0, 0},
      {"many, and one more after the first frame", 300, 0, 0, 1},
      {"many, most taken out, and more after, which renews the numbers", 300, 0, 280, 100},
      {"a few drawn, many more not, most taken out and one more, which renews numbers past those kept", 10, 300, 295, 1},
      {"the same, the first five drawn staying", 10, 300, 0, 1},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    support::FakePorts fake;
    Engine world(fake.ports());
    auto* view = world.scene().addChild(std::make_unique<ForgetfulView>());
    view->setAnchor({0, 0});
    view->setSize({100, 100});
    const auto add = [view](std::size_t rows) {
      for (std::size_t row = 0; row < rows; ++row) {
        auto* layer = view->addChild(std::make_unique<ColourLayer>());
        layer->setAnchor({0, 0});
        layer->setSize({100, 10});
      }
    };
    // Each row where its place puts it, one after another from the view's top.
    const auto place = [view] {
      for (std::size_t row = 0; row < view->children().size(); ++row)
        view->children()[row]->setPosition({0, 90 - 10 * static_cast<float>(row)});
    };
    add(test.drawn);
    place();
    (void)world.scene().paint();
    add(test.undrawn);
    for (std::size_t taken = 0; taken < test.takenFromTheFirst; ++taken) (void)view->children().front()->removeFromParent();
    if (test.undrawn > 0 && test.takenFromTheFirst == 0) {
      // The rows drawn after the fifth, and the undrawn but the first and the last five.
      for (int row = 0; row < 5; ++row) (void)view->children()[5]->removeFromParent();
      while (view->children().size() > 11) (void)view->children()[6]->removeFromParent();
    }
    add(test.addedAfter);
    place();
    // Ten rows show, each a quad between its clips.
    std::size_t quads = 0;
    for (const auto& item : world.scene().paint())
      if (std::holds_alternative<Quad>(item)) ++quads;
    EXPECT_EQ(quads, std::min<std::size_t>(10, view->children().size()));
  }
}

/// A scroll view whose `childAdded` draws the scene after the base's, and then throws if told, so that the row that it hands back was
/// measured and counted.
struct FailingView final : ScrollView {
  void childAdded(Node& child) override {
    ScrollView::childAdded(child);
    (void)scene()->paint();
    if (fails) throw std::runtime_error("refused");
  }
  bool fails = false;
};

/// A vertical view of 100 by 100 in the running scene at (x, 200), a `FailingView` if told.
ScrollView* viewAt(Engine& world, float x, bool failing = false) {
  std::unique_ptr<ScrollView> made;
  if (failing) {
    made = std::make_unique<FailingView>();
  } else {
    made = std::make_unique<ScrollView>();
  }
  made->setAnchor({0, 0});
  made->setPosition({x, 200});
  made->setSize({100, 100});
  return world.scene().addChild(std::move(made));
}

/// A plain row of 100 by 10 at that place, with a part of 2 by 2 that draws at `part` from the row's corner.
std::unique_ptr<Node> rowWithPart(Vec2 place, Vec2 part) {
  auto row = std::make_unique<Panel>();
  row->setAnchor({0, 0});
  row->setPosition(place);
  row->setSize({100, 10});
  auto* layer = row->addChild(std::make_unique<ColourLayer>());
  layer->setAnchor({0, 0});
  layer->setPosition(part);
  layer->setSize({2, 2});
  return row;
}

/// How many quads and text runs of the frame show.
std::size_t seenIn(Scene& scene) {
  std::size_t seen = 0;
  support::forEachSeen(scene.paint(), [&seen](const DrawList::value_type&) { ++seen; });
  return seen;
}

// A row that a view counted, whichever way it reaches past its box, is counted no longer once it leaves, however it leaves, and is
// counted by the view that it joins next: the view that it left looks at as few rows as before it came, and the other draws what the
// row holds where only that shows. The rows of the first view lie beside its clip, at the height of the rows that show, so that one
// that reached everywhere across, counted after it left, would have the view's walks look at them.
TEST(KeptReach, GoesWithTheRowThatLeavesAndComesWithItToTheNextView) {
  const struct {
    const char* name;
    /// Where the row's part lies from the row's corner, and where the row lies in the view that it joins next.
    Vec2 part;
    Vec2 next;
  } reaches[] = {
      {"beside its box, within its height", {-140, 5}, {150, 50}},
      {"far above its box", {5, 5000}, {0, -4950}},
  };
  const struct {
    const char* name;
    std::unique_ptr<Node> (*leave)(Scene& scene, ScrollView& view, std::unique_ptr<Node> row);
  } ways[] = {
      {"taken out",
       [](Scene& scene, ScrollView& view, std::unique_ptr<Node> row) {
         Node* added = view.addChild(std::move(row));
         (void)scene.paint();
         return added->removeFromParent();
       }},
      {"handed back by an addition that failed after drawing it",
       [](Scene& /*scene*/, ScrollView& view, std::unique_ptr<Node> row) {
         static_cast<FailingView&>(view).fails = true;
         EXPECT_THROW((void)view.addChild(std::move(row)), std::runtime_error);
         static_cast<FailingView&>(view).fails = false;
         return row;
       }},
  };
  for (const auto& reach : reaches) {
    for (const auto& way : ways) {
      SCOPED_TRACE(testing::Message() << reach.name << ", " << way.name);
      support::FakePorts fake;
      Engine world(fake.ports());
      ScrollView* left = viewAt(world, 0, true);
      ScrollView* next = viewAt(world, 300);
      for (int place = 0; place < 2'000; ++place) {
        auto row = std::make_unique<CountedRow>();
        row->setAnchor({0, 0});
        row->setPosition({150, 90 - 10 * static_cast<float>(place)});
        row->setSize({100, 10});
        (void)left->addChild(std::move(row));
      }
      const auto twoFrames = [&world] {
        (void)world.scene().paint();
        CountedRow::looks = 0;
        (void)world.scene().paint();
        return CountedRow::looks;
      };
      const long steady = twoFrames();
      // After the others, in their order.
      std::unique_ptr<Node> row = way.leave(world.scene(), *left, rowWithPart({150, 90 - 10 * 2'000}, reach.part));
      ASSERT_NE(row, nullptr);
      EXPECT_LE(twoFrames(), steady + 2);
      row->setPosition(reach.next);
      (void)next->addChild(std::move(row));
      EXPECT_EQ(seenIn(world.scene()), 1U);
    }
  }
}

// A row whose reach the view kept, shared with others or its own, that comes to reach everywhere across and nowhere along is counted
// so: what it holds beside the row, within the view, is drawn.
TEST(KeptReach, ARowKeptThatComesToReachOnlyAcrossIsCountedSo) {
  for (const bool own : {false, true}) {
    SCOPED_TRACE(own ? "its own" : "shared");
    support::FakePorts fake;
    Engine world(fake.ports());
    ScrollView* view = viewAt(world, 0);
    // Far below the view, each reaching into none of it otherwise, so that no reach is left to share.
    for (int other = 0; own && other < 7; ++other)
      (void)view->addChild(rowWithPart({0, -1000 - 10 * static_cast<float>(other)}, {5, 5000 + 100 * static_cast<float>(other)}));
    Node* row = view->addChild(rowWithPart({150, 50}, {5, 5000}));
    EXPECT_EQ(seenIn(world.scene()), 0U);
    row->children()[0]->setPosition({-140, 5});
    EXPECT_EQ(seenIn(world.scene()), 1U);
  }
}

// Rows that share a reach take it with them as they go, each counted once, however each came to share it: the frames after the last
// has gone look at as few rows as before they came.
TEST(KeptReach, RowsThatSharedAReachTakeItWithThem) {
  for (const bool list : {false, true}) {
    SCOPED_TRACE(list ? "a list" : "a scroll view");
    Long held(list);
    for (int row = 0; row < 2'000; ++row) (void)held.addRow();
    const long steady = held.twoFrames().rows;
    for (int row = 0; row < 3; ++row) (void)held.addRow(5000);
    (void)held.twoFrames();
    for (int row = 0; row < 3; ++row) held.remove(held.view->children().size() - 1);
    EXPECT_LE(held.twoFrames().rows, steady + 2);
  }
}

// A reach that rows shared, or one of a row's own, that the last row that reached so took with it, is kept anew for the next row that
// comes to reach so, with what it holds drawn where only that shows, after a frame between or none.
TEST(KeptReach, AReachThatWentIsKeptAnewForTheNextRowThatReachesSo) {
  for (const bool own : {false, true}) {
    for (const bool frameBetween : {false, true}) {
      SCOPED_TRACE(testing::Message() << (own ? "its own" : "shared") << (frameBetween ? ", a frame between" : ""));
      support::FakePorts fake;
      Engine world(fake.ports());
      ScrollView* view = viewAt(world, 0);
      // A plain row far below, so that the view is walked while the others have gone.
      (void)view->addChild(rowWithPart({0, -900}, {0, 0}));
      for (int other = 0; own && other < 7; ++other)
        (void)view->addChild(rowWithPart({0, -1000 - 10 * static_cast<float>(other)}, {5, 5000 + 100 * static_cast<float>(other)}));
      Node* row = view->addChild(rowWithPart({0, -20'000}, {5, 8000}));
      EXPECT_EQ(seenIn(world.scene()), 0U);
      (void)row->removeFromParent();
      if (frameBetween) {
        EXPECT_EQ(seenIn(world.scene()), 0U);
      }
      (void)view->addChild(rowWithPart({0, -7950}, {5, 8000}));
      EXPECT_EQ(seenIn(world.scene()), 1U);
    }
  }
}

// A view turned counts its rows anew, whatever it counted before, with a frame between the turns or none: it draws what a row holds
// where only that shows, and once the rows that reached past their boxes have gone, it looks at as few rows as before they came.
TEST(KeptReach, IsCountedAnewAsTheViewTurns) {
  for (const bool frameBetween : {false, true}) {
    SCOPED_TRACE(frameBetween ? "a frame between" : "no frame between");
    support::FakePorts fake;
    Engine world(fake.ports());
    const auto twoFrames = [&world] {
      (void)world.scene().paint();
      CountedRow::looks = 0;
      (void)world.scene().paint();
      return CountedRow::looks;
    };
    const auto turn = [&world, frameBetween](ScrollView& view) {
      view.setDirection(ScrollView::Direction::horizontal);
      if (frameBetween) (void)world.scene().paint();
      view.setDirection(ScrollView::Direction::vertical);
    };
    // What the row holds shows beside it, within its height.
    ScrollView* view = viewAt(world, 0);
    Node* row = view->addChild(rowWithPart({150, 50}, {-140, 5}));
    ASSERT_EQ(seenIn(world.scene()), 1U);
    turn(*view);
    EXPECT_EQ(seenIn(world.scene()), 1U);
    (void)row->removeFromParent();
    EXPECT_EQ(seenIn(world.scene()), 0U);
    // Rows beside the clip, at the height of the rows that show, and after them one that reaches far above and one that reaches
    // everywhere across.
    ScrollView* other = viewAt(world, 300);
    for (int place = 0; place < 2'000; ++place) {
      auto plain = std::make_unique<CountedRow>();
      plain->setAnchor({0, 0});
      plain->setPosition({150, 90 - 10 * static_cast<float>(place)});
      plain->setSize({100, 10});
      (void)other->addChild(std::move(plain));
    }
    const long steady = twoFrames();
    Node* far = other->addChild(rowWithPart({150, 90 - 10 * 2'000}, {5, 5000}));
    Node* beside = other->addChild(rowWithPart({150, 90 - 10 * 2'001}, {-140, 5}));
    (void)world.scene().paint();
    turn(*other);
    (void)world.scene().paint();
    (void)far->removeFromParent();
    (void)beside->removeFromParent();
    EXPECT_LE(twoFrames(), steady + 2);
  }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// What made a row reach far goes out of its reach however it goes, taken out, hidden or with all its row held, and comes back into it
// as it shows again: the frames after look at as many rows as with the part moved back within its row, and then at those that it
// brings into view again.
TEST(KeptReach, IsForgottenAsWhatMadeItLeavesByAnyPath) {
  const struct {
    const char* name;
    /// Takes the part, the row's only child, out of the reach, and hands back what brings it back, or null where nothing can.
    std::function<std::function<void()>(Long& held, Node& row)> leave;
  } paths[] = {
      {"moved back within its row",
       [](Long&, Node& row) -> std::function<void()> {
         Long::setReach(row, 0);
         return [&row] { Long::setReach(row, 3000); };
       }},
      {"taken out",
       [](Long&, Node& row) -> std::function<void()> {
         std::shared_ptr<Node> part = row.children()[0]->removeFromParent();
         return [&row, part] { Long::setReach(row, 3000); };
       }},
      {"hidden",
       [](Long&, Node& row) -> std::function<void()> {
         Node& part = *row.children()[0];
         part.setVisible(false);
         return [&part] { part.setVisible(true); };
       }},
      {"within a node hidden",
       [](Long& held, Node& row) -> std::function<void()> {
         auto holder = row.children()[0]->removeFromParent();
         Node* within = row.addChild(std::make_unique<Node>());
         within->addChild(std::move(holder));
         held.scene.paint();
         within->setVisible(false);
         return [within] { within->setVisible(true); };
       }},
      {"with all that its row holds",
       [](Long&, Node& row) -> std::function<void()> {
         row.removeAllChildren();
         return [&row] { Long::setReach(row, 3000); };
       }},
  };
  for (const bool list : {false, true}) {
    for (const auto& path : paths) {
      SCOPED_TRACE(testing::Message() << (list ? "a list, " : "a scroll view, ") << path.name);
      Long held(list);
      for (int row = 0; row < 2'000; ++row) (void)held.addRow();
      const long steady = held.twoFrames().rows;
      Node& row = *held.view->children()[1'000];
      Long::setReach(row, 3000);
      EXPECT_GT(held.twoFrames().rows, steady + 100);
      const std::function<void()> back = path.leave(held, row);
      EXPECT_LE(held.twoFrames().rows, steady + 2);
      back();
      EXPECT_GT(held.twoFrames().rows, steady + 100);
    }
  }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

/// What the owner does to a row at random, and what it does it with.
enum class Act : std::uint8_t { add, remove, hide, show, takePart, givePart, movePart };
struct Step {
  Act act;
  std::size_t row;
  float reach;
};

/// The rows as the steps leave them: whether each holds a part, how far it reaches as `Long::setReach` takes it, and whether it is
/// hidden.
struct RowModel {
  bool part = false;
  float reach = 0;
  bool hidden = false;
};

/// Draws a frame of each, and says how the view that went through the steps differs from one made afresh with its rows as they stand:
/// in the rows that a frame looks at, beyond a few, or in what it draws.
std::string differenceFromAFreshView(Long& held, const std::vector<RowModel>& rows, bool list, float scrolled) {
  Long fresh(list);
  for (const RowModel& row : rows) {
    Node* made = fresh.addRow();
    if (row.part) Long::setReach(*made, row.reach);
    if (row.hidden) made->children()[0]->setVisible(false);
  }
  // Each row where the view that went through the steps has it.
  fresh.arrange();
  held.arrange();
  if (!list)
    for (std::size_t row = 0; row < rows.size(); ++row) fresh.view->children()[row]->setPosition(held.view->children()[row]->position());
  held.view->scrollTo(scrolled);
  fresh.view->scrollTo(scrolled);
  const long looked = held.twoFrames().rows;
  const long freshLooked = fresh.twoFrames().rows;
  const auto quads = [](Scene& scene) {
    std::size_t count = 0;
    for (const auto& item : scene.paint()) count += std::holds_alternative<Quad>(item) ? 1 : 0;
    return count;
  };
  if (looked > freshLooked + 2) return "looked at " + std::to_string(looked) + " rows, not " + std::to_string(freshLooked);
  if (quads(held.scene) != quads(fresh.scene)) return "drew otherwise";
  return {};
}

/// Applies the step to the view and to the model of its rows.
void apply(Long& held, std::vector<RowModel>& rows, const Step& step) {
  if (step.act == Act::add) {
    (void)held.addRow(step.reach);
    rows.push_back({step.reach != 0, step.reach, false});
    return;
  }
  if (rows.empty()) return;
  const std::size_t at = step.row % rows.size();
  Node& row = *held.view->children()[at];
  RowModel& model = rows[at];
  switch (step.act) {
    case Act::remove:
      held.remove(at);
      rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(at));
      break;
    case Act::hide:
    case Act::show:
      if (!row.children().empty()) row.children()[0]->setVisible(step.act == Act::show);
      model.hidden = model.part && step.act == Act::hide;
      break;
    case Act::takePart:
      if (!row.children().empty()) (void)row.children()[0]->removeFromParent();
      model = {};
      break;
    case Act::givePart:
    case Act::movePart:
      if (step.act == Act::givePart && !row.children().empty()) (void)row.children()[0]->removeFromParent();
      Long::setReach(row, step.reach);
      model.part = true;
      model.reach = step.reach;
      if (step.act == Act::givePart) model.hidden = false;
      break;
    case Act::add:
      break;
  }
}

std::string written(const std::vector<Step>& steps) {
  constexpr const char* names[] = {"add", "remove", "hide", "show", "takePart", "givePart", "movePart"};
  std::string text;
  for (const Step& step : steps)
    text += std::string("{Act::") + names[static_cast<int>(step.act)] + ", " + std::to_string(step.row) + ", " +
            std::to_string(step.reach) + "},\n";
  return text;
}

/// The first step after which the view differs from a fresh one, or the number of steps.
std::size_t firstDifference(const std::vector<Step>& steps, bool list, std::string& said) {
  Long held(list);
  std::vector<RowModel> rows;
  for (std::size_t step = 0; step < steps.size(); ++step) {
    apply(held, rows, steps[step]);
    said = differenceFromAFreshView(held, rows, list, 10 * static_cast<float>(rows.size()) / 3);
    if (!said.empty()) return step;
  }
  return steps.size();
}

// Rows come and go, their parts are hidden, shown, taken out, given back and moved, at random, with reaches of a few kinds or each
// its own, above and below: after each step, the view looks at the rows that a view made afresh with the rows as they stand looks at,
// and draws what it draws. A failure is shortened to the steps that it needs, to be kept as a case.
TEST(KeptReach, FollowsRowsThatComeGoAndChangeAtRandomAsAFreshViewWould) {
  for (const bool list : {false, true}) {
    for (const bool fewKinds : {true, false}) {
      for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(testing::Message() << (list ? "a list, " : "a scroll view, ") << (fewKinds ? "a few kinds, " : "each its own, ")
                                        << "seed " << seed);
        std::mt19937 random(seed);
        const auto pick = [&random](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
        const auto reach = [&] {
          constexpr float kinds[] = {0, 30, 60, 400, -40, -300};
          return fewKinds ? kinds[pick(6)] : static_cast<float>(pick(1201) - 600) / 4;
        };
        std::vector<Step> steps;
        for (int row = 0; row < 60; ++row) steps.push_back({Act::add, 0, reach()});
        for (int step = 0; step < 120; ++step) {
          constexpr Act acts[] = {Act::add, Act::remove, Act::remove, Act::hide, Act::show, Act::takePart, Act::givePart, Act::movePart};
          steps.push_back({acts[pick(8)], static_cast<std::size_t>(pick(1000)), reach()});
        }
        std::string said;
        std::size_t failing = firstDifference(steps, list, said);
        if (failing == steps.size()) continue;
        // Shortened: each step left out that the failure does not need.
        steps.resize(failing + 1);
        for (std::size_t at = steps.size(); at-- > 0;) {
          std::vector<Step> fewer;
          for (std::size_t kept = 0; kept < steps.size(); ++kept)
            if (kept != at) fewer.push_back(steps[kept]);
          std::string fewerSaid;
          if (firstDifference(fewer, list, fewerSaid) < fewer.size()) {
            steps = fewer;
            said = fewerSaid;
          }
        }
        ADD_FAILURE() << said << ", shortened, for a case:\n" << written(steps);
      }
    }
  }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A picture that comes for a row, or comes again at another size, changes how far the row reaches as a change of the row's own
// would: the view takes out how far it reached before the picture came, whether the row shares its reach with others or keeps its
// own, and the frames after look at the rows that the picture's size brings into view, and no more.
TEST(KeptReach, FollowsAPictureThatComesAtAnotherSize) {
  for (const bool ownReach : {false, true}) {
    SCOPED_TRACE(ownReach ? "a reach of its own" : "a reach that it may share");
    Long held(true);
    // The first rows take every place where a reach may be shared, each reaching a little below its box as no other does.
    for (int row = 0; row < 2'000; ++row) (void)held.addRow(ownReach && row < 200 ? -1 - static_cast<float>(row) / 10 : 0);
    const long steady = held.twoFrames().rows;
    auto* picture = held.view->children()[1'000]->addChild(std::make_unique<Button>());
    // As large as its own picture, which shows on it; the one that shows as it is pressed comes at the size that each step gives.
    held.world.frames().add("small.png", support::frameOf({1, 1}));
    picture->setImages({"small.png", "tall.png", ""});
    picture->setPosition({50, 5});
    const auto arrive = [&held](float height) { held.world.frames().add("tall.png", support::frameOf({1, height})); };
    arrive(6'000);
    EXPECT_GT(held.twoFrames().rows, steady + 100);
    arrive(4);
    EXPECT_LE(held.twoFrames().rows, steady + 2);
    arrive(6'000);
    EXPECT_GT(held.twoFrames().rows, steady + 100);
  }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Rows that share a reach, as far above their boxes as below, one of which comes to reach further on one side alone, and back: the
// view keeps that row's reach otherwise, and the frames after look at the rows that it brings into view, and then no more.
TEST(KeptReach, FollowsARowThatReachesFurtherThanTheOthersThatItSharedAReachWith) {
  for (const bool list : {false, true}) {
    for (const float further : {-300.f, 300.f}) {
      // A scroll view without a content size stays at its top, below which nothing comes into view.
      if (!list && further < 0) continue;
      SCOPED_TRACE(testing::Message() << (list ? "a list, " : "a scroll view, ") << "reaching " << further);
      Long held(list);
      // A part of 20 points on each row's centre, which reaches 5 points above the row and 5 below.
      for (int row = 0; row < 2'000; ++row) {
        Node* part = held.addRow()->addChild(std::make_unique<Panel>());
        part->setSize({1, 20});
        part->setPosition({0, -5});
      }
      // 200 points from the row, on the side that it comes to reach.
      held.view->scrollTo(10'000 + (further > 0 ? -200.f : 200.f));
      const long steady = held.twoFrames().rows;
      Node& row = *held.view->children()[1'000];
      Node* far = row.addChild(std::make_unique<Panel>());
      far->setSize({1, 1});
      far->setPosition({0, further});
      EXPECT_GT(held.twoFrames().rows, steady + 20);
      far->setPosition({0, 5});
      EXPECT_LE(held.twoFrames().rows, steady + 2);
    }
  }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Rows that each keep a reach of their own above their boxes, most of which go before the one that reaches farthest: the heaps are
// made smaller then, and the farthest found from those that stay is the farthest of them, so that the part of a row far below the
// view that reaches up into it is drawn; and the farthest found anew once one has gone looks at a few reaches, not at all that stay.
TEST(KeptReach, FarthestFoundAsTheHeapsAreMadeSmallerIsThatOfTheRowsThatStay) {
  const struct {
    const char* name;
    float (*reach)(int row);
  } kinds[] = {
      {"each otherwise", [](int row) { return 20 + static_cast<float>(row) / 4; }},
      {"two rows to each", [](int row) { return 20 + static_cast<float>(row / 2) / 4; }},
  };
  for (const bool list : {false, true}) {
    for (const auto& kind : kinds) {
      SCOPED_TRACE(testing::Message() << (list ? "a list, " : "a scroll view, ") << kind.name);
      Long held(list);
      // Some 400 points below the view, its part drawn at the view's top, with 50 rows before it and 250 after, which go.
      for (int row = 0; row < 50; ++row) (void)held.addRow(kind.reach(row));
      auto reaching = std::make_unique<Node>();
      reaching->setAnchor({0, 0});
      reaching->setPosition({0, held.view->children().back()->position().y - 10});
      reaching->setSize({100, 10});
      auto* part = reaching->addChild(std::make_unique<ColourLayer>());
      part->setAnchor({0, 0});
      part->setSize({2, 2});
      part->setPosition({5, 500 + 5});
      (void)held.view->addChild(std::move(reaching));
      for (int row = 50; row < 300; ++row) (void)held.addRow(kind.reach(row));
      (void)held.addRow(8'000);
      EXPECT_EQ(seenIn(held.scene), 1U);
      // The one that reaches farthest goes, and another comes, each time: the farthest is found anew from the top of the heap, once
      // the first time has made it one.
      for (int gone = 0; gone < 3; ++gone) {
        const std::uint64_t before = held.view->reachesLookedAt();
        held.remove(held.view->children().size() - 1);
        (void)held.addRow(7'000 - static_cast<float>(gone));
        (void)held.twoFrames();
        if (gone > 0) {
          EXPECT_LE(held.view->reachesLookedAt() - before, KeptReaches::mostShared + 4 + 20);
        }
      }
      for (int row = 0; row < 250; ++row) held.remove(51);
      held.remove(held.view->children().size() - 1);
      EXPECT_EQ(seenIn(held.scene), 1U);
      // Once more after a row that reaches less far came and went, from the heaps made smaller.
      (void)held.addRow(10);
      held.remove(held.view->children().size() - 1);
      EXPECT_EQ(seenIn(held.scene), 1U);
    }
  }
}

// A turned row, whose reach the view measures whole, measured again as something within its box moves, still shares its reach as
// once: it takes it with it as it goes, and the frames after look at as few rows as before it came.
TEST(KeptReach, ATurnedRowMeasuredAgainSharesItsReachOnce) {
  for (const bool list : {false, true}) {
    SCOPED_TRACE(list ? "a list" : "a scroll view");
    Long held(list);
    for (int row = 0; row < 2'000; ++row) (void)held.addRow();
    const long steady = held.twoFrames().rows;
    Node* row = held.addRow();
    row->setRotation(90);
    for (const float across : {-5'000.f, 5'000.f}) {
      Node* far = row->addChild(std::make_unique<Panel>());
      far->setSize({1, 1});
      far->setPosition({across, 5});
    }
    Node* within = row->addChild(std::make_unique<Panel>());
    within->setSize({1, 1});
    within->setPosition({5, 5});
    EXPECT_GT(held.twoFrames().rows, steady + 100);
    within->setPosition({6, 5});
    (void)held.twoFrames();
    held.remove(held.view->children().size() - 1);
    EXPECT_LE(held.twoFrames().rows, steady + 2);
  }
}

}  // namespace
}  // namespace engine

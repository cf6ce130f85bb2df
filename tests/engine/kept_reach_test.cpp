// What a scroll view keeps of its children's reach costs what the children that it holds now cost: a change, and the frames after
// it, pass over what is kept of those children alone, never over the numbers of children that have left, and the view counts the
// children that reach farthest, so that a frame finds the farthest anew only once the last of them has gone or reaches less far.
// `ScrollView::reachesLookedAt` counts the passes, and a row's size asked for counts the walks' looks at the rows.

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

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

  /// A row at the end, with a part that reaches `far` points above its top if told.
  Node* addRow(float far = 0) {
    auto row = std::make_unique<CountedRow>();
    row->setAnchor({0, 0});
    row->setPosition({0, 90 - 10 * static_cast<float>(view->children().size())});
    row->setSize({100, 10});
    if (far > 0) {
      auto* part = row->addChild(std::make_unique<Panel>());
      part->setSize({1, 1});
      part->setPosition({0, far});
    }
    return view->addChild(std::move(row));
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

// The farthest that the rows reach is found anew from what is kept, once the last row that reached as far has gone, and only then,
// however the rows that reach as far came and went; found, it is the rows' own, and the frames after look at as few rows as a view's
// steady frame does.
TEST(KeptReach, FarthestIsFoundAnewOnceTheLastRowThatReachedAsFarHasGone) {
  constexpr std::size_t count = 2'000;
  constexpr float tied = 30;
  const struct {
    const char* name;
    void (*change)(Long&);
    /// Whether the frames after it find the farthest anew.
    bool anew;
    /// Whether a row that reaches far is held after it, whose reach the frames look at the rows for.
    bool reachesFar = false;
  } steps[] = {
      // Filled and drawn, the view counts no row that reaches farthest until it has found the farthest anew once.
      {"one of the four that reach farthest gone", [](Long& held) { held.remove(10); }, true},
      {"nothing", [](Long&) {}, false},
      {"one that reaches farther", [](Long& held) { (void)held.addRow(5000); }, false, true},
      {"that one gone", [](Long& held) { held.remove(held.view->children().size() - 1); }, true},
      {"one more that reaches as far as the three", [](Long& held) { (void)held.addRow(tied); }, false},
      {"one of the three gone", [](Long& held) { held.remove(10); }, false},
      {"another of them gone", [](Long& held) { held.remove(10); }, false},
      {"the last of them gone", [](Long& held) { held.remove(10); }, false},
      {"the one added gone", [](Long& held) { held.remove(held.view->children().size() - 1); }, true},
      {"nothing again", [](Long&) {}, false},
  };
  // Also after many rows have gone from the end, whose numbers no row holds.
  for (const auto& [list, gone] : {std::pair{false, 0}, std::pair{true, 0}, std::pair{false, 18'000}, std::pair{true, 18'000}}) {
    SCOPED_TRACE(testing::Message() << (list ? "a list, " : "a scroll view, ") << gone << " gone");
    Long held(list);
    for (std::size_t row = 0; row < count + gone; ++row) (void)held.addRow(row >= 10 && row < 14 ? tied : 0);
    (void)held.twoFrames();
    for (int row = 0; row < gone; ++row) held.remove(held.view->children().size() - 1);
    const long steady = held.twoFrames().rows;
    for (const auto& step : steps) {
      SCOPED_TRACE(step.name);
      step.change(held);
      const Long::Looked looked = held.twoFrames();
      if (step.anew) {
        EXPECT_GE(looked.reaches, held.view->children().size());
        EXPECT_LE(looked.reaches, 4 * held.view->children().size());
      } else {
        EXPECT_EQ(looked.reaches, 0U);
      }
      if (!step.reachesFar) {
        EXPECT_LE(looked.rows, steady + 2);
      }
    }
  }
}

// The room of what a view kept of the rows that left goes back as their numbers are renewed, by the list's placing or by the addition
// that renews them: a view of 10 rows left of 50,000 holds about what one that always held 10 holds, and the first pages of a list's
// lengths and sums, which it keeps for a rest.
TEST(KeptReach, RoomGoesWithTheRowsThatLeft) {
  for (const bool list : {false, true}) {
    SCOPED_TRACE(list ? "a list" : "a scroll view");
    const auto heldBy = [list](std::size_t count) {
      const std::size_t before = support::heapInUse();
      std::size_t held = 0;
      {
        Long view(list);
        for (std::size_t row = 0; row < count; ++row) (void)view.addRow();
        std::mt19937 random(28);
        while (view.view->children().size() > 9)
          view.remove(std::uniform_int_distribution<std::size_t>(0, view.view->children().size() - 1)(random));
        (void)view.addRow();
        view.arrange();
        held = support::heapInUse() - before;
      }
      return held;
    };
    EXPECT_LE(heldBy(50'000), heldBy(10) + 300'000);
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

}  // namespace
}  // namespace engine

// A node's children stay in the order added, whatever is taken out of them and wherever, as they go from a few to many thousands and
// back. Each case is held against a plain vector of the children's numbers.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <ranges>
#include <span>
#include <string>
#include <utility>

#include "engine/node.h"
#include "engine/scroll_view.h"
#include "support/allocations.h"

namespace engine {
namespace {

class Children {
 public:
  /// Adds one child, of which only so many allocations succeed. False if it ran out of memory.
  bool addWithMemoryFor(std::size_t allocations) {
    auto child = std::make_unique<Panel>();
    child->setTag(next_);
    support::failAllocationAfter(allocations);
    try {
      parent_.addChild(std::move(child));
    } catch (const std::bad_alloc&) {
      support::failAllocationAfter(std::nullopt);
      return false;
    }
    support::failAllocationAfter(std::nullopt);
    numbers_.push_back(next_++);
    return true;
  }
  void add(int count) {
    for (int made = 0; made < count; ++made) {
      parent_.addChild(std::make_unique<Panel>())->setTag(next_);
      numbers_.push_back(next_++);
    }
  }
  /// Takes out `count` children from a place on, one by one, and drops them from the numbers at once.
  void takeRun(std::size_t place, std::size_t count) {
    ASSERT_LE(place + count, numbers_.size());
    for (std::size_t taken = 0; taken < count; ++taken) {
      Node* const child = parent_.children()[place].get();
      ASSERT_EQ(child->tag(), numbers_[place + taken]);
      ASSERT_EQ(child->removeFromParent().get(), child);
    }
    numbers_.erase(numbers_.begin() + static_cast<std::ptrdiff_t>(place), numbers_.begin() + static_cast<std::ptrdiff_t>(place + count));
  }
  /// The child at a place, found by place and by itself.
  void expectAt(std::size_t place) const {
    const Node& child = *parent_.children()[place];
    ASSERT_EQ(child.tag(), numbers_[place]) << "at " << place << " of " << numbers_.size();
    ASSERT_EQ(parent_.children().find(child), place);
  }
  /// Takes out the child at a place, found by the node as a handler would find it.
  void takeAt(std::size_t place) {
    ASSERT_LT(place, numbers_.size());
    Node* const child = parent_.children()[place].get();
    const std::unique_ptr<Node> taken = child->removeFromParent();
    ASSERT_EQ(taken.get(), child);
    ASSERT_EQ(taken->parent(), nullptr);
    numbers_.erase(numbers_.begin() + static_cast<std::ptrdiff_t>(place));
  }
  std::size_t size() const { return numbers_.size(); }
  /// The child before the last, found from the end, wherever the blocks end.
  void expectBeforeLast() const {
    if (numbers_.size() >= 2) {
      ASSERT_EQ(parent_.children().beforeLast()->tag(), numbers_[numbers_.size() - 2]);
    }
  }
  std::uint32_t lastNumber() const { return ChildList::sequenceOf(*parent_.children().back()); }

  void expectInOrder() const {
    // A copy, as of a span.
    auto children = parent_.children();
    ASSERT_EQ(children.size(), numbers_.size());
    ASSERT_EQ(children.empty(), numbers_.empty());
    std::vector<int> walked;
    for (const auto& child : children) walked.push_back(child->tag());
    EXPECT_EQ(walked, numbers_);
    // And from the back, by place and by iterator steps.
    for (std::size_t place = numbers_.size(); place-- > 0;) ASSERT_EQ(children[place]->tag(), numbers_[place]) << "at " << place;
    if (!numbers_.empty()) {
      EXPECT_EQ(children.front()->tag(), numbers_.front());
      EXPECT_EQ(children.begin()->get(), children.front().get());
      EXPECT_EQ(children.back()->tag(), numbers_.back());
      expectBeforeLast();
      EXPECT_EQ((*(children.end() - 1))->tag(), numbers_.back());
      EXPECT_EQ(children.begin()[static_cast<std::ptrdiff_t>(numbers_.size() / 2)]->tag(), numbers_[numbers_.size() / 2]);
    }
    for (const auto& child : children) ASSERT_EQ(child->parent(), &parent_);

    // As a read-only sequence of children was walked before they could lie in blocks.
    std::vector<int> backwards;
    for (auto child = children.rbegin(); child != children.rend(); ++child) backwards.push_back((*child)->tag());
    EXPECT_TRUE(std::equal(backwards.begin(), backwards.end(), numbers_.rbegin(), numbers_.rend()));
    const std::size_t tail = std::min<std::size_t>(3, numbers_.size());
    std::vector<int> last;
    for (const auto& child : children.last(tail)) last.push_back(child->tag());
    EXPECT_TRUE(std::ranges::equal(last, std::span(numbers_).last(tail)));
    for (std::size_t place = 0; place < numbers_.size(); ++place) ASSERT_EQ(children.find(*children[place]), place);
  }

 private:
  Panel parent_;
  std::vector<int> numbers_;
  int next_ = 0;
};

struct Case {
  const char* name;
  void (*run)(Children&);
};

void PrintTo(const Case& test, std::ostream* out) { *out << test.name; }

class KeepingOrder : public testing::TestWithParam<Case> {};

TEST_P(KeepingOrder, AsAPlainVectorWould) {
  Children children;
  GetParam().run(children);
  children.expectInOrder();
}

INSTANTIATE_TEST_SUITE_P(Cases, KeepingOrder,
                         testing::Values(Case{"TheTwoInTheListItselfTakenAndFollowedByOthers",
                                              [](Children& children) {
                                                children.add(1);
                                                children.takeAt(0);
                                                children.add(2);
                                                children.takeAt(1);
                                                children.takeAt(0);
                                                children.add(2);
                                                children.takeAt(0);
                                                children.add(4);
                                              }},
                                         Case{"Few",
                                              [](Children& children) {
                                                children.add(5);
                                                children.takeAt(2);
                                                children.takeAt(0);
                                                children.takeAt(children.size() - 1);
                                                children.add(3);
                                              }},
                                         Case{"OneMoreThanAnArrayHolds",
                                              [](Children& children) {
                                                children.add(257);
                                                children.takeAt(0);
                                                children.takeAt(128);
                                                children.takeAt(children.size() - 1);
                                                children.add(2);
                                              }},
                                         // Blocks grow at 1,024 and 4,096 children.
                                         Case{"GrowingWhileTakenOutOfEverywhere",
                                              [](Children& children) {
                                                for (int round = 0; round < 5000; ++round) {
                                                  children.add(2);
                                                  if (round % 3 == 0)
                                                    children.takeAt(static_cast<std::size_t>(round * 7919) % children.size());
                                                }
                                              }},
                                         Case{"EmptiedFromTheFrontAndFilledAgain",
                                              [](Children& children) {
                                                children.add(2000);
                                                while (children.size() > 0) children.takeAt(0);
                                                children.add(10);
                                              }},
                                         Case{"EmptiedFromTheBackToAFew",
                                              [](Children& children) {
                                                children.add(1500);
                                                while (children.size() > 100) children.takeAt(children.size() - 1);
                                                children.add(500);
                                              }},
                                         // Leaves whole blocks empty among full ones before the children are packed again.
                                         Case{"AWholeStretchTakenOut",
                                              [](Children& children) {
                                                children.add(3000);
                                                for (int taken = 0; taken < 700; ++taken) children.takeAt(1000);
                                                children.add(300);
                                                children.takeAt(999);
                                                children.takeAt(1000);
                                              }},
                                         Case{"HalfTakenOutAtRandomThenRefilled",
                                              [](Children& children) {
                                                std::mt19937 random(7);
                                                children.add(3000);
                                                for (int taken = 0; taken < 1500; ++taken) {
                                                  children.takeAt(
                                                      std::uniform_int_distribution<std::size_t>(0, children.size() - 1)(random));
                                                }
                                                children.add(2000);
                                                for (int taken = 0; taken < 1000; ++taken) {
                                                  children.takeAt(
                                                      std::uniform_int_distribution<std::size_t>(0, children.size() - 1)(random));
                                                }
                                              }},
                                         // Blocks are counted in groups of 4,096 children; this empties one whole group and
                                         // parts of those on either side, then takes out and adds around them.
                                         Case{"AWholeGroupTakenOut",
                                              [](Children& children) {
                                                children.add(13'000);
                                                for (int taken = 0; taken < 4200; ++taken) children.takeAt(4000);
                                                children.takeAt(3999);
                                                children.takeAt(4000);
                                                children.takeAt(children.size() - 1);
                                                children.add(200);
                                                children.takeAt(8000);
                                              }},
                                         // Numbered anew as the child is added, group by group.
                                         Case{"MostOfTheFrontGoneAndOneAdded",
                                              [](Children& children) {
                                                children.add(20'000);
                                                children.takeRun(0, 12'000);
                                                children.add(1);
                                              }},
                                         Case{"TheMiddleOneMovedToTheEndAgainAndAgain",
                                              [](Children& children) {
                                                children.add(10'000);
                                                for (int round = 0; round < 3000; ++round) {
                                                  children.takeAt(5000);
                                                  children.add(1);
                                                }
                                              }}),
                         [](const auto& test) { return std::string(test.param.name); });

// However often the first child leaves and another is added, the numbers keep to their bound: after an addition they are below twice
// the count and 64 more. A few children lie in one array, where most additions go the short way, and more in blocks.
TEST(ChildrenNumbered, StayWithinTheirBound) {
  for (const int count : {10, 300}) {
    Children children;
    children.add(count);
    for (int turn = 0; turn < 1000; ++turn) {
      children.takeAt(0);
      children.add(1);
      ASSERT_LT(children.lastNumber(), 2 * children.size() + 64) << count << " children, turn " << turn;
    }
    children.expectInOrder();
  }
}

// An owner that adds children in bursts and takes them out anywhere, alone and in runs, up past one array, a group of blocks and 64
// groups and down again, twice. The order is held in full at each turn, and a few places after each step.
TEST(ChildrenAtRandom, KeepTheirOrderAtEverySize) {
  std::mt19937 random(28);
  const auto below = [&](std::size_t limit) { return std::uniform_int_distribution<std::size_t>(0, limit - 1)(random); };
  Children children;
  for (const std::size_t target : {3000, 270'000, 200, 6000, 0, 700}) {
    while (children.size() != target) {
      const std::size_t size = children.size();
      if (size < target) {
        children.add(static_cast<int>(std::min(target - size, 1 + below(std::max<std::size_t>(8, target / 40)))));
        for (std::size_t taken = below(4); taken > 0 && children.size() > 0; --taken) children.takeAt(below(children.size()));
      } else if (size > 2000 && below(3) > 0) {
        const std::size_t count = std::min(size - target, 1 + below(size / 20));
        children.takeRun(below(size - count + 1), count);
      } else {
        const std::size_t roll = below(4);
        children.takeAt(roll == 0 ? 0 : roll == 1 ? size - 1 : below(size));
      }
      for (int look = 0; look < 3 && children.size() > 0; ++look) children.expectAt(below(children.size()));
      children.expectBeforeLast();
      if (testing::Test::HasFatalFailure()) return;
    }
    children.expectInOrder();
  }
}

// Children destroyed with their parent go in their order, as from one array, however their blocks were closed up and merged. Each
// finds its parent's list already empty, and its parent's behaviour gone: a weak reference to the parent answers null.
struct Recorded final : Node {
  std::vector<int>* destroyed = nullptr;
  std::vector<std::size_t>* siblingsSeen = nullptr;
  WeakNode parentSeen;
  ~Recorded() override {
    destroyed->push_back(tag());
    if (parent()) siblingsSeen->push_back(parent()->children().size() + (parentSeen.get() ? 1000 : 0));
  }
};

TEST(ChildrenDestroyed, GoInTheirOrder) {
  // With none taken out, two children lie in the list itself; with some, one does.
  for (const auto& [count, takesOut] : {std::pair{1, true}, {2, false}, {2, true}, {3, false}, {5, true}, {300, true}, {5000, true}}) {
    std::vector<int> destroyed;
    std::vector<std::size_t> siblingsSeen;
    std::vector<int> expected;
    std::vector<std::unique_ptr<Node>> kept;
    {
      Panel parent;
      for (int made = 0; made < count; ++made) {
        auto* child = parent.addChild(std::make_unique<Recorded>());
        child->setTag(made);
        child->destroyed = &destroyed;
        child->siblingsSeen = &siblingsSeen;
        child->parentSeen = WeakNode(parent);
      }
      // Every third child taken out, and held until the parent has gone.
      for (std::size_t place = parent.children().size(); takesOut && place-- > 0;) {
        if (place % 3 == 1) kept.push_back(parent.children()[place]->removeFromParent());
      }
      for (const auto& child : parent.children()) expected.push_back(child->tag());
    }
    EXPECT_EQ(destroyed, expected) << count << " children";
    EXPECT_EQ(siblingsSeen, std::vector<std::size_t>(expected.size(), 0)) << count << " children";
  }
}

// However its children leave it, one by one, all at once or with it, a node gives back all the room that it took for them.
TEST(ChildrenDestroyed, LeaveNoRoomBehind) {
  enum class Way : std::uint8_t { takenOut, emptied, withTheNode };
  for (const int count : {1, 2, 3, 20, 300}) {
    for (const Way way : {Way::takenOut, Way::emptied, Way::withTheNode}) {
      const std::size_t before = support::heapInUse();
      {
        auto parent = std::make_unique<Panel>();
        for (int made = 0; made < count; ++made) parent->addChild(std::make_unique<Panel>());
        while (way == Way::takenOut && !parent->children().empty()) (void)parent->children()[0]->removeFromParent();
        if (way == Way::emptied) parent->removeAllChildren();
      }
      EXPECT_EQ(support::heapInUse(), before) << count << " children, way " << static_cast<int>(way);
    }
  }
}

// A child's destructor may destroy the panel that `removeAllChildren` took it from: the children taken out still go, each once and in
// their order, whether they lay in the panel's own room or in an array.
TEST(ChildrenDestroyed, GoInTheirOrderWhenOneDestroysTheirFormerParent) {
  struct Closing final : Node {
    std::vector<int>* destroyed = nullptr;
    std::function<void()> closes;
    ~Closing() override {
      destroyed->push_back(tag());
      if (closes) closes();
    }
  };
  for (const int count : {1, 3, 8, 9, 40}) {
    std::vector<int> destroyed;
    auto parent = std::make_unique<Panel>();
    for (int made = 0; made < count; ++made) {
      auto* child = parent->addChild(std::make_unique<Closing>());
      child->setTag(made);
      child->destroyed = &destroyed;
    }
    static_cast<Closing&>(*parent->children()[0]).closes = [&parent] { parent.reset(); };
    parent->removeAllChildren();
    std::vector<int> expected(static_cast<std::size_t>(count));
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(destroyed, expected) << count << " children";
    EXPECT_EQ(parent, nullptr);
  }
}

// A list emptied at once destroys its rows in their order too, whether it keeps a block of their list back or not, however often it
// is filled again.
TEST(ChildrenDestroyed, GoInTheirOrderFromAnEmptiedList) {
  for (const int count : {5, 300, 5000}) {
    ListView list;
    std::vector<int> destroyed;
    std::vector<std::size_t> siblingsSeen;
    destroyed.reserve(static_cast<std::size_t>(count));
    siblingsSeen.reserve(static_cast<std::size_t>(count));
    for (int fill = 0; fill < 3; ++fill) {
      destroyed.clear();
      siblingsSeen.clear();
      for (int made = 0; made < count; ++made) {
        auto* row = list.addChild(std::make_unique<Recorded>());
        row->setTag(made);
        row->destroyed = &destroyed;
        row->siblingsSeen = &siblingsSeen;
      }
      list.removeAllChildren();
      std::vector<int> expected(static_cast<std::size_t>(count));
      std::iota(expected.begin(), expected.end(), 0);
      EXPECT_EQ(destroyed, expected) << count << " rows, fill " << fill;
      EXPECT_EQ(siblingsSeen, std::vector<std::size_t>(expected.size(), 0)) << count << " rows, fill " << fill;
      list.addChild(std::make_unique<Panel>());
      EXPECT_EQ(list.children().size(), 1U);
      list.removeAllChildren();
    }
  }
}

// Past `Node::maxDepth` levels of nodes destroyed one inside another, the deeper ones go from the deepest up, each node's last child
// first, as the node's destructor says.
TEST(ChildrenDestroyed, PastTheDepthLimitFromTheDeepestUp) {
  std::vector<int> destroyed;
  std::vector<std::size_t> siblingsSeen;
  const auto made = [&](int tag) {
    auto node = std::make_unique<Recorded>();
    node->setTag(tag);
    node->destroyed = &destroyed;
    node->siblingsSeen = &siblingsSeen;
    return node;
  };
  auto top = made(0);
  Node* deepest = top.get();
  for (int level = 1; level <= 1003; ++level) {
    if (level == 1001) deepest->addChild(made(5000));
    Node* const parent = deepest;
    deepest = parent->addChild(made(level));
    if (level == 1001) parent->addChild(made(5001));
  }
  top.reset();
  std::vector<int> expected(1001);
  std::iota(expected.begin(), expected.end(), 0);
  expected.insert(expected.end(), {5001, 1003, 1002, 1001, 5000});
  EXPECT_EQ(destroyed, expected);
}

// A panel holds up to eight children in itself, as a layout's row panel of a few widgets does, so that adding them takes nothing
// from the heap; the ninth moves them all to an array, where they stay whole and in order.
TEST(ChildrenHeap, APanelHoldsItsFirstEightInItself) {
  Panel parent;
  std::vector<Node*> added;
  added.reserve(9);
  for (int made = 0; made < 9; ++made) {
    auto child = std::make_unique<Panel>();
    const std::size_t before = support::allocationCount();
    added.push_back(parent.addChild(std::move(child)));
    EXPECT_EQ(support::allocationCount() - before, made < 8 ? 0U : 1U) << made << " children before";
  }
  EXPECT_TRUE(std::ranges::equal(parent.children(), added, {}, &std::unique_ptr<Node>::get));
}

// The room that children take follows their count: those left after most of a long run has gone, at random or in runs, take about
// what as many added alone do.
TEST(ChildrenHeap, FollowsTheirCount) {
  const std::size_t perChild = [] {
    const std::size_t before = support::heapInUse();
    const auto child = std::make_unique<Panel>();
    return support::heapInUse() - before;
  }();
  std::mt19937 random(28);
  // The heap of a parent's list of children, without the children's own, after `count` were added and some taken out.
  const auto heapOf = [&](std::size_t count, std::size_t left, const auto& placeToTake) {
    const std::size_t before = support::heapInUse();
    Panel parent;
    for (std::size_t made = 0; made < count; ++made) parent.addChild(std::make_unique<Panel>());
    for (std::size_t turn = 0; parent.children().size() > left; ++turn) parent.children()[placeToTake(parent, turn)]->removeFromParent();
    return support::heapInUse() - before - left * perChild;
  };
  const auto none = [](const Panel&, std::size_t) { return std::size_t{0}; };
  const auto atRandom = [&](const Panel& parent, std::size_t) {
    return std::uniform_int_distribution<std::size_t>(0, parent.children().size() - 1)(random);
  };
  // Runs of 48 taken out with runs of 16 between them.
  const auto inRuns = [](const Panel&, std::size_t turn) { return turn / 48 * 16; };
  const std::size_t grown = heapOf(5000, 5000, none);
  EXPECT_LE(heapOf(20'000, 5000, atRandom), 2 * grown);
  EXPECT_LE(heapOf(20'000, 5000, inRuns), 2 * grown);
  // From many groups of blocks down to one.
  EXPECT_LE(heapOf(100'000, 600, atRandom), 2 * heapOf(600, 600, none));
  // Back in one array.
  EXPECT_LE(heapOf(20'000, 100, none), heapOf(100, 100, none) + 2048);
  // Two children lie in the list itself, also after others have left.
  EXPECT_EQ(heapOf(2, 2, none), 0U);
  EXPECT_LE(heapOf(3, 1, none), heapOf(3, 3, none));
}

// Laying the children out anew is all or nothing: an addition that finds no memory for it leaves them as they were, and the next one
// that does goes on from there.
TEST(ChildrenWithoutMemory, StayAsTheyWere) {
  // As the two children in the list itself are joined by another, as one array grows, as it becomes blocks, as blocks grow, as a
  // block is added.
  for (const int count : {2, 100, 256, 1024, 1088}) {
    for (std::size_t allocations = 0;; ++allocations) {
      Children children;
      children.add(count);
      const bool added = children.addWithMemoryFor(allocations);
      children.expectInOrder();
      if (added) break;
      ASSERT_TRUE(children.addWithMemoryFor(100)) << count << " children, " << allocations << " allocations";
      children.add(300);
      children.takeAt(0);
      children.expectInOrder();
    }
  }
}

// A removal that would pack the blocks anew and finds no memory for it takes the child out all the same.
TEST(ChildrenWithoutMemory, StillLeave) {
  Children children;
  children.add(3000);
  while (children.size() > 100) {
    support::failAllocationAfter(0);
    children.takeAt(children.size() / 2);
    support::failAllocationAfter(std::nullopt);
  }
  children.expectInOrder();
  children.takeAt(0);
  children.add(10);
  children.expectInOrder();
}

// The search by sequence number finds only the child that it is asked for.
TEST(ChildrenFound, OnlyAmongThem) {
  Panel one;
  Panel other;
  Node* const child = one.addChild(std::make_unique<Panel>());
  Node* const stranger = other.addChild(std::make_unique<Panel>());
  EXPECT_EQ(one.children().find(*child), 0U);
  EXPECT_EQ(one.children().find(*stranger), std::nullopt);
  EXPECT_EQ(one.children().last(0).find(*child), std::nullopt);
  EXPECT_EQ(ChildView().find(*child), std::nullopt);
  // In a part of the children, only those of the part, at their places in it: one array, and blocks.
  for (const int more : {2, 400}) {
    Panel parent;
    for (int made = 0; made < more; ++made) parent.addChild(std::make_unique<Panel>());
    const ChildView all = parent.children();
    const Node& first = *all[0];
    const Node& second = *all[1];
    const Node& last = *all.back();
    EXPECT_EQ(all.first(1).find(second), std::nullopt);
    EXPECT_EQ(all.first(1).find(first), 0U);
    EXPECT_EQ(all.subspan(1, 1).find(first), std::nullopt);
    EXPECT_EQ(all.subspan(1, 1).find(second), 0U);
    EXPECT_EQ(all.first(all.size() - 1).find(last), std::nullopt);
    EXPECT_EQ(all.last(1).find(last), 0U);
    EXPECT_EQ(all.last(1).find(*all[all.size() - 2]), std::nullopt);
  }

  // Long runs, whose children have the same numbers.
  for (int made = 0; made < 300; ++made) {
    one.addChild(std::make_unique<Panel>());
    other.addChild(std::make_unique<Panel>());
  }
  EXPECT_EQ(one.children().find(*one.children()[150]), 150U);
  EXPECT_EQ(ChildList::sequenceOf(*other.children()[150]), ChildList::sequenceOf(*one.children()[150]));
  EXPECT_EQ(one.children().find(*other.children()[150]), std::nullopt);
  EXPECT_EQ(one.children().find(*other.children()[300]), std::nullopt);
}

}  // namespace
}  // namespace engine

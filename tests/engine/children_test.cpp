// A node's children stay in the order added, whatever is taken out of them and wherever, as they go from a few to many thousands and
// back. Each case is held against a plain vector of the children's numbers.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <ranges>
#include <span>
#include <string>

#include "engine/node.h"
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
      EXPECT_EQ((*(children.end() - 1))->tag(), numbers_.back());
      EXPECT_EQ(children.begin()[static_cast<std::ptrdiff_t>(numbers_.size() / 2)]->tag(), numbers_[numbers_.size() / 2]);
    }
    for (const auto& child : children) ASSERT_EQ(child->parent(), &parent_);

    // As a read-only sequence of children was walked before they could lie in blocks.
    std::vector<int> backwards;
    for (auto child = children.rbegin(); child != children.rend(); ++child) backwards.push_back((*child)->tag());
    EXPECT_TRUE(std::ranges::equal(backwards, numbers_ | std::views::reverse));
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
                         testing::Values(Case{"Few",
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
                                         Case{"TheMiddleOneMovedToTheEndAgainAndAgain",
                                              [](Children& children) {
                                                children.add(10'000);
                                                for (int round = 0; round < 3000; ++round) {
                                                  children.takeAt(5000);
                                                  children.add(1);
                                                }
                                              }}),
                         [](const auto& test) { return std::string(test.param.name); });

// Laying the children out anew is all or nothing: an addition that finds no memory for it leaves them as they were, and the next one
// that does goes on from there.
TEST(ChildrenWithoutMemory, StayAsTheyWere) {
  // As one array grows, as it becomes blocks, as blocks grow, as a block is added.
  for (const int count : {100, 256, 1024, 1088}) {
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

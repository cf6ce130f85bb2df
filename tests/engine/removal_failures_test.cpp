// A removal from a list places anew the rows that their owner has moved or changed, which measures them: a measurer that throws, a
// row whose own size throws, or memory that runs out while measuring refuses the removal. The list and its rows are then as they
// were, and the next removal that can be made leaves every row where it would have been without the failure.

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/label.h"
#include "engine/scroll_view.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// Measures as the fake ports do, through a copy of the text, which the heap holds for the rows' texts; throws while told to.
class Measurer final : public TextMeasurer {
 public:
  bool fails = false;

  Size measure(std::string_view text, const TextStyle& style) override {
    if (fails) throw std::runtime_error("no font");
    const std::string copy(text);
    return {static_cast<float>(utf8::characterCount(copy)) * style.size, style.size};
  }
};

/// A row of the owner's whose size throws while told to.
class OwnRow final : public Node {
 public:
  void setFails(bool fails) {
    boxChanging();
    fails_ = fails;
  }
  Size size() const override {
    if (fails_) throw std::runtime_error("own size");
    return Node::size();
  }

 private:
  bool fails_ = false;
};

/// A list of rows of the owner's and labels, one after the other.
struct World {
  static constexpr int rows = 160;

  support::FakePorts fake;
  Measurer measurer;
  Engine engine{withMeasurer()};
  ListView& list = *engine.scene().addChild(std::make_unique<ListView>());
  std::vector<OwnRow*> own;
  std::vector<Label*> labels;

  World() {
    list.setSize({400, 300});
    for (int row = 0; row < rows / 2; ++row) {
      auto made = std::make_unique<OwnRow>();
      made->setSize({400, 20});
      own.push_back(list.addChild(std::move(made)));
      auto label = std::make_unique<Label>();
      label->setText("a row's text, long enough for the heap");
      labels.push_back(list.addChild(std::move(label)));
    }
  }

  Ports withMeasurer() {
    const Ports ports = fake.ports();
    return {ports.sheets, ports.images, ports.files, ports.clock, measurer};
  }

  /// What the owner reads back: the rows in their order and where each stands, and how far the list scrolls.
  struct Seen {
    std::vector<const Node*> rows;
    std::vector<Vec2> positions;
    Size content;

    bool operator==(const Seen&) const = default;
  };
  Seen seen() const {
    Seen seen{{}, {}, list.contentSize()};
    for (const auto& row : list.children()) {
      seen.rows.push_back(row.get());
      seen.positions.push_back(row->position());
    }
    return seen;
  }
  /// Where the rows stand, to compare with another world, whose rows are others.
  std::vector<Vec2> positions() const { return seen().positions; }
};

void PrintTo(const World::Seen& seen, std::ostream* out) {
  *out << seen.rows.size() << " rows, content " << seen.content.width << 'x' << seen.content.height << ':';
  for (const Vec2 position : seen.positions) *out << " (" << position.x << ", " << position.y << ')';
}

struct Case {
  const char* name;
  /// What the owner changes before the removal, and what makes it fail.
  std::function<void(World&)> change;
  std::function<void(World&, bool fails)> fail;
};

void setTexts(World& world, std::size_t count) {
  for (std::size_t row = 0; row < count; ++row)
    world.labels[row * world.labels.size() / count]->setText("a longer text that the row shows now");
}

const Case cases[] = {
    {"AMeasurerThrowsForALabelRowWhoseTextChanged", [](World& world) { setTexts(world, 1); },
     [](World& world, bool fails) { world.measurer.fails = fails; }},
    // More rows than the list keeps a note of.
    {"AMeasurerThrowsForOneOfManyLabelRowsWhoseTextsChanged", [](World& world) { setTexts(world, 70); },
     [](World& world, bool fails) { world.measurer.fails = fails; }},
    {"AnOwnRowsSizeThrows", [](World& /*world*/) {}, [](World& world, bool fails) { world.own[3]->setFails(fails); }},
    {"AnOwnRowsSizeThrowsAmongManyMovedRows", [](World& world) { setTexts(world, 70); },
     [](World& world, bool fails) { world.own[3]->setFails(fails); }},
};

void PrintTo(const Case& test, std::ostream* out) { *out << test.name; }

class RemovalFailures : public testing::TestWithParam<Case> {};

/// The first row goes, which moves all the others.
void removeFirst(World& world) { (void)world.list.children()[0]->removeFromParent(); }

TEST_P(RemovalFailures, LeaveTheListAsItWasAndTheNextRemovalAsIfNoneHadFailed) {
  const Case& test = GetParam();
  World expected;
  test.change(expected);
  removeFirst(expected);

  World world;
  test.change(world);
  const World::Seen before = world.seen();
  test.fail(world, true);
  EXPECT_THROW(removeFirst(world), std::runtime_error);
  test.fail(world, false);
  EXPECT_EQ(world.seen(), before);
  EXPECT_EQ(world.list.children()[0]->parent(), &world.list);
  EXPECT_TRUE(world.list.children()[0]->isRunning());

  removeFirst(world);
  EXPECT_EQ(world.positions(), expected.positions());
  EXPECT_EQ(world.list.contentSize(), expected.list.contentSize());
}

INSTANTIATE_TEST_SUITE_P(Cases, RemovalFailures, testing::ValuesIn(cases), [](const auto& test) { return std::string(test.param.name); });

// A row that joins a running list is measured as it joins: a row that cannot be measured is refused, back with its owner, and the
// list is as it was; added again once it can be, it stands where it would have stood.
TEST(JoiningFailures, LeaveTheListAsItWasAndTheRowWithItsOwner) {
  struct Joining {
    const char* name;
    std::function<std::unique_ptr<Node>()> make;
    std::function<void(World&, Node&, bool fails)> fail;
  };
  const Joining joinings[] = {
      {"a label row whose measurer throws",
       [] {
         auto label = std::make_unique<Label>();
         label->setText("a row's text");
         return label;
       },
       [](World& world, Node& /*row*/, bool fails) { world.measurer.fails = fails; }},
      {"a row holding a label whose measurer throws",
       [] {
         auto row = std::make_unique<OwnRow>();
         row->setSize({400, 20});
         row->addChild(std::make_unique<Label>())->setText("a row's text");
         return row;
       },
       [](World& world, Node& /*row*/, bool fails) { world.measurer.fails = fails; }},
      {"an own row whose size throws",
       [] {
         auto row = std::make_unique<OwnRow>();
         row->setSize({400, 20});
         return row;
       },
       [](World& /*world*/, Node& row, bool fails) { static_cast<OwnRow&>(row).setFails(fails); }},
  };
  for (const Joining& test : joinings) {
    SCOPED_TRACE(test.name);
    World expected;
    expected.list.addChild(test.make());
    World world;
    const World::Seen before = world.seen();
    std::unique_ptr<Node> row = test.make();
    Node& made = *row;
    test.fail(world, made, true);
    EXPECT_THROW(world.list.addChild(std::move(row)), std::runtime_error);
    test.fail(world, made, false);
    EXPECT_EQ(world.seen(), before);
    ASSERT_EQ(row.get(), &made);
    EXPECT_EQ(made.parent(), nullptr);
    world.list.addChild(std::move(row));
    EXPECT_EQ(world.positions(), expected.positions());
    EXPECT_EQ(world.list.contentSize(), expected.list.contentSize());
  }
}

class RemovalOutOfMemory : public testing::TestWithParam<std::size_t> {};

// Each allocation of the removal fails in turn, those of the measurer among them, with one label row changed or more than the list
// keeps a note of.
TEST_P(RemovalOutOfMemory, LeavesTheListAsItWasOrRemovesTheRowAsWithMemory) {
  const std::size_t changed = GetParam();
  World expected;
  setTexts(expected, changed);
  removeFirst(expected);
  for (std::size_t succeeding = 0;; ++succeeding) {
    SCOPED_TRACE(testing::Message() << "allocations before the failing one: " << succeeding);
    World world;
    setTexts(world, changed);
    const World::Seen before = world.seen();
    support::failAllocationAfter(succeeding);
    try {
      removeFirst(world);
    } catch (const std::bad_alloc&) {
      // NOLINT(bugprone-empty-catch): what it left is checked below
    }
    const bool failed = !support::allocationFailurePending();
    support::failAllocationAfter(std::nullopt);
    if (world.list.children().size() == World::rows) {
      EXPECT_EQ(world.seen(), before);
      removeFirst(world);
    }
    EXPECT_EQ(world.positions(), expected.positions());
    EXPECT_EQ(world.list.contentSize(), expected.list.contentSize());
    if (!failed) break;
  }
}

INSTANTIATE_TEST_SUITE_P(RowsChanged, RemovalOutOfMemory, testing::Values(1, 70));

}  // namespace
}  // namespace engine

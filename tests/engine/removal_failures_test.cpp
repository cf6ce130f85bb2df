// A removal from a list places anew the rows that their owner has moved or changed, which measures them: a measurer that throws, a
// row whose own size throws, or memory that runs out while measuring refuses the removal. The list and its rows are then as they
// were, and the next removal that can be made leaves every row where it would have been without the failure.

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <variant>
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
  /// The same without a word to the list, as an owner may mistakenly do.
  void setFailsUntold(bool fails) { fails_ = fails; }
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

// A row of a running list is measured by the frame, not as it joins. A row that cannot be measured takes nothing from the addition,
// which is made: the frame measures it, throwing why while it cannot, and shows all of it once it can.
TEST(JoiningFailures, LeaveTheRowToTheFrame) {
  World world;
  static constexpr Colour mark{255, 0, 255};
  const auto drawsMark = [&world] {
    for (const auto& item : world.engine.scene().paint()) {
      if (const auto* quad = std::get_if<Quad>(&item); quad && !quad->frame && quad->colour == mark) return true;
    }
    return false;
  };
  // The row after the last, 3,200 below the list's top, holds a text and a part that reaches up into the list's 300.
  auto row = std::make_unique<OwnRow>();
  row->setSize({400, 20});
  row->addChild(std::make_unique<Label>())->setText("a row's text");
  auto* part = row->addChild(std::make_unique<ColourLayer>());
  part->setColour(mark);
  part->setAnchor({0, 0});
  part->setPosition({0, 3000});
  part->setSize({400, 20});
  world.list.addChild(std::move(row));
  world.measurer.fails = true;
  auto next = std::make_unique<OwnRow>();
  next->setSize({400, 20});
  EXPECT_NO_THROW(world.list.addChild(std::move(next)));
  EXPECT_THROW(world.engine.scene().paint(), std::runtime_error);
  world.measurer.fails = false;
  EXPECT_TRUE(drawsMark());
}

// A setter told the value that a placed row has does nothing: the list keeps the row placed, and a removal does not measure it.
TEST(SameValues, LeaveARowPlaced) {
  struct Setter {
    const char* name;
    void (*set)(Node&);
  };
  const Setter setters[] = {
      {"setSize", [](Node& row) { row.setSize(row.Node::size()); }},
      {"setPosition", [](Node& row) { row.setPosition(row.position()); }},
      {"setAnchor", [](Node& row) { row.setAnchor(row.anchor()); }},
      {"setScale", [](Node& row) { row.setScale(row.scale()); }},
      {"setRotation", [](Node& row) { row.setRotation(row.rotation()); }},
  };
  for (const Setter& setter : setters) {
    World world;
    OwnRow& row = *world.own[3];
    setter.set(row);
    row.setFailsUntold(true);
    EXPECT_NO_THROW(removeFirst(world)) << setter.name;
    row.setFailsUntold(false);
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

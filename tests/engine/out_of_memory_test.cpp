// Every change to the tree is all or nothing. Each operation is run with each of its allocations failing in turn, on a plain node, a
// scroll view and a list, with a few rows and with runs that leave or have left their one array; whatever fails, the owner sees what
// he saw before, and the next changes do what they would have done.

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <functional>
#include <string>

#include "engine/scroll_view.h"
#include "support/allocations.h"
#include "support/fake_ports.h"

namespace engine {
namespace {

enum class Kind : std::uint8_t { plain, scrolling, list };

/// A running scene with one container of rows, each a coloured layer that logs its taps and, every fourth, runs an update.
struct World {
  support::FakePorts fake;
  Engine engine{fake.ports()};
  Scene& scene = engine.scene();
  Node* container = nullptr;
  /// The node that an operation is to add, and the one that it took out.
  std::unique_ptr<Node> pending;
  std::unique_ptr<Node> taken;
  std::string taps;
  int updates = 0;

  World(Kind kind, int rows) {
    std::unique_ptr<Node> made;
    if (kind == Kind::plain) made = std::make_unique<Panel>();
    if (kind == Kind::scrolling) made = std::make_unique<ScrollView>();
    if (kind == Kind::list) made = std::make_unique<ListView>();
    made->setAnchor({0, 0});
    made->setSize({200, 400});
    container = scene.addChild(std::move(made));
    for (int row = 0; row < rows; ++row) container->addChild(makeRow(row));
    if (auto* view = dynamic_cast<ScrollView*>(container)) {
      view->setContentSize({200, 20.f * static_cast<float>(rows)});
      view->scrollTo(30);
    }
    pending = makeRow(1000);
    // The scroll view knows the order of its rows from then on.
    (void)scene.paint();
  }

  std::unique_ptr<Node> makeRow(int tag) {
    auto row = std::make_unique<ColourLayer>();
    row->setTag(tag);
    row->setColour({static_cast<std::uint8_t>(tag), static_cast<std::uint8_t>(tag >> 8), 0});
    row->setAnchor({0, 0});
    row->setSize({150.f + static_cast<float>(tag % 3) * 10, 20});
    // A list places its rows itself; the others keep them where they are put.
    row->setPosition({0, 20.f * static_cast<float>(tag % 1000)});
    row->onTap([this, tag] { taps += std::to_string(tag) + ' '; });
    if (tag % 4 == 0) {
      row->addUpdate([this](float) {
        ++updates;
        return Update::again;
      });
    }
    return row;
  }
  Node& rowAt(std::size_t place) const { return *container->children()[place]; }

  /// What the owner sees: where each row lies and whether it runs, how far the view scrolls, what is drawn, what the taps hit and
  /// which updates run. Floats are written to the bit.
  std::string seen() {
    std::string out;
    char line[160];
    const auto add = [&](const char* format, auto... values) {
      std::snprintf(line, sizeof line, format, values...);
      out += line;
    };
    for (const auto& row : container->children()) {
      const Rect box = row->boundingBox();
      add("row %d at %a %a box %a %a %a %a %d\n", row->tag(), row->position().x, row->position().y, box.x, box.y, box.width, box.height,
          row->isRunning());
    }
    if (const auto* view = dynamic_cast<const ScrollView*>(container)) {
      add("content %a %a scrolled %a\n", view->contentSize().width, view->contentSize().height, view->scrolled());
    }
    for (const auto& item : scene.paint()) {
      if (const auto* quad = std::get_if<Quad>(&item)) {
        add("quad %d %d", quad->colour.r, quad->colour.g);
        for (const Vec2 corner : quad->corners) add(" %a %a", corner.x, corner.y);
        out += '\n';
      } else if (const auto* clip = std::get_if<Clip>(&item)) {
        add("clip %d\n", clip->area.has_value());
      }
    }
    taps.clear();
    for (float y = 5; y < 400; y += 10) {
      scene.touch({Touch::Phase::began, {40, y}});
      scene.touch({Touch::Phase::ended, {40, y}});
    }
    add("taps %s\ntouch %d handlers %zu", taps.c_str(), container->isTouchEnabled(), scene.updateCount());
    updates = 0;
    engine.update(0);
    add(" ran %d\n", updates);
    return out;
  }

  /// What the next addition and removal do, and for a list where `arrange` puts the rows.
  std::string nextChanges() {
    container->addChild(makeRow(2000));
    std::string out = seen();
    const std::unique_ptr<Node> gone = rowAt(container->children().size() > 1 ? 1 : 0).removeFromParent();
    out += seen();
    if (auto* list = dynamic_cast<ListView*>(container)) {
      list->arrange();
      out += seen();
    }
    return out;
  }
};

struct Operation {
  const char* name;
  /// Done outside the failing allocations, before them.
  std::function<void(World&)> prepare;
  std::function<void(World&)> run;
  /// Where the operation allocates at all.
  bool (*applies)(Kind kind, int rows);
};

void nothing(World& /*world*/) {}
std::size_t middle(const World& world) { return world.container->children().size() / 2; }
void addPending(World& world) { world.container->addChild(std::move(world.pending)); }
// A plain node's long run has room in its last block.
bool growing(Kind kind, int rows) { return kind != Kind::plain || rows <= 256; }
bool list(Kind kind, int /*rows*/) { return kind == Kind::list; }

const Operation operations[] = {
    {"AddARow", nothing, addPending, growing},
    {"AddARowWithChildrenAndUpdates",
     [](World& world) {
       world.pending->addChild(world.makeRow(1004));
       world.pending->children()[0]->addChild(world.makeRow(1008));
     },
     addPending, growing},
    // A list places the rows before it for its size at the last placing, and this one for its size now.
    {"AddARowAfterAResize",
     [](World& world) {
       world.container->setSize({180, 400});
     },
     addPending, growing},
    {"TakeOutARowAfterMovingOthers",
     [](World& world) {
       world.rowAt(0).setPosition({3, 4});
       world.rowAt(2).setSize({120, 30});
     },
     [](World& world) { world.taken = world.rowAt(middle(world)).removeFromParent(); },
     [](Kind kind, int rows) { return kind == Kind::list && rows > 4; }},
    {"MoveARow", nothing,
     [](World& world) {
       world.rowAt(middle(world)).setPosition({7, 9});
     },
     list},
    {"ResizeARow", nothing,
     [](World& world) {
       world.rowAt(middle(world)).setSize({90, 35});
     },
     list},
    {"SetATapHandler", nothing, [](World& world) { world.container->onTap([&world] { world.taps += "container "; }); },
     [](Kind kind, int rows) { return kind == Kind::plain && rows == 4; }},
};

struct Case {
  Kind kind;
  int rows;
  const Operation* operation;
};

void PrintTo(const Case& test, std::ostream* out) { *out << test.operation->name; }

std::vector<Case> cases() {
  std::vector<Case> all;
  for (const Kind kind : {Kind::plain, Kind::scrolling, Kind::list}) {
    // A few; an array that an addition turns into blocks; blocks.
    for (const int rows : {4, 256, 300}) {
      for (const Operation& operation : operations) {
        if (operation.applies(kind, rows)) all.push_back({kind, rows, &operation});
      }
    }
  }
  return all;
}

class OutOfMemory : public testing::TestWithParam<Case> {};

TEST_P(OutOfMemory, LeavesTheTreeAsItWasAndTheNodeTheCallers) {
  const auto [kind, rows, operation] = GetParam();
  std::string before;
  std::string after;
  {
    World untouched(kind, rows);
    operation->prepare(untouched);
    before = untouched.seen() + untouched.nextChanges();
  }
  {
    World changed(kind, rows);
    operation->prepare(changed);
    operation->run(changed);
    after = changed.seen() + changed.nextChanges();
  }

  for (std::size_t allocations = 0;; ++allocations) {
    SCOPED_TRACE("allocation " + std::to_string(allocations) + " fails");
    World world(kind, rows);
    operation->prepare(world);
    Node* const toAdd = world.pending.get();
    bool failed = false;
    support::failAllocationAfter(allocations);
    try {
      operation->run(world);
    } catch (const std::bad_alloc&) {
      failed = true;
    }
    const bool reached = !support::allocationFailurePending();
    support::failAllocationAfter(std::nullopt);
    if (failed) {
      if (toAdd) {
        ASSERT_EQ(world.pending.get(), toAdd);
        EXPECT_EQ(toAdd->parent(), nullptr);
        EXPECT_FALSE(toAdd->isRunning());
        for (const auto& child : toAdd->children()) EXPECT_FALSE(child->isRunning());
      }
      EXPECT_EQ(world.taken, nullptr);
      ASSERT_EQ(world.seen() + world.nextChanges(), before);

      // Tried again with the memory for it, the operation does what it would have done.
      World again(kind, rows);
      operation->prepare(again);
      support::failAllocationAfter(allocations);
      EXPECT_THROW(operation->run(again), std::bad_alloc);
      support::failAllocationAfter(std::nullopt);
      operation->run(again);
      EXPECT_EQ(again.seen() + again.nextChanges(), after);
    } else {
      // An allocation that only saves work is done without; the operation is whole.
      ASSERT_EQ(world.seen() + world.nextChanges(), after);
    }
    if (!reached) break;
  }
}

std::string nameOf(const testing::TestParamInfo<Case>& test) {
  const char* const kinds[] = {"Plain", "Scrolling", "List"};
  return std::string(kinds[static_cast<int>(test.param.kind)]) + std::to_string(test.param.rows) + "_" + test.param.operation->name;
}

INSTANTIATE_TEST_SUITE_P(Operations, OutOfMemory, testing::ValuesIn(cases()), nameOf);

}  // namespace
}  // namespace engine

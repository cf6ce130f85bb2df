// What touches and typing do is all or nothing: each is run with each of its allocations failing in turn, and whatever fails, what a
// control shows, what it did and what its owner heard agree, and the next touch does what it would have done.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/button.h"
#include "engine/scroll_view.h"
#include "engine/text_field.h"
#include "support/allocations.h"
#include "support/fake_ports.h"

namespace engine {
namespace {

using Phase = Touch::Phase;

/// Handlers that capture this much are kept on the heap, so that copying them asks for memory, and so is a text this long.
using Padding = std::array<char, 64>;
constexpr std::string_view firstText = "a text that the heap holds";

/// A list whose top row is a button, a bouncing view pulled past its top end, two text fields, the first focused with a composition
/// under way, and a check box. The button, the list and the fields log the phases that they hear.
struct World {
  support::FakePorts fake;
  Engine engine{fake.ports()};
  Scene& scene = engine.scene();
  ListView* list = nullptr;
  Button* button = nullptr;
  ScrollView* bouncing = nullptr;
  TextField* field = nullptr;
  TextField* second = nullptr;
  CheckBox* box = nullptr;
  std::map<const Node*, std::string> heard;
  int clicks = 0;
  int changes = 0;
  int toggles = 0;
  /// Whether the operation is one that tells the field's handler.
  bool notifies = true;

  World() {
    list = place(std::make_unique<ListView>(), {0, 0, 100, 100});
    auto made = std::make_unique<Button>();
    made->setButtonSize({100, 40});
    made->onClick([this, padding = Padding()] { clicks += 1 + padding[0]; });
    button = list->addChild(std::move(made));
    for (int row = 1; row < 10; ++row) {
      auto panel = std::make_unique<Panel>();
      panel->setSize({100, 40});
      list->addChild(std::move(panel));
    }

    bouncing = place(std::make_unique<ScrollView>(), {200, 0, 100, 100});
    bouncing->setContentSize({100, 300});
    bouncing->setBounces(true);
    scene.touch({Phase::began, {250, 50}});
    scene.touch({Phase::moved, {250, 10}});

    field = place(std::make_unique<TextField>(), {0, 200, 100, 30});
    field->setText(firstText);
    field->onChange([this, padding = Padding()] { changes += 1 + padding[0]; });
    second = place(std::make_unique<TextField>(), {200, 200, 100, 30});
    scene.focus(field);
    field->setComposition("c");

    box = place(std::make_unique<CheckBox>(), {0, 300, 40, 40});
    box->onToggle([this, padding = Padding()](bool) { toggles += 1 + padding[0]; });

    for (Node* node : std::initializer_list<Node*>{button, list, field, second}) {
      // The logs are short enough to need no memory of their own.
      heard[node] = "";
      node->onTouch([this, node](const Touch& touch) { heard[node] += "bmec"[static_cast<int>(touch.phase)]; });
    }
  }

  template <class Widget>
  Widget* place(std::unique_ptr<Widget> widget, Rect area) {
    if constexpr (std::derived_from<Widget, Control>) {
      widget->setButtonSize(area.size());
    } else {
      widget->setSize(area.size());
    }
    widget->setAnchor({0, 0});
    widget->setPosition({area.x, area.y});
    return scene.addChild(std::move(widget));
  }

  /// What the field draws.
  std::string shownBy(const TextField& shown) {
    for (const auto& item : scene.paint()) {
      const auto* run = std::get_if<TextRun>(&item);
      if (run && run->transform.tx == shown.position().x && run->transform.ty == shown.position().y) return std::string(run->text);
    }
    return "";
  }

  /// Whether everything agrees: each node heard a touch move, end or be cancelled only after it heard it begin, and begin only once
  /// the one before was over, each field draws its text, and the composition with it only while it is focused, and the handlers were
  /// called as often as the controls changed.
  void check() {
    for (const auto& [node, phases] : heard) {
      bool begun = false;
      for (const char phase : phases) {
        EXPECT_NE(phase == 'b', begun) << phases;
        begun = phase == 'b' || (begun && phase == 'm');
      }
    }
    // A change to the text ends the composition.
    const std::string text(field->text());
    EXPECT_EQ(shownBy(*field), text + (field->isFocused() && text == firstText ? "c" : ""));
    EXPECT_EQ(shownBy(*second), second->text());
    EXPECT_EQ(changes, notifies && text != firstText ? 1 : 0);
    EXPECT_TRUE(field->maxLength() == 0 || utf8::characterCount(field->text()) <= field->maxLength());
    EXPECT_EQ(box->isSelected(), toggles == 1);
  }
};

struct Operation {
  const char* name;
  /// Done outside the failing allocations, before them.
  std::function<void(World&)> prepare;
  std::function<void(World&)> run;
  /// Done after them, with memory to spare.
  std::function<void(World&)> after;
};

void nothing(World& /*world*/) {}

const Operation operations[] = {
    // The drag either takes the touch over and scrolls, or does neither, and the button is tapped.
    {"ADragTakesOverTheTouch",
     [](World& world) {
       world.scene.touch({Phase::began, {50, 80}});
     },
     [](World& world) {
       world.scene.touch({Phase::moved, {50, 95}});
     },
     [](World& world) {
       world.scene.touch({Phase::ended, {50, 95}});
       EXPECT_EQ(world.clicks, world.list->scrolled() == 0 ? 1 : 0);
       EXPECT_NE(world.button->state(), Control::State::pressed);
     }},
    // It also takes the focus from the field.
    {"ATouchBegins", nothing,
     [](World& world) {
       world.scene.touch({Phase::began, {50, 80}});
     },
     [](World& world) {
       world.scene.touch({Phase::moved, {50, 95}});
       world.scene.touch({Phase::ended, {50, 95}});
       EXPECT_NE(world.button->state(), Control::State::pressed);
     }},
    {"TheOwnerFocusesTheOtherField", nothing, [](World& world) { world.scene.focus(world.second); }, nothing},
    {"Typing", nothing, [](World& world) { world.field->type("de"); }, nothing},
    {"Deleting", nothing, [](World& world) { world.field->deleteBackward(); }, nothing},
    {"SettingTheText", [](World& world) { world.notifies = false; },
     [](World& world) { world.field->setText("another text that the heap holds"); }, nothing},
    {"SettingALimit", [](World& world) { world.notifies = false; }, [](World& world) { world.field->setMaxLength(20); }, nothing},
    {"TogglingTheBox", nothing,
     [](World& world) {
       world.scene.touch({Phase::began, {20, 320}});
       world.scene.touch({Phase::ended, {20, 320}});
     },
     nothing},
    // The view springs back after this release or the next.
    {"ReleasingAPulledView", nothing,
     [](World& world) {
       world.scene.touch({Phase::ended, {250, 10}});
     },
     [](World& world) {
       world.scene.touch({Phase::began, {250, 50}});
       world.scene.touch({Phase::ended, {250, 50}});
       for (int frame = 0; frame < 120; ++frame) world.engine.update(1.f / 60);
       EXPECT_EQ(world.bouncing->scrolled(), 0);
     }},
};

class InputOutOfMemory : public testing::TestWithParam<const Operation*> {};

TEST_P(InputOutOfMemory, LeavesEverythingAgreeing) {
  const Operation& operation = *GetParam();
  for (std::size_t succeeding = 0;; ++succeeding) {
    SCOPED_TRACE(testing::Message() << "allocations before the failing one: " << succeeding);
    World world;
    operation.prepare(world);
    support::failAllocationAfter(succeeding);
    try {
      operation.run(world);
    } catch (const std::bad_alloc&) {
      // NOLINT(bugprone-empty-catch): what it left is checked below
    }
    const bool failed = !support::allocationFailurePending();
    support::failAllocationAfter(std::nullopt);
    world.check();
    operation.after(world);
    world.check();
    if (!failed) break;
  }
}

INSTANTIATE_TEST_SUITE_P(Operations, InputOutOfMemory, testing::ValuesIn([] {
                           std::vector<const Operation*> all;
                           for (const Operation& operation : operations) all.push_back(&operation);
                           return all;
                         }()),
                         [](const testing::TestParamInfo<const Operation*>& test) { return std::string(test.param->name); });

}  // namespace
}  // namespace engine

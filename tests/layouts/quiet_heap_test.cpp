// What the engine keeps once its screens are closed follows what is there, not what has been: after twice as many cycles of an owner
// and a player as before, each cycle ending with everything that it opened closed, the heap holds what it held.

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/catalogue.h"
#include "ccs_ui/guild/guildWin_applyItem_ExportJson.h"
#include "engine/button.h"
#include "engine/label.h"
#include "engine/scroll_view.h"
#include "engine/text_field.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace {

using engine::Node;

std::size_t below(std::mt19937& random, std::size_t limit) { return random() % limit; }

template <class Kind>
void collect(Node& node, std::vector<Kind*>& found) {
  if (auto* kind = dynamic_cast<Kind*>(&node)) found.push_back(kind);
  for (const auto& child : node.children()) collect(*child, found);
}

/// One to three screens opened, their lists filled with named rows, then a few frames in which the player taps a widget and types
/// into the field that a tap focused, and every screen closed; the sheets that they asked for arrive.
void openScreens(support::FakePorts& fake, engine::Engine& world, std::mt19937& random) {
  const auto all = catalogue::all();
  std::vector<Node*> open;
  for (std::size_t screen = 0, screens = 1 + below(random, 3); screen < screens; ++screen)
    open.push_back(world.scene().addChild(all[below(random, all.size())].make([](double) {})));
  for (Node* layout : open) {
    std::vector<engine::ListView*> lists;
    collect(*layout, lists);
    for (engine::ListView* list : lists) {
      for (std::size_t row = 0, rows = below(random, 30); row < rows; ++row) {
        auto* made = list->addChild(std::make_unique<ccs_ui::guildWin_applyItem_ExportJson>());
        made->ccui_guild_name->setText("行会" + std::to_string(random() % 1000));
      }
    }
  }
  for (int frame = 0; frame < 4; ++frame) {
    world.update(1.f / 60);
    std::vector<Node*> nodes;
    collect(*open[below(random, open.size())], nodes);
    const Node& target = *nodes[below(random, nodes.size())];
    const engine::Vec2 point = target.toAncestor()(target.size().centre());
    world.scene().touch({engine::Touch::Phase::began, point});
    world.scene().touch({engine::Touch::Phase::ended, point});
    if (engine::TextField* field = world.scene().focusedField()) field->type("字" + std::to_string(random() % 100));
    (void)world.scene().paint();
  }
  for (Node* layout : open) (void)layout->removeFromParent();
  world.update(1.f / 60);
  (void)world.scene().paint();
  // The fake loader lists what it was asked for.
  for (const std::string& sheet : std::exchange(fake.sheetsRead, {})) fake.deliver(sheet);
}

constexpr std::size_t cycles = 2'000;

/// Runs a cycle `cycles` times, then as many again.
using Soak = std::function<void(const std::function<void()>& cycle)>;

TEST(QuietHeap, HoldsAfterTwiceAsManyCyclesWhatItHeldBefore) {
  struct Case {
    const char* name;
    /// Sets up what the cycle needs and hands the cycle to the soak.
    void (*run)(support::FakePorts& fake, const Soak& soak);
  };
  const Case cases[] = {
      {"screens opened, filled, played and closed",
       [](support::FakePorts& fake, const Soak& soak) {
         engine::Engine world(fake.ports());
         std::mt19937 random(1);
         // Every layout once first, so that the frame cache has met every name that the cycles ask for.
         for (const catalogue::Entry& entry : catalogue::all()) (void)entry.make([](double) {});
         soak([&] { openScreens(fake, world, random); });
       }},
      {"engines made and gone, each with its screens",
       [](support::FakePorts& fake, const Soak& soak) {
         std::mt19937 random(1);
         soak([&] {
           engine::Engine world(fake.ports());
           openScreens(fake, world, random);
         });
       }},
      {"two widgets made with no engine, given pictures by an inner engine that goes and then by the outer one, after 200 others "
       "were given them and went",
       [](support::FakePorts& fake, const Soak& soak) {
         std::vector<std::unique_ptr<engine::Button>> others(200);
         for (auto& made : others) made = std::make_unique<engine::Button>();
         engine::ImageView one;
         engine::ImageView other;
         engine::Engine outer(fake.ports());
         outer.frames().add("key.png", support::frameOf({10, 10}));
         for (auto& gone : others) gone->setImages({"normal.png", "pressed.png"});
         others.clear();
         soak([&] {
           {
             engine::Engine inner(fake.ports());
             inner.frames().add("key.png", support::frameOf({10, 10}));
             one.setFrame("key.png");
             other.setFrame("key.png");
           }
           one.setFrame("key.png");
           other.setFrame("key.png");
         });
       }},
      {"a list that keeps its last 20 rows as rows come, drawn each time",
       [](support::FakePorts& fake, const Soak& soak) {
         engine::Engine world(fake.ports());
         auto* list = world.scene().addChild(std::make_unique<engine::ListView>());
         list->setSize({870, 360});
         soak([&] {
           list->addChild(std::make_unique<ccs_ui::guildWin_applyItem_ExportJson>());
           if (list->children().size() > 20) (void)list->children()[0]->removeFromParent();
           world.update(1.f / 60);
           (void)world.scene().paint();
         });
       }},
      {"a button given one of a few looks each time",
       [](support::FakePorts& fake, const Soak& soak) {
         engine::Engine world(fake.ports());
         auto* button = world.scene().addChild(std::make_unique<engine::Button>());
         int look = 0;
         soak([&] {
           ++look;
           button->setImages(
               {"normal" + std::to_string(look % 7), "pressed" + std::to_string(look % 5), "disabled" + std::to_string(look % 3)});
           (void)world.scene().paint();
         });
       }},
      {"a scene destroyed while its touch is on a node that has left it",
       [](support::FakePorts& fake, const Soak& soak) {
         engine::Engine world(fake.ports());
         soak([&] {
           std::unique_ptr<Node> left;
           {
             engine::Scene scene({100, 100});
             auto* panel = scene.addChild(std::make_unique<engine::Panel>());
             panel->setSize({100, 100});
             panel->setTouchEnabled(true);
             scene.touch({engine::Touch::Phase::began, {50, 50}});
             left = panel->removeFromParent();
           }
           world.scene().touch({engine::Touch::Phase::began, {1, 1}});
           world.scene().touch({engine::Touch::Phase::ended, {1, 1}});
         });
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    support::FakePorts fake;
    c.run(fake, [](const std::function<void()>& cycle) {
      for (std::size_t done = 0; done < cycles; ++done) cycle();
      const std::size_t heap = support::heapInUse();
      for (std::size_t done = 0; done < cycles; ++done) cycle();
      // What the heap's steps of 16 bytes may make of a few blocks of another size.
      EXPECT_LE(support::heapInUse(), heap + 256);
    });
  }
}

}  // namespace

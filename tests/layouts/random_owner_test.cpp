// An owner that does things to real layouts in a random order, for the sanitizers to watch.
// LAYOUT_RANDOM_STEPS and LAYOUT_RANDOM_SEED give a longer or another run.

#include <cstdlib>
#include <list>
#include <random>

#include "catalogue/catalogue.h"
#include "support/engine_test.h"

namespace {

using engine::Node;

/// The layouts of one engine's life, and what the owner knows of them.
class RandomOwner {
 public:
  RandomOwner(support::FakePorts& fake, std::mt19937& random) : fake_(fake), random_(random) {}

  // Twelve equal draws: building, delivering, touching and moving in or out of the scene get two
  // each, the other four one each. Layouts are thus built twice as often as the last case destroys
  // them, which leaves some alive for the other steps.
  void step() {
    switch (below(12)) {
      case 0:
      case 1:
        return construct();
      case 2:
      case 3:
        return deliverSheet();
      case 4:
        return runFrame();
      case 5:
      case 6:
        return touch();
      case 7:
        return withAnyLayout([](Held& held) { held.layout->setVisible(!held.layout->isVisible()); });
      case 8:
      case 9:
        return withAnyLayout([this](Held& held) { showOrTakeOut(held); });
      case 10:
        return withAnyLayout([](Held& held) { silence(held); });
      default:
        return withAnyLayout([](Held& held) { destroy(held); });
    }
  }

  /// Once its layouts are gone, nothing of them may be left in the scene.
  void finish() {
    // The entries stay in the list with their layouts gone, since callbacks hold references to
    // them. Sheets still due are delivered last, and a report that one of them sets off then fails
    // on the cleared flag.
    for (Held& held : held_) destroy(held);
    world_.update(0);
    EXPECT_EQ(world_.scene().updateCount(), 0U);
    while (!fake_.sheetsRead.empty()) deliverSheet();
  }

  int reports = 0;

 private:
  /// Kept after its layout is destroyed, so that a report that comes too late is noticed.
  struct Held {
    // Null once the layout is destroyed; it never owns.
    ui::ExportJsonLayout* layout = nullptr;
    // Owns the layout while it is out of the scene. Null means that the scene owns it or that it
    // is gone.
    std::unique_ptr<Node> outOfScene;
    bool mayReport = true;
  };

  // The limit must not be 0, so callers check for an empty list first.
  std::size_t below(std::size_t limit) { return random_() % limit; }

  template <class Action>
  void withAnyLayout(const Action& action) {
    // The action runs after the loop, so it may add entries or destroy layouts.
    std::vector<Held*> alive;
    for (Held& held : held_) {
      if (held.layout) alive.push_back(&held);
    }
    if (!alive.empty()) action(*alive[below(alive.size())]);
  }

  void construct() {
    // The entry comes before its layout because the report callback needs its address. Until the
    // pointer is set below, a report during the making passes this entry over when it picks a
    // layout to destroy.
    Held& held = held_.emplace_back();
    auto layout = catalogue::all()[below(catalogue::all().size())].make([this, &held](double) {
      EXPECT_TRUE(std::exchange(held.mayReport, false)) << "a second report, or one after the layout was silenced or destroyed";
      ++reports;
      // This can destroy the very layout that is reporting, in the middle of its own callback.
      if (below(4) == 0) withAnyLayout([](Held& any) { destroy(any); });
      if (below(4) == 0) construct();
    });
    held.layout = layout.get();
    held.outOfScene = std::move(layout);
    for (Node* widget : held.layout->widgets()) {
      if (auto* button = dynamic_cast<engine::Button*>(widget)) button->onClick([&held] { destroy(held); });
      if (below(16) == 0) widget->onTap([&held] { destroy(held); });
    }
    if (below(3) > 0) showOrTakeOut(held);
  }

  void showOrTakeOut(Held& held) {
    if (held.outOfScene) {
      world_.scene().addChild(std::move(held.outOfScene));
    } else {
      // Ownership comes back from the scene, so the next call takes the other branch.
      held.outOfScene = held.layout->removeFromParent();
    }
  }

  static void silence(Held& held) {
    if (auto* reporting = dynamic_cast<ui::ReportingLayout*>(held.layout)) reporting->isDestory = true;
    held.mayReport = false;
  }

  // The pointer is cleared before the layout goes, so a second call finds null and does nothing
  // more to it. A layout in the scene dies with the discarded result, one outside it with the
  // reset.
  static void destroy(Held& held) {
    if (auto* layout = std::exchange(held.layout, nullptr)) layout->removeFromParent();
    held.outOfScene.reset();
    held.mayReport = false;
  }

  void deliverSheet() {
    auto& due = fake_.sheetsRead;
    if (due.empty()) return;
    std::swap(due[below(due.size())], due.back());
    // The name leaves the queue before delivery, as a report may build layouts while the delivery
    // runs.
    const std::string sheet = std::move(due.back());
    due.pop_back();
    fake_.deliver(sheet);
  }

  /// After a frame, the checks that still run are exactly those of the scene's widgets whose frames are missing.
  void runFrame() {
    world_.update(1);
    EXPECT_EQ(world_.scene().updateCount(), waitingUnder(world_.scene()));
    world_.scene().paint();
  }

  std::size_t waitingUnder(const Node& node) {
    const auto* widget = dynamic_cast<const engine::PictureWidget*>(&node);
    std::size_t count = widget && widget->isWaiting() && !world_.frames().find(widget->frameName()) ? 1 : 0;
    for (const auto& child : node.children()) count += waitingUnder(*child);
    return count;
  }

  void touch() {
    withAnyLayout([this](Held& held) {
      const std::vector<Node*> widgets = held.layout->widgets();
      const Node* target = widgets[below(widgets.size())];
      // Worked out before the touch, since a tap may destroy the layout and the target with it.
      const engine::Vec2 point = target->toAncestor()(target->size().centre());
      world_.scene().touch({static_cast<engine::Touch::Phase>(below(4)), point});
      if (below(2) == 0) world_.scene().touch({engine::Touch::Phase::ended, point});
      if (engine::TextField* field = world_.scene().focusedField()) field->type("字");
    });
  }

  support::FakePorts& fake_;
  std::mt19937& random_;
  engine::Engine world_{fake_.ports()};
  // A list, because callbacks keep references to entries while more are added. Declared after the
  // engine, it is destroyed first.
  std::list<Held> held_;
};

/// For each sheet, the frames of the layouts that request it last.
std::map<std::string, engine::SpriteSheet> sheetsOfAllLayouts() {
  support::FakePorts fake;
  const engine::Engine world(fake.ports());
  std::map<std::string, engine::SpriteSheet> sheets;
  for (const catalogue::Entry& entry : catalogue::all()) {
    const auto layout = entry.make({});
    const auto* streamed = dynamic_cast<const ui::StreamedLayout*>(layout.get());
    if (!streamed || streamed->sheets().empty()) continue;
    // Gives even a sheet without missing frames an entry. A layout with sheets a and b that lacks
    // x leaves a empty and puts x in b.
    for (const engine::Literal sheet : streamed->sheets()) sheets[std::string(sheet)];
    for (const std::string_view frame : layout->unresolvedFrames()) {
      sheets[std::string(streamed->sheets().back())].push_back({std::string(frame), support::frameOf({60, 40})});
    }
  }
  return sheets;
}

unsigned long setting(const char* name, unsigned long usual) {
  const char* value = std::getenv(name);
  return value ? std::stoul(value) : usual;
}

TEST(RandomOwner, NeverSeesAStrayReportOrLeavesACheckBehind) {
  constexpr unsigned long stepsPerEngine = 100;
  const auto sheets = sheetsOfAllLayouts();
  std::mt19937 random(setting("LAYOUT_RANDOM_SEED", 1));
  int reports = 0;

  // Whole engines only: 250 steps asked for make three engines and 300 steps.
  for (unsigned long done = 0; done < setting("LAYOUT_RANDOM_STEPS", 10'000) && !HasFailure(); done += stepsPerEngine) {
    SCOPED_TRACE(testing::Message() << "from step " << done);
    support::FakePorts fake;
    for (const auto& sheet : sheets) {
      if (random() % 8 > 0) fake.sheets.insert(sheet);  // the others never come
      if (random() % 4 == 0) fake.immediate.push_back(sheet.first);
    }
    RandomOwner owner(fake, random);
    for (unsigned long step = 0; step < stepsPerEngine; ++step) owner.step();
    owner.finish();
    reports += owner.reports;
  }
  // Without a single report the checks on reports would have passed on nothing.
  EXPECT_GT(reports, 0);
}

}  // namespace

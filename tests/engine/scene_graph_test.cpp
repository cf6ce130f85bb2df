#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "engine/button.h"
#include "engine/engine.h"
#include "engine/image_view.h"
#include "engine/label.h"
#include "engine/loading_bar.h"
#include "engine/scroll_view.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using SceneGraph = support::EngineTest;

TEST_F(SceneGraph, PlacesTheAnchorPointAndTurnsClockwiseAroundIt) {
  Node* parent = put(scene, {100, 100, 50, 50});
  parent->setScale({2, 2});
  Node* node = put(*parent, {10, 10, 40, 20});
  node->setAnchor({0, 0.5});
  EXPECT_EQ(node->boundingBox(), (Rect{10, 0, 40, 20}));

  node->setRotation(90);  // its right end now points down
  EXPECT_EQ(node->boundingBox(), (Rect{0, -30, 20, 40}));
  EXPECT_EQ(node->toAncestor()({40, 10}), (Vec2{120, 40}));
  EXPECT_TRUE(node->isHitAt({120, 50}));
  EXPECT_FALSE(node->isHitAt({170, 120}));
  // Its box takes in its lower and left edges, which turned lie at the top and the left, and not the others.
  for (const auto& [point, hit] : {std::pair{Vec2{100, 80}, true}, std::pair{Vec2{120, 120}, true}, std::pair{Vec2{140, 80}, false},
                                   std::pair{Vec2{120, 40}, false}}) {
    EXPECT_EQ(node->isHitAt(point), hit) << testing::PrintToString(point);
    int taps = 0;
    node->onTap([&taps] { ++taps; });
    tap(point);
    EXPECT_EQ(taps, hit ? 1 : 0) << testing::PrintToString(point);
  }

  node->setScale({0, 1});
  EXPECT_FALSE(node->isHitAt({120, 120}));
}

// The box is found apart from the map, and once for a row and its place in a list: it must stay the map's bounds, whatever the numbers.
TEST_F(SceneGraph, ANodesBoxIsItsMapsBoundsToTheBit) {
  constexpr float infinity = std::numeric_limits<float>::infinity();
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  constexpr float huge = 3e38f;
  // All NaNs are one: which one a sum of two gives is the compiler's choice, as it orders the terms.
  const auto bits = [](Rect box) {
    const auto of = [](float number) {
      return std::bit_cast<std::uint32_t>(std::isnan(number) ? std::numeric_limits<float>::quiet_NaN() : number);
    };
    return std::array{of(box.x), of(box.y), of(box.width), of(box.height)};
  };
  Node* parent = put(scene, {5, 5, 10, 10});
  auto* list = put<ListView>(scene, {0, 0, 100, 100});
  for (const float rotation : {0.f, -0.f, 90.f, 30.f, -180.f, 1e30f, nan}) {
    for (const Vec2 scale : {Vec2{1, 1}, Vec2{-2, 0.5f}, Vec2{0, 1}, Vec2{-0.f, -1}}) {
      for (const Vec2 anchor : {Vec2{0.5f, 0.5f}, Vec2{-0.f, 1}, Vec2{infinity, 0}, Vec2{nan, 0.25f}}) {
        for (const Size size : {Size{40, 20}, Size{0, 0}, Size{huge, 1}}) {
          for (const Vec2 position : {Vec2{0, 0}, Vec2{-0.f, -0.f}, Vec2{huge, -huge}, Vec2{infinity, nan}}) {
            Node* node = put(*parent, {position.x, position.y, size.width, size.height});
            node->setRotation(rotation);
            node->setScale(scale);
            node->setAnchor(anchor);
          }
          // A row that the list places.
          auto row = std::make_unique<Panel>();
          row->setSize(size);
          row->setRotation(rotation);
          row->setScale(scale);
          row->setAnchor(anchor);
          list->addChild(std::move(row));
        }
      }
    }
  }
  for (const Node* under : {parent, static_cast<Node*>(list)}) {
    for (const auto& node : under->children()) {
      EXPECT_EQ(bits(node->boundingBox()), bits(node->toParent().bounds(Rect::of(node->size()))))
          << node->rotation() << ' ' << testing::PrintToString(node->scale()) << ' ' << testing::PrintToString(node->anchor()) << ' '
          << testing::PrintToString(node->size()) << ' ' << testing::PrintToString(node->position());
    }
  }
}

TEST_F(SceneGraph, DrawsByRisingZThenInTheOrderAdded) {
  const auto layer = [](Node& parent, std::uint8_t mark, int z) {
    auto* node = put<ColourLayer>(parent, {0, 0, 1, 1});
    node->setColour({mark});
    node->setZ(z);
    return node;
  };
  Node* parent = layer(scene, 2, 0);
  layer(*parent, 5, 10);
  layer(*parent, 3, 0);
  layer(*parent, 6, 10);
  layer(*parent, 1, -1);
  layer(*parent, 4, 0);
  Node* hidden = layer(*parent, 98, 0);
  layer(*hidden, 99, 0);
  hidden->setVisible(false);

  std::vector<int> order;
  for (const Quad& quad : drawn<Quad>()) order.push_back(quad.colour.r);
  EXPECT_THAT(order, ElementsAre(1, 2, 3, 4, 5, 6));
}

// However the z of a node's children run, a frame draws them by rising z and then in the order added, and a tap reaches the frontmost.
TEST_F(SceneGraph, DrawsChildrenOfAnyZByRisingZThenInTheOrderAdded) {
  struct Pattern {
    const char* name;
    int (*z)(int place, int count, std::mt19937& random);
  };
  const Pattern patterns[] = {
      {"all the same", [](int, int, std::mt19937&) { return 0; }},
      {"rising", [](int place, int, std::mt19937&) { return place; }},
      {"one raised", [](int place, int count, std::mt19937&) { return place == count / 3 ? 10 : 0; }},
      {"the first raised and the last lowered",
       [](int place, int count, std::mt19937&) { return place == 0           ? 1
                                                        : place + 1 == count ? -1
                                                                             : 0; }},
      {"a few raised", [](int place, int, std::mt19937&) { return place % 17 == 5 ? 1 + place % 3 : 0; }},
      {"falling", [](int place, int count, std::mt19937&) { return count - place; }},
      {"falling in runs", [](int place, int, std::mt19937&) { return -(place / 4); }},
      {"at random among three", [](int, int, std::mt19937& random) { return std::uniform_int_distribution(-1, 1)(random); }},
      {"at random", [](int, int, std::mt19937& random) { return std::uniform_int_distribution(-1000, 1000)(random); }},
  };
  int tapped = -1;
  for (const Pattern& pattern : patterns) {
    for (const int count : {1, 2, 3, 16, 17, 40, 300}) {
      SCOPED_TRACE(testing::Message() << pattern.name << ", " << count << " children");
      std::mt19937 random(static_cast<std::uint32_t>(count));
      Node* parent = put(scene, {0, 0, 10, 10});
      std::vector<std::pair<int, int>> expected;
      for (int place = 0; place < count; ++place) {
        auto* child = put<ColourLayer>(*parent, {0, 0, 10, 10});
        child->setColour({static_cast<std::uint8_t>(place % 256), static_cast<std::uint8_t>(place / 256), 0});
        const int z = pattern.z(place, count, random);
        child->setZ(z);
        child->onTap([&tapped, place] { tapped = place; });
        expected.emplace_back(z, place);
      }
      std::ranges::stable_sort(expected, {}, &std::pair<int, int>::first);
      std::vector<int> order;
      for (const Quad& quad : drawn<Quad>()) order.push_back(quad.colour.r + 256 * quad.colour.g);
      std::vector<int> wanted;
      for (const auto& [z, place] : expected) wanted.push_back(place);
      EXPECT_EQ(order, wanted);
      tapped = -1;
      tap({5, 5});
      EXPECT_EQ(tapped, wanted.back());
      (void)parent->removeFromParent();
    }
  }
}

TEST_F(SceneGraph, OpacityReachesChildrenOnlyWhenItCascades) {
  Node* parent = put(scene);
  parent->setOpacity(51);
  put<ColourLayer>(*parent, {0, 0, 1, 1})->setOpacity(100);
  EXPECT_EQ(drawn<Quad>().at(0).opacity, 100);
  parent->setCascadesOpacity(true);
  EXPECT_EQ(drawn<Quad>().at(0).opacity, 20);
}

// A few children lie in one array and many in blocks; joining and leaving the scene walks both.
TEST_F(SceneGraph, JoiningAndLeavingTheSceneReachesEveryDescendant) {
  for (const int count : {3, 257, 3000}) {
    SCOPED_TRACE(count);
    int runs = 0;
    std::unique_ptr<Node> outside = std::make_unique<Panel>();
    for (int child = 0; child < count; ++child) {
      put(*put(*outside))->addUpdate([&](float) {
        ++runs;
        return Update::again;
      });
    }
    const auto running = [&] {
      const Node& parent = outside ? *outside : *scene.children().back();
      return std::ranges::count_if(parent.children(),
                                   [](const auto& child) { return child->isRunning() && child->children().front()->isRunning(); });
    };
    Node* const parent = scene.addChild(std::move(outside));
    EXPECT_EQ(running(), count);
    runFrame();
    EXPECT_EQ(runs, count);

    outside = parent->removeFromParent();
    EXPECT_EQ(running(), 0);
    runFrame();
    EXPECT_EQ(runs, count);
  }
}

TEST_F(SceneGraph, UpdatesRunOncePerFrameAndOnlyInTheRunningScene) {
  int runs = 0;
  std::unique_ptr<Node> outside = std::make_unique<Panel>();
  Node* parent = outside.get();
  parent->setVisible(false);
  put(*parent)->addUpdate([&](float) { return ++runs < 3 ? Update::again : Update::done; });
  runFrame();
  EXPECT_EQ(runs, 0);

  scene.addChild(std::move(outside));
  scene.addChild(parent->removeFromParent());  // leaving and returning must not list it twice
  runFrame();
  EXPECT_EQ(runs, 1);

  outside = parent->removeFromParent();
  runFrame();
  EXPECT_EQ(runs, 1);

  scene.addChild(std::move(outside));
  for (int frame = 0; frame < 5; ++frame) runFrame();
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(scene.updateCount(), 0U);
}

TEST_F(SceneGraph, AnUpdateMayAddAndDestroyNodes) {
  std::vector<std::string> log;
  const auto logging = [&](const char* name) {
    Node* node = put(scene);
    node->addUpdate([&log, name](float) {
      log.emplace_back(name);
      return Update::again;
    });
    return node;
  };
  Node* victim = nullptr;
  Node* actor = put(scene);
  actor->addUpdate([&, note = std::string(40, 'x')](float) {
    actor->removeFromParent();
    victim->removeFromParent();
    logging("added");
    log.push_back(note.substr(0, 1));  // what the handler holds outlives its node
    return Update::again;
  });
  victim = logging("victim");
  logging("bystander");

  runFrame();
  runFrame();
  EXPECT_THAT(log, ElementsAre("x", "bystander", "bystander", "added"));
}

TEST_F(SceneGraph, TouchesGoFrontToBackUntilOneIsSwallowed) {
  std::string log;
  const auto target = [&](char name, int z, bool swallows) {
    Node* node = put(scene, {0, 0, 100, 100});
    node->setZ(z);
    node->setSwallowsTouches(swallows);
    node->onTap([&log, name] { log += name; });
    return node;
  };
  target('a', 1, false);
  target('d', 0, true);
  target('c', 0, true);
  target('b', 0, false);
  target('h', 5, true)->setVisible(false);
  target('o', 5, true)->setTouchEnabled(false);
  put(scene, {0, 0, 100, 100})->setZ(9);  // without a handler it takes nothing

  tap({50, 50});
  tap({150, 50});
  // A tap is a touch that ends where it began.
  scene.touch({Phase::began, {50, 50}});
  scene.touch({Phase::ended, {150, 50}});
  EXPECT_EQ(log, "abc");
}

TEST_F(SceneGraph, ATouchHandlerMayCloseItsOwnWindow) {
  Node* window = put(scene, {0, 0, 100, 100});
  int windowTaps = 0;
  window->onTap([&] { ++windowTaps; });
  Node* close = put<ImageView>(*window, {0, 0, 20, 20});
  close->setSwallowsTouches(false);
  std::string said;
  close->onTap([&, note = std::string(40, 'x')] {
    window->removeFromParent();
    said = note;
  });

  tap({10, 10});
  EXPECT_TRUE(scene.children().empty());
  EXPECT_EQ(said.size(), 40U);
  EXPECT_EQ(windowTaps, 0);
}

// The draw list gives back its room once a tree that it drew has become far smaller, and keeps what it holds.
TEST_F(SceneGraph, AFrameAfterALargeTreeShrinksDrawsWhatIsLeft) {
  Node* holder = put(scene);
  for (int layer = 0; layer < 5000; ++layer) put<ColourLayer>(*holder, {0, 0, 10, 10});
  EXPECT_EQ(drawn<Quad>().size(), 5000U);
  holder->removeAllChildren();
  for (int layer = 0; layer < 3; ++layer) put<ColourLayer>(*holder, {0, 0, 10, 10});
  EXPECT_EQ(drawn<Quad>().size(), 3U);
  EXPECT_EQ(drawn<Quad>().size(), 3U);
}

TEST_F(SceneGraph, ATouchIsCancelledIfItsNodeIsHiddenOrItsEndNeverComes) {
  std::vector<Phase> phases;
  Node* node = put(scene, {0, 0, 100, 100});
  node->onTouch([&](const Touch& touch) { phases.push_back(touch.phase); });
  scene.touch({Phase::began, {1, 1}});
  scene.touch({Phase::began, {2, 2}});
  node->setVisible(false);
  scene.touch({Phase::ended, {2, 2}});
  EXPECT_THAT(phases, ElementsAre(Phase::began, Phase::cancelled, Phase::began, Phase::cancelled));
}

// A scene made while its thread had no engine draws the lists that it holds and takes touches on their rows, whatever the owner has
// done to the rows, both where the thread has no engine and where another engine is current. An empty label and a button with an
// empty caption among the rows measure nothing, and so ask for no engine.
TEST(SceneOfNoEngine, DrawsItsListsAndTakesTouchesOnTheirRows) {
  struct Setting {
    Scene scene{{200, 200}};
    ScrollView* view = nullptr;
    Label* label = nullptr;
    /// The rows that draw, each by the red of its colour.
    std::vector<ColourLayer*> rows;
    /// Made with the scene, as only nodes of no engine join it.
    std::unique_ptr<Node> spare;
    /// Holds a row that holds a node, for the view to take over.
    std::unique_ptr<Node> other = std::make_unique<Panel>();
    std::vector<int> tapped;

    /// A row of 100 by 30 whose lower edge lies at `y`, as a list places it.
    std::unique_ptr<ColourLayer> row(std::uint8_t red, float y) {
      auto made = std::make_unique<ColourLayer>();
      made->setColour({red, 0, 0});
      made->setAnchor({0, 0});
      made->setPosition({0, y});
      made->setSize({100, 30});
      made->onTap([this, red] { tapped.push_back(red); });
      return made;
    }
    void fill(std::unique_ptr<ScrollView> made) {
      view = scene.addChild(std::move(made));
      view->setAnchor({0, 0});
      view->setSize({100, 100});
      view->setContentSize({100, 100});
      label = view->addChild(std::make_unique<Label>());
      view->addChild(std::make_unique<Button>())->setCaptionText("");
      rows.push_back(view->addChild(row(1, 70)));
      rows.push_back(view->addChild(row(2, 40)));
      spare = row(3, 10);
      other->addChild(row(4, 10))->addChild(std::make_unique<Panel>());
    }
  };
  struct Case {
    const char* name;
    void (*change)(Setting& setting);
  };
  const Case cases[] = {
      {"AsFilled", [](Setting&) {}},
      {"RowAdded", [](Setting& s) { s.rows.push_back(static_cast<ColourLayer*>(s.view->addChild(std::move(s.spare)))); }},
      {"RowMoved",
       [](Setting& s) {
         s.rows.back()->setPosition({0, 10});
       }},
      {"RowRemoved",
       [](Setting& s) {
         (void)s.rows.back()->removeFromParent();
         s.rows.pop_back();
       }},
      {"RowAdopted",
       [](Setting& s) { s.rows.push_back(static_cast<ColourLayer*>(s.view->addChild(s.other->children()[0]->removeFromParent()))); }},
  };
  support::FakePorts fake;
  for (const bool list : {false, true}) {
    for (const bool anotherEngine : {false, true}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << (list ? " in a list" : " in a scroll view")
                                        << (anotherEngine ? " while another engine is current" : ""));
        Setting s;
        s.fill(list ? std::make_unique<ListView>() : std::make_unique<ScrollView>());
        // Drawn and touched once before the change, as a scene mostly is.
        std::optional<Engine> engine;
        if (anotherEngine) engine.emplace(fake.ports());
        (void)s.scene.paint();
        c.change(s);
        std::vector<int> drawn;
        for (const auto& item : s.scene.paint()) {
          if (const auto* quad = std::get_if<Quad>(&item)) drawn.push_back(quad->colour.r);
        }
        std::vector<int> marks;
        for (ColourLayer* row : s.rows) {
          marks.push_back(row->colour().r);
          const Rect box = row->boundingBox();
          const Vec2 centre{box.x + box.width / 2, box.y + box.height / 2};
          s.scene.touch({Touch::Phase::began, centre});
          s.scene.touch({Touch::Phase::ended, centre});
        }
        std::ranges::sort(drawn);
        EXPECT_EQ(drawn, marks);
        EXPECT_EQ(s.tapped, marks);
        EXPECT_EQ(s.label->height(), 0);
      }
    }
  }
}

// Where another engine is current, the scene's widgets take their pictures from it, and a list measures its rows anew once one of
// those pictures comes at another size: a disabled button out of view then reaches into it.
TEST(SceneOfNoEngine, AListSeesAPictureOfTheCurrentEngineComeAtAnotherSize) {
  Scene scene({200, 200});
  auto* list = scene.addChild(std::make_unique<ListView>());
  list->setAnchor({0, 0});
  list->setSize({100, 100});
  std::vector<Node*> rows;
  for (int place = 0; place < 100; ++place) {
    auto row = std::make_unique<Panel>();
    row->setSize({100, 10});
    rows.push_back(list->addChild(std::move(row)));
  }
  auto* button = rows[55]->addChild(std::make_unique<Button>());
  button->setPosition({50, 5});
  button->setEnabled(false);
  support::FakePorts fake;
  Engine engine(fake.ports());
  engine.frames().add("key.png", support::frameOf({10, 10}));
  engine.frames().add("disabled.png", support::frameOf({10, 10}));
  button->setImages({"key.png", "", "disabled.png"});
  const auto drawsButton = [&] {
    return std::ranges::any_of(scene.paint(), [&](const auto& item) {
      const auto* quad = std::get_if<Quad>(&item);
      return quad && quad->frame == engine.frames().find("disabled.png");
    });
  };
  list->scrollTo(500);
  EXPECT_TRUE(drawsButton());
  list->scrollTo(600);
  EXPECT_FALSE(drawsButton());
  engine.frames().add("disabled.png", support::frameOf({400, 400}));
  EXPECT_TRUE(drawsButton());
}

// An engine lists the widgets made with no engine that take its pictures, and looks through its list, letting go of the widgets that
// have gone and of those listed twice, only once it is full, then leaves it at least half free. With a thousand or more listed that
// stay, and others made, listed and gone one after another, or one listed again each time as it comes back from an inner engine, a
// look comes once in as many listings as the list holds: the heap, which a look changes as it lets go of the cells that the widgets
// gone leave and as it makes room, stays as it was as most widgets are listed.
TEST(SceneOfNoEngine, AnEngineLooksThroughItsListOfWidgetsOnceInAsManyListingsAsItHolds) {
  for (const std::size_t staying : {std::size_t{1023}, std::size_t{1024}, std::size_t{3000}}) {
    for (const bool fromAnInnerEngine : {false, true}) {
      SCOPED_TRACE(testing::Message() << staying << " staying" << (fromAnInnerEngine ? ", one from an inner engine" : ""));
      constexpr std::size_t listings = 4096;
      std::vector<std::unique_ptr<ImageView>> widgets(staying + listings);
      for (auto& made : widgets) made = std::make_unique<ImageView>();
      // The cell that the list keeps of each, made before it is listed.
      for (auto& made : widgets) (void)WeakNode(*made);
      support::FakePorts fake;
      Engine engine(fake.ports());
      engine.frames().add("key.png", support::frameOf({10, 10}));
      for (std::size_t at = 0; at < staying; ++at) widgets[at]->setFrame("key.png");
      std::size_t changed = 0;
      const std::size_t start = support::heapInUse();
      std::size_t freed = 0;  // Of the widgets that went.
      for (std::size_t at = staying; at < widgets.size(); ++at) {
        ImageView& widget = *widgets[fromAnInnerEngine ? staying : at];
        if (fromAnInnerEngine) {
          Engine inner(fake.ports());
          inner.frames().add("key.png", support::frameOf({10, 10}));
          widget.setFrame("key.png");
        }
        const std::size_t heap = support::heapInUse();
        widget.setFrame("key.png");
        changed += support::heapInUse() != heap ? 1 : 0;
        if (!fromAnInnerEngine) {
          const std::size_t before = support::heapInUse();
          widgets[at].reset();
          freed += before - support::heapInUse();
        }
      }
      EXPECT_LE(changed, 16) << "of " << listings << " listings";
      // Room for no more than four times those that are there: the cells were made before, and those of the widgets gone go.
      const auto grown = static_cast<std::ptrdiff_t>(support::heapInUse() + freed) - static_cast<std::ptrdiff_t>(start);
      EXPECT_LE(grown, static_cast<std::ptrdiff_t>(4 * (staying + 1) * sizeof(WeakNode))) << "after " << listings << " listings";
    }
  }
}

// A widget made while its thread had no engine takes its pictures from the engine that is current as it is given them. Once that
// engine is gone, the widget has let go of them, as nothing of that engine is left to read: it draws none, names none and takes none,
// whichever engine is current then, also where a scroll view asks what it draws past its box. One that has since been given the
// pictures of an engine that lives keeps those.
TEST(SceneOfNoEngine, AWidgetLetsGoOfThePicturesOfAnEngineThatIsGone) {
  struct Case {
    const char* name;
    PictureWidget* (*make)(Node& parent);
    /// Gives the widget its pictures, all of them larger than its box.
    void (*show)(PictureWidget& widget);
    /// The pictures that it draws while they are there, and the name of the first.
    std::size_t drawn;
    const char* key = "key.png";
  };
  const Case cases[] = {
      {"AnImage", [](Node& parent) -> PictureWidget* { return parent.addChild(std::make_unique<ImageView>()); },
       [](PictureWidget& widget) { static_cast<ImageView&>(widget).setFrame("key.png"); }, 1},
      {"AnImageOfAFile", [](Node& parent) -> PictureWidget* { return parent.addChild(std::make_unique<ImageView>()); },
       [](PictureWidget& widget) { static_cast<ImageView&>(widget).setFile("flag.png"); }, 1, "flag.png"},
      {"ABar",
       [](Node& parent) -> PictureWidget* {
         auto* bar = parent.addChild(std::make_unique<LoadingBar>());
         bar->setSize({10, 10});
         return bar;
       },
       [](PictureWidget& widget) { static_cast<LoadingBar&>(widget).setFrame("key.png"); }, 1},
      {"AButton", [](Node& parent) -> PictureWidget* { return parent.addChild(std::make_unique<Button>()); },
       [](PictureWidget& widget) {
         static_cast<Button&>(widget).setImages({"key.png", "pressed.png", "disabled.png"});
       },
       1},
      {"ACheckBox",
       [](Node& parent) -> PictureWidget* {
         auto* box = parent.addChild(std::make_unique<CheckBox>());
         box->setSelected(true);
         return box;
       },
       [](PictureWidget& widget) {
         static_cast<CheckBox&>(widget).setImages({"key.png", "pressed.png", "disabled.png"});
       },
       2},
  };
  /// What comes after the widget is given the pictures of one engine: another engine may be made, inside that one, and give it its
  /// own; then one of the two goes.
  struct Sequel {
    const char* name;
    bool later;
    bool givenAnew;
    bool laterGoes;
  };
  const Sequel sequels[] = {
      {"then the engine goes", false, false, false},
      {"then the engine goes while another is current", true, false, false},
      {"given the pictures of a later engine, then the first goes", true, true, false},
      {"given the pictures of a later engine, then that goes", true, true, true},
  };
  support::FakePorts fake;
  fake.looseFiles["/art/flag.png"] = {300, 300};
  const auto withPictures = [&fake](std::optional<Engine>& engine) {
    engine.emplace(fake.ports());
    for (const char* name : {"key.png", "pressed.png", "disabled.png"}) engine->frames().add(name, support::frameOf({300, 300}));
  };
  for (const Case& c : cases) {
    for (const Sequel& then : sequels) {
      SCOPED_TRACE(testing::Message() << c.name << ' ' << then.name);
      Scene scene({200, 200});
      auto* view = scene.addChild(std::make_unique<ScrollView>());
      view->setAnchor({0, 0});
      view->setSize({100, 100});
      view->setContentSize({100, 300});
      PictureWidget* widget = c.make(*view);
      widget->setPosition({50, 250});
      std::optional<Engine> former;
      withPictures(former);
      c.show(*widget);
      (void)scene.paint();
      std::optional<Engine> later;
      if (then.later) withPictures(later);
      if (then.givenAnew) c.show(*widget);
      (then.laterGoes ? later : former).reset();
      const bool keeps = then.givenAnew && !then.laterGoes;
      // The widget lies out of view, and draws into it.
      std::vector<const SpriteFrame*> drawn;
      for (const auto& item : scene.paint()) {
        if (const auto* quad = std::get_if<Quad>(&item)) drawn.push_back(quad->frame);
      }
      EXPECT_EQ(drawn.size(), keeps ? c.drawn : 0);
      for (const SpriteFrame* frame : drawn)
        EXPECT_TRUE(frame == later->frames().find(c.key) || frame == later->frames().find("pressed.png"));
      EXPECT_EQ(widget->hasPicture(), keeps);
      if (!former && !later) continue;
      EXPECT_EQ(widget->frameName(), keeps ? c.key : "");
      EXPECT_EQ(widget->takeFrame(), keeps);
      if (auto* button = dynamic_cast<Button*>(widget)) {
        EXPECT_EQ(button->images().pressed, keeps ? "pressed.png" : "");
      }
      if (auto* box = dynamic_cast<CheckBox*>(widget)) {
        EXPECT_EQ(box->images().mark, keeps ? "pressed.png" : "");
      }
    }
  }
  // A widget given pictures again and again by the same engine is listed once, and the engine's list does not grow.
  {
    Scene scene({200, 200});
    auto* image = scene.addChild(std::make_unique<ImageView>());
    std::optional<Engine> engine;
    withPictures(engine);
    image->setFrame("key.png");
    const std::size_t heap = support::heapInUse();
    for (int again = 0; again < 100; ++again) image->setFrame(again % 2 == 0 ? "pressed.png" : "key.png");
    EXPECT_EQ(support::heapInUse(), heap);
  }
  // A widget that goes before the engine is let go of by none.
  {
    std::optional<Engine> engine;
    Scene scene({200, 200});
    auto* image = scene.addChild(std::make_unique<ImageView>());
    withPictures(engine);
    image->setFrame("key.png");
    scene.removeAllChildren();
    engine.reset();
  }
  // Of many widgets that an engine listed, among others that went meanwhile and some that came back from an inner engine and were
  // listed again, each that is there lets go of its pictures as the engine goes, however often the list made room.
  {
    std::vector<std::unique_ptr<ImageView>> images(300);
    for (auto& image : images) image = std::make_unique<ImageView>();
    std::optional<Engine> engine;
    withPictures(engine);
    for (std::size_t at = 0; at < images.size(); ++at) {
      images[at]->setFrame("key.png");
      if (at % 3 == 2) images[at / 3].reset();
      if (at % 5 == 4 && images[at - 4]) {
        std::optional<Engine> inner;
        withPictures(inner);
        images[at - 4]->setFrame("key.png");
        inner.reset();
        images[at - 4]->setFrame("key.png");
      }
    }
    engine.reset();
    for (const auto& image : images) EXPECT_TRUE(!image || !image->hasPicture());
  }
}

}  // namespace
}  // namespace engine

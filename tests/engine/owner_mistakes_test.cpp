// What an owner may get wrong, or do in a handler, is survived or refused with a clear error, and leaves the tree as it was.

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/button.h"
#include "engine/label.h"
#include "engine/scroll_view.h"
#include "engine/text_field.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using OwnerMistakes = support::EngineTest;

constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();

// An update pass survives what its handlers do to the tree, to the list of handlers and to the engine.
TEST_F(OwnerMistakes, AnUpdatePassSurvivesWhateverItsHandlersDo) {
  struct Case {
    const char* name;
    /// What the second of three handlers does; the log holds what ran, in each of two frames.
    void (*act)(std::optional<Engine>& engine, Node& own, Node& other);
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"RemovesItsNodeInANestedPass",
       [](std::optional<Engine>& engine, Node& own, Node&) {
         engine->update(0);
         (void)own.removeFromParent();
       },
       {"a", "b", "a", "c", "c", "|", "a", "c"}},
      {"RemovesItsNodeAndRunsANestedPass",
       [](std::optional<Engine>& engine, Node& own, Node&) {
         (void)own.removeFromParent();
         engine->update(0);
       },
       {"a", "b", "a", "c", "c", "|", "a", "c"}},
      {"RemovesTheNextNodeInANestedPass",
       [](std::optional<Engine>& engine, Node&, Node& other) {
         engine->update(0);
         (void)other.removeFromParent();
       },
       {"a", "b", "a", "c", "|", "a", "b"}},
      {"DestroysTheEngine", [](std::optional<Engine>& engine, Node&, Node&) { engine.reset(); }, {"a", "b"}},
      {"DestroysTheEngineInANestedPass",
       [](std::optional<Engine>& engine, Node&, Node& other) {
         other.addUpdate([&engine](float) {
           engine.reset();
           return Update::again;
         });
         engine->update(0);
       },
       {"a", "b", "a", "c"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    std::optional<Engine> engine(std::in_place, fake.ports());
    std::vector<std::string> log;
    bool acted = false;
    Node* nodes[3] = {};
    for (int index = 0; index < 3; ++index) {
      nodes[index] = put(engine->scene());
      const std::string name(1, static_cast<char>('a' + index));
      nodes[index]->addUpdate([&, index, name](float) {
        log.push_back(name);
        if (index == 1 && !std::exchange(acted, true)) test.act(engine, *nodes[1], *nodes[2]);
        return Update::again;
      });
    }
    engine->update(0);
    log.emplace_back("|");
    if (engine) engine->update(0);
    if (!engine) log.pop_back();
    EXPECT_EQ(log, test.log);
  }
}

// A click handler and a sheet's report that end the game are survived as well.
TEST_F(OwnerMistakes, AHandlerMayDestroyTheEngine) {
  const auto tapping = [](Engine& engine, const std::function<void()>& end) {
    for (int layer = 0; layer < 2; ++layer) {
      Node* node = put(engine.scene(), {0, 0, 100, 100});
      node->setSwallowsTouches(false);
      node->onTouch([end](const Touch& touch) {
        if (touch.phase == Touch::Phase::began) end();
      });
    }
    engine.scene().touch({Touch::Phase::began, {50, 50}});
  };
  const auto reporting = [this](Engine& engine, const std::function<void()>& end) {
    fake.sheets["bag"] = {};
    engine.loadSheet("bag", [end](bool) { end(); });
    engine.loadSheet("bag", [end](bool) { end(); });
    fake.onPoll = {"bag"};
    put(engine.scene())->addUpdate([](float) {
      ADD_FAILURE() << "the frame went on";
      return Update::again;
    });
    engine.update(0);
  };
  for (const auto& act : {std::function(tapping), std::function(reporting)}) {
    std::optional<Engine> engine(std::in_place, fake.ports());
    int ends = 0;
    act(*engine, [&] {
      ++ends;
      engine.reset();
    });
    EXPECT_FALSE(engine);
    EXPECT_EQ(ends, 1);
  }
}

TEST_F(OwnerMistakes, AThrowingHandlerLeavesThePassForTheNextFrame) {
  int runs = 0;
  bool throws = true;
  put(scene)->addUpdate([&](float) {
    ++runs;
    if (std::exchange(throws, false)) throw std::runtime_error("once");
    return Update::again;
  });
  put(scene)->addUpdate([&](float) {
    ++runs;
    runFrame();  // nested: the first handler runs in it, this one does not
    return Update::again;
  });
  EXPECT_THROW(runFrame(), std::runtime_error);
  EXPECT_EQ(runs, 1);
  runFrame();
  EXPECT_EQ(runs, 4);
  EXPECT_EQ(scene.updateCount(), 2U);
}

// Non-finite touches and scroll distances are ignored: the view keeps its last finite state, and its rows can still be tapped.
TEST_F(OwnerMistakes, ScrollingIgnoresWhatIsNoNumber) {
  struct Case {
    const char* name;
    Vec2 point;
  };
  for (const auto& [name, point] : {Case{"NaN", {nan, nan}}, Case{"NaNDown", {50, nan}}, Case{"Infinity", {infinity, infinity}},
                                    Case{"BelowEverything", {50, -infinity}}}) {
    for (const bool bounces : {false, true}) {
      SCOPED_TRACE(std::string(name) + (bounces ? " bouncing" : ""));
      const Engine inner(fake.ports());
      Scene& own = Engine::current().scene();
      auto& list = *put<ListView>(own, {0, 0, 100, 100});
      list.setBounces(bounces);
      int taps = 0;
      for (int row = 0; row < 20; ++row) {
        std::unique_ptr<Node> made = std::make_unique<Panel>();
        made->setSize({100, 20});
        made->onTap([&] { ++taps; });
        list.addChild(std::move(made));
      }
      own.touch({Touch::Phase::began, {50, 50}});
      own.touch({Touch::Phase::moved, {50, 80}});
      const float scrolled = list.scrolled();
      own.touch({Touch::Phase::moved, point});
      EXPECT_EQ(list.scrolled(), scrolled);
      own.touch({Touch::Phase::ended, point});
      EXPECT_TRUE(std::isfinite(list.scrolled()));
      for (const float distance : {nan, infinity, -infinity}) {
        list.scrollTo(distance);
        EXPECT_EQ(list.scrolled(), scrolled);
      }
      // No spring back that never ends.
      for (int frame = 0; frame < 100; ++frame) Engine::current().update(1.f / 60);
      EXPECT_EQ(own.updateCount(), 0U);
      own.touch({Touch::Phase::began, {50, 50}});
      own.touch({Touch::Phase::ended, {50, 50}});
      EXPECT_EQ(taps, 1);
    }
  }
}

// A node that would make the tree other than a tree is refused, the tree as it was, and the node kept where it was.
TEST_F(OwnerMistakes, AddingWhatWouldNotBeATreeIsRefused) {
  struct Case {
    const char* name;
    /// The node to add, from the caller's unique_ptr, and where to; null to add it to the node itself.
    std::function<void(std::unique_ptr<Node>& top, Node*& child, Node*& parent)> choose;
    const char* says;
  };
  const Case cases[] = {
      {"ItselfWithoutAParent", [](std::unique_ptr<Node>& top, Node*& child, Node*& parent) { child = parent = top.get(); }, "itself"},
      {"ToItsChild",
       [](std::unique_ptr<Node>& top, Node*& child, Node*& parent) {
         child = top.get();
         parent = top->children()[0].get();
       },
       "ancestors"},
      {"ToItsGrandchild",
       [](std::unique_ptr<Node>& top, Node*& child, Node*& parent) {
         child = top.get();
         parent = top->children()[0]->children()[0].get();
       },
       "ancestors"},
      {"ItselfWithAParent", [](std::unique_ptr<Node>& top, Node*& child, Node*& parent) { child = parent = top->children()[0].get(); },
       "already has a parent"},
      {"ToItsParentAgain",
       [](std::unique_ptr<Node>& top, Node*& child, Node*& parent) {
         child = top->children()[0].get();
         parent = top.get();
       },
       "already has a parent"},
      {"ToAnotherParent",
       [](std::unique_ptr<Node>& top, Node*& child, Node*& parent) {
         child = top->children()[0]->children()[0].get();
         parent = top->children()[1].get();
       },
       "already has a parent"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    std::unique_ptr<Node> top = std::make_unique<Panel>();
    put(*put(*top));
    put(*top);
    Node* child = nullptr;
    Node* parent = nullptr;
    test.choose(top, child, parent);
    Node* const formerParent = child->parent();
    std::unique_ptr<Node> given = child == top.get() ? std::move(top) : std::unique_ptr<Node>(child);
    try {
      parent->addChild(std::move(given));
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& error) {
      EXPECT_THAT(error.what(), HasSubstr(test.says));
    }
    EXPECT_EQ(child->parent(), formerParent);
    if (formerParent) {
      // Still its first parent's, and the pointer given for it let go.
      EXPECT_EQ(given, nullptr);
      EXPECT_TRUE(formerParent->children().find(*child).has_value());
    } else {
      EXPECT_EQ(given.get(), child);
      top = std::move(given);
    }
    ASSERT_EQ(top->children().size(), 2U);
    EXPECT_EQ(top->children()[0]->children().size(), 1U);
    EXPECT_TRUE(top->children()[1]->children().empty());
    EXPECT_TRUE(top->isShown());
    EXPECT_EQ(top->children()[0]->children()[0]->toAncestor()({0, 0}), (Vec2{0, 0}));
  }
  EXPECT_THROW(scene.addChild(std::unique_ptr<Node>()), std::invalid_argument);
  // A leaf without a parent, which an addition mostly is, given to itself.
  auto leaf = std::make_unique<Panel>();
  Node* const alone = leaf.get();
  EXPECT_THROW(alone->addChild(std::move(leaf)), std::invalid_argument);
  EXPECT_EQ(leaf.get(), alone);
  EXPECT_TRUE(alone->children().empty());
  EXPECT_EQ(alone->parent(), nullptr);
}

// A button's caption lies one level below the button, as a child would: the button added to its caption, or a node above it added
// within the caption, would make the tree other than a tree, and is refused, whether the button has children or not and runs or not;
// and what lies within the caption of a hidden button is not shown, a text field there not focused.
TEST_F(OwnerMistakes, ACaptionLiesBelowItsButton) {
  for (const bool running : {false, true}) {
    for (const bool childless : {true, false}) {
      SCOPED_TRACE(std::string(running ? "running" : "built") + (childless ? ", childless" : ", with a child"));
      std::unique_ptr<Node> made = std::make_unique<Panel>();
      Node* const top = made.get();
      auto* button = top->addChild(std::make_unique<Button>());
      if (!childless) put(*button);
      button->setCaptionText("出售");
      Label& caption = *button->caption();
      auto* field = caption.addChild(std::make_unique<TextField>());
      if (running) scene.addChild(std::move(made));
      std::unique_ptr<Node> taken = button->removeFromParent();
      EXPECT_THROW(caption.addChild(std::move(taken)), std::invalid_argument);
      ASSERT_EQ(taken.get(), button);
      top->addChild(std::move(taken));
      for (Node* const into : {static_cast<Node*>(&caption), static_cast<Node*>(field)}) {
        std::unique_ptr<Node> above = running ? top->removeFromParent() : std::move(made);
        EXPECT_THROW(into->addChild(std::move(above)), std::invalid_argument);
        ASSERT_EQ(above.get(), top);
        if (running) {
          scene.addChild(std::move(above));
        } else {
          made = std::move(above);
        }
        EXPECT_TRUE(into->children().empty() || into->children()[0].get() == field);
        EXPECT_EQ(button->parent(), top);
      }
      EXPECT_EQ(field->isRunning(), running);
      EXPECT_TRUE(field->isShown());
      if (running) {
        scene.focus(field);
        EXPECT_EQ(scene.focusedField(), field);
      }
      button->setVisible(false);
      EXPECT_FALSE(field->isShown());
      EXPECT_FALSE(caption.isShown());
      EXPECT_EQ(scene.focusedField(), nullptr);
      button->setVisible(true);
      EXPECT_EQ(scene.focusedField(), running ? field : nullptr);
      if (running) (void)top->removeFromParent();
    }
  }
}

// The running scene holds no more than `Node::maxDepth` levels, which it paints and touches; trees outside it may be as deep as they
// like, and are destroyed and looked up without running out of stack.
TEST_F(OwnerMistakes, TheRunningSceneIsNoDeeperThanItsLimit) {
  const auto chain = [](Node& top, std::size_t levels) {
    Node* deepest = &top;
    for (std::size_t level = 0; level < levels; ++level) deepest = put(*deepest, {0, 0, 10, 10});
    return deepest;
  };
  Node* const deepest = chain(scene, Node::maxDepth);
  int taps = 0;
  deepest->onTap([&] { ++taps; });
  tap({5, 5});
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(drawn<Quad>().size(), 0U);
  try {
    put(*deepest);
    ADD_FAILURE() << "accepted";
  } catch (const std::invalid_argument& error) {
    EXPECT_THAT(error.what(), HasSubstr("maxDepth"));
  }
  EXPECT_TRUE(deepest->children().empty());

  // Joining the scene whole, a deep tree is refused and stays the caller's.
  auto outside = std::make_unique<Panel>();
  Node* const farthest = chain(*outside, 100'000);
  EXPECT_TRUE(farthest->isShown());
  EXPECT_EQ(farthest->toAncestor()({1, 1}), (Vec2{1, 1}));
  EXPECT_THROW(scene.children().front()->addChild(std::move(outside)), std::invalid_argument);
  ASSERT_NE(outside, nullptr);
  EXPECT_FALSE(farthest->isRunning());
  outside.reset();

  (void)scene.children().front()->removeFromParent();
  EXPECT_TRUE(scene.children().empty());

  // A tree that joins whole may reach the limit with its deepest node, and no further.
  for (const std::size_t past : {0U, 1U}) {
    SCOPED_TRACE(past);
    auto tree = std::make_unique<Panel>();
    chain(*tree, 10 + past);
    Node* const host = chain(scene, Node::maxDepth - 11);
    if (past == 0) {
      EXPECT_NO_THROW(host->addChild(std::move(tree)));
    } else {
      EXPECT_THROW(host->addChild(std::move(tree)), std::invalid_argument);
      EXPECT_TRUE(host->children().empty());
    }
    scene.removeAllChildren();
  }

  // A button's caption lies one level below the button, and what it holds below that, as its children would: added there, or joining
  // with the button.
  Node* const host = chain(scene, Node::maxDepth - 3);
  auto* button = put<Button>(*host);
  button->setCaptionText("出售");
  Node* const within = put(*button->caption());
  EXPECT_TRUE(within->isRunning());
  EXPECT_THROW(put(*within), std::invalid_argument);
  EXPECT_TRUE(within->children().empty());
  std::unique_ptr<Node> taken = button->removeFromParent();
  put(*within);
  EXPECT_THROW(host->addChild(std::move(taken)), std::invalid_argument);
  ASSERT_NE(taken, nullptr);
  EXPECT_FALSE(within->isRunning());
  within->removeAllChildren();
  EXPECT_NO_THROW(host->addChild(std::move(taken)));
  EXPECT_TRUE(within->isRunning());
  scene.removeAllChildren();
}

}  // namespace
}  // namespace engine

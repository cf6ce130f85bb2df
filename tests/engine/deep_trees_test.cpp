// A tree outside the running scene may be as deep as an owner makes it: every walk of it goes to its end, or refuses it with a clear
// error, and none runs out of stack. The running scene holds no more than `Node::maxDepth` levels, a button's caption one of them,
// and a scene is the top of its own tree wherever it is offered.

#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/button.h"
#include "engine/label.h"
#include "engine/painter.h"
#include "engine/scroll_view.h"
#include "engine/text_field.h"
#include "support/engine_test.h"

#include <pthread.h>

namespace engine {
namespace {

using testing::HasSubstr;

/// Runs the work on a thread of its own, with a stack of so many bytes, as a phone's threads have, and an engine of its own.
void onStackOf(std::size_t bytes, void (*work)(Scene& scene)) {
  pthread_attr_t attributes;
  ASSERT_EQ(pthread_attr_init(&attributes), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attributes, bytes), 0);
  pthread_t thread;
  const auto run = [](void* given) -> void* {
    support::FakePorts fake;
    Engine engine(fake.ports());
    reinterpret_cast<void (*)(Scene&)>(given)(engine.scene());
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &attributes, run, reinterpret_cast<void*>(work)), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}

/// A tree of so many levels below its top, its deepest node set, the levels made a way of the shape's own.
struct Shape {
  const char* name;
  std::function<std::unique_ptr<Node>(std::size_t levels, Node*& deepest)> make;
  /// Whether it is made of plain nodes alone, and is tried at a million levels too.
  bool plain = false;
};

/// Each node a child of the one before.
std::unique_ptr<Node> chainOf(std::size_t levels, Node*& deepest) {
  auto top = std::make_unique<Node>();
  deepest = top.get();
  for (std::size_t level = 0; level < levels; ++level) deepest = deepest->addChild(std::make_unique<Node>());
  return top;
}

/// Buttons, each in the caption of the one before: a caption is a level below its button.
std::unique_ptr<Node> captionsOf(std::size_t levels, Node*& deepest) {
  // Made from the deepest up, as each button is added whole.
  std::unique_ptr<Node> below;
  std::size_t made = 0;
  if (levels % 2 == 1) {
    below = std::make_unique<Node>();
    deepest = below.get();
    made = 1;
  }
  for (; made < levels; made += 2) {
    auto button = std::make_unique<Button>();
    button->setCaptionText("出售");
    if (below) {
      button->caption()->addChild(std::move(below));
    } else {
      deepest = button->caption();
    }
    below = std::move(button);
  }
  auto top = std::make_unique<Node>();
  if (below) top->addChild(std::move(below));
  if (levels == 0) deepest = top.get();
  return top;
}

const Shape shapes[] = {
    {"Children", chainOf, true},
    {"Captions", captionsOf},
    {"EndingInACaption",
     [](std::size_t levels, Node*& deepest) -> std::unique_ptr<Node> {
       std::unique_ptr<Node> top = chainOf(levels - 2, deepest);
       auto* button = deepest->addChild(std::make_unique<Button>());
       button->setCaptionText("出售");
       deepest = button->caption();
       return top;
     }},
    {"InAList",
     [](std::size_t levels, Node*& deepest) -> std::unique_ptr<Node> {
       auto list = std::make_unique<ListView>();
       list->setSize({100, 100});
       list->addChild(chainOf(levels - 1, deepest));
       return list;
     },
     true},
    {"InAScrollView",
     [](std::size_t levels, Node*& deepest) -> std::unique_ptr<Node> {
       auto view = std::make_unique<ScrollView>();
       view->setSize({100, 100});
       view->addChild(captionsOf(levels - 1, deepest));
       return view;
     }},
    {"InACaptionOfAButtonWithAChild",
     [](std::size_t levels, Node*& deepest) -> std::unique_ptr<Node> {
       auto view = std::make_unique<ScrollView>();
       view->setSize({100, 100});
       auto* button = view->addChild(std::make_unique<Button>());
       button->addChild(std::make_unique<Node>());
       button->setCaptionText("出售");
       button->caption()->addChild(chainOf(levels - 3, deepest));
       return view;
     }},
    {"AfterAShallowRow",
     [](std::size_t levels, Node*& deepest) -> std::unique_ptr<Node> {
       auto view = std::make_unique<ScrollView>();
       view->setSize({100, 100});
       view->addChild(std::make_unique<Panel>())->addChild(std::make_unique<Panel>());
       view->addChild(chainOf(levels - 1, deepest));
       return view;
     }},
};

/// The stack of a thread that the walks are tried on: the running scene's walks at the bound take a small share of it, and a walk
/// that went one level inside another for each of 100,000 would overflow it.
constexpr std::size_t stackBytes = std::size_t{2} << 20;

// Every walk of a tree outside the scene, at the bound and far past it: what can be done at any depth is done, and the painter and
// the scene refuse what is deeper than they take, the tree as it was. A refusal to join takes out again only what joined: a million
// levels taken out one inside another would not fit on the stack.
TEST(DeepTrees, EveryWalkGoesToTheEndOrRefusesTheTree) {
  onStackOf(stackBytes, [](Scene& scene) {
    for (const Shape& shape : shapes) {
      for (const std::size_t levels : {Node::maxDepth, Node::maxDepth + 1, std::size_t{100'000}, std::size_t{1'000'000}}) {
        if (levels > 100'000 && !shape.plain) continue;
        SCOPED_TRACE(std::string(shape.name) + ", " + std::to_string(levels) + " levels");
        const bool deep = levels > Node::maxDepth;
        Node* deepest = nullptr;
        std::unique_ptr<Node> top = shape.make(levels, deepest);
        EXPECT_TRUE(deepest->isShown());
        EXPECT_TRUE(std::isfinite(deepest->toAncestor()({1, 1}).x));
        (void)deepest->isHitAt({0, 0});

        Painter painter;
        if (deep) {
          try {
            (void)painter.paint(*top);
            ADD_FAILURE() << "painted";
          } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), HasSubstr("Node::maxDepth"));
          }
        } else {
          EXPECT_NO_THROW((void)painter.paint(*top));
        }
        // The painter is left as usable as it was.
        Panel small;
        small.addChild(std::make_unique<ColourLayer>())->setSize({10, 10});
        EXPECT_EQ(painter.paint(small).size(), 1U);

        // The scene holds the tree's top a level below itself.
        EXPECT_THROW(scene.addChild(std::move(top)), std::invalid_argument);
        ASSERT_NE(top, nullptr);
        EXPECT_FALSE(deepest->isRunning());
        EXPECT_TRUE(scene.children().empty());
        top.reset();
      }
    }
  });
}

// A scene is no node's child: offered to the engine's scene, to another, to a node in either or outside both, or to a caption, it
// is refused with one clear error and stays its caller's, the tree it was offered to as it was. So it stays a running scene with its
// bound, whose every walk holds at the bound on a small stack, and it refuses a tree past the bound below it.
TEST(DeepTrees, AScenesWalksHoldAtItsBoundWhereverItWasOffered) {
  onStackOf(stackBytes, [](Scene& engineScene) {
    auto own = std::make_unique<Scene>(Size{960, 640});
    for (Scene* const scene : {&engineScene, own.get()}) {
      Scene& other = scene == &engineScene ? *own : engineScene;
      auto outside = std::make_unique<Panel>();
      auto button = std::make_unique<Button>();
      button->setCaptionText("出售");
      Node* const running = other.addChild(std::make_unique<Panel>());
      for (Node* const into :
           {static_cast<Node*>(&other), running, static_cast<Node*>(outside.get()), static_cast<Node*>(button->caption())}) {
        std::unique_ptr<Node> offered = scene == &engineScene ? nullptr : std::move(own);
        // The engine's scene is an engine's member, which no pointer but its own holds: it is offered as owners could, by address.
        if (!offered) offered.reset(scene);
        try {
          into->addChild(std::move(offered));
          ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
          EXPECT_THAT(error.what(), HasSubstr("a scene"));
        }
        ASSERT_EQ(offered.get(), scene);
        if (scene == &engineScene) {
          (void)offered.release();
        } else {
          own = std::unique_ptr<Scene>(static_cast<Scene*>(offered.release()));
        }
        EXPECT_EQ(scene->parent(), nullptr);
        EXPECT_TRUE(scene->isRunning());
        EXPECT_EQ(into->children().size(), into == &other ? 1U : 0U);
      }
      other.removeAllChildren();

      for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        // A tree that reaches the bound, its deepest node touched, and one past it.
        Node* deepest = nullptr;
        Node* const top = scene->addChild(shape.make(Node::maxDepth - 2, deepest));
        auto* const field = deepest->addChild(std::make_unique<TextField>());
        // So large that it lies under the point wherever the captions' text moves it.
        field->setSize({1e6, 1e6});
        int heard = 0;
        field->onTouch([&heard](const Touch&) { ++heard; });
        field->addUpdate([&heard](float) {
          ++heard;
          return Update::again;
        });
        EXPECT_NO_THROW((void)scene->paint());
        // Within every view's clip.
        scene->touch({Touch::Phase::began, {5, 5}});
        scene->touch({Touch::Phase::ended, {5, 5}});
        scene->update(0);
        EXPECT_EQ(heard, 3);
        EXPECT_THROW(field->addChild(std::make_unique<Node>()), std::invalid_argument);
        (void)top->removeFromParent();
        std::unique_ptr<Node> far = chainOf(100'000, deepest);
        EXPECT_THROW(scene->addChild(std::move(far)), std::invalid_argument);
        EXPECT_TRUE(scene->children().empty());
      }
    }
  });
}

}  // namespace
}  // namespace engine

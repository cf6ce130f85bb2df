// The painter counts the levels of a tree outside the running scene as it draws it, a button's caption a level below the button,
// whichever of the button's children it draws before the button itself: a tree within `Node::maxDepth` is drawn, and one a level
// deeper refused.

#include <memory>
#include <stdexcept>

#include "engine/button.h"
#include "engine/painter.h"
#include "engine/scroll_view.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// A button at the foot of a chain, holding a child drawn before it, with it or after it, and a caption: the caption lies at the bound
// or a level past it.
TEST(PaintDepth, ACaptionLiesALevelBelowItsButtonWhateverTheButtonDrewBefore) {
  support::FakePorts fake;
  Engine world(fake.ports());
  for (const int z : {-1, 0, 1}) {
    for (const bool past : {false, true}) {
      SCOPED_TRACE(testing::Message() << "the button's child at z " << z << (past ? ", the caption past the bound" : ", at the bound"));
      auto top = std::make_unique<Node>();
      Node* deepest = top.get();
      // The button at the level above the caption's.
      for (std::size_t level = 1; level < Node::maxDepth - 1 + (past ? 1 : 0); ++level)
        deepest = deepest->addChild(std::make_unique<Node>());
      auto* button = deepest->addChild(std::make_unique<Button>());
      button->setSize({40, 20});
      auto* inner = button->addChild(std::make_unique<ColourLayer>());
      inner->setSize({10, 10});
      inner->setZ(z);
      button->setCaptionText("OK");
      Painter painter;
      if (past) {
        EXPECT_THROW((void)painter.paint(*top), std::invalid_argument);
      } else {
        EXPECT_NO_THROW((void)painter.paint(*top));
      }
    }
  }
}

// The levels of the running scene are held within the bound as nodes join it, so that a frame of it walks the rows in view of its
// lists alone, and no list's rows whole; a tree outside the scene has its views' rows walked whole for their levels.
TEST(PaintDepth, OnlyATreeOutsideTheRunningSceneHasItsViewsCounted) {
  support::FakePorts fake;
  Engine world(fake.ports());
  const auto list = [] {
    auto made = std::make_unique<ListView>();
    made->setSize({100, 100});
    for (int row = 0; row < 100; ++row) made->addChild(std::make_unique<ColourLayer>())->setSize({100, 10});
    return made;
  };
  auto* running = world.scene().addChild(list());
  auto* inner = running->children()[0]->addChild(list());
  const std::unique_ptr<ListView> outside = list();
  (void)outside->children()[0]->addChild(list());
  Painter painter;
  for (const Node* root : {static_cast<const Node*>(&world.scene()), static_cast<const Node*>(running), static_cast<const Node*>(inner)}) {
    (void)painter.paint(*root);
    EXPECT_EQ(painter.viewTreesCounted(), 0U);
  }
  (void)painter.paint(*outside);
  EXPECT_GE(painter.viewTreesCounted(), 1U);
}

}  // namespace
}  // namespace engine

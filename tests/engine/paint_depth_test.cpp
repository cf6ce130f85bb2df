// The painter counts the levels of a tree outside the running scene as it draws it, a button's caption a level below the button,
// whichever of the button's children it draws before the button itself: a tree within `Node::maxDepth` is drawn, and one a level
// deeper refused.

#include <memory>
#include <stdexcept>

#include "engine/button.h"
#include "engine/painter.h"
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

}  // namespace
}  // namespace engine

// The painter counts the levels of a tree outside the running scene as it draws it, a button's caption a level below the button,
// whichever of the button's children it draws before the button itself: a tree within `Node::maxDepth` is drawn, and one a level
// deeper refused.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/button.h"
#include "engine/label.h"
#include "engine/painter.h"
#include "engine/scroll_view.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// A node that scrolls and is no scroll view, whose content no view measures.
struct Scroller final : Node {
  std::optional<Vec2> scrollShift() const override { return Vec2{0, 0}; }
};
/// The same, placing its children, which keeps no levels of them as a scroll view does.
struct ScrollingPlacer final : ChildPlacer {
  std::optional<Vec2> scrollShift() const override { return Vec2{0, 0}; }
};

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
  // A placer that scrolls and is no scroll view is walked whole for its levels at each paint.
  auto placer = std::make_unique<ScrollingPlacer>();
  (void)placer->addChild(std::make_unique<Panel>());
  for (int paint = 0; paint < 2; ++paint) {
    (void)painter.paint(*placer);
    EXPECT_EQ(painter.viewTreesCounted(), 1U);
  }
}

/// A placer of the owner's that scrolls, and is no scroll view: it keeps no levels of what it holds.
class OwnersScroller final : public ChildPlacer {
 public:
  std::optional<Vec2> scrollShift() const override { return Vec2{}; }
};

// Such a node's content is counted whole each time that a tree outside the scene that holds it is painted, and the painter says so.
TEST(PaintDepth, AnOwnersNodeThatScrollsIsCountedWholeEachTime) {
  support::FakePorts fake;
  Engine world(fake.ports());
  auto top = std::make_unique<OwnersScroller>();
  top->setSize({100, 100});
  top->addChild(std::make_unique<Panel>())->addChild(std::make_unique<Panel>());
  Painter painter;
  for (int paint = 0; paint < 2; ++paint) {
    (void)painter.paint(*top);
    EXPECT_EQ(painter.viewTreesCounted(), 1U);
  }
}

/// The levels below the top at which its deepest node lies, a caption a level below its button, by a plain walk.
std::size_t deepestLevel(const Node& top) {
  std::size_t deepest = 0;
  std::vector<std::pair<const Node*, std::size_t>> toVisit{{&top, 0}};
  while (!toVisit.empty()) {
    const auto [node, level] = toVisit.back();
    toVisit.pop_back();
    deepest = std::max(deepest, level);
    for (const auto& child : node->children()) toVisit.emplace_back(child.get(), level + 1);
    if (const auto* button = dynamic_cast<const Button*>(node); button && button->caption())
      toVisit.emplace_back(button->caption(), level + 1);
  }
  return deepest;
}

/// Every node of the tree, captions and what they hold included, each with its level below the top and whether it lies within a
/// list.
struct Placed {
  Node* node;
  std::size_t level;
  bool inList;
};
std::vector<Placed> nodesOf(Node& top) {
  std::vector<Placed> nodes{{&top, 0, false}};
  for (std::size_t at = 0; at < nodes.size(); ++at) {
    const Placed here = nodes[at];
    const bool inList = here.inList || dynamic_cast<ListView*>(here.node) != nullptr;
    for (const auto& child : here.node->children()) nodes.push_back({child.get(), here.level + 1, inList});
    if (auto* button = dynamic_cast<Button*>(here.node); button && button->caption())
      nodes.push_back({button->caption(), here.level + 1, inList});
  }
  return nodes;
}

/// A list of eight rows, of which three show, outside the running scene.
std::unique_ptr<ListView> listOfRows() {
  auto list = std::make_unique<ListView>();
  list->setSize({100, 30});
  for (int row = 0; row < 8; ++row) list->addChild(std::make_unique<Panel>())->setSize({20, 10});
  return list;
}

/// So many levels below the node, made a level at a time within the tree; the deepest is answered.
Node* chainBelow(Node& node, std::size_t levels) {
  Node* end = &node;
  for (std::size_t level = 0; level < levels; ++level) end = end->addChild(std::make_unique<Panel>());
  return end;
}

// What a view keeps of its content's levels follows every change that can make the content deeper, wherever the change lies out of
// view: within a list in a row, after a while in the running scene, and after rows that left, as the view is moved deeper.
TEST(PaintDepth, WhatAViewKeptOfItsLevelsFollowsTheChangesOutOfView) {
  support::FakePorts fake;
  Engine world(fake.ports());
  enum class Change : std::uint8_t {
    withinAListInARow,
    whileInTheScene,
    rowAddedWhileInTheScene,
    afterRowsLeft,
    afterADeepRowLeft,
    withinACaption,
    withinAnotherScroller,
    withinACaptionInAnotherScroller,
    afterAnInnerViewTurned,
    afterTheListTurned,
  };
  for (const Change change : {Change::withinAListInARow, Change::whileInTheScene, Change::rowAddedWhileInTheScene, Change::afterRowsLeft,
                              Change::afterADeepRowLeft, Change::withinACaption, Change::withinAnotherScroller,
                              Change::withinACaptionInAnotherScroller, Change::afterAnInnerViewTurned, Change::afterTheListTurned}) {
    SCOPED_TRACE(testing::Message() << "change " << static_cast<int>(change));
    auto top = std::make_unique<Panel>();
    top->setSize({100, 100});
    ListView* const list = top->addChild(listOfRows());
    Node& row = *list->children()[5];
    ListView* const inner = row.addChild(listOfRows());
    auto* button = list->addChild(std::make_unique<Button>());
    button->setSize({40, 10});
    button->setCaptionText("b");
    ScrollView* const innerView = row.addChild(std::make_unique<ScrollView>());
    (void)innerView->addChild(std::make_unique<Panel>());
    // Content that no view measures keeps the list from keeping its levels: only where the change lies within it.
    Node* const scrolled =
        change == Change::withinAnotherScroller ? row.addChild(std::make_unique<Scroller>())->addChild(std::make_unique<Panel>()) : nullptr;
    // A button that holds a child, whose caption its children are walked before, in a placer that the painter draws.
    Button* scrolledButton = nullptr;
    if (change == Change::withinACaptionInAnotherScroller) {
      scrolledButton = top->addChild(std::make_unique<ScrollingPlacer>())->addChild(std::make_unique<Button>());
      scrolledButton->setSize({40, 10});
      (void)scrolledButton->addChild(std::make_unique<Panel>());
      scrolledButton->setCaptionText("b");
    }
    Painter painter;
    ASSERT_NO_THROW((void)painter.paint(*top));
    bool past = true;
    switch (change) {
      case Change::withinAListInARow:
        // Top, list, row, inner list, its row: the deepest 1,001 levels below the top.
        (void)chainBelow(*inner->children()[6], Node::maxDepth - 3);
        break;
      case Change::whileInTheScene: {
        Panel* const tree = world.scene().addChild(std::move(top));
        (void)chainBelow(row, 900);
        (void)painter.paint(world.scene());
        top.reset(static_cast<Panel*>(tree->removeFromParent().release()));
        auto deeper = std::make_unique<Panel>();
        (void)chainBelow(*deeper, 150)->addChild(std::move(top));
        top = std::move(deeper);
        break;
      }
      case Change::rowAddedWhileInTheScene: {
        // A row that the scene's frame measures, and counts no level of.
        Panel* const tree = world.scene().addChild(std::move(top));
        auto deep = std::make_unique<Panel>();
        deep->setSize({20, 10});
        (void)chainBelow(*deep, 900);
        (void)list->addChild(std::move(deep));
        (void)painter.paint(world.scene());
        top.reset(static_cast<Panel*>(tree->removeFromParent().release()));
        auto deeper = std::make_unique<Panel>();
        (void)chainBelow(*deeper, 150)->addChild(std::move(top));
        top = std::move(deeper);
        break;
      }
      case Change::afterADeepRowLeft: {
        auto deep = std::make_unique<Panel>();
        deep->setSize({20, 10});
        (void)chainBelow(*deep, 990);
        Node* const added = list->addChild(std::move(deep));
        ASSERT_NO_THROW((void)painter.paint(*top));
        (void)added->removeFromParent();
        auto deeper = std::make_unique<Panel>();
        (void)chainBelow(*deeper, 100)->addChild(std::move(top));
        top = std::move(deeper);
        past = false;
        break;
      }
      case Change::afterRowsLeft: {
        Node* const half = chainBelow(row, 500);
        (void)chainBelow(*half, 490);
        ASSERT_NO_THROW((void)painter.paint(*top));
        (void)half->removeFromParent();
        auto deeper = std::make_unique<Panel>();
        (void)chainBelow(*deeper, 100)->addChild(std::move(top));
        top = std::move(deeper);
        past = false;
        break;
      }
      case Change::withinAnotherScroller:
        // Top, list, row, scroller, its child: the deepest 1,001 levels below the top.
        (void)chainBelow(*scrolled, Node::maxDepth - 3);
        break;
      case Change::withinACaptionInAnotherScroller:
        // Top, placer, button, caption: the deepest 1,001 levels below the top.
        (void)chainBelow(*scrolledButton->caption(), Node::maxDepth - 2);
        break;
      case Change::afterAnInnerViewTurned:
        // The inner view's children are measured anew, and a change within one is heard by no view until then. Top, list, row,
        // inner view, its child: the deepest 1,001 levels below the top.
        innerView->setDirection(ScrollView::Direction::horizontal);
        (void)chainBelow(*innerView->children()[0], Node::maxDepth - 3);
        break;
      case Change::afterTheListTurned:
        // Top, list, row: the deepest 1,001 levels below the top.
        list->setDirection(ScrollView::Direction::horizontal);
        (void)chainBelow(*list->children()[6], Node::maxDepth - 1);
        break;
      case Change::withinACaption:
        // Top, list, button, caption: the deepest 1,001 levels below the top.
        (void)chainBelow(*button->caption(), Node::maxDepth - 2);
        break;
    }
    if (past) {
      EXPECT_THROW((void)painter.paint(*top), std::invalid_argument);
    } else {
      EXPECT_NO_THROW((void)painter.paint(*top));
    }
  }
}

// A row 990 levels deep that leaves a list unheard leaves what the list kept of its levels past the bound once the list is moved 100
// levels deeper: counted anew, what the list holds now is within it, and a row that is past it still is refused.
TEST(PaintDepth, AListCountsAnewWhatItKeptOfARowThatLeft) {
  support::FakePorts fake;
  Engine world(fake.ports());
  auto top = std::make_unique<Panel>();
  ListView* const list = top->addChild(listOfRows());
  Node& deepRow = *list->children()[6];
  (void)chainBelow(deepRow, 990);
  Painter painter;
  ASSERT_NO_THROW((void)painter.paint(*top));
  (void)deepRow.removeFromParent();
  auto deeper = std::make_unique<Panel>();
  (void)chainBelow(*deeper, 100)->addChild(std::move(top));
  EXPECT_NO_THROW((void)painter.paint(*deeper));
  (void)chainBelow(*list->children()[0], 900);
  EXPECT_THROW((void)painter.paint(*deeper), std::invalid_argument);
}

// A view turned to the other direction outside the running scene forgets what it measured of its children, and the views around it
// and it hear of the content as they did before: a child made deeper within it after, or added to it, is refused past the bound.
TEST(PaintDepth, ATurnedViewsContentIsCountedAsItGrows) {
  support::FakePorts fake;
  Engine world(fake.ports());
  for (const bool added : {false, true}) {
    SCOPED_TRACE(added ? "a deep child added" : "a child made deep");
    auto top = std::make_unique<ScrollView>();
    top->setSize({100, 100});
    ListView* const list = top->addChild(listOfRows());
    Node& row = *list->children()[1];
    auto* view = row.addChild(std::make_unique<ScrollView>());
    view->setSize({20, 10});
    Node* const child = view->addChild(std::make_unique<Panel>());
    Painter painter;
    ASSERT_NO_THROW((void)painter.paint(*top));
    view->setDirection(ScrollView::Direction::horizontal);
    top->setDirection(ScrollView::Direction::horizontal);
    // Top, list, row, view, its child: the deepest 1,001 levels below the top.
    if (added) {
      auto chain = std::make_unique<Panel>();
      (void)chainBelow(*chain, Node::maxDepth - 3);
      view->addChild(std::move(chain));
    } else {
      (void)chainBelow(*child, Node::maxDepth - 3);
    }
    EXPECT_THROW((void)painter.paint(*top), std::invalid_argument);
  }
}

/// A tree outside the running scene of panels, lists with rows out of view, lists within rows and buttons with captions, changed
/// anywhere, made deep near the bound and painted between the changes: each paint refuses the tree if and only if a node of it lies
/// past the bound, and one after it with nothing changed between counts no child's tree again.
TEST(PaintDepth, APaintOutsideTheSceneRefusesATreeIfAndOnlyIfItIsPastTheBound) {
  support::FakePorts fake;
  Engine world(fake.ports());
  for (unsigned seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    const auto below = [&random](std::size_t bound) { return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random); };
    auto top = std::make_unique<Panel>();
    top->setSize({200, 200});
    Painter painter;
    const auto made = [&](std::size_t kind) -> std::unique_ptr<Node> {
      switch (kind) {
        case 0: {
          auto list = std::make_unique<ListView>();
          list->setSize({100, 30});
          return list;
        }
        case 1: {
          auto button = std::make_unique<Button>();
          button->setSize({40, 10});
          button->setCaptionText("b");
          return button;
        }
        case 2: {
          auto layer = std::make_unique<ColourLayer>();
          layer->setSize({20, 10});
          return layer;
        }
        default: {
          auto panel = std::make_unique<Panel>();
          panel->setSize({20, 10});
          return panel;
        }
      }
    };
    // Two lists of rows, one of which holds a list.
    for (int list = 0; list < 2; ++list) {
      Node* const rows = top->addChild(made(0));
      for (int row = 0; row < 8; ++row) (void)rows->addChild(made(3));
      if (list == 1) (void)rows->children()[5]->addChild(made(0));
    }
    for (int step = 0; step < 300; ++step) {
      const std::vector<Placed> nodes = nodesOf(*top);
      // Most changes within a few levels of the top, and within lists, whose rows lie out of view but for the first few.
      std::vector<Placed> near;
      for (const Placed& placed : nodes)
        if (placed.inList && placed.level <= 6) near.push_back(placed);
      const Placed chosen = !near.empty() && below(4) != 0 ? near[below(near.size())] : nodes[below(nodes.size())];
      Node& at = *chosen.node;
      switch (below(10)) {
        case 0:
        case 1:
        case 8:
          (void)at.addChild(made(below(4)));
          break;
        case 3: {
          // A chain that ends near the bound, made within the tree a level at a time or made whole and added.
          const std::size_t levels = Node::maxDepth - std::min(Node::maxDepth, chosen.level);
          const std::size_t length = levels + below(5) - std::min<std::size_t>(levels, 3);
          if (below(2) == 0) {
            Node* end = &at;
            for (std::size_t level = 0; level < length; ++level) end = end->addChild(std::make_unique<Panel>());
          } else {
            auto chain = std::make_unique<Panel>();
            Node* end = chain.get();
            for (std::size_t level = 1; level < length; ++level) end = end->addChild(std::make_unique<Panel>());
            (void)at.addChild(std::move(chain));
          }
          break;
        }
        case 4:
          // The deep chains go as they came, whole or in part.
          if (at.parent()) (void)at.removeFromParent();
          break;
        case 5:
          // Moved, so that what a view kept is taken to another level.
          if (at.parent()) {
            std::unique_ptr<Node> moved = at.removeFromParent();
            const std::vector<Placed> left = nodesOf(*top);
            try {
              (void)left[below(left.size())].node->addChild(std::move(moved));
            } catch (const std::invalid_argument&) {  // NOLINT(bugprone-empty-catch): into itself, refused, and dropped
            }
          }
          break;
        case 6:
          if (auto* list = dynamic_cast<ListView*>(&at)) list->scrollTo(static_cast<float>(below(400)));
          break;
        case 7: {
          // A while in the running scene, where the views count nothing, changed and drawn there.
          Panel* const tree = top.get();
          try {
            (void)world.scene().addChild(std::move(top));
          } catch (const std::invalid_argument&) {
            break;
          }
          const std::vector<Placed> running = nodesOf(*tree);
          for (int change = 0; change < 3; ++change) {
            try {
              (void)running[below(running.size())].node->addChild(made(below(4)));
            } catch (const std::invalid_argument&) {  // NOLINT(bugprone-empty-catch): past the scene's bound, refused
            }
          }
          (void)painter.paint(world.scene());
          top.reset(static_cast<Panel*>(tree->removeFromParent().release()));
          break;
        }
        default: {
          const bool past = deepestLevel(*top) > Node::maxDepth;
          SCOPED_TRACE(testing::Message() << "step " << step << ", deepest " << deepestLevel(*top));
          if (past) {
            EXPECT_THROW((void)painter.paint(*top), std::invalid_argument);
          } else {
            ASSERT_NO_THROW((void)painter.paint(*top));
            (void)painter.paint(*top);
            EXPECT_EQ(painter.childTreesCounted(), 0U);
            EXPECT_EQ(painter.viewTreesCounted(), 0U);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace engine

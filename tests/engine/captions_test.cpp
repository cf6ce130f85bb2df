// A button's caption lies a level below its button, as a child would: no addition makes a cycle through one, by any way that
// `addChild` takes, the running scene counts it as a level, it joins and leaves with its button, a caption that cannot be made
// leaves the button as it was, and every node within one is hit, touched and mapped where the button draws it.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/button.h"
#include "engine/label.h"
#include "engine/scroll_view.h"
#include "engine/text_field.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;
using Captions = support::EngineTest;

/// A button whose caption holds a chain of three panels and another button, whose own caption holds two: each place within them is
/// one that the button, or a node above it, cannot be added to.
struct Captioned {
  /// Above the button, to be added in its place: none, its parent or its grandparent.
  std::unique_ptr<Node> top;
  Button* button = nullptr;
  std::vector<Node*> within;

  Captioned(bool childless, bool handlers, bool addedWhole, bool placing) {
    auto made = std::make_unique<Button>();
    button = made.get();
    if (!childless) button->addChild(std::make_unique<Panel>());
    if (handlers) button->addUpdate([](float) { return Update::again; });
    button->setCaptionText("出售");
    Label& caption = *button->caption();
    // A chain made within the caption, or outside it and then added whole.
    const auto container = [placing]() -> std::unique_ptr<Node> {
      if (placing) return std::make_unique<ListView>();
      return std::make_unique<Panel>();
    };
    std::unique_ptr<Node> chain = container();
    Node* const first = chain.get();
    if (!addedWhole) caption.addChild(std::move(chain));
    Node* const second = first->addChild(container());
    Node* const third = second->addChild(container());
    if (addedWhole) caption.addChild(std::move(chain));
    auto inner = std::make_unique<Button>();
    Button* const innerButton = inner.get();
    inner->setCaptionText("购买");
    Node* const innerFirst = inner->caption()->addChild(container());
    caption.addChild(std::move(inner));
    Node* const innerSecond = innerFirst->addChild(container());
    within = {&caption, first, second, third, innerButton, innerButton->caption(), innerFirst, innerSecond};
    top = std::move(made);
  }
};

// The button, or a node above it, added anywhere within its caption is refused as one of that place's ancestors, whatever the button
// holds, however the place was made, and whether the place had room for the child or not; the tree stays as it was.
TEST_F(Captions, NoAdditionMakesACycleThroughACaption) {
  struct Added {
    const char* name;
    bool childless;
    bool handlers;
    /// How many nodes lie above the button, the highest of which is added.
    int above;
  };
  const Added addeds[] = {
      {"AChildlessButton", true, false, 0}, {"AButtonWithAChild", false, false, 0}, {"AButtonWithHandlers", true, true, 0},
      {"ItsParent", true, false, 1},        {"ItsGrandparent", true, false, 2},
  };
  for (const Added& added : addeds) {
    for (const bool addedWhole : {false, true}) {
      for (const bool placing : {false, true}) {
        for (const bool full : {false, true}) {
          for (std::size_t place = 0; place < 8; ++place) {
            SCOPED_TRACE(std::string(added.name) + (addedWhole ? ", added whole" : ", made within") + (placing ? ", list" : ", panel") +
                         (full ? ", full" : "") + ", place " + std::to_string(place));
            Captioned tree(added.childless, added.handlers, addedWhole, placing);
            for (int level = 0; level < added.above; ++level) {
              auto parent = std::make_unique<Panel>();
              parent->addChild(std::move(tree.top));
              tree.top = std::move(parent);
            }
            Node* const into = tree.within[place];
            // A panel's own room holds eight children: the ninth goes by another way.
            if (full) {
              while (into->children().size() < 8) into->addChild(std::make_unique<Node>());
            }
            const std::size_t children = into->children().size();
            Node* const given = tree.top.get();
            try {
              into->addChild(std::move(tree.top));
              ADD_FAILURE() << "accepted";
            } catch (const std::invalid_argument& error) {
              EXPECT_THAT(error.what(), HasSubstr("ancestors"));
            }
            ASSERT_EQ(tree.top.get(), given);
            EXPECT_EQ(given->parent(), nullptr);
            EXPECT_EQ(into->children().size(), children);
            EXPECT_TRUE(into->isShown());
            EXPECT_FALSE(Painter().paint(*given).empty());
            // A node with children of its own is refused there too, and what is not above the button is taken.
            EXPECT_THROW(into->addChild(std::move(tree.top)), std::invalid_argument);
            EXPECT_NE(into->addChild(std::make_unique<Panel>()), nullptr);
          }
        }
      }
    }
  }
}

// A node taken out of a caption is as any other: the button may be added to it, and to what it holds.
TEST_F(Captions, ANodeTakenOutOfACaptionMayTakeTheButton) {
  for (const bool childless : {true, false}) {
    SCOPED_TRACE(childless ? "childless" : "with a child");
    Captioned tree(childless, false, false, false);
    std::unique_ptr<Node> chain = tree.within[1]->removeFromParent();
    Node* const third = tree.within[3];
    third->addChild(std::move(tree.top));
    EXPECT_EQ(tree.button->parent(), third);
    // The caption may take the chain back once the button is out of it.
    tree.top = tree.button->removeFromParent();
    tree.button->caption()->addChild(std::move(chain));
    EXPECT_THROW(third->addChild(std::move(tree.top)), std::invalid_argument);
  }
}

/// Nodes in a row below the scene, the last of which is returned.
Node* chainBelow(Node& top, std::size_t levels) {
  Node* deepest = &top;
  for (std::size_t level = 0; level < levels; ++level) deepest = deepest->addChild(std::make_unique<Node>());
  return deepest;
}

// The running scene holds no node more than `Node::maxDepth` levels below it, a caption counted a level below its button and what it
// holds below that: a button at the bound with a caption is refused, whether it joins alone or with a tree, and whatever it holds.
TEST_F(Captions, TheRunningSceneCountsACaptionAsALevel) {
  struct Case {
    const char* name;
    /// The level of the button below the scene.
    std::size_t level;
    bool children;
    bool handlers;
    /// Whether its caption holds a node.
    bool captionHolds;
    bool joins;
  };
  constexpr std::size_t bound = Node::maxDepth;
  const Case cases[] = {
      {"ChildlessAtTheBound", bound, false, false, false, false},
      {"WithHandlersAtTheBound", bound, false, true, false, false},
      {"ChildlessAboveTheBound", bound - 1, false, false, false, true},
      {"WithAChildAboveTheBound", bound - 1, true, false, false, true},
      {"WithACaptionThatHoldsANodeAboveTheBound", bound - 1, true, false, true, false},
      {"ChildlessWithACaptionThatHoldsANodeAboveTheBound", bound - 1, false, true, true, false},
      {"WithACaptionThatHoldsANodeTwoAbove", bound - 2, true, true, true, true},
  };
  for (const Case& test : cases) {
    for (const std::size_t alone : {0U, 5U}) {
      SCOPED_TRACE(std::string(test.name) + (alone == 0 ? ", alone" : ", with a tree"));
      auto button = std::make_unique<Button>();
      if (test.children) button->addChild(std::make_unique<Node>());
      int updates = 0;
      if (test.handlers) {
        button->addUpdate([&updates](float) {
          ++updates;
          return Update::again;
        });
      }
      button->setCaptionText("出售");
      Label& caption = *button->caption();
      if (test.captionHolds) caption.addChild(std::make_unique<Node>());
      // The tree that joins: the button, or the button below a few nodes.
      std::unique_ptr<Node> joining = std::move(button);
      Button* const made = static_cast<Button*>(joining.get());
      for (std::size_t level = 0; level < alone; ++level) {
        auto above = std::make_unique<Node>();
        above->addChild(std::move(joining));
        joining = std::move(above);
      }
      Node* const host = chainBelow(scene, test.level - alone - 1);
      if (test.joins) {
        ASSERT_NO_THROW(host->addChild(std::move(joining)));
        EXPECT_TRUE(caption.isRunning());
        runFrame();
        EXPECT_EQ(updates, test.handlers ? 1 : 0);
        // What the caption holds lies a level below it: past the bound, refused.
        if (test.level + 1 < bound) {
          EXPECT_TRUE(caption.addChild(std::make_unique<Node>())->isRunning());
        } else {
          EXPECT_THROW(caption.addChild(std::make_unique<Node>()), std::invalid_argument);
        }
      } else {
        try {
          host->addChild(std::move(joining));
          ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
          EXPECT_THAT(error.what(), HasSubstr("maxDepth"));
        }
        ASSERT_NE(joining, nullptr);
        EXPECT_TRUE(host->children().empty());
        EXPECT_FALSE(made->isRunning());
        EXPECT_FALSE(caption.isRunning());
        runFrame();
        EXPECT_EQ(updates, 0);
      }
      scene.removeAllChildren();
    }
  }
}

// A caption joins and leaves the scene with its button, whatever the button holds: it runs, its handlers run, and a change to it from
// another thread is refused.
TEST_F(Captions, ACaptionJoinsAndLeavesWithItsButton) {
  for (const bool children : {false, true}) {
    for (const bool handlers : {false, true}) {
      SCOPED_TRACE(std::string(children ? "with a child" : "childless") + (handlers ? ", with handlers" : ""));
      auto made = std::make_unique<Button>();
      if (children) made->addChild(std::make_unique<Node>());
      std::string ran;
      if (handlers) {
        made->addUpdate([&ran](float) {
          ran += 'b';
          return Update::again;
        });
      }
      made->setCaptionText("出售");
      Label& caption = *made->caption();
      caption.addUpdate([&ran](float) {
        ran += 'c';
        return Update::again;
      });
      Node* const within = caption.addChild(std::make_unique<Node>());
      Button* const button = scene.addChild(std::move(made));
      EXPECT_TRUE(caption.isRunning());
      EXPECT_TRUE(within->isRunning());
      runFrame();
      EXPECT_EQ(ran, handlers ? "bc" : "c");
      std::optional<std::string> refused;
      std::thread([&] {
        try {
          caption.setText("购买");
        } catch (const std::logic_error& error) {
          refused = error.what();
        }
      }).join();
      EXPECT_TRUE(refused.has_value());
      made = std::unique_ptr<Button>(static_cast<Button*>(button->removeFromParent().release()));
      EXPECT_FALSE(caption.isRunning());
      EXPECT_FALSE(within->isRunning());
      runFrame();
      EXPECT_EQ(ran, handlers ? "bc" : "c");
    }
  }
}

// A button whose first caption cannot be made for want of memory, at any of the caption's allocations, is as it was: without a
// caption, it joins and leaves the scene, runs its handlers and takes a caption later.
TEST_F(Captions, ACaptionThatCannotBeMadeLeavesTheButtonAsItWas) {
  const std::string text(200, 'x');
  for (const bool handlers : {false, true}) {
    for (const bool children : {false, true}) {
      SCOPED_TRACE(std::string(handlers ? "with handlers" : "without handlers") + (children ? ", with a child" : ""));
      bool made = false;
      for (std::size_t succeeding = 0; !made; ++succeeding) {
        SCOPED_TRACE(succeeding);
        auto button = std::make_unique<Button>();
        if (children) button->addChild(std::make_unique<Node>());
        int updates = 0;
        if (handlers) {
          button->addUpdate([&updates](float) {
            ++updates;
            return Update::again;
          });
        }
        support::failAllocationAfter(succeeding);
        try {
          button->setCaptionText(text);
          made = true;
        } catch (const std::bad_alloc&) {
        }
        support::failAllocationAfter(std::nullopt);
        if (made) break;
        EXPECT_EQ(button->caption(), nullptr);
        Button* const running = scene.addChild(std::move(button));
        runFrame();
        EXPECT_EQ(updates, handlers ? 1 : 0);
        EXPECT_EQ(drawn<TextRun>().size(), 0U);
        button.reset(static_cast<Button*>(running->removeFromParent().release()));
        runFrame();
        EXPECT_EQ(updates, handlers ? 1 : 0);
        // The caption that it takes later is as any other's.
        button->setCaptionText("出售");
        Label& caption = *button->caption();
        Node* const within = caption.addChild(std::make_unique<Node>());
        scene.addChild(std::move(button));
        EXPECT_TRUE(caption.isRunning());
        EXPECT_TRUE(within->isRunning());
        EXPECT_EQ(drawn<TextRun>().size(), 1U);
        scene.removeAllChildren();
      }
      EXPECT_TRUE(made);
    }
  }
}

// A node within a caption, or a caption that holds nothing, hears its touch as the button does: a tap on it is its own, and taken
// out with the button and put back, or hidden with it, before the touch ends, it hears the end as a cancel.
TEST_F(Captions, ANodeWithinACaptionLeavesItsTouchWithItsButton) {
  for (const bool caption : {false, true}) {
    for (const bool putBack : {true, false}) {
      SCOPED_TRACE(std::string(caption ? "the caption" : "a node in it") + (putBack ? ", taken out and put back" : ", hidden"));
      auto made = std::make_unique<Button>();
      made->setButtonSize({100, 100});
      made->setPosition({300, 200});
      made->setCaptionText("出售");
      Node* const node = caption ? static_cast<Node*>(made->caption()) : put<Node>(*put(*made->caption()), {0, 0, 20, 20});
      std::vector<Touch::Phase> phases;
      node->onTouch([&phases](const Touch& touch) { phases.push_back(touch.phase); });
      Button* const button = scene.addChild(std::move(made));
      const Vec2 point = node->toAncestor()({5, 5});
      tap(point);
      EXPECT_EQ(phases, (std::vector<Touch::Phase>{Phase::began, Phase::ended}));
      phases.clear();
      scene.touch({Phase::began, point});
      if (putBack) {
        scene.addChild(button->removeFromParent());
      } else {
        button->setVisible(false);
      }
      scene.touch({Phase::ended, point});
      EXPECT_EQ(phases, (std::vector<Touch::Phase>{Phase::began, Phase::cancelled}));
      scene.removeAllChildren();
    }
  }
}

/// A node whose `childAdded` refuses every child.
class Refusing final : public Node {
  void childAdded(Node& /*child*/) override { throw std::runtime_error("refused"); }
};

// A node that leaves a caption, taken out or handed back by a refusing `childAdded` within it, is a node of no caption: it is shown
// as its own flag says, hit and painted where it lies, and joins the scene as any node.
TEST_F(Captions, ANodeThatLeavesACaptionIsOfNoCaption) {
  for (const bool refused : {false, true}) {
    for (const bool running : {false, true}) {
      SCOPED_TRACE(std::string(refused ? "handed back" : "taken out") + (running ? ", running" : ""));
      auto made = std::make_unique<Button>();
      made->setCaptionText("出售");
      Node* const place = made->caption()->addChild(refused ? std::make_unique<Refusing>() : std::make_unique<Node>());
      Button* const button = running ? scene.addChild(std::move(made)) : made.get();
      auto label = std::make_unique<Label>(Literal("购买"));
      label->setAnchor({0, 0});
      Label* const given = label.get();
      if (refused) {
        EXPECT_THROW(place->addChild(std::move(label)), std::runtime_error);
      } else {
        place->addChild(std::move(label));
        label.reset(static_cast<Label*>(given->removeFromParent().release()));
      }
      ASSERT_EQ(label.get(), given);
      button->setVisible(false);
      EXPECT_TRUE(label->isShown());
      EXPECT_TRUE(label->isHitAt({1, 1}));
      EXPECT_EQ(label->toAncestor()({1, 1}), (Vec2{1, 1}));
      Painter painter;
      EXPECT_EQ(painter.paint(*label).size(), 1U);
      Label* const joined = scene.addChild(std::move(label));
      EXPECT_TRUE(joined->isRunning());
      joined->setVisible(false);
      EXPECT_FALSE(joined->isShown());
      scene.removeAllChildren();
    }
  }
}

// Outside the scene, a list is painted whose rows reach `Node::maxDepth` levels below it, a caption counted a level below its
// button, and refused with one more, whether that row is in view or far out of it.
TEST_F(Captions, APaintedListCountsACaptionAsALevel) {
  for (const bool inView : {false, true}) {
    for (const std::size_t past : {0U, 1U}) {
      SCOPED_TRACE(std::string(inView ? "in view" : "out of view") + (past ? ", a level past the bound" : ", at the bound"));
      ListView list;
      list.setSize({100, 100});
      if (!inView) put(list, {0, 0, 100, 5000});
      // The row at a level below the list, its nodes below it, the button's caption below the deepest.
      Node* const row = put<Node>(list, {0, 0, 100, 10});
      Node* const deepest = chainBelow(*row, Node::maxDepth - 3 + past);
      auto* button = deepest->addChild(std::make_unique<Button>());
      button->setCaptionText("出售");
      Painter painter;
      if (past == 0) {
        EXPECT_NO_THROW((void)painter.paint(list));
      } else {
        EXPECT_THROW((void)painter.paint(list), std::invalid_argument);
      }
    }
  }
}

/// A node within a button's caption, found in the draw list by the colour of a layer that covers its box.
struct Sought {
  /// The node, and the nearest button whose caption holds it.
  Node* node = nullptr;
  Button* holder = nullptr;
  /// What it has heard: its taps or clicks, and the phases of its touch.
  int taps = 0;
  std::vector<Touch::Phase> phases;
};

/// Covers the node's box with a layer of that colour, drawn with it and taking no touch.
void markBox(Node& node, Colour colour) {
  auto layer = std::make_unique<ColourLayer>();
  layer->setAnchor({0, 0});
  layer->setSize(node.size());
  layer->setColour(colour);
  node.addChild(std::move(layer));
}

/// A captioned button of that size whose clicks are counted.
std::unique_ptr<Button> countedButton(Size size, int& clicks) {
  auto button = std::make_unique<Button>();
  button->setButtonSize(size);
  button->setCaptionText("出售");
  button->onClick([&clicks] { ++clicks; });
  return button;
}

/// The upright box of the quad of that colour, drawn without a frame, and whether there is one.
std::optional<Rect> drawnBox(const DrawList& list, Colour colour) {
  std::optional<Rect> found;
  for (const auto& item : list) {
    const auto* quad = std::get_if<Quad>(&item);
    if (!quad || quad->frame || !(quad->colour == colour)) continue;
    Rect box{quad->corners[0].x, quad->corners[0].y};
    for (const Vec2 corner : quad->corners) box = box.united({corner.x, corner.y});
    found = box;
  }
  return found;
}

// A node within a caption is found where the painter draws it, as every node of the scene is: whatever kind it is, however deep it
// lies in the caption, wherever the button is, in the scene or outside it. It holds a point of where it is drawn and none beside it,
// its map to the scene takes its box there and back, and in the scene a touch there is its own: its tap, a button's click, its own
// touch's phases, a text field's focus, a click on the first of 2,000 rows, the button that holds it taking none; a touch beside it
// is that button's.
TEST_F(Captions, ANodeWithinACaptionIsFoundWhereItIsDrawn) {
  enum class Host : std::uint8_t { inScene, turnedPanel, scrolledList, caption };
  enum class Within : std::uint8_t { caption, movedPanel, innerCaption };
  enum class Kind : std::uint8_t { layer, button, node, field, listRow };
  const std::pair<Host, const char*> hosts[] = {{Host::inScene, "in the scene"},
                                                {Host::turnedPanel, "in a turned, scaled panel"},
                                                {Host::scrolledList, "a row of a scrolled list"},
                                                {Host::caption, "in another button's caption"}};
  const std::pair<Within, const char*> withins[] = {
      {Within::caption, "in its caption"}, {Within::movedPanel, "in a moved panel"}, {Within::innerCaption, "in an inner caption"}};
  const std::pair<Kind, const char*> kinds[] = {{Kind::layer, "a layer that taps"},
                                                {Kind::button, "a button"},
                                                {Kind::node, "a node that hears its touch"},
                                                {Kind::field, "a text field"},
                                                {Kind::listRow, "the first of 2,000 rows"}};
  constexpr Colour mark{200, 10, 20};
  for (const auto& [host, hostName] : hosts) {
    for (const auto& [within, withinName] : withins) {
      for (const auto& [kind, kindName] : kinds) {
        for (const bool running : {true, false}) {
          SCOPED_TRACE(std::string(kindName) + ", " + withinName + ", the button " + hostName + (running ? ", running" : ""));
          int hostClicks = 0;
          int outerClicks = 0;
          Sought sought;
          /// The nearest list that holds the node, which a drag on it scrolls.
          ScrollView* nearest = nullptr;
          // The button, and where it lies.
          std::unique_ptr<Button> made = countedButton({300, 160}, hostClicks);
          Button* const button = made.get();
          std::unique_ptr<Node> top;
          if (host == Host::inScene) {
            made->setPosition({300, 200});
            top = std::move(made);
          } else if (host == Host::turnedPanel) {
            auto panel = std::make_unique<Panel>();
            panel->setSize({500, 500});
            panel->setPosition({480, 320});
            panel->setRotation(90);
            panel->setScale({1.5, 1.5});
            made->setPosition({250, 200});
            panel->addChild(std::move(made));
            top = std::move(panel);
          } else if (host == Host::scrolledList) {
            auto list = std::make_unique<ListView>();
            list->setSize({400, 400});
            list->setPosition({480, 320});
            list->addChild(countedButton({300, 160}, outerClicks));
            list->addChild(std::move(made));
            list->addChild(countedButton({300, 160}, outerClicks));
            list->scrollTo(60);
            nearest = list.get();
            top = std::move(list);
          } else {
            std::unique_ptr<Button> outer = countedButton({600, 400}, outerClicks);
            outer->setPosition({480, 320});
            made->setPosition({10, -5});
            outer->caption()->addChild(std::move(made));
            top = std::move(outer);
          }
          // Where the node lies in the button's caption.
          Node* place = button->caption();
          sought.holder = button;
          if (within == Within::movedPanel) {
            place = place->addChild(std::make_unique<Panel>());
            place->setPosition({-40, 12});
            place->setScale({0.5, 2});
          } else if (within == Within::innerCaption) {
            std::unique_ptr<Button> inner = countedButton({160, 100}, outerClicks);
            inner->setPosition({25, -10});
            sought.holder = inner.get();
            place = place->addChild(std::move(inner))->caption();
          }
          // The node itself, 20 by 20 off the centre of what holds it, marked.
          std::unique_ptr<Node> node;
          if (kind == Kind::layer) {
            auto layer = std::make_unique<ColourLayer>();
            layer->setColour(mark);
            layer->onTap([&sought] { ++sought.taps; });
            node = std::move(layer);
          } else if (kind == Kind::button) {
            auto inner = std::make_unique<Button>();
            inner->setButtonSize({20, 20});
            inner->onClick([&sought] { ++sought.taps; });
            node = std::move(inner);
          } else if (kind == Kind::node) {
            node = std::make_unique<Node>();
            node->onTouch([&sought](const Touch& touch) { sought.phases.push_back(touch.phase); });
          } else if (kind == Kind::field) {
            node = std::make_unique<TextField>();
          } else {
            node = std::make_unique<Node>();
          }
          node->setSize({20, 20});
          if (kind != Kind::layer) markBox(*node, mark);
          node->setPosition({-30, 4});
          sought.node = place->addChild(std::move(node));
          if (kind == Kind::listRow) {
            auto list = std::make_unique<ListView>();
            // Its first row where the node was.
            list->setSize({20, 60});
            list->setPosition({-30, -36});
            for (int row = 0; row < 2000; ++row) {
              auto rowButton = std::make_unique<Button>();
              rowButton->setButtonSize({20, 20});
              if (row == 0) {
                rowButton->onClick([&sought] { ++sought.taps; });
                markBox(*rowButton, mark);
                sought.node = rowButton.get();
              }
              list->addChild(std::move(rowButton));
            }
            nearest = list.get();
            // The list stands in the place of the node, which is taken out.
            (void)place->children()[0]->removeFromParent();
            place->addChild(std::move(list));
          }

          Node* root = nullptr;
          if (running) {
            root = scene.addChild(std::move(top));
          } else {
            root = top.get();
          }
          Painter painter;
          const DrawList& list = running ? scene.paint() : painter.paint(*root);
          const std::optional<Rect> drawn = drawnBox(list, mark);
          ASSERT_TRUE(drawn.has_value());
          const Vec2 centre{drawn->x + drawn->width / 2, drawn->y + drawn->height / 2};
          const Vec2 beside{drawn->maxX() + 3, centre.y};
          EXPECT_TRUE(sought.node->isHitAt(centre));
          EXPECT_FALSE(sought.node->isHitAt(beside));
          EXPECT_FALSE(sought.node->isHitAt({drawn->x - 3, centre.y}));
          // To the scene, or the space that holds the tree, and back.
          const Transform toScene = sought.node->toAncestor();
          const Rect mapped = toScene.bounds(Rect::of(sought.node->size()));
          for (const auto& [ends, drawnEnds] : {std::pair{Vec2{mapped.x, mapped.y}, Vec2{drawn->x, drawn->y}},
                                                std::pair{Vec2{mapped.maxX(), mapped.maxY()}, Vec2{drawn->maxX(), drawn->maxY()}}}) {
            EXPECT_NEAR(ends.x, drawnEnds.x, 0.01);
            EXPECT_NEAR(ends.y, drawnEnds.y, 0.01);
          }
          const Vec2 back = toScene.invert(centre);
          EXPECT_NEAR(back.x, 10, 0.01);
          EXPECT_NEAR(back.y, 10, 0.01);
          // Mapped to an ancestor that lies above the caption, as to the scene from there.
          const Transform toHolder = sought.node->toAncestor(sought.holder);
          const Transform viaHolder = sought.holder->toAncestor() * toHolder;
          EXPECT_NEAR(viaHolder({10, 10}).x, centre.x, 0.01);
          EXPECT_NEAR(viaHolder({10, 10}).y, centre.y, 0.01);
          EXPECT_TRUE(sought.node->isShown());
          sought.holder->setVisible(false);
          EXPECT_FALSE(sought.node->isShown());
          sought.holder->setVisible(true);
          if (!running) continue;

          const int holderClicks = sought.holder == button ? 0 : outerClicks;
          tap(centre);
          EXPECT_EQ(sought.taps, kind == Kind::node || kind == Kind::field ? 0 : 1);
          EXPECT_EQ(sought.phases, kind == Kind::node ? std::vector<Phase>({Phase::began, Phase::ended}) : std::vector<Phase>());
          EXPECT_EQ(scene.focusedField(), kind == Kind::field ? sought.node : nullptr);
          EXPECT_EQ(hostClicks + outerClicks, holderClicks);
          tap(beside);
          EXPECT_EQ(sought.taps, kind == Kind::node || kind == Kind::field ? 0 : 1);
          EXPECT_EQ(sought.phases.size(), kind == Kind::node ? 2U : 0U);
          EXPECT_EQ(scene.focusedField(), nullptr);
          EXPECT_EQ(sought.holder == button ? hostClicks : outerClicks - holderClicks, 1);
          // A drag that begins on the node scrolls the nearest list around it, as far as the finger goes along it.
          if (nearest) {
            nearest->setBounces(true);
            const float before = nearest->scrolled();
            scene.touch({Phase::began, centre});
            scene.touch({Phase::moved, {centre.x + 40, centre.y + 40}});
            scene.touch({Phase::ended, {centre.x + 40, centre.y + 40}});
            EXPECT_NE(nearest->scrolled(), before);
          }
          scene.removeAllChildren();
        }
      }
    }
  }
}

/// Where a node of the random test lies: nowhere, below a node, in a button's caption, or in the scene.
struct Place {
  enum class Kind : std::uint8_t { none, node, caption, scene };
  Kind kind = Kind::none;
  int of = -1;
};

/// A few buttons, panels, lists and labels, added to each other, to captions and to the scene, taken out, given captions, hidden and
/// touched at random, the touches' phases among the other steps: `addChild` refuses exactly what a small model of the links refuses,
/// for its reason, and every node's parent, whether it runs and whether it is shown are the model's. A touch begins on every node of
/// the scene that is shown and hit at its point, none swallowing it, within a caption or not, and each of them hears it end, or
/// hears it cancelled if the node has left the scene since, as the model's links say.
TEST_F(Captions, RandomAdditionsKeepATree) {
  constexpr int count = 9;
  for (unsigned seed = 1; seed <= 150; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    const auto pick = [&random](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
    std::vector<std::unique_ptr<Node>> owned(count);
    std::vector<Node*> nodes(count);
    std::vector<Place> places(count);
    std::vector<bool> visible(count, true);
    for (int id = 0; id < count; ++id) {
      if (id % 4 == 0) owned[id] = std::make_unique<Button>();
      if (id % 4 == 1) owned[id] = std::make_unique<Panel>();
      if (id % 4 == 2) owned[id] = std::make_unique<ListView>();
      if (id % 4 == 3) owned[id] = std::make_unique<Label>(Literal("出售"));
      nodes[id] = owned[id].get();
    }
    std::vector<std::vector<Touch::Phase>> heard(count);
    for (int id = 0; id < count; ++id) {
      if (id % 4 == 0) static_cast<Button*>(nodes[id])->setButtonSize({120, 60});
      if (id % 4 == 1 || id % 4 == 2) nodes[id]->setSize({150, 100});
      nodes[id]->setPosition({static_cast<float>(pick(200)), static_cast<float>(pick(200))});
      nodes[id]->setSwallowsTouches(false);
      nodes[id]->onTouch([&heard, id](const Touch& touch) { heard[id].push_back(touch.phase); });
    }
    /// The touch under way: its point, the nodes that it began on, and which of them have left the scene since.
    std::optional<Vec2> touching;
    std::vector<bool> touched(count);
    std::vector<bool> left(count);
    const auto button = [&nodes](int id) { return id % 4 == 0 ? static_cast<Button*>(nodes[id]) : nullptr; };
    /// The node that a place's node lies below, in the model: -1 for none or the scene.
    const auto up = [&places](int id) {
      return places[id].kind == Place::Kind::node || places[id].kind == Place::Kind::caption ? places[id].of : -1;
    };
    const auto top = [&](int id) {
      while (up(id) >= 0) id = up(id);
      return id;
    };
    const auto isAbove = [&](int above, int id) {
      for (; id >= 0; id = up(id))
        if (id == above) return true;
      return false;
    };
    const auto runs = [&](int id) { return places[top(id)].kind == Place::Kind::scene; };
    const auto shows = [&](int id) {
      for (int above = id; above >= 0; above = up(above))
        if (!visible[above]) return false;
      return true;
    };
    std::vector<std::string> steps;
    for (int step = 0; step < 300; ++step) {
      const int id = pick(count);
      const int action = pick(12);
      // A touch lasts some steps, so that nodes leave and come back meanwhile.
      if (action == 11 || (action == 10 && !touching)) {
        if (!touching) {
          touching = Vec2{static_cast<float>(pick(400)), static_cast<float>(pick(400))};
          steps.push_back("touch at " + testing::PrintToString(*touching));
          scene.touch({Phase::began, *touching});
          for (int checked = 0; checked < count; ++checked) {
            touched[checked] = runs(checked) && shows(checked) && nodes[checked]->isHitAt(*touching);
            left[checked] = false;
            EXPECT_EQ(heard[checked], touched[checked] ? std::vector<Touch::Phase>{Phase::began} : std::vector<Touch::Phase>())
                << checked << testing::PrintToString(steps);
            heard[checked].clear();
          }
        } else {
          steps.push_back("end the touch");
          scene.touch({Phase::ended, *touching});
          for (int checked = 0; checked < count; ++checked) {
            const Touch::Phase end = left[checked] || !shows(checked) ? Phase::cancelled : Phase::ended;
            EXPECT_EQ(heard[checked], touched[checked] ? std::vector<Touch::Phase>{end} : std::vector<Touch::Phase>())
                << checked << testing::PrintToString(steps);
            heard[checked].clear();
          }
          touching.reset();
        }
        continue;
      }
      if (action < 6) {
        // An addition to a node, to a caption, or to the scene.
        const int into = pick(count + 1);
        const bool toCaption = into < count && button(into) && button(into)->caption() && pick(2) == 0;
        Node* const parent = into == count ? static_cast<Node*>(&scene) : toCaption ? button(into)->caption() : nodes[into];
        steps.push_back("add " + std::to_string(id) + (toCaption ? " to the caption of " : " to ") + std::to_string(into));
        const char* says = nullptr;
        if (places[id].kind != Place::Kind::none) {
          says = "already has a parent";
        } else if (into == id && !toCaption) {
          says = "itself";
        } else if (into < count && isAbove(id, into)) {
          says = "ancestors";
        }
        std::unique_ptr<Node> given = places[id].kind == Place::Kind::none ? std::move(owned[id]) : std::unique_ptr<Node>(nodes[id]);
        try {
          parent->addChild(std::move(given));
          // A cycle accepted would leave the walks below without an end.
          ASSERT_EQ(says, nullptr) << testing::PrintToString(steps);
          places[id] = {into == count ? Place::Kind::scene : toCaption ? Place::Kind::caption : Place::Kind::node, into};
        } catch (const std::invalid_argument& error) {
          ASSERT_NE(says, nullptr) << error.what() << testing::PrintToString(steps);
          EXPECT_THAT(error.what(), HasSubstr(says)) << testing::PrintToString(steps);
          if (places[id].kind == Place::Kind::none) owned[id] = std::move(given);
          EXPECT_EQ(given, nullptr);
        }
      } else if (action < 8) {
        steps.push_back("remove " + std::to_string(id));
        // What the node holds leaves the scene with it, within captions too.
        if (runs(id)) {
          for (int within = 0; within < count; ++within) left[within] = left[within] || isAbove(id, within);
        }
        std::unique_ptr<Node> taken = nodes[id]->removeFromParent();
        EXPECT_EQ(taken.get(), places[id].kind == Place::Kind::none ? nullptr : nodes[id]);
        if (taken) owned[id] = std::move(taken);
        places[id] = {};
      } else if (action < 9) {
        if (Button* const given = button(id)) {
          steps.push_back("caption " + std::to_string(id));
          given->setCaptionText("出售");
        }
      } else {
        steps.push_back("show " + std::to_string(id));
        visible[id] = !visible[id];
        nodes[id]->setVisible(visible[id]);
      }
      for (int checked = 0; checked < count; ++checked) {
        SCOPED_TRACE(checked);
        const Place place = places[checked];
        Node* const parent = place.kind == Place::Kind::node      ? nodes[place.of]
                             : place.kind == Place::Kind::caption ? static_cast<Node*>(button(place.of)->caption())
                             : place.kind == Place::Kind::scene   ? &scene
                                                                  : nullptr;
        ASSERT_EQ(nodes[checked]->parent(), parent) << testing::PrintToString(steps);
        const bool running = places[top(checked)].kind == Place::Kind::scene;
        EXPECT_EQ(nodes[checked]->isRunning(), running) << testing::PrintToString(steps);
        bool shown = true;
        for (int above = checked; above >= 0; above = up(above)) shown = shown && visible[above];
        EXPECT_EQ(nodes[checked]->isShown(), shown) << testing::PrintToString(steps);
        if (Button* const given = button(checked); given && given->caption()) {
          EXPECT_EQ(given->caption()->isRunning(), running) << testing::PrintToString(steps);
        }
      }
      (void)scene.paint();
    }
    if (touching) scene.touch({Phase::cancelled, *touching});
    scene.removeAllChildren();
  }
}

}  // namespace
}  // namespace engine

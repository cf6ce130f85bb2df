// A touch reaches every node that it began on, whatever their handlers throw or do to the scenes, and hit testing stays cheap however
// deep the scene is.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/button.h"
#include "engine/scroll_view.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// The phases that a node heard, a letter each.
char letter(Touch::Phase phase) { return "bmec"[static_cast<int>(phase)]; }

class Touches : public support::EngineTest {
 protected:
  struct Screen;
};

/// A list of 100 by 100 whose top row is a button, under a node that lies over the list's upper half and lets the touch through. Each
/// of the three logs what it hears, and the front node and the button throw where they are told to.
struct Touches::Screen {
  ListView* list = nullptr;
  Button* button = nullptr;
  Node* front = nullptr;
  std::string frontThrowsOn;
  bool clickThrows = false;
  std::map<std::string, std::string> heard;
  int clicks = 0;

  explicit Screen(Scene& scene) {
    list = put<ListView>(scene, {0, 0, 100, 100});
    auto made = std::make_unique<Button>();
    made->setButtonSize({100, 40});
    made->onClick([this] {
      ++clicks;
      if (clickThrows) throw std::runtime_error("click");
    });
    button = list->addChild(std::move(made));
    for (int row = 1; row < 10; ++row) put(*list, {0, 0, 100, 40});
    front = put(scene, {0, 50, 100, 50});
    front->setZ(1);
    front->setSwallowsTouches(false);
    logs(*front, "front");
    logs(*button, "button");
    logs(*list, "list");
  }
  void logs(Node& node, const std::string& name) {
    node.onTouch([this, name](const Touch& touch) {
      heard[name] += letter(touch.phase);
      if (name == "front" && frontThrowsOn.find(letter(touch.phase)) != std::string::npos) throw std::runtime_error(name);
    });
  }
  std::string seen() {
    return "front " + heard["front"] + ", button " + heard["button"] + ", list " + heard["list"] + "; scrolled " +
           std::to_string(static_cast<int>(list->scrolled())) + (button->state() == Control::State::pressed ? ", pressed" : "") +
           ", clicks " + std::to_string(clicks);
  }
};

// Each node of a touch hears each of its phases, whatever a node in front of it throws; the first exception goes on once all have.
// A list always drags from where its own touch began, and no button stays pressed once its touch is over.
TEST_F(Touches, EveryNodeHearsEachPhaseWhateverAnotherThrows) {
  struct Case {
    const char* name;
    /// What the front node throws on, and whether the click throws.
    const char* frontThrowsOn;
    bool clickThrows;
    /// Touch phases as a letter and a height: "b70" begins at (50, 70).
    std::vector<std::string> steps;
    /// How many of the steps throw, and what all have heard afterwards.
    int thrown;
    const char* seen;
  };
  const Case cases[] = {
      // The list drags by the way from this touch's start, not from the former one's at 20.
      {"AsATouchBegins", "b", false, {"b20", "e20", "b70", "m80"}, 1, "front bmc, button bmc, list bebm; scrolled 10, clicks 0"},
      {"AsATouchMoves", "m", false, {"b70", "m80", "e80"}, 1, "front bmc, button bmc, list bme; scrolled 10, clicks 0"},
      // The drag takes the touch from the button.
      {"AsTheDragCancelsTheOthers", "c", false, {"b70", "m80", "e80"}, 1, "front bmc, button bmc, list bme; scrolled 10, clicks 0"},
      {"AsATouchEnds", "e", false, {"b70", "e70"}, 1, "front be, button be, list be; scrolled 0, clicks 1"},
      // A touch whose end never came is cancelled as the next begins, which goes on to all.
      {"AsTheFormerTouchIsCancelled", "c", false, {"b70", "b72", "e72"}, 1, "front bcbe, button bcbe, list bcbe; scrolled 0, clicks 1"},
      // The button's own handler and the list behind it hear the end of the touch whose click threw.
      {"AsAClickIsHandled", "", true, {"b70", "e70"}, 1, "front be, button be, list be; scrolled 0, clicks 1"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const Engine inner(fake.ports());
    Screen screen(Engine::current().scene());
    screen.frontThrowsOn = test.frontThrowsOn;
    screen.clickThrows = test.clickThrows;
    int thrown = 0;
    for (const std::string& step : test.steps) {
      const auto phase = static_cast<Touch::Phase>(std::string("bmec").find(step[0]));
      try {
        Engine::current().scene().touch({phase, {50, std::stof(step.substr(1))}});
      } catch (const std::runtime_error& error) {
        ++thrown;
        // The first of those thrown in the phase.
        EXPECT_STREQ(error.what(), test.clickThrows ? "click" : "front");
      }
    }
    EXPECT_EQ(thrown, test.thrown);
    EXPECT_EQ(screen.seen(), test.seen);
  }
}

/// Whether the phases that a node heard are touches each heard from its beginning: `b`, any `m`, then `e` or `c`, and nothing after
/// but the next touch; the last may still be going on.
bool wellFormed(std::string_view phases) {
  bool begun = false;
  for (const char phase : phases) {
    if ((phase == 'b') == begun) return false;
    begun = phase == 'b' || phase == 'm';
  }
  return true;
}

/// Three nodes of 100 by 100 over each other, none swallowing: `front`, the button `middle` in a panel of its own, and `back`. Each logs
/// what it hears, throws where it is told to, and the first time that one hears the phase that a case names, it runs the case's act.
struct Stack {
  std::optional<Engine> engine;
  Scene* scene = nullptr;
  Node* nodes[3] = {};
  Button* button = nullptr;
  std::string heard[3];
  /// The phases on which each node throws, with its name.
  std::string throwsOn[3];
  int clicks = 0;

  explicit Stack(support::FakePorts& fake) {
    engine.emplace(fake.ports());
    scene = &engine->scene();
    for (int index = 0; index < 3; ++index) {
      std::unique_ptr<Node> made;
      if (index == 1) {
        auto control = std::make_unique<Button>();
        control->setButtonSize({100, 100});
        control->onClick([this] { ++clicks; });
        button = control.get();
        made = std::move(control);
      } else {
        made = std::make_unique<Panel>();
        made->setSize({100, 100});
      }
      made->setAnchor({0, 0});
      made->setZ(3 - index);
      made->setSwallowsTouches(false);
      Node* parent = scene;
      if (index == 1) {
        parent = scene->addChild(std::make_unique<Panel>());
        parent->setZ(2);
      }
      nodes[index] = parent->addChild(std::move(made));
    }
  }
  Node& front() { return *nodes[0]; }
  Node& middle() { return *nodes[1]; }
  Node& back() { return *nodes[2]; }
  void putBack(Node& node) { scene->addChild(node.removeFromParent()); }
};

// Each node of a touch hears a well-formed sequence of it, whatever a handler does as a phase goes from node to node: `began` first,
// nothing after `ended` or `cancelled`, nothing at all if it never heard the touch begin, and only a cancel once it has left the
// scene, even if it came back at once. Of several exceptions in a phase, the first goes on.
TEST_F(Touches, EachNodeHearsAWellFormedSequenceWhateverAHandlerDoes) {
  struct Case {
    const char* name;
    /// Which node acts (0 front, 1 middle, 2 back) on the first phase of this letter that it hears, and what it does.
    int actor;
    char on;
    void (*act)(Stack& stack);
    /// Touch phases at (50, 50), a letter each.
    const char* steps;
    /// What each node heard, and how often the button was clicked; it stays pressed in none.
    const char* seen;
  };
  const Case cases[] = {
      // A finger lifted and put down again inside a handler: the nodes behind hear only the touch that came next.
      {"TheFrontBeginsAnotherTouchHere", 0, 'b',
       [](Stack& s) {
         s.scene->touch({Touch::Phase::began, {50, 50}});
       },
       "be", "front bcbe, middle be, back be; clicks 1"},
      {"TheFrontBeginsAnotherTouchElsewhere", 0, 'b',
       [](Stack& s) {
         s.scene->touch({Touch::Phase::began, {500, 50}});
       },
       "bme", "front bc, middle , back ; clicks 0"},
      {"TheFrontEndsTheTouch", 0, 'b',
       [](Stack& s) {
         s.scene->touch({Touch::Phase::ended, {50, 50}});
       },
       "bme", "front be, middle , back ; clicks 0"},
      {"TheFrontMovesTheTouch", 0, 'b',
       [](Stack& s) {
         s.scene->touch({Touch::Phase::moved, {50, 50}});
       },
       "be", "front bme, middle be, back be; clicks 1"},
      {"TheFrontCapturesTheTouch", 0, 'b',
       [](Stack& s) {
         s.scene->captureTouch(s.front(), {50, 50});
       },
       "bme", "front bme, middle , back ; clicks 0"},
      {"TheMiddleCapturesTheTouch", 1, 'b',
       [](Stack& s) {
         s.scene->captureTouch(s.middle(), {50, 50});
       },
       "bme", "front bc, middle bme, back ; clicks 1"},
      {"TheFrontHandsTheTouchToTheBack", 0, 'b',
       [](Stack& s) {
         s.scene->captureTouch(s.back(), {50, 50});
       },
       "bme", "front bc, middle , back bme; clicks 0"},
      // Those behind the node that takes the touch over, which have not heard this phase yet, hear no more of it.
      {"TheMiddleCapturesTheTouchAsItMoves", 1, 'm',
       [](Stack& s) {
         s.scene->captureTouch(s.middle(), {50, 50});
       },
       "bme", "front bmc, middle bme, back bc; clicks 1"},
      // The front has heard the last of the touch as it hands it on.
      {"TheFrontCapturesAsTheTouchEnds", 0, 'e',
       [](Stack& s) {
         s.scene->captureTouch(s.back(), {50, 50});
       },
       "be", "front be, middle bc, back be; clicks 0"},
      {"TheFrontCapturesANodeThatLeftAndCameBack", 0, 'm',
       [](Stack& s) {
         s.putBack(s.back());
         s.scene->captureTouch(s.back(), {50, 50});
       },
       "bme", "front bmc, middle bc, back bc; clicks 0"},
      {"TheFrontTakesTheButtonOutAndBackBeforeItBegins", 0, 'b', [](Stack& s) { s.putBack(s.middle()); }, "bme",
       "front bme, middle , back bme; clicks 0"},
      {"TheFrontTakesTheButtonOutAndBackAsTheTouchMoves", 0, 'm', [](Stack& s) { s.putBack(s.middle()); }, "bmme",
       "front bmme, middle bc, back bmme; clicks 0"},
      // The cancel comes once, and the next touch is the button's as any other.
      {"TheFrontTakesTheButtonOutAndBackBeforeANewTouch", 0, 'm', [](Stack& s) { s.putBack(s.middle()); }, "bmbe",
       "front bmcbe, middle bcbe, back bmcbe; clicks 1"},
      {"TheBackTakesTheButtonOutAndBackOnceTheTouchIsOver", 2, 'e', [](Stack& s) { s.putBack(s.middle()); }, "bebe",
       "front bebe, middle bebe, back bebe; clicks 2"},
      {"TheFrontTakesTheButtonsParentOutAndBack", 0, 'm', [](Stack& s) { s.putBack(*s.middle().parent()); }, "bme",
       "front bme, middle bc, back bme; clicks 0"},
      // A touch begun as the former one's cancel is heard stands for the new one, as it does in any other phase: the one begun on
      // nothing goes on, and the new one goes no further.
      {"AFormerTouchsCancelBeginsAnother", 0, 'c',
       [](Stack& s) {
         s.scene->touch({Touch::Phase::began, {500, 50}});
       },
       "bbe", "front bc, middle bc, back bc; clicks 0"},
      {"TheFrontDestroysTheButton", 0, 'm', [](Stack& s) { (void)s.middle().removeFromParent(); }, "bme",
       "front bme, middle b, back bme; clicks 0"},
      {"TheFrontHidesTheButton", 0, 'm', [](Stack& s) { s.middle().setVisible(false); }, "bme",
       "front bme, middle bmc, back bme; clicks 0"},
      {"TheFrontDisablesTheButton", 0, 'm', [](Stack& s) { s.button->setEnabled(false); }, "bme",
       "front bme, middle bmc, back bme; clicks 0"},
      // It is released, and clicks no more in that touch even if it is enabled again.
      {"TheFrontDisablesTheButtonForAMoment", 0, 'm',
       [](Stack& s) {
         s.button->setEnabled(false);
         s.button->setEnabled(true);
       },
       "bme", "front bme, middle bme, back bme; clicks 0"},
      {"TheFrontEndsTheGame", 0, 'b', [](Stack& s) { s.engine.reset(); }, "b", "front b, middle , back ; clicks 0"},
      {"TheFrontEndsTheGameAsANewTouchCancelsItsOwn", 0, 'c', [](Stack& s) { s.engine.reset(); }, "bb",
       "front bc, middle b, back b; clicks 0"},
      // The front ends the game as it hears a touch begin that the back began inside the cancel that a new touch sends: neither
      // the nodes after the front nor the new touch hear anything more.
      {"TheFrontEndsTheGameAsATouchBegunInsideTheFormersCancelBegins", 2, 'c',
       [](Stack& s) {
         s.front().onTouch([&s](const Touch& touch) {
           s.heard[0] += letter(touch.phase);
           if (touch.phase == Touch::Phase::began) s.engine.reset();
         });
         s.scene->touch({Touch::Phase::began, {50, 50}});
       },
       "bb", "front bcb, middle bc, back bc; clicks 0"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Stack stack(fake);
    const WeakNode button(*stack.button);
    bool acted = false;
    const char* names[] = {"front", "middle", "back"};
    for (int index = 0; index < 3; ++index) {
      stack.nodes[index]->onTouch([&, index](const Touch& touch) {
        stack.heard[index] += letter(touch.phase);
        if (index == test.actor && letter(touch.phase) == test.on && !std::exchange(acted, true)) test.act(stack);
      });
    }
    for (const char* step = test.steps; *step; ++step) {
      if (!stack.engine) break;
      stack.scene->touch({static_cast<Touch::Phase>(std::string_view("bmec").find(*step)), {50, 50}});
    }
    std::string seen;
    for (int index = 0; index < 3; ++index) {
      EXPECT_TRUE(wellFormed(stack.heard[index])) << names[index] << ' ' << stack.heard[index];
      seen += std::string(index ? ", " : "") + names[index] + ' ' + stack.heard[index];
    }
    EXPECT_EQ(seen + "; clicks " + std::to_string(stack.clicks), test.seen);
    if (stack.engine && button.get()) {
      EXPECT_NE(stack.button->state(), Control::State::pressed);
    }
  }
}

/// A node whose `childAdded` begins a touch on (5, 5) and then refuses the child.
class Refusing final : public Node {
  void childAdded(Node& /*child*/) override {
    scene()->touch({Touch::Phase::began, {5, 5}});
    throw std::runtime_error("refused");
  }
};

// A child whose addition is undone leaves the touch that began on it meanwhile: put in the scene again, it hears only the cancel.
TEST_F(Touches, AChildWhoseAdditionIsUndoneLeavesItsTouch) {
  auto* refusing = put<Refusing>(scene, {0, 0, 10, 10});
  auto child = std::make_unique<Panel>();
  child->setSize({10, 10});
  std::string heard;
  child->onTouch([&heard](const Touch& touch) { heard += letter(touch.phase); });
  EXPECT_THROW(refusing->addChild(std::move(child)), std::runtime_error);
  scene.addChild(std::move(child));
  scene.touch({Touch::Phase::ended, {5, 5}});
  EXPECT_EQ(heard, "bc");
}

// Of several nodes that throw as they hear a phase, the first one's exception goes on once all have heard it, and so it is where a
// capture or a new touch cancels several. The click of the button throws "click".
TEST_F(Touches, TheFirstExceptionOfAPhaseGoesOn) {
  struct Case {
    const char* name;
    /// The phases on which the front, the middle and the back throw; the back may capture the touch as it moves.
    const char* throwsOn[3];
    bool backCaptures;
    const char* steps;
    /// For each step, the name that it threw, or "-".
    const char* thrown;
    const char* heard;
  };
  const Case cases[] = {
      {"AsATouchBegins", {"", "b", "b"}, false, "be", "middle click", "front be, middle be, back be"},
      {"AsItMoves", {"m", "m", "m"}, false, "bme", "- front click", "front bme, middle bme, back bme"},
      {"AsItEnds", {"", "", "e"}, false, "be", "- click", "front be, middle be, back be"},
      {"AsAFormerTouchIsCancelled", {"", "c", "c"}, false, "bbe", "- middle click", "front bcbe, middle bcbe, back bcbe"},
      {"AsACaptureCancelsTheOthers", {"c", "c", ""}, true, "bme", "- front -", "front bmc, middle bmc, back bme"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Stack stack(fake);
    stack.button->onClick([] { throw std::runtime_error("click"); });
    const char* names[] = {"front", "middle", "back"};
    for (int index = 0; index < 3; ++index) {
      stack.nodes[index]->onTouch([&, index](const Touch& touch) {
        stack.heard[index] += letter(touch.phase);
        if (index == 2 && test.backCaptures && touch.phase == Touch::Phase::moved) stack.scene->captureTouch(stack.back(), {50, 50});
        if (std::string_view(test.throwsOn[index]).find(letter(touch.phase)) != std::string_view::npos) {
          throw std::runtime_error(names[index]);
        }
      });
    }
    std::string thrown;
    for (const char* step = test.steps; *step; ++step) {
      thrown += thrown.empty() ? "" : " ";
      try {
        stack.scene->touch({static_cast<Touch::Phase>(std::string_view("bmec").find(*step)), {50, 50}});
        thrown += '-';
      } catch (const std::runtime_error& error) {
        thrown += error.what();
      }
    }
    EXPECT_EQ(thrown, test.thrown);
    EXPECT_EQ("front " + stack.heard[0] + ", middle " + stack.heard[1] + ", back " + stack.heard[2], test.heard);
  }
}

// An update handler runs once a frame in the scene that its node is in, whoever moved it between two scenes and however often.
TEST_F(Touches, AnUpdateRunsOnceAFrameInItsNodesScene) {
  struct Case {
    const char* name;
    /// Done before the frames, with the node in the first scene, A; `firstRun` is done by its handler as it first runs.
    void (*prepare)(Scene& home, Scene& other, Node& node, std::function<void()>& firstRun);
    /// The scenes whose frames run, in turn, and those whose frames ran the handler.
    const char* frames;
    const char* ran;
  };
  static constexpr auto move = [](Node& node, Scene& to) { to.addChild(node.removeFromParent()); };
  const Case cases[] = {
      {"ThereAndBackByTheOwner",
       [](Scene& home, Scene& other, Node& node, std::function<void()>&) {
         move(node, other);
         move(node, home);
       },
       "ABA", "AA"},
      {"ThereAndBackByItsHandler",
       [](Scene& home, Scene& other, Node& node, std::function<void()>& firstRun) {
         firstRun = [&] {
           move(node, other);
           move(node, home);
         };
       },
       "AABA", "AAA"},
      {"ThereForAFrameAndBack",
       [](Scene& home, Scene& other, Node& node, std::function<void()>&) {
         move(node, other);
         other.update(0);
         move(node, home);
       },
       "ABA", "BAA"},
      // Its entry there is dropped at that scene's next frame, and the one here is taken up again.
      {"ThereForAFrameOutOfBothAndBack",
       [](Scene& home, Scene& other, Node& node, std::function<void()>&) {
         move(node, other);
         other.update(0);
         std::unique_ptr<Node> taken = node.removeFromParent();
         other.update(0);
         home.addChild(std::move(taken));
       },
       "AA", "BAA"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Scene other(scene.size());
    std::string ran;
    char frame = 'B';
    std::function<void()> firstRun;
    Node* node = put(scene);
    node->addUpdate([&](float) {
      ran += frame;
      if (const auto act = std::exchange(firstRun, nullptr)) act();
      return Update::again;
    });
    test.prepare(scene, other, *node, firstRun);
    for (const char* next = test.frames; *next; ++next) {
      frame = *next;
      (frame == 'A' ? scene : other).update(0);
    }
    EXPECT_EQ(ran, test.ran);
    EXPECT_EQ(scene.updateCount() + other.updateCount(), 1U);
    move(*node, other);
    (void)other.children().back()->removeFromParent();
  }
}

// A touch acts only on the nodes that are still in its scene: those that have left it, for another scene, hear that it is cancelled and
// nothing more.
TEST_F(Touches, ActOnlyOnTheNodesOfTheirOwnScene) {
  struct Case {
    const char* name;
    /// What the first scene's touch does: `home` holds a list with a button, `away` a button of its own.
    void (*act)(Scene& home, Scene& away, Node& list, Button& button);
    const char* seen;
  };
  static constexpr auto move = [](Node& node, Scene& to) { to.addChild(node.removeFromParent()); };
  const Case cases[] = {
      {"AButtonThatMovesItselfAsATouchBegins",
       [](Scene& home, Scene& away, Node&, Button& button) {
         button.onTouch([&](const Touch& touch) {
           if (touch.phase == Touch::Phase::began) move(button, away);
         });
         home.touch({Touch::Phase::began, {50, 80}});
         home.touch({Touch::Phase::ended, {50, 80}});
       },
       "clicks 0, away clicks 1, scrolled 0"},
      {"AButtonMovedByANodeInFront",
       [](Scene& home, Scene& away, Node&, Button& button) {
         Node* front = put(home, {0, 0, 100, 100});
         front->setZ(1);
         front->setSwallowsTouches(false);
         front->onTouch([&](const Touch& touch) {
           if (touch.phase == Touch::Phase::began) move(button, away);
         });
         home.touch({Touch::Phase::began, {50, 80}});
         home.touch({Touch::Phase::ended, {50, 80}});
       },
       "clicks 0, away clicks 1, scrolled 0"},
      // It neither scrolls nor takes the other scene's touch.
      {"AListMovedWhileItIsTouched",
       [](Scene& home, Scene& away, Node& list, Button&) {
         home.touch({Touch::Phase::began, {50, 80}});
         move(list, away);
         home.touch({Touch::Phase::moved, {50, 95}});
         home.touch({Touch::Phase::ended, {50, 95}});
       },
       "clicks 0, away clicks 1, scrolled 0"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Scene& home = scene;
    auto* list = put<ListView>(home, {0, 0, 100, 100});
    int clicks = 0;
    const auto button = [&clicks](Node& parent) {
      auto made = std::make_unique<Button>();
      made->setButtonSize({100, 40});
      made->setAnchor({0, 0});
      made->onClick([&clicks] { ++clicks; });
      return parent.addChild(std::move(made));
    };
    Button* const inList = button(*list);
    for (int row = 1; row < 10; ++row) put(*list, {0, 0, 100, 40});
    Scene away(scene.size());
    Button* const other = button(away);
    away.touch({Touch::Phase::began, {50, 20}});
    const int before = clicks;

    test.act(home, away, *list, *inList);
    const int homeClicks = clicks - before;
    const bool pressed = inList->state() == Control::State::pressed;
    away.touch({Touch::Phase::ended, {50, 20}});
    EXPECT_EQ("clicks " + std::to_string(homeClicks) + ", away clicks " + std::to_string(clicks - before - homeClicks) + ", scrolled " +
                  std::to_string(static_cast<int>(list->scrolled())),
              test.seen);
    EXPECT_FALSE(pressed);
    EXPECT_EQ(other->state(), Control::State::normal);
    home.removeAllChildren();
  }
}

// A node that leaves a scene's touch for another scene and is touched there hears the touch that it left cancelled before the new one
// begins, whichever of the thread's scenes they are: the oldest, the newest or one made between.
TEST_F(Touches, ANodeTouchedInAnotherSceneHearsTheTouchThatItLeftCancelledFirst) {
  struct Case {
    const char* name;
    /// The scenes by age: 0 the oldest, the engine's, and 2 the newest.
    int from;
    int to;
  };
  const Case cases[] = {{"IntoTheOldest", 2, 0}, {"IntoTheNewest", 0, 2}, {"IntoOneBetween", 2, 1}, {"OutOfOneBetween", 1, 0}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Scene between(scene.size());
    Scene newest(scene.size());
    const std::array<Scene*, 3> scenes{&scene, &between, &newest};
    std::string heard;
    Node* node = put(*scenes[test.from], {0, 0, 100, 100});
    node->onTouch([&heard](const Touch& touch) { heard += "bmec"[static_cast<int>(touch.phase)]; });
    scenes[test.from]->touch({Phase::began, {50, 50}});
    scenes[test.to]->addChild(node->removeFromParent());
    scenes[test.to]->touch({Phase::began, {50, 50}});
    scenes[test.to]->touch({Phase::ended, {50, 50}});
    EXPECT_EQ(heard, "bcbe");
    scene.removeAllChildren();
  }
}

// The nodes that a touch begins on are those that are shown and hold the point, each within every scroll view around it, as
// `isHitAt` finds them, and each of them is drawn: on random trees of colour layers and scroll views, turned, scaled, anchored,
// scrolled, some hidden, whose children reach past their parents' boxes, at random points and on the edges of the nodes. A child that
// shows in a view is drawn and touched wherever its parent lies.
TEST_F(Touches, ATouchBeginsOnTheNodesThatHoldItWithinTheirViews) {
  std::mt19937 random(38);
  const auto number = [&](float from, float to) { return std::uniform_real_distribution<float>(from, to)(random); };
  for (int tree = 0; tree < 200; ++tree) {
    std::vector<Node*> nodes{&scene};
    std::map<const Node*, int> began;
    for (int made = 0; made < 40; ++made) {
      Node& parent = *nodes[std::uniform_int_distribution<std::size_t>(0, nodes.size() - 1)(random)];
      const bool isView = number(0, 1) < 0.3f;
      Node* node = isView ? static_cast<Node*>(put<ScrollView>(parent)) : put<ColourLayer>(parent);
      if (!isView) static_cast<ColourLayer*>(node)->setColour({static_cast<std::uint8_t>(made), 0, 0});
      node->setSize({number(0, 300), number(0, 300)});
      node->setPosition({number(-100, 400), number(-100, 400)});
      node->setAnchor({number(0, 1), number(0, 1)});
      node->setScale({number(0.3f, 2), number(0.3f, 2)});
      if (number(0, 1) < 0.5f) node->setRotation(number(-180, 180));
      node->setZ(static_cast<int>(number(-2, 3)));
      node->setVisible(number(0, 1) < 0.9f);
      node->setSwallowsTouches(false);
      if (auto* view = dynamic_cast<ScrollView*>(node)) {
        view->setContentSize({number(0, 600), number(0, 600)});
        view->scrollTo(number(-200, 200));
      }
      if (!isView && number(0, 1) < 0.7f) node->onTouch([&began, node](const Touch& touch) { began[node] += touch.phase == Phase::began; });
      nodes.push_back(node);
    }
    std::set<const Node*> drawn;
    for (const Quad& quad : this->drawn<Quad>()) drawn.insert(nodes[quad.colour.r + std::size_t{1}]);
    // Random points, and as many on the edges of random nodes, where the least difference in rounding would show.
    for (int point = 0; point < 100; ++point) {
      Vec2 at{number(-200, 600), number(-200, 600)};
      if (point % 2 == 1) {
        const Node& node = *nodes[std::uniform_int_distribution<std::size_t>(1, nodes.size() - 1)(random)];
        const Size size = node.size();
        const float along = number(0, 1);
        const Vec2 edges[] = {
            {0, along * size.height}, {size.width, along * size.height}, {along * size.width, 0}, {along * size.width, size.height}};
        at = node.toAncestor()(edges[std::uniform_int_distribution<std::size_t>(0, 3)(random)]);
      }
      began.clear();
      scene.touch({Phase::began, at});
      scene.touch({Phase::cancelled, at});
      std::map<const Node*, int> expected;
      for (const Node* node : nodes) {
        if (node == &scene || !node->isShown() || !node->isHitAt(at)) continue;
        const bool isLayer = dynamic_cast<const ColourLayer*>(node) != nullptr;
        ASSERT_TRUE(!isLayer || drawn.contains(node)) << "tree " << tree << " at (" << at.x << ", " << at.y << ")";
        if (isLayer && node->isTouchEnabled()) expected[node] = 1;
      }
      std::erase_if(began, [](const auto& heard) { return heard.second == 0; });
      ASSERT_EQ(began, expected) << "tree " << tree << " at (" << at.x << ", " << at.y << ")";
    }
    scene.removeAllChildren();
  }
}

// A node hidden under the finger, or moved under a hidden one, while the nodes nested around it hear the release, does not act on it.
TEST_F(Touches, ANodeHiddenWhileAReleaseIsHeardHearsItCancelled) {
  struct Case {
    const char* name;
    /// What the innermost node's handler does on the release, to the two around it; and what those two hear.
    void (*act)(Node& middle, Node& outer, Node& hidden);
    const char* heard;
  };
  const Case cases[] = {
      {"nothing", [](Node&, Node&, Node&) {}, "be be"},
      {"hides the middle", [](Node& middle, Node&, Node&) { middle.setVisible(false); }, "bc be"},
      {"hides the outer", [](Node&, Node& outer, Node&) { outer.setVisible(false); }, "bc bc"},
      {"hides and shows the outer", [](Node&, Node& outer, Node&) { outer.setVisible(false), outer.setVisible(true); }, "be be"},
      {"moves the middle under a hidden node", [](Node& middle, Node&, Node& hidden) { hidden.addChild(middle.removeFromParent()); },
       "bc be"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Node* hidden = put(scene, {0, 0, 10, 10});
    hidden->setVisible(false);
    Node* outer = put(scene, {0, 0, 10, 10});
    Node* middle = put(*outer, {0, 0, 10, 10});
    Node* inner = put(*middle, {0, 0, 10, 10});
    std::map<const Node*, std::string> heard;
    for (Node* node : {outer, middle, inner}) {
      node->setSwallowsTouches(false);
      node->onTouch([&, node](const Touch& touch) {
        heard[node] += letter(touch.phase);
        if (node == inner && touch.phase == Phase::ended) test.act(*middle, *outer, *hidden);
      });
    }
    tap({5, 5});
    EXPECT_EQ(heard[middle] + " " + heard[outer], test.heard);
    scene.removeAllChildren();
  }
}

/// A scroll view that counts how often it is asked how far it moves its children, as each way up the tree through it does.
class CountingView final : public ScrollView {
 public:
  static inline std::size_t asked = 0;

 private:
  std::optional<Vec2> scrollShift() const override {
    ++asked;
    return ScrollView::scrollShift();
  }
};

// A tap over nodes nested as deep as the scene allows reaches the deepest, inside and on the edges, and no node finds its way up to
// the scene more than once: the views are asked in proportion to the depth, not its square.
TEST_F(Touches, ATapOverNestedScrollViewsCostsInProportionToTheDepth) {
  struct Case {
    const char* name;
    /// Whether a level is a scroll view, and otherwise a panel that takes touches.
    bool (*isView)(std::size_t level);
  };
  const Case cases[] = {
      {"ScrollViews", [](std::size_t) { return true; }},
      {"ScrollViewsBetweenPanels", [](std::size_t level) { return level % 2 == 0; }},
      {"ScrollViewsOverPanels", [](std::size_t level) { return level < Node::maxDepth / 2; }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Node* deepest = &scene;
    for (std::size_t level = 0; level + 1 < Node::maxDepth; ++level) {
      deepest = test.isView(level) ? static_cast<Node*>(put<CountingView>(*deepest, {0, 0, 10, 10})) : put(*deepest, {0, 0, 10, 10});
      deepest->setTouchEnabled(true);
    }
    // A button innermost, which asks on release whether the finger is still on it.
    int taps = 0;
    auto* button = put<Button>(*deepest);
    button->setButtonSize({10, 10});
    button->setAnchor({0, 0});
    button->onClick([&] { ++taps; });
    // Inside, near the edge that all share, and on it.
    for (const Vec2 point : {Vec2{5, 5}, Vec2{9.7f, 5}, Vec2{0, 5}}) {
      taps = 0;
      CountingView::asked = 0;
      tap(point);
      EXPECT_EQ(taps, 1) << testing::PrintToString(point);
      EXPECT_LE(CountingView::asked, 8 * Node::maxDepth) << testing::PrintToString(point);
    }
    scene.removeAllChildren();
  }
}

}  // namespace
}  // namespace engine

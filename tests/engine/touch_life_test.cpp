// The life of a touch against a model of it: each node hears `began`, then any `moved`, then `ended` or `cancelled` once, and nothing
// after, whatever its handlers and the others' do meanwhile.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/scroll_view.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Phase = Touch::Phase;

char letter(Phase phase) { return "bmec"[static_cast<int>(phase)]; }

/// What a handler may do to the scene, the touch and the nodes.
enum class Act : std::uint8_t {
  destroySelf,
  destroyParent,
  destroyOther,
  reparent,
  disable,
  enable,
  hide,
  show,
  begin,
  move,
  end,
  cancel,
  capture,
  scroll,
  throwIt,
  awayAndBack,
  goAway,
  frame,
  endGame,
  beginAway,
  endAway,
  touchAway,
  comeBack,
  destroyAway,
};
constexpr int acts = static_cast<int>(Act::destroyAway) + 1;

/// Where an act is done: in the node's own part or its owner's handler as it hears a phase, in a button's click or in an update.
enum class Hook : std::uint8_t { own, owner, click, update };

/// Done by the first of its hooks to run in its step, and again by the next ones as many times as it is to be done.
struct Trigger {
  int node;
  Hook hook;
  Phase phase;
  Act act;
  /// What the act needs: another node, a point, a distance.
  int other;
  Vec2 point;
  int times = 1;
};

class Playground;

/// A node whose own part tells the playground what it hears.
class Probe final : public Node {
 public:
  Probe(Playground& world, int index) : world_(world), index_(index) {}

 private:
  void touched(const Touch& touch) override;

  Playground& world_;
  int index_;
};

/// What one listener of a node has heard, as the model of the touch holds it.
struct Heard {
  std::string log;
  bool begun = false;
  /// The model's clock when it heard the touch begin, and the scene that its node was in then.
  std::uint64_t since = 0;
  const Node* scene = nullptr;
  /// The model's clock when the last phase that it heard, but for a cancel, was told.
  std::uint64_t lastTold = 0;
};

/// Two scenes; the home scene holds, over the point (50, 50): a front probe, a button in a probe, a bouncing scroll view with a probe
/// row and a button row, and a back probe. None swallows the touch unless a sequence says so. Every node logs what it hears, and the
/// model checks each hearing as it comes.
class Playground {
 public:
  static constexpr int count = 7;
  enum : int { front, button, holder, view, row, rowButton, back };

  /// `swallowing` has an 's' in the place of each node that swallows the touch.
  Playground(support::FakePorts& fake, std::string_view swallowing) : home_(std::in_place, fake.ports()), away_(home_->screenSize()) {
    Scene& scene = home_->scene();
    made(front, scene, std::make_unique<Probe>(*this, front), {0, 0, 100, 100}, 4);
    Node& box = made(holder, scene, std::make_unique<Probe>(*this, holder), {0, 0, 100, 100}, 3);
    made(button, box, std::make_unique<Button>(), {0, 0, 100, 100}, 0);
    auto scroller = std::make_unique<ScrollView>();
    scroller->setContentSize({100, 300});
    scroller->setBounces(true);
    Node& list = made(view, scene, std::move(scroller), {0, 0, 100, 100}, 2);
    made(row, list, std::make_unique<Probe>(*this, row), {0, 200, 100, 100}, 0);
    made(rowButton, list, std::make_unique<Button>(), {0, 100, 100, 100}, 0);
    made(back, scene, std::make_unique<Probe>(*this, back), {0, 0, 100, 100}, 1);
    // Each node is made above, and none has gone yet.
    for (std::size_t index = 0; index < count; ++index)
      nodes_[index].get()->setSwallowsTouches(index < swallowing.size() && swallowing[index] == 's');
  }

  Scene& home() { return home_->scene(); }
  /// The acts of the step to come, and how many allocations of the engine and the acts succeed in it before one fails, if one does.
  void arm(std::vector<Trigger> triggers, std::optional<std::size_t> succeeding = std::nullopt) {
    triggers_ = std::move(triggers);
    failsAt_ = succeeding ? std::optional(support::allocationCount() + *succeeding) : std::nullopt;
  }
  const std::string& failure() const { return failure_; }
  /// What each owner's handler has heard, and the clicks.
  std::string heard() const {
    std::string text;
    for (int index = 0; index < count; ++index) text += std::to_string(index) + ' ' + owner_[index].log + ", ";
    return text + "clicks " + std::to_string(clicks_);
  }

  /// Tells a phase to the home scene, or runs a frame of both, as the sequence's step.
  void step(std::optional<Touch> touch, float seconds = 1.f / 60) {
    if (!home_) return;
    const std::uint64_t started = clock_;
    if (failsAt_) support::failAllocationAfter(*failsAt_ - support::allocationCount());
    try {
      if (touch) {
        tell(*touch);
      } else {
        home_->update(seconds);
        if (away_) away_->update(seconds);
      }
    } catch (const std::runtime_error& thrown) {
      if (std::string(thrown.what()) != "thrown") fail(std::string("unexpected exception ") + thrown.what());
    } catch (const std::bad_alloc&) {
      if (!failsAt_) fail("out of memory");
    }
    allocationsFailed_ = allocationsFailed_ || (failsAt_ && !support::allocationFailurePending());
    support::failAllocationAfter(std::nullopt);
    failsAt_.reset();
    // An end reaches every listener that heard the touch begin before it and is still there, whatever the handlers do meanwhile.
    if (touch && touch->phase != Phase::began && touch->phase != Phase::moved) heardTheEnd(started);
  }
  void heardTheEnd(std::uint64_t told) {
    for (int index = 0; index < count; ++index) {
      if (!nodes_[index].get()) continue;
      for (const Heard* heard : {&own_[index], &owner_[index]}) {
        if (heard->begun && heard->since <= told && heard->scene == &home())
          fail("node " + std::to_string(index) + " heard no end as the touch ended: " + heard->log);
      }
    }
  }

  /// With the handlers quiet, ends the touch and lets the views spring back: no listener that is left may be waiting for an end, no
  /// button stays pressed and no view stays dragged.
  void finish() {
    triggers_.clear();
    step(Touch{Phase::cancelled, {50, 50}});
    if (away_) tell({Phase::cancelled, {50, 50}}, *away_);
    // A second is long enough for any spring.
    for (int frame = 0; frame < 2; ++frame) step(std::nullopt, 1);
    for (int index = 0; index < count; ++index) {
      Node* const node = nodes_[index].get();
      if (!node) continue;
      for (const Heard* heard : {&own_[index], &owner_[index]}) {
        if (heard->begun) fail("node " + std::to_string(index) + " heard no end: " + heard->log);
      }
      if (const auto* control = dynamic_cast<const Button*>(node); control && control->state() == Control::State::pressed) {
        fail("button " + std::to_string(index) + " stays pressed");
      }
      // A view that could not add its spring for want of memory springs back at the end of its next drag.
      if (const auto* scroller = dynamic_cast<const ScrollView*>(node);
          scroller && !allocationsFailed_ && !(scroller->scrolled() >= 0 && scroller->scrolled() <= scroller->scrollLimit())) {
        fail("the view stays pulled to " + std::to_string(scroller->scrolled()));
      }
    }
  }

  /// Tells the home scene a phase, which the model follows.
  void tell(const Touch& touch) { tell(touch, home()); }
  void tell(const Touch& touch, Scene& scene) {
    {
      const Unfailing model(*this);
      calls_.push_back({touch.phase, ++clock_, &scene});
    }
    try {
      scene.touch(touch);
    } catch (...) {
      calls_.pop_back();
      throw;
    }
    calls_.pop_back();
  }

  /// Checks what a listener hears against the model, and does what is armed for it.
  void hear(int index, Hook hook, const Touch& touch) {
    check(index, hook, touch);
    fire(index, hook, touch.phase);
  }
  void check(int index, Hook hook, const Touch& touch) {
    const Unfailing model(*this);
    Heard& heard = (hook == Hook::own ? own_ : owner_)[index];
    heard.log += letter(touch.phase);
    const Node* const node = nodes_[index].get();
    const std::string who = "node " + std::to_string(index) + (hook == Hook::own ? " own " : " owner ") + heard.log;
    if (touch.phase == Phase::began) {
      if (heard.begun) fail(who + ": began twice");
      heard.begun = true;
      heard.since = ++clock_;
      heard.scene = &topOf(*node);
    } else {
      if (!heard.begun) fail(who + ": heard a touch that it never heard begin");
      if (touch.phase != Phase::cancelled && (left_[index] > heard.since || &topOf(*node) != heard.scene))
        fail(who + ": heard more than a cancel after it left");
      // A move or release comes from the phase being told, which must have been told once the touch had begun for it.
      if (touch.phase != Phase::cancelled && (calls_.back().phase != touch.phase || calls_.back().made < heard.since)) {
        fail(who + ": heard a phase of another touch");
      }
      // A move told from inside another phase stands for the earlier move, whichever listener set it off.
      if (touch.phase == Phase::moved && calls_.back().made < heard.lastTold) fail(who + ": heard a move after a later one");
      if (touch.phase == Phase::ended && hook == Hook::own && !(node->isShown() && node->isTouchEnabled())) {
        fail(who + ": a hidden or disabled node acts on its release");
      }
      heard.begun = touch.phase == Phase::moved;
    }
    if (touch.phase != Phase::cancelled) heard.lastTold = calls_.back().made;
  }
  void clicked(int index) {
    const Unfailing model(*this);
    const auto& control = dynamic_cast<const Button&>(*nodes_[index].get());
    if (!(control.isShown() && control.isEnabled() && &topOf(control) == calls_.back().scene))
      fail("button " + std::to_string(index) + " clicks where it may not");
    ++clicks_;
  }

 private:
  /// While the model checks what is heard, no allocation fails; the one set to fail is the same one after it.
  class Unfailing {
   public:
    explicit Unfailing(Playground& world) : world_(world), pending_(world.failsAt_ && support::allocationFailurePending()) {
      if (pending_) support::failAllocationAfter(std::nullopt);
      start_ = support::allocationCount();
    }
    Unfailing(const Unfailing&) = delete;
    Unfailing& operator=(const Unfailing&) = delete;
    ~Unfailing() {
      // The model's own allocations do not count.
      if (!pending_) return;
      *world_.failsAt_ += support::allocationCount() - start_;
      support::failAllocationAfter(*world_.failsAt_ - support::allocationCount());
    }

   private:
    Playground& world_;
    bool pending_;
    std::size_t start_ = 0;
  };

  Node& made(int index, Node& parent, std::unique_ptr<Node> node, Rect box, int z) {
    node->setAnchor({0, 0});
    node->setPosition({box.x, box.y});
    if (auto* control = dynamic_cast<Button*>(node.get())) {
      control->setButtonSize(box.size());
      control->setAnchor({0, 0});
      control->onClick([this, index] {
        clicked(index);
        fire(index, Hook::click, Phase::ended);
      });
    } else {
      node->setSize(box.size());
    }
    node->setZ(z);
    node->onTouch([this, index](const Touch& touch) { hear(index, Hook::owner, touch); });
    node->addUpdate([this, index](float) {
      fire(index, Hook::update, Phase::moved);
      return Update::again;
    });
    nodes_[index] = WeakNode(*node);
    return *parent.addChild(std::move(node));
  }

  static const Node& topOf(const Node& node) {
    const Node* top = &node;
    while (top->parent()) top = top->parent();
    return *top;
  }
  bool holds(const Node& above, const Node& node) const {
    for (const Node* at = &node; at; at = at->parent()) {
      if (at == &above) return true;
    }
    return false;
  }
  /// Before a node leaves its scene: it and those under it have left, for the model.
  void leaves(const Node& top) {
    ++clock_;
    for (int index = 0; index < count; ++index) {
      if (const Node* node = nodes_[index].get(); node && holds(top, *node)) left_[index] = clock_;
    }
  }
  void fail(const std::string& what) {
    if (failure_.empty()) failure_ = what;
  }

  void fire(int index, Hook hook, Phase phase) {
    // By index, for an act may tell more phases, which fire the others.
    for (std::size_t at = 0; at < triggers_.size(); ++at) {
      Trigger& trigger = triggers_[at];
      if (trigger.node == index && trigger.hook == hook && (hook == Hook::click || hook == Hook::update || trigger.phase == phase)) {
        const Trigger fired = trigger;
        if (--trigger.times == 0) trigger.node = -1;
        act(fired);
      }
    }
  }

  void act(const Trigger& trigger) {
    // Nothing is left once the game has ended.
    if (!home_) return;
    Node* const self = nodes_[trigger.node].get();
    Node* const other = nodes_[trigger.other].get();
    Scene& scene = home();
    // The nodes that leave still hang under the one taken out, which the model follows once it is out.
    const auto moveTo = [this](Node& node, Node& parent) {
      std::unique_ptr<Node> taken = node.removeFromParent();
      leaves(node);
      parent.addChild(std::move(taken));
    };
    const auto destroy = [this](Node* node) {
      if (!node || !node->parent()) return;
      std::unique_ptr<Node> taken = node->removeFromParent();
      leaves(*node);
    };
    switch (trigger.act) {
      case Act::destroySelf:
        return destroy(self);
      case Act::destroyParent:
        return destroy(self && self->parent() != &scene ? self->parent() : nullptr);
      case Act::destroyOther:
        return destroy(other != self ? other : nullptr);
      case Act::reparent:
        if (self && self->parent() && (!other || !holds(*self, *other))) moveTo(*self, other ? *other : scene);
        return;
      case Act::disable:
      case Act::enable:
        if (auto* control = dynamic_cast<Button*>(self)) {
          control->setEnabled(trigger.act == Act::enable);
        } else if (self) {
          self->setTouchEnabled(trigger.act == Act::enable);
        }
        return;
      case Act::hide:
      case Act::show:
        if (self) self->setVisible(trigger.act == Act::show);
        return;
      case Act::begin:
        return tell({Phase::began, trigger.point});
      case Act::move:
        return tell({Phase::moved, trigger.point});
      case Act::end:
        return tell({Phase::ended, trigger.point});
      case Act::cancel:
        return tell({Phase::cancelled, trigger.point});
      case Act::capture:
        if (other) scene.captureTouch(*other, trigger.point);
        return;
      case Act::scroll:
        if (auto* scroller = dynamic_cast<ScrollView*>(nodes_[view].get())) scroller->scrollTo(trigger.point.y);
        return;
      case Act::throwIt:
        throw std::runtime_error("thrown");
      case Act::awayAndBack:
      case Act::goAway:
        if (away_ && other && other->parent()) {
          Node& parent = *other->parent();
          moveTo(*other, *away_);
          if (trigger.act == Act::awayAndBack) moveTo(*other, parent);
        }
        return;
      case Act::frame:
        return home_->update(1.f / 60);
      case Act::endGame:
        away_.reset();
        home_.reset();
        return;
      case Act::comeBack:
        if (other && other->parent() && &topOf(*other) != &scene) moveTo(*other, scene);
        return;
      case Act::touchAway:
        if (away_ && other && other->parent()) moveTo(*other, *away_);
        [[fallthrough]];
      case Act::beginAway:
      case Act::endAway:
        if (away_) tell({trigger.act == Act::endAway ? Phase::ended : Phase::began, trigger.point}, *away_);
        return;
      case Act::destroyAway:
        // With the nodes in it, as the game closes a screen; another takes its place.
        away_.reset();
        away_.emplace(home_->screenSize());
        return;
    }
  }

  /// Until a handler ends the game.
  std::optional<Engine> home_;
  /// Another scene of the same engine, until a handler destroys it, or none if memory ran out for the next.
  std::optional<Scene> away_;
  std::array<WeakNode, count> nodes_;
  std::array<Heard, count> own_;
  std::array<Heard, count> owner_;
  /// The model's clock when each node last left its scene.
  std::array<std::uint64_t, count> left_{};
  std::uint64_t clock_ = 0;
  int clicks_ = 0;
  std::vector<Trigger> triggers_;
  /// The phases being told, one inside another, each with the model's clock when it was.
  struct Call {
    Phase phase;
    std::uint64_t made;
    const Scene* scene;
  };
  std::vector<Call> calls_;
  /// The count of allocations at which one fails in this step, if one does.
  std::optional<std::size_t> failsAt_;
  bool allocationsFailed_ = false;
  std::string failure_;
};

void Probe::touched(const Touch& touch) { world_.hear(index_, Hook::own, touch); }

class TouchLifeTest : public support::EngineTest {};

/// A step of a sequence: a phase at a point, or a frame, with what the handlers do in it.
struct Step {
  std::optional<Touch> touch;
  std::vector<Trigger> triggers;
};

Vec2 pointFrom(std::mt19937& random) {
  // Mostly over the nodes, now and then a drag's way along the view, and now and then beside them all.
  const int kind = static_cast<int>(random() % 8);
  if (kind == 0) return {500, 50};
  return {50, static_cast<float>(kind < 5 ? 50 : 10 + random() % 90)};
}

std::vector<Step> sequenceFrom(std::mt19937& random) {
  std::vector<Step> steps(4 + random() % 20);
  for (Step& step : steps) {
    const int kind = static_cast<int>(random() % 20);
    const Vec2 point = pointFrom(random);
    if (kind < 6)
      step.touch = Touch{Phase::began, point};
    else if (kind < 13)
      step.touch = Touch{Phase::moved, point};
    else if (kind < 16)
      step.touch = Touch{Phase::ended, point};
    else if (kind < 17)
      step.touch = Touch{Phase::cancelled, point};
    for (int made = static_cast<int>(random() % 4); made > 0; --made) {
      step.triggers.push_back({static_cast<int>(random() % Playground::count), static_cast<Hook>(random() % 4),
                               static_cast<Phase>(random() % 4), static_cast<Act>(random() % acts),
                               static_cast<int>(random() % Playground::count), pointFrom(random),
                               random() % 4 == 0 ? 2 + static_cast<int>(random() % 3) : 1});
    }
  }
  return steps;
}

constexpr const char* actNames[] = {"destroySelf", "destroyParent", "destroyOther", "reparent",    "disable",  "enable",
                                    "hide",        "show",          "begin",        "move",        "end",      "cancel",
                                    "capture",     "scroll",        "throw",        "awayAndBack", "goAway",   "frame",
                                    "endGame",     "beginAway",     "endAway",      "touchAway",   "comeBack", "destroyAway"};
constexpr const char* hookNames[] = {"own", "owner", "click", "update"};

std::string describe(const std::vector<Step>& steps) {
  std::string text;
  for (const Step& step : steps) {
    text += step.touch ? letter(step.touch->phase) + std::to_string(static_cast<int>(step.touch->position.y)) : "frame";
    for (const Trigger& trigger : step.triggers) {
      text += std::string(" [") + std::to_string(trigger.node) + ' ' + hookNames[static_cast<int>(trigger.hook)] + ' ' +
              letter(trigger.phase) + ' ' + actNames[static_cast<int>(trigger.act)] + ' ' + std::to_string(trigger.other) + ' ' +
              std::to_string(static_cast<int>(trigger.point.y)) + (trigger.times > 1 ? " x" + std::to_string(trigger.times) : "") + ']';
    }
    text += "; ";
  }
  return text;
}

/// The steps that `describe` writes, a point's y standing for (50, y) and 500 for a point beside the nodes.
std::vector<Step> parse(std::string_view text) {
  const auto at = [](int y) { return y == 500 ? Vec2{500, 50} : Vec2{50, static_cast<float>(y)}; };
  const auto indexOf = [](const auto& names, std::string_view name) {
    return static_cast<int>(std::ranges::find(names, name) - std::begin(names));
  };
  std::vector<Step> steps;
  std::istringstream in{std::string(text)};
  for (std::string word; in >> word;) {
    if (word == ";") continue;
    if (word.front() != '[') {
      steps.emplace_back();
      if (word.starts_with("frame")) continue;
      steps.back().touch = Touch{static_cast<Phase>(std::string_view("bmec").find(word[0])), at(std::stoi(word.substr(1)))};
      continue;
    }
    Trigger trigger{};
    std::string hook, phase, act;
    int y = 50;
    trigger.node = std::stoi(word.substr(1));
    in >> hook >> phase >> act >> trigger.other;
    // Then the point's y and how many times, where they are written.
    std::string rest;
    std::getline(in, rest, ']');
    std::istringstream more(rest);
    for (std::string extra; more >> extra;) {
      if (extra.front() == 'x') {
        trigger.times = std::stoi(extra.substr(1));
      } else {
        y = std::stoi(extra);
      }
    }
    trigger.hook = static_cast<Hook>(indexOf(hookNames, hook));
    trigger.phase = static_cast<Phase>(std::string_view("bmec").find(phase[0]));
    trigger.act = static_cast<Act>(indexOf(actNames, act));
    trigger.point = at(y);
    steps.back().triggers.push_back(trigger);
  }
  return steps;
}

/// A sequence as it is played: its steps, the allocations of each step that succeed before one fails (a digit each, "-" for none
/// failing) and the nodes that swallow the touch.
struct Sequence {
  std::vector<Step> steps;
  std::string failing;
  std::string swallowing;
};

std::string describe(const Sequence& sequence) {
  return describe(sequence.steps) + " allocations failing \"" + sequence.failing + "\", swallowing \"" + sequence.swallowing + '"';
}

void playSteps(Playground& playground, const Sequence& sequence) {
  for (std::size_t at = 0; at < sequence.steps.size(); ++at) {
    const char failing = at < sequence.failing.size() ? sequence.failing[at] : '-';
    playground.arm(sequence.steps[at].triggers,
                   failing == '-' ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(failing - '0')));
    playground.step(sequence.steps[at].touch);
  }
}

/// What went wrong as the sequence was played to its end, if anything.
std::string play(support::FakePorts& fake, const Sequence& sequence) {
  Playground playground(fake, sequence.swallowing);
  playSteps(playground, sequence);
  playground.finish();
  return playground.failure();
}

/// The sequence, made as short and plain as it goes while it still goes wrong.
Sequence minimised(support::FakePorts& fake, Sequence sequence) {
  const auto keeps = [&fake](const Sequence& tried) { return !play(fake, tried).empty(); };
  sequence.failing.resize(sequence.steps.size(), '-');
  for (bool shorter = true; shorter;) {
    shorter = false;
    const auto tryIt = [&](const Sequence& tried) {
      if (!keeps(tried)) return false;
      sequence = tried;
      shorter = true;
      return true;
    };
    for (std::size_t at = sequence.steps.size(); at-- > 0;) {
      Sequence tried = sequence;
      tried.steps.erase(tried.steps.begin() + static_cast<std::ptrdiff_t>(at));
      tried.failing.erase(at, 1);
      if (tryIt(tried)) continue;
      for (std::size_t one = sequence.steps[at].triggers.size(); one-- > 0;) {
        tried = sequence;
        std::vector<Trigger>& triggers = tried.steps[at].triggers;
        triggers.erase(triggers.begin() + static_cast<std::ptrdiff_t>(one));
        if (tryIt(tried)) continue;
        tried = sequence;
        Trigger& trigger = tried.steps[at].triggers[one];
        if (trigger.times > 1) {
          --trigger.times;
          if (tryIt(tried)) continue;
        }
      }
      tried = sequence;
      if (tried.failing[at] != '-' && (tried.failing[at] = '-', tryIt(tried))) continue;
    }
    for (char& swallows : sequence.swallowing) {
      if (swallows != 's') continue;
      Sequence tried = sequence;
      tried.swallowing[static_cast<std::size_t>(&swallows - sequence.swallowing.data())] = '-';
      tryIt(tried);
    }
  }
  return sequence;
}

// Thousands of random sequences of touches, each step with up to three acts from inside the handlers, some of them done more than
// once, against the model: each listener hears a well-formed sequence of its own touch, nothing but a cancel after its node left the
// scene, a release only where its node is shown and enabled; an end that is fed reaches each that heard the touch begin before it, and
// once the touch is over no button stays pressed nor view pulled. Now and then a handler ends the game, or destroys the other scene
// with the nodes in it. In a third of the sequences an allocation fails in each step. A sequence that goes wrong is given as short as
// it goes, to be kept among the cases below.
TEST_F(TouchLifeTest, HoldsItsGrammarWhateverTheHandlersDo) {
  for (std::uint32_t seed = 1; seed <= 10000; ++seed) {
    std::mt19937 random(seed);
    Sequence sequence{sequenceFrom(random)};
    for (int index = 0; index < Playground::count; ++index) sequence.swallowing += seed % 2 == 0 && random() % 3 == 0 ? 's' : '-';
    for (std::size_t at = 0; at < sequence.steps.size(); ++at)
      sequence.failing += seed % 3 == 0 ? static_cast<char>('0' + random() % 8) : '-';
    const std::string failure = play(fake, sequence);
    if (failure.empty()) continue;
    const Sequence shortest = minimised(fake, sequence);
    ADD_FAILURE() << "seed " << seed << ": " << failure << "\n  " << describe(sequence)
                  << "\n  as short as it goes: " << play(fake, shortest) << "\n  " << describe(shortest);
  }
}

// Sequences that broke the grammar, each as short as it would go. Nodes: 0 the front, 1 the button in 2, 3 the view with the row 4
// and the button 5 (out of sight), 6 the back; a trigger is [node hook phase act other y].
TEST_F(TouchLifeTest, HoldsItsGrammarInTheSequencesThatBrokeIt) {
  struct Case {
    const char* name;
    const char* steps;
    /// What each owner's handler heard, before the touch is ended at last.
    const char* heard;
    /// As a sequence's.
    const char* failing = "";
    const char* swallowing = "";
  };
  const Case cases[] = {
      // The nodes behind hear the end after the move, and the button is released and clicks.
      {"AMoveToldFromInsideAnEnd", "b50; e50 [0 owner e move 0]", "0 be, 1 bme, 2 bme, 3 bme, 4 bme, 5 , 6 bme, clicks 1"},
      // A move told from inside another stands for it for the nodes behind.
      {"AMoveToldFromInsideAMove", "b50; m50 [0 owner m move 0]", "0 bmm, 1 bm, 2 bm, 3 bm, 4 bm, 5 , 6 bm, clicks 0"},
      {"AMoveToldFromInsideTheCancelThatANewTouchSends", "b50; b50 [0 owner c move 0]; e50",
       "0 bcbe, 1 bmcbe, 2 bmcbe, 3 bmcbe, 4 bmcbe, 5 , 6 bmcbe, clicks 1"},
      // A touch that a handler begins as it hears the cancel that a new touch sends stands for the new one, which goes no further:
      // the nodes hear the handler's touch, and the new one, fed beside them all, begins on none.
      {"ATouchBegunFromACancelAsANewTouchBegins", "b50; b500 [6 owner c begin 0 50]; e50",
       "0 bcbe, 1 bcbe, 2 bcbe, 3 bcbe, 4 bcbe, 5 , 6 bcbe, clicks 1"},
      {"ThenACaptureByANodeOutsideTheTouch", "b50; b50 [6 owner c begin 0]; m50 [6 owner m capture 5]",
       "0 bcbmc, 1 bcbmc, 2 bcbmc, 3 bcbmc, 4 bcbmc, 5 , 6 bcbmc, clicks 0"},
      // The innermost stands for those that it was begun in.
      {"BeginsTouchesInsideEachOthersCancels", "b50; b50 [6 owner c begin 0] [0 owner c begin 0 500]; e50",
       "0 bcbe, 1 bcbe, 2 bcbe, 3 bcbe, 4 bcbe, 5 , 6 bcbe, clicks 1"},
      // A handler that begins a touch each time it hears a cancel, which a touch that it began hears once more as a new one begins:
      // no node hears the touch begin again before it has heard the end of the one before.
      {"BeginsATouchAtEachCancel", "b50; b50 [0 owner c begin 0 x2]; m50; e50",
       "0 bcbme, 1 bcbme, 2 bcbme, 3 bcbme, 4 bcbme, 5 , 6 bcbme, clicks 1"},
      {"AnOwnPartBeginsATouchAtEachCancel", "b65; b50 [2 own c begin 6 50 x2]", "0 bcb, 1 bcb, 2 bcb, 3 bcb, 4 bcb, 5 , 6 bcb, clicks 0"},
      // The view's drag takes the touch over; the row, cancelled, moves the view to another scene and back, and the view's owner
      // hears the cancel in place of the move.
      {"AViewMovedAwayAndBackAsItsDragCancelsARow", "b50; m90 [4 own c awayAndBack 3]",
       "0 bmc, 1 bmc, 2 bmc, 3 bc, 4 bmc, 5 , 6 bc, clicks 0"},
      // Its owner hears the touch begin after its own part has heard the move; those behind, which have yet to hear it begin, wait.
      {"AnOwnPartTellsAMoveAsItHearsTheTouchBegin", "b50 [4 own b move 0]", "0 bm, 1 bm, 2 bm, 3 b, 4 b, 5 , 6 b, clicks 0"},
      // A move that a node's own part sets off, by telling it or by a drag that cancels a row whose handler tells it, stands for
      // the move that the own part heard: the owner's handler hears the later move alone, and is left where it says.
      {"AnOwnPartTellsAMoveAsItHearsOne", "b50; m50 [0 own m move 0 50]", "0 bm, 1 bm, 2 bm, 3 bm, 4 bm, 5 , 6 bm, clicks 0"},
      {"AViewsDragCancelsARowThatTellsAMove", "b50; m90 [4 owner c move 0 70]", "0 bmc, 1 bmc, 2 bmc, 3 bm, 4 bmc, 5 , 6 bmc, clicks 0"},
      // A capture by a node that has left and come back cancels it there and then.
      {"ACaptureByANodeThatLeftAndCameBack", "b50; m50 [6 owner m awayAndBack 6] [6 owner m capture 6]",
       "0 bmc, 1 bmc, 2 bmc, 3 bmc, 4 bmc, 5 , 6 bmc, clicks 0"},
      // A node that the front's release moves into the button, which was hidden as the touch moved, tells nothing of the button.
      {"AReleaseMovesANodeIntoAHiddenButton", "b50; m50 [1 owner m hide 0]; e50 [0 owner e reparent 1]",
       "0 bme, 1 bmc, 2 bme, 3 bme, 4 bme, 5 , 6 bme, clicks 0"},
      // A node taken to another scene as the touch begins and touched there hears the touch that it left cancelled before the other
      // begins, and then the other alone.
      {"ANodeTakenToAnotherSceneAndTouchedThere", "b50 [1 owner b touchAway 0 50]; m50; e50",
       "0 bcb, 1 bme, 2 bme, 3 bme, 4 bme, 5 , 6 bme, clicks 1"},
      {"ANodeTakenToAnotherSceneAsTheTouchMoves", "b50; m50 [6 owner m touchAway 6 50]; e50",
       "0 bme, 1 bme, 2 bme, 3 bme, 4 bme, 5 , 6 bmcb, clicks 1"},
      // Then it comes back, and a touch here begins on it.
      {"ANodeTouchedInAnotherSceneComesBackAndIsTouchedHere", "b50; m50 [0 owner m touchAway 0 50] [0 owner b comeBack 0]; b50; e50",
       "0 bmcbcbe, 1 bmcbe, 2 bmcbe, 3 bmcbe, 4 bmcbe, 5 , 6 bmcbe, clicks 1"},
      // As it hears the cancel, its handler ends the touch there, begins another there, which stands for the one that took it, or ends
      // the game: the touch that took it goes no further.
      {"ANodeTakenToAnotherSceneEndsTheTouchThereAsItHearsTheCancel", "b50; m50 [6 owner m touchAway 6 50] [6 owner c endAway 0 50]; e50",
       "0 bme, 1 bme, 2 bme, 3 bme, 4 bme, 5 , 6 bmc, clicks 1"},
      {"ANodeTakenToAnotherSceneBeginsATouchThereAsItHearsTheCancel",
       "b50; m50 [0 owner m touchAway 0 50] [0 owner c beginAway 0 500]; e50", "0 bmc, 1 bme, 2 bme, 3 bme, 4 bme, 5 , 6 bme, clicks 1"},
      {"ANodeTakenToAnotherSceneEndsTheGameAsItHearsTheCancel", "b50; m50 [0 owner m touchAway 0 50] [0 owner c endGame 0]",
       "0 bmc, 1 b, 2 b, 3 b, 4 b, 5 , 6 b, clicks 0"},
      // A node that leaves another scene's touch for this one, which is then destroyed, hears that touch cancelled as this one is told
      // its next phase, before it hears this one begin, as it would have if that scene were there; and as it hears the cancel, its
      // handler may end the game or destroy this scene too.
      {"ANodeComesBackFromASceneThatIsThenDestroyed",
       "frame [0 update c touchAway 6 76]; frame [4 update c comeBack 6 50] [4 update c destroyAway 5 50]",
       "0 , 1 , 2 , 3 , 4 , 5 , 6 b, clicks 0"},
      {"ThenATouchBeginsOnIt", "frame [0 update c touchAway 6 50]; frame [4 update c comeBack 6] [4 update c destroyAway 5]; b50; e50",
       "0 be, 1 be, 2 be, 3 be, 4 be, 5 , 6 bcbe, clicks 1"},
      {"ThenItsHandlerEndsTheGameAsItHearsTheCancel",
       "frame [0 update c touchAway 6 50]; frame [4 update c comeBack 6] [4 update c destroyAway 5]; b50 [6 owner c endGame 0]",
       "0 , 1 , 2 , 3 , 4 , 5 , 6 bc, clicks 0"},
      {"ThenItsHandlerIsTouchedInTheSceneThatTookThePlaceAsItHearsTheCancel",
       "frame [0 update c touchAway 6 50]; frame [4 update c comeBack 6] [4 update c destroyAway 5]; m50 [6 owner c touchAway 6 50]; b50",
       "0 b, 1 b, 2 b, 3 b, 4 b, 5 , 6 bcb, clicks 0"},
      // Where the other scene is destroyed by a handler that hears the cancel that a touch beginning here sends, the node hears
      // that scene's cancel before the touch here begins on it.
      {"ANodeThatCameBackAsTheOtherSceneIsDestroyedBeforeATouchBeginsOnIt",
       "b50; frame [0 update c touchAway 6 50] [4 update c comeBack 6]; b50 [0 owner c destroyAway 0]; e50",
       "0 bcbe, 1 bcbe, 2 bcbe, 3 bcbe, 4 bcbe, 5 , 6 bcbcbe, clicks 1"},
      {"AsTheOtherSceneIsDestroyedFromItsOwnTouch",
       "frame [0 update c touchAway 6 50] [6 owner b comeBack 6] [6 owner b destroyAway 0]; b50; e50",
       "0 be, 1 be, 2 be, 3 be, 4 be, 5 , 6 bcbe, clicks 1"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const Sequence sequence{parse(test.steps), test.failing, test.swallowing};
    Playground playground(fake, sequence.swallowing);
    playSteps(playground, sequence);
    EXPECT_EQ(playground.heard(), test.heard);
    playground.finish();
    EXPECT_EQ(playground.failure(), "");
  }
}

// What a drag, a swallowing node and a control do with a touch, each where one slip would show: a scroll view follows the finger in
// its direction, a node that swallows the touch keeps it from any view but those around it, and a control that the touch began on
// while it was disabled does not click on the release, even if it was enabled meanwhile.
TEST_F(TouchLifeTest, DragsSwallowsAndClicksWhereTheTouchSays) {
  struct Case {
    const char* name;
    ScrollView::Direction direction;
    /// Whether a button, which swallows the touch, lies in front of the view, beside it in the scene or as its content.
    enum class Button : std::uint8_t { none, beside, within } button;
    /// Whether a node in front disables the button as the touch begins and enables it as it moves.
    bool disabledAsItBegins;
    /// The finger's way from (50, 50), and how far the view has scrolled and the button clicked at the end.
    Vec2 to;
    int scrolled;
    int clicks;
  };
  using enum ScrollView::Direction;
  const Case cases[] = {
      {"AVerticalViewFollowsTheFinger", vertical, Case::Button::none, false, {50, 80}, 30, 0},
      {"AHorizontalViewFollowsTheFinger", horizontal, Case::Button::none, false, {20, 50}, 30, 0},
      {"AHorizontalViewFollowsNoFingerThatPullsItPastItsStart", horizontal, Case::Button::none, false, {80, 50}, 0, 0},
      {"AButtonBesideTheViewKeepsItsDrag", vertical, Case::Button::beside, false, {50, 80}, 0, 1},
      {"AButtonWithinTheViewLetsItDrag", vertical, Case::Button::within, false, {50, 80}, 30, 0},
      {"AButtonDisabledAsTheTouchBeginsDoesNotClick", vertical, Case::Button::beside, true, {50, 52}, 0, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    auto* view = put<ScrollView>(scene, {0, 0, 100, 100});
    view->setDirection(test.direction);
    view->setContentSize({300, 300});
    int clicks = 0;
    Button* button = nullptr;
    if (test.button != Case::Button::none) {
      auto made = std::make_unique<Button>();
      made->setButtonSize({100, 100});
      made->setAnchor({0, 0});
      made->setPosition({0, test.button == Case::Button::within ? 200.f : 0.f});
      made->onClick([&clicks] { ++clicks; });
      button = (test.button == Case::Button::within ? static_cast<Node&>(*view) : scene).addChild(std::move(made));
      button->setZ(1);
    }
    if (test.disabledAsItBegins) {
      Node* front = put(scene, {0, 0, 100, 100});
      front->setZ(2);
      front->setSwallowsTouches(false);
      front->onTouch([button](const Touch& touch) {
        if (touch.phase != Phase::ended) button->setEnabled(touch.phase == Phase::moved);
      });
    }
    scene.touch({Phase::began, {50, 50}});
    scene.touch({Phase::moved, test.to});
    scene.touch({Phase::ended, test.to});
    EXPECT_EQ(static_cast<int>(view->scrolled()), test.scrolled);
    EXPECT_EQ(clicks, test.clicks);
    scene.removeAllChildren();
  }
}

}  // namespace
}  // namespace engine

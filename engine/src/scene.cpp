#include "engine/scene.h"

#include <algorithm>
#include <utility>

#include "engine/text_field.h"
#include "ticker.h"

namespace engine {
namespace {

bool isAncestor(const Node& ancestor, const Node& node) {
  return node.parent() && (node.parent() == &ancestor || isAncestor(ancestor, *node.parent()));
}

}  // namespace

Scene::Scene(Size screen) {
  setSize(screen);
  joinScene(*this, 0);
}

Scene::~Scene() {
  removeAllChildren();
  for (const auto& ticker : tickers_) {
    if (ticker->listedIn == this) ticker->listedIn = nullptr;
  }
}

void Scene::enlist(const std::shared_ptr<Ticker>& ticker) {
  if (ticker->node && ticker->listedIn != this) {
    tickers_.push_back(ticker);
    ticker->listedIn = this;
  }
}

void Scene::update(float seconds) {
  const auto runsHere = [this](const Ticker& ticker) { return ticker.node && ticker.node->scene_ == this; };
  // A handler may destroy the scene, run a pass of its own, add handlers and take out nodes. No ticker leaves the list until the
  // outermost pass is over, so that the places of those that the passes have yet to run stay where they are.
  const WeakNode self(*this);
  ++passes_;
  const std::size_t count = tickers_.size();
  for (std::size_t index = 0; index < count; ++index) {
    // The copy keeps the handler alive if it destroys its node or the scene.
    const std::shared_ptr<Ticker> ticker = tickers_[index];
    // One that is running, in a pass that this one is nested in, waits for the next frame.
    if (!runsHere(*ticker) || ticker->running) continue;
    ticker->running = true;
    Update answer = Update::again;
    try {
      answer = ticker->handler(seconds);
    } catch (...) {
      ticker->running = false;
      if (self.get()) --passes_;
      throw;
    }
    ticker->running = false;
    if (!self.get()) return;
    if (answer == Update::done) {
      ticker->node = nullptr;
      ticker->handler = nullptr;
    }
  }
  if (--passes_ > 0) return;
  std::erase_if(tickers_, [&](const auto& ticker) {
    if (runsHere(*ticker)) return false;
    if (ticker->listedIn == this) ticker->listedIn = nullptr;
    return true;
  });
}

std::size_t Scene::updateCount() const {
  return std::ranges::count_if(tickers_, [this](const auto& ticker) { return ticker->node && ticker->node->scene_ == this; });
}

void Scene::touch(const Touch& touch) {
  // A handler may end the game, which destroys the scene.
  const WeakNode self(*this);
  if (touch.phase == Touch::Phase::began) {
    // A touch whose end never came.
    this->touch({Touch::Phase::cancelled, touch.position});
    if (!self.get()) return;
    begin(touch.position);
  }
  const bool goesOn = touch.phase == Touch::Phase::began || touch.phase == Touch::Phase::moved;
  // A copy, for a handler may capture the touch or destroy any of the nodes.
  const std::vector<WeakNode> targets = goesOn ? touched_ : std::exchange(touched_, {});
  for (const WeakNode& target : targets) {
    if (!goesOn || std::ranges::find(touched_, target.get(), &WeakNode::get) != touched_.end()) send(target, touch);
    if (!self.get()) return;
  }
}

void Scene::begin(Vec2 position) {
  struct Touched {
    Vec2 position;
    std::vector<Node*> frontToBack;
    void self(Node& node, const Painter::State& /*drawn*/) {
      if (node.takesTouches() && node.isHitAt(position)) frontToBack.push_back(&node);
    }
    void clip(const std::optional<Rect>& /*clip*/) const {}
  } touched{position, {}};
  painter_.walk<true>(static_cast<Node&>(*this), {}, touched);
  const std::vector<Node*>& frontToBack = touched.frontToBack;
  const Node* swallower = nullptr;
  for (Node* node : frontToBack) {
    if (swallower && !(node->scrollShift() && isAncestor(*node, *swallower))) continue;
    touched_.emplace_back(*node);
    if (node->swallowsTouches()) swallower = node;
  }
  if (std::ranges::find(touched_, focus_.get(), &WeakNode::get) == touched_.end()) focus(nullptr);
}

void Scene::send(const WeakNode& target, Touch touch) {
  Node* const node = target.get();
  if (!node) return;
  // A node that was hidden, disabled or taken out under the finger must not act on its release.
  if (touch.phase == Touch::Phase::ended && !(node->isRunning() && node->isShown() && node->takesTouches())) {
    touch.phase = Touch::Phase::cancelled;
  }
  node->deliver(touch);
}

void Scene::captureTouch(Node& node, Vec2 position) {
  for (const WeakNode& target : std::exchange(touched_, {WeakNode(node)})) {
    if (target.get() != &node) send(target, {Touch::Phase::cancelled, position});
  }
}

TextField* Scene::focusedField() const {
  Node* const node = focus_.get();
  return node && node->scene_ == this && node->isShown() ? static_cast<TextField*>(node) : nullptr;
}

void Scene::focus(TextField* field) {
  if (Node* const former = focus_.get()) static_cast<TextField*>(former)->setComposition({});
  focus_ = field ? WeakNode(*field) : WeakNode();
}

}  // namespace engine

#include "engine/scene.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/scroll_view.h"
#include "engine/text_field.h"
#include "node_access.h"
#include "threads.h"
#include "ticker.h"
#include "touch_life.h"
#include "walk.h"

namespace engine {
Scene::Scene(Size screen) {
  setSize(screen);
  NodeAccess::SceneRoot::join(*this);
  self_ = WeakNode(*this);
  touch_ = std::make_unique<TouchLife>(self_, shownChanges_, touchHasNodes_);
}

Scene::Scene(Size screen, std::uint32_t engine) : Scene(screen) { NodeAccess::SceneRoot::setEngineNumber(*this, engine); }

Scene::~Scene() {
  if (threadHere() != thread_) [[unlikely]]
    threads::abandon("engine::Scene");
  removeAllChildren();
  TouchLife::end(std::move(touch_));
  for (const std::shared_ptr<Ticker>& ticker : tickers_) {
    --ticker->listings;
    if (ticker->listedIn == this) ticker->listedIn = nullptr;
  }
}

void Scene::enlist(const std::shared_ptr<Ticker>& ticker) {
  if (!ticker->node || ticker->listedIn == this) return;
  // An entry left here as the node went to another scene is taken up again, in its place: the handler keeps its turn in the pass.
  // Only a ticker listed elsewhere as well can have one.
  if (ticker->listings > (ticker->listedIn ? 1U : 0U) && std::ranges::find(tickers_, ticker) != tickers_.end()) {
    ticker->listedIn = this;
    return;
  }
  tickers_.push_back(ticker);
  ++ticker->listings;
  ticker->listedIn = this;
}

bool Scene::runsHere(const Ticker& ticker) const {
  return ticker.listedIn == this && ticker.node && NodeAccess::Membership::sceneOf(*ticker.node) == this;
}

void Scene::update(float seconds) {
  checkThread("Scene::update");
  if (!(seconds >= 0 && seconds <= std::numeric_limits<float>::max())) seconds = 0;
  // A handler may destroy the scene, run a pass of its own, add handlers and take out nodes. No ticker leaves the list until the
  // outermost pass is over, so that the places of those that the passes have yet to run stay where they are.
  const WeakNode self = self_;
  ++passes_;
  try {
    const std::size_t count = tickers_.size();
    for (std::size_t index = 0; index < count; ++index) {
      // The copy keeps the handler alive if it destroys its node or the scene.
      const std::shared_ptr<Ticker> listed = tickers_[index];
      Ticker& ticker = *listed;
      // One that is running, in a pass that this one is nested in, waits for the next frame.
      if (!runsHere(ticker) || ticker.running) continue;
      ticker.running = true;
      Update answer = Update::again;
      try {
        answer = ticker.handler(seconds);
      } catch (...) {
        ticker.running = false;
        throw;
      }
      ticker.running = false;
      if (!self.get()) return;
      if (answer == Update::done) {
        ticker.node = nullptr;
        ticker.handler = nullptr;
      }
    }
  } catch (...) {
    // The pass ends here, and the handlers after this one wait for the next; what the list no longer runs goes all the same.
    if (self.get()) endPass();
    throw;
  }
  endPass();
}

void Scene::endPass() noexcept {
  if (--passes_ > 0) return;
  std::erase_if(tickers_, [this](const std::shared_ptr<Ticker>& ticker) {
    if (runsHere(*ticker)) return false;
    --ticker->listings;
    if (ticker->listedIn == this) ticker->listedIn = nullptr;
    return true;
  });
}

std::size_t Scene::updateCount() const {
  checkThread("Scene::updateCount");
  return std::ranges::count_if(tickers_, [this](const std::shared_ptr<Ticker>& ticker) { return runsHere(*ticker); });
}

void Scene::touch(const Touch& touch) {
  checkThread("Scene::touch");
  touch_->tell(
      touch, [this](Vec2 position) { return nodesAt(position); },
      [this](std::span<Node* const> nodes) {
        // A touch that begins elsewhere takes the keyboard away.
        if (std::ranges::find(nodes, focus_.get()) == nodes.end()) focus(nullptr);
      });
}

void Scene::captureTouch(Node& node, Vec2 position) {
  checkThread("Scene::captureTouch");
  touch_->capture(node, position);
}

void Scene::touchLeaving(const Node& top) noexcept { touch_->leaving(top); }

std::span<Node* const> Scene::nodesAt(Vec2 position) {
  struct Touched {
    Painter& painter;
    Vec2 position;
    std::vector<Node*>& frontToBack;
    /// The scroll views whose children are being walked, each with whether the point lies on it and on every one around it. A node
    /// is hit where it holds the point and each of them does, so that each view is asked once, not once for each node in it.
    std::vector<std::pair<const Node*, bool>>& views;

    bool onViews() const { return views.empty() || views.back().second; }
    /// The walk carries the map to the scene down the tree, so that a node is not asked for its path to the scene again.
    bool holds(const Node& node, const Painter::State& drawn) const { return engine::holds(node, drawn.transform, position); }
    // Inline in the walk, which goes by most nodes without a call. Without the mark, a tap on a list of 10,000 rows took 2.66 µs
    // against 2.05, and one on 100 or 100,000 rows 7 and 8% longer: medians of four rounds on one core.
    [[gnu::always_inline]] void self(Node& node, const Painter::State& drawn) {
      if (NodeAccess::Touching::holdsPart(node)) [[unlikely]]
        walkPart(node, drawn);
      if (NodeAccess::Touching::takesTouches(node)) take(node, drawn);
    }
    /// A part is drawn over the node that draws it, where the node embeds it, and is touched there before the node. Most are captions
    /// that hold nothing and take no touch, which nothing of the walk can find.
    void walkPart(Node& holder, const Painter::State& drawn) {
      Node& part = NodeAccess::Touching::partOf(holder);
      if (part.children().empty() && !NodeAccess::Touching::takesTouches(part)) return;
      const Painter::State within{drawn.transform * Transform::translation(NodeAccess::Touching::partOrigin(part)), drawn.opacity,
                                  drawn.clip};
      painter.walk<true>(part, within, *this);
    }
    void take(Node& node, const Painter::State& drawn) {
      const bool hit = !views.empty() && views.back().first == &node ? views.back().second : onViews() && holds(node, drawn);
      if (!hit) return;
      frontToBack.push_back(&node);
      if (auto* const view = dynamic_cast<ScrollView*>(&node)) view->touchBeginsAt(drawn.transform.invert(position));
    }
    void enter(const Node& view, const Painter::State& drawn, const std::optional<Rect>& /*clip*/) {
      views.emplace_back(&view, onViews() && holds(view, drawn));
    }
    void leave(const Node& /*view*/, const Painter::State& /*drawn*/) { views.pop_back(); }
  } touched{painter_, position, hits_, views_};
  hits_.clear();
  views_.clear();
  painter_.walk<true>(static_cast<Node&>(*this), {}, touched);
  // After a node that swallows the touch, only the scroll views around it take it. They come nearest first, each after those within
  // it, so that each is looked for above the one before: an ancestor of that one is one of the swallower's, and the way up is walked
  // once in all.
  const Node* kept = nullptr;
  std::size_t taking = 0;
  for (Node* node : hits_) {
    if (kept && !(node->scrollShift() && liesWithin(*kept, *node))) continue;
    hits_[taking++] = node;
    if (kept || node->swallowsTouches()) kept = node;
  }
  hits_.resize(taking);
  return hits_;
}

bool Scene::liesWithin(const Node& node, const Node& ancestor) {
  for (const Node* above = NodeAccess::Touching::above(node); above; above = NodeAccess::Touching::above(*above)) {
    if (above == &ancestor) return true;
  }
  return false;
}

TextField* Scene::focusedField() const {
  checkThread("Scene::focusedField");
  Node* const node = focus_.get();
  return node && NodeAccess::Membership::sceneOf(*node) == this && node->isShown() ? static_cast<TextField*>(node) : nullptr;
}

void Scene::focus(TextField* field) {
  checkThread("Scene::focus");
  // What may fail for want of memory comes before any change.
  WeakNode next = field ? WeakNode(*field) : WeakNode();
  if (Node* const former = focus_.get()) static_cast<TextField*>(former)->setComposition({});
  focus_ = std::move(next);
}

}  // namespace engine

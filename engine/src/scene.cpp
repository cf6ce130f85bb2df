#include "engine/scene.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/first_failure.h"
#include "engine/scroll_view.h"
#include "engine/text_field.h"
#include "threads.h"
#include "ticker.h"
#include "walk.h"

namespace engine {
namespace {

/// How near an edge, against the sizes that go into the maps, a point is left to the node: well over what the roundings of
/// `Node::maxDepth` levels of maps may add up to.
constexpr float nearness = 1e-3f;

bool isAncestor(const Node& ancestor, const Node& node) {
  return node.parent() && (node.parent() == &ancestor || isAncestor(ancestor, *node.parent()));
}

}  // namespace

Scene::Scene(Size screen) {
  setSize(screen);
  joinScene(*this, 0);
  self_ = WeakNode(*this);
}

Scene::Scene(Size screen, std::uint32_t engine) : Scene(screen) { engine_ = engine; }

Scene::~Scene() {
  if (threadHere() != thread_) [[unlikely]]
    threads::abandon("engine::Scene");
  removeAllChildren();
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

bool Scene::runsHere(const Ticker& ticker) const { return ticker.listedIn == this && ticker.node && ticker.node->scene_ == this; }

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
  // A handler may end the game, which destroys the scene.
  const WeakNode self = self_;
  FirstFailure failure;
  if (touch.phase == Touch::Phase::began) {
    // A touch whose end never came.
    failure.run([&] { this->touch({Touch::Phase::cancelled, touch.position}); });
    if (!self.get()) return failure.rethrow();
    // Counted after the cancel, whose handlers may have begun touches of their own.
    const std::uint64_t before = touches_;
    failure.run([&] { begin(touch.position); });
    // The touch has no nodes if they could not be found, and is over if a handler has begun another.
    if (!self.get() || touches_ != before + 1) return failure.rethrow();
  }
  const std::uint64_t number = touches_;
  const std::uint64_t phase = ++phases_;
  // A handler may capture the touch, end it, begin another and destroy any of the nodes or the scene. After a capture the nodes left
  // are looked at again from the front, and those that have heard this phase, or one told inside it, are passed over.
  std::uint64_t changes = changes_;
  for (std::size_t index = 0; self.get() && touches_ == number;) {
    if (changes != changes_) {
      changes = changes_;
      index = 0;
    }
    if (index >= touched_.size()) break;
    Target& target = touched_[index++];
    if (!target.over && target.heard < phase) failure.run([&] { send(target, touch, phase); });
  }
  const bool ends = touch.phase == Touch::Phase::ended || touch.phase == Touch::Phase::cancelled;
  if (ends && self.get() && touches_ == number) {
    // Each of the nodes has heard the last of it.
    touched_.clear();
    ++changes_;
  }
  failure.rethrow();
}

void Scene::begin(Vec2 position) {
  struct Touched {
    Vec2 position;
    std::vector<Node*>& frontToBack;
    /// The scroll views whose children are being walked, each with whether the point lies on it and on every one around it. A node
    /// is hit where it holds the point and each of them does, so that each view is asked once, not once for each node in it.
    std::vector<std::pair<const Node*, bool>>& views;

    bool onViews() const { return views.empty() || views.back().second; }
    /// Whether the point lies on the node's own box, drawn as `drawn` says: the walk carries the map to the scene down the tree, so
    /// that a node is not asked for its path to the scene again. That map is multiplied from the scene down, and the node's own from
    /// the node up, so that in floats the two may part in their last bits: a point so near an edge that they might tell it apart is
    /// left to the node, and a touch finds the nodes that each would find on its way to the scene.
    bool holds(const Node& node, const Painter::State& drawn) const {
      const Transform& map = drawn.transform;
      const Vec2 local = map.invert(position);
      const Size size = node.size();
      const float scale = std::sqrt(std::abs(map.a * map.d - map.b * map.c));
      const float margin = nearness * ((std::abs(position.x) + std::abs(position.y) + std::abs(map.tx) + std::abs(map.ty)) / scale +
                                       std::abs(local.x) + std::abs(local.y) + std::abs(size.width) + std::abs(size.height));
      const bool clear = std::abs(local.x) > margin && std::abs(local.x - size.width) > margin && std::abs(local.y) > margin &&
                         std::abs(local.y - size.height) > margin && margin < std::numeric_limits<float>::infinity();
      return clear ? Rect::of(size).contains(local) : node.holds(position);
    }
    // Inline in the walk, which goes by most nodes without a call; the few that take touches are asked out of line.
    [[gnu::always_inline]] void self(Node& node, const Painter::State& drawn) {
      if (node.takesTouches()) take(node, drawn);
    }
    [[gnu::noinline]] void take(Node& node, const Painter::State& drawn) {
      const bool hit = !views.empty() && views.back().first == &node ? views.back().second : onViews() && holds(node, drawn);
      if (!hit) return;
      frontToBack.push_back(&node);
      if (auto* const view = dynamic_cast<ScrollView*>(&node)) view->touchBeginsAt(drawn.transform.invert(position));
    }
    void enter(const Node& view, const Painter::State& drawn, const std::optional<Rect>& /*clip*/) {
      views.emplace_back(&view, onViews() && holds(view, drawn));
    }
    void leave(const Node& /*view*/, const std::optional<Rect>& /*clip*/) { views.pop_back(); }
  } touched{position, hits_, views_};
  hits_.clear();
  views_.clear();
  painter_.walk<true>(static_cast<Node&>(*this), {}, touched);
  // Made whole before it takes the place of the former nodes, which the touch that began them has left.
  std::vector<Target> targets;
  targets.reserve(hits_.size());
  // After a node that swallows the touch, only the scroll views around it take it. They come nearest first, each after those within
  // it, so that each is looked for above the one before: an ancestor of that one is one of the swallower's, and the way up is walked
  // once in all.
  const Node* kept = nullptr;
  for (Node* node : hits_) {
    if (kept && !(node->scrollShift() && isAncestor(*node, *kept))) continue;
    targets.push_back({WeakNode(*node)});
    if (kept || node->swallowsTouches()) kept = node;
  }
  const auto focused = [this](const Target& target) { return target.node.get() == focus_.get(); };
  if (std::ranges::find_if(targets, focused) == targets.end()) focus(nullptr);
  ++touches_;
  keepTargets(std::move(targets), position);
}

bool Scene::isShown(const WeakNode& target) {
  const Node& node = *target.get();
  if (shownChanges_ == shownAt_) {
    for (const Node* above = shown_.get(); above; above = above->parent_) {
      if (above == &node) {
        shown_ = target;
        return true;
      }
    }
  }
  if (!node.isShown()) return false;
  shown_ = target;
  shownAt_ = shownChanges_;
  return true;
}

void Scene::send(Target& target, Touch touch, std::uint64_t phase) {
  Node* const node = target.node.get();
  const bool begins = touch.phase == Touch::Phase::began;
  const bool gone = !node || target.left || node->scene_ != this;
  if (!target.begun && !begins) {
    // It waits for the touch to begin, which a node in front of it is still hearing, or hears nothing of it.
    target.over = target.over || gone || touch.phase != Touch::Phase::moved;
    return;
  }
  if (gone) {
    // The touch acts on no node of another scene, nor on one that has left them all, even for a moment: it ends for it here.
    target.over = true;
    if (begins || !node) return;
    touch.phase = Touch::Phase::cancelled;
  } else if (touch.phase == Touch::Phase::ended && !(isShown(target.node) && node->takesTouches())) {
    // A node that was hidden or disabled under the finger must not act on its release.
    touch.phase = Touch::Phase::cancelled;
  }
  target.begun = true;
  target.heard = phase;
  target.over = touch.phase == Touch::Phase::ended || touch.phase == Touch::Phase::cancelled;
  // The handlers may change the touch's nodes, so that `target` is not to be read after this.
  node->deliver(touch);
}

void Scene::captureTouch(Node& node, Vec2 position) {
  checkThread("Scene::captureTouch");
  keepTargets(targetsKeeping(node), position);
}

std::vector<Scene::Target> Scene::targetsKeeping(const Node& node) const {
  std::vector<Target> kept;
  const auto found = std::ranges::find_if(touched_, [&node](const Target& target) { return target.node.get() == &node; });
  if (found != touched_.end() && !found->over && !found->left && node.scene_ == this) kept.push_back(*found);
  return kept;
}

void Scene::keepTargets(std::vector<Target> kept, Vec2 position) {
  const WeakNode self = self_;
  const Node* const keeper = kept.empty() ? nullptr : kept.front().node.get();
  std::vector<Target> former = std::exchange(touched_, std::move(kept));
  ++changes_;
  FirstFailure failure;
  for (Target& target : former) {
    if (target.over || !target.begun || target.node.get() == keeper) continue;
    failure.run([&] { send(target, {Touch::Phase::cancelled, position}, ++phases_); });
    if (!self.get()) break;
  }
  failure.rethrow();
}

void Scene::leaving(const Node& top) noexcept {
  for (Target& target : touched_) {
    for (const Node* node = target.node.get(); node && !target.left; node = node->parent_) target.left = node == &top;
  }
}

TextField* Scene::focusedField() const {
  checkThread("Scene::focusedField");
  Node* const node = focus_.get();
  return node && node->scene_ == this && node->isShown() ? static_cast<TextField*>(node) : nullptr;
}

void Scene::focus(TextField* field) {
  checkThread("Scene::focus");
  // What may fail for want of memory comes before any change.
  WeakNode next = field ? WeakNode(*field) : WeakNode();
  if (Node* const former = focus_.get()) static_cast<TextField*>(former)->setComposition({});
  focus_ = std::move(next);
}

}  // namespace engine

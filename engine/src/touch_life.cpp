#include "touch_life.h"

#include <algorithm>

#include "engine/scene.h"
#include "node_access.h"

namespace engine {
namespace {

bool ends(Touch::Phase phase) { return phase == Touch::Phase::ended || phase == Touch::Phase::cancelled; }

/// The newest touch of the scenes of this thread.
thread_local TouchLife* newest = nullptr;
/// How many of the thread's touches are orphans, and how many phases are being told to its scenes, one inside another.
thread_local std::size_t orphans = 0;
thread_local std::size_t telling = 0;
/// Set once the orphans that are left as the thread ends have gone: a touch that goes after that goes at once.
thread_local bool threadEnded = false;

}  // namespace

/// Destroys the orphans that are left as the thread ends.
struct TouchLife::OrphanKeeper {
  OrphanKeeper() = default;
  OrphanKeeper(const OrphanKeeper&) = delete;
  OrphanKeeper& operator=(const OrphanKeeper&) = delete;
  ~OrphanKeeper() {
    threadEnded = true;
    telling = 0;
    dropOrphans(true);
  }
};

thread_local TouchLife::OrphanKeeper TouchLife::keeper_;

TouchLife::TouchLife(WeakNode scene, const std::uint64_t& shownChanges, bool& hasNodes)
    : scene_(std::move(scene)), shownChanges_(shownChanges), hasNodes_(&hasNodes), next_(newest) {
  if (next_) next_->previous_ = this;
  newest = this;
}

TouchLife::~TouchLife() {
  (previous_ ? previous_->next_ : newest) = next_;
  if (next_) next_->previous_ = previous_;
  if (orphaned_) --orphans;
}

void TouchLife::end(std::unique_ptr<TouchLife> touch) noexcept {
  if (threadEnded || std::ranges::none_of(touch->targets_, owes)) return;
  // Made so that the thread's end destroys the orphans that are left.
  (void)&keeper_;
  TouchLife& orphan = *touch.release();
  orphan.orphaned_ = true;
  orphan.hasNodes_ = &orphan.orphanHasNodes_;
  ++orphans;
  dropOrphans(false);
}

TouchLife::Telling::Telling() noexcept : foundOrphans_(orphans > 0) { ++telling; }

TouchLife::Telling::~Telling() {
  if (--telling == 0 && orphans > 0) dropOrphans(false);
}

void TouchLife::endOrphans(Vec2 position) {
  FirstFailure failure;
  for (;;) {
    TouchLife* owing = nullptr;
    std::size_t index = 0;
    for (TouchLife* other = newest; other && !owing; other = other->next_) {
      if (!other->orphaned_) continue;
      const auto found = std::ranges::find_if(other->targets_, owes);
      if (found == other->targets_.end()) continue;
      owing = other;
      index = static_cast<std::size_t>(found - other->targets_.begin());
    }
    if (!owing) break;
    // No touch of an orphan's begins, so its targets stay where they are; nor does it go while a phase is told.
    owing->tellOne([owing, index] { return &owing->targets_[index]; }, {Touch::Phase::cancelled, position}, ++owing->phases_, failure);
  }
  failure.rethrow();
}

void TouchLife::dropOrphans(bool all) noexcept {
  if (telling > 0) return;
  for (TouchLife* other = newest; other;) {
    TouchLife* const next = other->next_;
    if (other->orphaned_ && (all || std::ranges::none_of(other->targets_, owes))) delete other;
    other = next;
  }
}

std::optional<Touch::Phase> TouchLife::Listener::hear(Touch::Phase phase, bool gone) noexcept {
  switch (heard) {
    case Heard::nothing:
      if (phase == Touch::Phase::began && !gone) {
        heard = Heard::begun;
        return phase;
      }
      // It waits for the touch to begin, which a node in front of it may still be hearing, and hears nothing of a touch that ended
      // first or that it left first.
      if (gone || phase != Touch::Phase::moved) heard = Heard::over;
      return std::nullopt;
    case Heard::begun:
      if (gone) {
        heard = Heard::over;
        return Touch::Phase::cancelled;
      }
      if (ends(phase)) heard = Heard::over;
      return phase;
    case Heard::over:
      // Nothing after the end.
      break;
  }
  return std::nullopt;
}

std::vector<TouchLife::Target> TouchLife::targetsOf(std::span<Node* const> nodes) {
  std::vector<Target> targets;
  targets.reserve(nodes.size());
  for (Node* node : nodes) targets.push_back({WeakNode(*node)});
  return targets;
}

void TouchLife::begin(std::vector<Target> targets) noexcept {
  targets_ = std::move(targets);
  *hasNodes_ = !targets_.empty();
  ++touches_;
}

void TouchLife::endElsewhere(std::uint64_t number, Vec2 position) {
  // Mostly the scene is the only one of its thread.
  if (newest == this && !next_) return;
  const WeakNode scene = scene_;
  const auto at = [&](std::size_t index) -> Target* {
    return scene.get() && touches_ == number && index < targets_.size() ? &targets_[index] : nullptr;
  };
  FirstFailure failure;
  for (std::size_t index = 0; at(index); ++index) {
    // Each cancel may end scenes and begin touches: the other touches are looked through anew after each.
    for (TouchLife* other = newest; other && at(index);) {
      const Node* const node = at(index)->node.get();
      if (other == this || !*other->hasNodes_ || hasLeft(*at(index)) || !other->owesNode(*node)) {
        other = other->next_;
        continue;
      }
      failure.run([&] { other->cancelLeft(*node, position); });
      other = newest;
    }
  }
  failure.rethrow();
}

bool TouchLife::owesNode(const Node& node) const {
  return std::ranges::any_of(targets_,
                             [&](const Target& target) { return target.node.get() == &node && !target.isOver() && hasLeft(target); });
}

void TouchLife::cancelLeft(const Node& node, Vec2 position) {
  const auto found = std::ranges::find_if(
      targets_, [&](const Target& target) { return target.node.get() == &node && !target.isOver() && hasLeft(target); });
  if (found == targets_.end()) return;
  const auto index = static_cast<std::size_t>(found - targets_.begin());
  const WeakNode scene = scene_;
  const std::uint64_t number = touches_;
  // An orphan stays while the phase that this is told in is.
  const bool orphan = orphaned_;
  FirstFailure failure;
  tellOne([&] { return (orphan || scene.get()) && touches_ == number && index < targets_.size() ? &targets_[index] : nullptr; },
          {Touch::Phase::cancelled, position}, ++phases_, failure);
  failure.rethrow();
}

void TouchLife::capture(const Node& node, Vec2 position) {
  const auto found = std::ranges::find_if(targets_, [&node](const Target& target) { return target.node.get() == &node; });
  const bool keeps = found != targets_.end() && mayKeep(*found);
  tellEach({Touch::Phase::cancelled, position}, touches_, keeps ? static_cast<std::size_t>(found - targets_.begin()) : none);
}

void TouchLife::tellEach(const Touch& touch, std::uint64_t number, std::size_t keeper) {
  const WeakNode scene = scene_;
  const std::uint64_t phase = ++phases_;
  // The targets stay in their places while the touch is the current one: a capture or an end only changes what they have heard.
  const auto at = [&](std::size_t index) -> Target* {
    return scene.get() && touches_ == number && index < targets_.size() ? &targets_[index] : nullptr;
  };
  FirstFailure failure;
  for (std::size_t index = 0; at(index); ++index) {
    if (index != keeper) tellOne([&] { return at(index); }, touch, phase, failure);
  }
  // Each of the nodes has heard the last of it.
  if (ends(touch.phase) && keeper == none && scene.get() && touches_ == number) {
    targets_.clear();
    *hasNodes_ = false;
  }
  failure.rethrow();
}

template <class At>
void TouchLife::tellOne(const At& at, Touch touch, std::uint64_t phase, FirstFailure& failure) {
  Target* target = at();
  if (target->isOver() || isOvertaken(*target, touch.phase, phase)) return;
  target->told = phase;
  bool gone = hasLeft(*target);
  if (touch.phase == Touch::Phase::ended && !gone && target->isBegun() && !actsOnRelease(target->node)) {
    touch.phase = Touch::Phase::cancelled;
  }
  // The listeners hear in turn, and what one does may change what the other hears: each is told what it has heard first, for the
  // handlers may tell it more.
  Node* const node = target->node.get();
  if (const std::optional<Touch::Phase> own = target->own.hear(touch.phase, gone); own && node) {
    failure.run([&] { NodeAccess::Touching::touched(*node, {*own, touch.position}); });
    target = at();
    // What the own part set off may have told the owner's handler a later move, which stands for this one.
    if (!target || isOvertaken(*target, touch.phase, phase)) return;
    gone = hasLeft(*target);
  }
  if (const std::optional<Touch::Phase> owner = target->owner.hear(touch.phase, gone)) {
    if (Node* const still = target->node.get()) failure.run([&] { NodeAccess::Touching::ownerHears(*still, {*owner, touch.position}); });
  }
}

bool TouchLife::hasLeft(const Target& target) const {
  const Node* const node = target.node.get();
  return !node || target.left || NodeAccess::Membership::sceneOf(*node) != scene_.get();
}

void TouchLife::leaving(const Node& top) noexcept {
  for (Target& target : targets_) {
    // What a part holds leaves with the node that draws it.
    for (const Node* node = target.node.get(); node && !target.left; node = NodeAccess::Touching::above(*node)) target.left = node == &top;
  }
}

bool TouchLife::actsOnRelease(const WeakNode& target) { return isShown(target) && NodeAccess::Touching::takesTouches(*target.get()); }

bool TouchLife::isShown(const WeakNode& target) {
  const Node& node = *target.get();
  if (shownChanges_ == shownAt_) {
    for (const Node* above = shown_.get(); above; above = NodeAccess::Touching::above(*above)) {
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

}  // namespace engine

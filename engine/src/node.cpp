#include "engine/node.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/scene.h"
#include "node_access.h"
#include "reach.h"
#include "threads.h"
#include "ticker.h"
#include "turning.h"

namespace engine {

// As the comments on its fields say.
static_assert(sizeof(void*) != 8 || sizeof(Node) == 136);
namespace {

/// The teardowns of nodes' children under way on this thread, one inside another.
thread_local std::size_t destroying = 0;

std::invalid_argument ownAncestor() { return std::invalid_argument("addChild was given one of the node's own ancestors"); }

/// The top of the node's tree, which its parents reach, each counted in `levels`; it throws if the child is one of them. Two steps at
/// a time, so that the climb keeps the top that it stops at without a copy at each step: a list's new row takes 5 instructions a level
/// so, and 7 with the copy.
const Node& topBy(const Node& node, const Node& child, std::size_t& levels) {
  const Node* top = &node;
  for (;;) {
    const Node* const above = top->parent();
    if (!above) return *top;
    if (above == &child) throw ownAncestor();
    ++levels;
    top = above->parent();
    if (!top) return *above;
    if (top == &child) throw ownAncestor();
    ++levels;
  }
}

}  // namespace

Vec2 turnedDirection(float degrees) {
  const double radians = degrees * std::numbers::pi / 180;
  const Vec2 unit{static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
  return std::fmod(degrees, 90.f) == 0 ? Vec2{std::round(unit.x), std::round(unit.y)} : unit;
}

struct Node::Behaviour {
  std::shared_ptr<Node*> self;
  std::shared_ptr<const TouchHandler> touchHandler;
  std::vector<std::shared_ptr<Ticker>> tickers;

  Behaviour() = default;
  Behaviour(const Behaviour&) = delete;
  Behaviour& operator=(const Behaviour&) = delete;
  /// Goes with its node, and leaves the node's weak references and tickers without it.
  ~Behaviour() {
    if (self) *self = nullptr;
    for (const auto& ticker : tickers) ticker->node = nullptr;
  }
};

WeakNode::WeakNode(Node& node) : cell_(NodeAccess::Weak::cellOf(node)) {}

std::shared_ptr<Node*> Node::weakCell() {
  checkThread("WeakNode::WeakNode");
  std::shared_ptr<Node*>& self = behaviour().self;
  if (!self) self = std::make_shared<Node*>(this);
  return self;
}

std::size_t SubChildren::size() const {
  if (!parent_) return 0;
  return std::ranges::count_if(parent_->children(), [this](const auto& child) { return (*this)[child->member().name] == child.get(); });
}

Node* SubChildren::operator[](std::string_view name) const {
  if (!parent_) return nullptr;
  Node* last = nullptr;
  for (const auto& child : parent_->children()) {
    if (const Member member = child->member(); member.isWidget && member.name.view() == name) last = child.get();
  }
  return last;
}

constinit thread_local std::uint32_t Node::engineHere_ = 0;

void Node::destroyChildren() noexcept {
  // As the members would go: what the node does, then its children in their order.
  behaviour_.reset();
  if (destroying < maxDepth) {
    ++destroying;
    children_.clear();
    --destroying;
  } else {
    destroyDeepChildren();
  }
}

void Node::destroyDeepChildren() noexcept {
  // A tree too deep for the stack to take down one node inside another goes from its deepest nodes up, one at a time, each without
  // children of its own by then, nor any within its part: what a part holds is below its node as the node's children are. This node's
  // own part, if it has one, has gone before it.
  for (Node* node = this;;) {
    if (!node->children_.empty()) {
      node = node->children_[node->children_.size() - 1].get();
    } else if (node->holdsPart_ && node != this && !Reach::partOf(*node).children_.empty()) {
      node = &Reach::partOf(*node);
    } else if (node == this) {
      return;
    } else if (!node->parent_) {
      // A part emptied: its node is left without anything below it.
      node = &Reach::drawerOf(*node);
    } else {
      node = node->parent_;
      (void)node->children_.take(node->children_.size() - 1);
    }
  }
}

void Node::DropBehaviour::operator()(Behaviour* behaviour) const noexcept { delete behaviour; }

Node::Behaviour& Node::behaviour() {
  if (!behaviour_) {
    behaviour_.reset(new Behaviour());
    joinsWithMore_ = true;
  }
  return *behaviour_;
}

void Node::adopt(std::unique_ptr<Node>& given) {
  // What `adoptsPlainly` leaves: no node, a child that needs the checks, or one that the list has no room for.
  Node* const child = given.get();
  if (!child) throw std::invalid_argument("addChild was given no node");
  if (!isPlain(*child)) return adoptChecked(given);
  if (!children_.pushIntoRoom(child)) return adoptFurther(given);
  (void)given.release();
  child->parent_ = this;
}

void Node::setSizeTold(Size size) {
  if (!mayChange("Node::setSize", Change::size, &size)) return;
  if (!watchesChildren_) {
    size_ = size;
    return;
  }
  const Size former = std::exchange(size_, size);
  try {
    static_cast<ChildPlacer*>(this)->resized();
  } catch (...) {
    size_ = former;
    throw;
  }
}

void Node::adoptFurther(std::unique_ptr<Node>& given) {
  Node* const child = given.get();
  (void)children_.push_back(given);
  child->parent_ = this;
}

void Node::adoptChecked(std::unique_ptr<Node>& given) {
  Node* const child = given.get();
  // A second owner of a node that has a parent is never the right one.
  if (child->parent_) (void)given.release();
  if (scene_) checkSceneThread("Node::addChild");
  const std::size_t levels = checkAdoption(*child);
  if (reachKnown_) (void)changing("Node::addChild", Change::children, nullptr);
  // The child joins the scene before the list, so that a tree too deep for the scene is refused with the list as it was.
  if (scene_) {
    try {
      child->joinScene(*scene_, levels);
    } catch (...) {
      child->leaveScene();
      throw;
    }
  }
  // A placing parent hears of the numbers renewed while its children still hold their old ones. They stay renewed if the addition
  // fails after, which is no change that an owner sees.
  if (watchesChildren_ && children_.numbersRunOut()) {
    auto& placer = *static_cast<ChildPlacer*>(this);
    placer.childrenRenumbering();
    children_.renumber();
    placer.childrenRenumbered();
  }
  try {
    (void)children_.push_back(given);
  } catch (...) {
    child->leaveScene();
    throw;
  }
  child->parent_ = this;
  if (isPart_) markWithinPart(*child, true);
}

std::unique_ptr<Node> Node::undoAddition(const Node* child) noexcept {
  // Only the place in the list is looked at, for a hook that has taken the child out may have destroyed it. One still here is taken
  // out as it was, without telling this node, whose `childAdded` leaves the node as it was if it throws.
  if (children_.empty() || children_[children_.size() - 1].get() != child) return nullptr;
  Node& back = *children_[children_.size() - 1];
  back.leaveTouch();
  back.leaveScene();
  back.placedByParent_ = false;
  back.parent_ = nullptr;
  if (back.isPart_) markWithinPart(back, false);
  // A hook may have drawn the scene meanwhile, and a node out of its tree is measured by no view, nor counted by one.
  Reach::leave(back, *this);
  return children_.take(children_.size() - 1);
}

std::size_t Node::checkAdoption(const Node& child) const {
  if (child.parent_) throw std::invalid_argument("addChild was given a node that already has a parent; take it out first");
  if (&child == this) throw std::invalid_argument("addChild was given the node itself");
  // A scene is the top of its own tree, whose walks it bounds as it runs: within another tree it would run in none.
  if (child.scene_ == &child)
    throw std::invalid_argument("addChild was given a scene, which is the top of its own tree and no node's child");
  // Its pictures are in its own engine's frame cache, and its handlers may hold that engine's widgets. As every node's children are
  // of its own engine, so is each node of a scene.
  if (child.engine_ != engine_) throw otherEngine();
  // Having no parent, a child with children of its own, or with a part, can only be an ancestor as the top of this node's tree.
  if (child.children_.empty() && !scene_ && !child.holdsPart_) return 0;
  std::size_t levels = 1;
  for (const Node* node = this;;) {
    const Node& top = topBy(*node, child, levels);
    // A part lies one level below the node that draws it.
    if (!top.isPart_) break;
    node = &Reach::drawerOf(top);
    if (node == &child) throw ownAncestor();
    ++levels;
  }
  if (!scene_) return 0;
  if (levels > maxDepth) throw tooDeep();
  return levels;
}

void Node::markWithinPart(Node& top, bool within) noexcept {
  // Down to each node's first child, and from a node whose children are all marked to its next sibling, or up.
  for (Node* node = &top;;) {
    node->isPart_ = within;
    if (!node->children_.empty()) {
      node = node->children_[0].get();
      continue;
    }
    for (;;) {
      if (node == &top) return;
      Node* const parent = node->parent_;
      const std::size_t next = *parent->children_.find(*node) + 1;
      if (next < parent->children_.size()) {
        node = parent->children_[next].get();
        break;
      }
      node = parent;
    }
  }
}

bool Node::reachesPast(const Node& top, std::size_t levels) noexcept {
  // Each node is come to, then left once its children are done, and then once its part is: down to a node's first child, or its part,
  // and from a node that is done to its next sibling, or up to its parent, or from a part to the node that draws it.
  enum class Step : std::uint8_t { come, childrenDone, done };
  const Node* node = &top;
  std::size_t level = 0;
  for (Step step = Step::come;;) {
    if (step == Step::come) {
      if (level > levels) return true;
      if (!node->children_.empty()) {
        node = node->children_[0].get();
        ++level;
        continue;
      }
      step = Step::childrenDone;
    }
    if (step == Step::childrenDone) {
      step = Step::done;
      if (node->holdsPart_) {
        node = &Reach::partOf(*node);
        ++level;
        step = Step::come;
        continue;
      }
    }
    if (node == &top) return false;
    --level;
    const Node* const parent = node->parent_;
    if (!parent) {
      node = &Reach::drawerOf(*node);
      continue;
    }
    const std::size_t next = *parent->children_.find(*node) + 1;
    if (next < parent->children_.size()) {
      node = parent->children_[next].get();
      ++level;
      step = Step::come;
    } else {
      node = parent;
      step = Step::childrenDone;
    }
  }
}

Node::WalkStep Node::climbFrom(const Node*& node, std::size_t& level) noexcept {
  --level;
  const Node* const parent = node->parent_;
  if (!parent) {
    node = &Reach::drawerOf(*node);
    return WalkStep::done;
  }
  const std::size_t next = *parent->children_.find(*node) + 1;
  if (next < parent->children_.size()) {
    node = parent->children_[next].get();
    ++level;
    return WalkStep::come;
  }
  node = parent;
  return WalkStep::childrenDone;
}

std::optional<std::size_t> Node::keptLevelsAt(const Node& node, std::size_t most, KeptLevels kept, void* context) {
  // A node of a final class that overrides nothing scrolls nowhere, and keeps no levels.
  return node.plainBox_ ? std::nullopt : kept(node, most, context);
}

std::size_t Node::levelsBelow(const Node& top, std::size_t most, KeptLevels kept, void* context) {
  // As `reachesPast` walks, but for a node whose levels are kept, which is left as soon as it is come to.
  const Node* node = &top;
  std::size_t level = 0;
  std::size_t deepest = 0;
  for (WalkStep step = WalkStep::come;;) {
    if (step == WalkStep::come) {
      if (level > most) return level;
      deepest = std::max(deepest, level);
      if (const std::optional<std::size_t> held = keptLevelsAt(*node, most - level, kept, context)) {
        if (*held > most - level) return most + 1;
        deepest = std::max(deepest, level + *held);
        step = WalkStep::done;
      } else if (!node->children_.empty()) {
        node = node->children_[0].get();
        ++level;
        continue;
      } else {
        step = WalkStep::childrenDone;
      }
    }
    if (step == WalkStep::childrenDone && node->holdsPart_) {
      node = &Reach::partOf(*node);
      ++level;
      step = WalkStep::come;
      continue;
    }
    if (node == &top) return deepest;
    step = climbFrom(node, level);
  }
}

std::unique_ptr<Node> Node::removeFromParent() {
  checkThread("Node::removeFromParent");
  Node* const former = parent_;
  if (!former) return nullptr;
  const std::optional<std::size_t> place = former->children_.find(*this);
  if (!place) throw std::logic_error("removeFromParent found the node missing from its parent's children");
  // Only a placing parent places its children. All that may throw comes first, so that a removal that cannot be made leaves
  // everything as it was: where the node stands, which it keeps, and what the parent does before it leaves.
  if (former->watchesChildren_) {
    const Vec2 kept = position();
    static_cast<ChildPlacer*>(former)->childLeaving(*this);
    position_ = kept;
    placedByParent_ = false;
  }
  parent_ = nullptr;
  if (isPart_) markWithinPart(*this, false);
  // A node out of its tree is measured by none of its views, nor counted by the one that it leaves.
  Reach::leave(*this, *former);
  std::unique_ptr<Node> self = former->children_.take(*place);
  leaveTouch();
  leaveScene();
  former->childRemoved(*this);
  return self;
}

void Node::removeAllChildren() {
  if (scene_) checkSceneThread("Node::removeAllChildren");
  // What the children held reaches nowhere once they have gone.
  Reach::forgetUp(*this);
  ChildList removed = std::exchange(children_, {});
  childrenRemoved();
  if (watchesChildren_) static_cast<ChildPlacer*>(this)->destroyRemoved(removed);
}

void Node::joinSceneFurther(Scene& scene, std::size_t levels) {
  // One that comes here without handlers or children holds a part, as a button with a caption does, which joins by a call that needs
  // no frame of its own.
  if (children_.empty() && !behaviour_) return joinPart(scene, levels);
  joinSceneWhole(scene, levels);
}

void Node::joinPart(Scene& scene, std::size_t levels) {
  // The part is a level of its own, as a child would be.
  if (levels >= maxDepth) throw tooDeep();
  Reach::joinPart(*this, scene, levels + 1);
}

void Node::joinSceneWhole(Scene& scene, std::size_t levels) {
  // Most that come here have children alone, which pass with one test.
  if (joinsWithMore_) {
    if (behaviour_) {
      for (const auto& ticker : behaviour_->tickers) scene.enlist(ticker);
    }
    if (holdsPart_) joinPart(scene, levels);
  }
  if (children_.empty()) return;
  // The running scene is drawn and touched by walks that recurse, so that no more than `maxDepth` levels may join it; the walk that
  // joins them finds their depth, and goes no deeper.
  if (levels >= maxDepth) throw tooDeep();
  children_.forEach([&scene, levels](Node& child) { child.joinScene(scene, levels + 1); });
}

void Node::leaveTouch() noexcept {
  if (scene_) scene_->leaving(*this);
}

void Node::leaveScene() noexcept {
  if (!scene_) return;
  // Which of the scene's nodes are shown changes once for the whole tree that leaves.
  shownChanged();
  leaveSceneHere();
}

void Node::leaveSceneFurther() noexcept {
  if (watchesChildren_ && !children_.empty()) static_cast<ChildPlacer*>(this)->sceneLeft();
  if (holdsPart_) Reach::leavePart(*this);
  children_.forEach([](Node& child) { child.leaveSceneHere(); });
}

void Node::shownChanged() noexcept { scene_->shownChanged(); }

void Node::shownChanging(bool visible) {
  checkSceneThread("Node::setVisible");
  if (visible == visible_) return;
  shownChanged();
  // What is hidden reaches nowhere.
  (void)mayChange("Node::setVisible", Change::drawn, nullptr);
}

void Node::checkSceneThread(const char* call) const { threads::check(scene_->thread_, call, "scene"); }

void Node::checkRunningThread(const char* call) const {
  // Read once: where the scene's thread takes the node out meanwhile, the check finds it in that scene or in none.
  const Scene* const scene = scene_;
  if (scene && scene != this) threads::check(scene->thread_, call, "scene");
}

std::logic_error Node::otherEngine() {
  return std::logic_error("addChild was given a node made under another engine: a node joins only nodes made under its own engine");
}

std::invalid_argument Node::tooDeep() {
  return std::invalid_argument("addChild would put nodes of the running scene more than Node::maxDepth levels below it");
}

struct Node::Footprint {
  /// The map but for where it moves the origin, which it leaves.
  Transform linear;
  /// Where the anchor point lies from the lower-left corner, mapped by `linear`.
  Vec2 anchor;
  Spread spread;

  Transform mapAt(Vec2 position) const {
    Transform map = linear;
    map.tx = position.x - anchor.x;
    map.ty = position.y - anchor.y;
    return map;
  }
  Rect boxAt(Vec2 position) const { return spread.around(mapAt(position)({0, 0})); }
};

// Inline in the walks of taps and frames: a tap on 10,000 rows 1.96 against 2.26 µs without the mark.
[[gnu::always_inline]] inline Node::Footprint Node::footprint() const {
  const auto [cosine, sine] = direction(rotation_);
  const Transform linear{cosine * scale_.x, -sine * scale_.x, sine * scale_.y, cosine * scale_.y};
  const Size extent = size();
  return {linear, linear({anchor_.x * extent.width, anchor_.y * extent.height}), Spread::of(linear, extent)};
}

// Inline in the walk of a frame: a frame of 300,000 rows scrolled halfway 3.23 against 3.31 µs without the mark.
[[gnu::always_inline]] inline Vec2 Node::placedPosition(const Footprint& footprint) const {
  return static_cast<const ChildPlacer*>(parent_)->positionOf(*this, footprint.boxAt({}));
}

Vec2 Node::placedPosition() const { return placedPosition(footprint()); }

Transform Node::toParentAt(Vec2 position) const { return footprint().mapAt(position); }

// The footprint of a node that its parent places is found once, for its place and for its map or box there.
Transform Node::toParent() const {
  if (!placedByParent_) return toParentAt(position_);
  const Footprint footprint = this->footprint();
  return footprint.mapAt(placedPosition(footprint));
}

Rect Node::placedBoundingBox() const {
  const Footprint footprint = this->footprint();
  return footprint.boxAt(placedPosition(footprint));
}

Rect ChildPlacer::boundingBoxAt(const Node& node, Vec2 position) { return node.footprint().boxAt(position); }

const Node& Node::drawerOfPart() const { return Reach::drawerOf(*this); }

Node& Node::heldPart() const { return Reach::partOf(*this); }

Transform Node::toAncestor(const Node* ancestor) const {
  Transform map;
  for (const Node* node = this; node && node != ancestor;) {
    map = node->toParent() * map;
    const Node* const up = node->above();
    // A part's parent space lies where the node that draws it puts it.
    if (up && !node->parent_) map = Transform::translation(node->partOrigin()) * map;
    if (const auto shift = up ? up->scrollShift() : std::nullopt) map = Transform::translation(*shift) * map;
    node = up;
  }
  return map;
}

bool Node::isHitAt(Vec2 scenePoint) const {
  // The maps are multiplied from the top down, as the walks that draw and touch multiply them, so that each node and scroll view on
  // the way is asked with the map that they ask it with. The way down is kept on the stack as deep as the running scene reaches.
  // A part is drawn where the node that draws it embeds it, and what it holds below that, as the walks find them.
  std::size_t depth = 0;
  for (const Node* node = this; node; node = node->above()) ++depth;
  std::array<const Node*, maxDepth + 1> onStack;  // filled as far as it is read
  std::vector<const Node*> deeper;
  if (depth > onStack.size()) deeper.resize(depth);
  const std::span<const Node*> way = deeper.empty() ? std::span(onStack).first(depth) : std::span(deeper);
  std::size_t level = depth;
  for (const Node* node = this; node; node = node->above()) way[--level] = node;

  Transform map;
  for (const Node* node : way) {
    if (!node->parent_ && node->isPart_) map = map * Transform::translation(node->partOrigin());
    map = map * node->toParent();
    if (node == this) return holds(*node, map, scenePoint);
    if (const std::optional<Vec2> shift = node->scrollShift()) {
      if (!holds(*node, map, scenePoint)) return false;
      map = map * Transform::translation(*shift);
    }
  }
  return false;
}

bool Node::isShown() const {
  // A part is shown where the node that draws it is.
  for (const Node* node = this; node; node = node->above()) {
    if (!node->visible_) return false;
  }
  return true;
}

void Node::addUpdate(UpdateHandler handler) {
  if (scene_) checkSceneThread("Node::addUpdate");
  if (!handler) return;
  auto& tickers = behaviour().tickers;
  std::erase_if(tickers, [](const auto& ticker) { return !ticker->node; });
  tickers.push_back(std::make_shared<Ticker>(Ticker{this, std::move(handler)}));
  try {
    if (scene_) scene_->enlist(tickers.back());
  } catch (...) {
    tickers.pop_back();
    throw;
  }
}

void Node::onTouch(TouchHandler handler) {
  checkThread("Node::onTouch");
  std::shared_ptr<const TouchHandler> kept = handler ? std::make_shared<const TouchHandler>(std::move(handler)) : nullptr;
  behaviour().touchHandler = std::move(kept);
  if (behaviour_->touchHandler) setTouchEnabled(true);
}

void Node::onTap(std::function<void()> handler) {
  checkThread("Node::onTap");
  if (!handler) return onTouch(nullptr);
  onTouch([this, tapped = std::move(handler)](const Touch& touch) {
    if (touch.phase == Touch::Phase::ended && isHitAt(touch.position)) tapped();
  });
}

void Node::ownerHears(const Touch& touch) {
  // The copy keeps the handler alive if it replaces itself or destroys the node.
  if (const auto handler = behaviour_ ? behaviour_->touchHandler : nullptr) (*handler)(touch);
}

void Node::draw(Painter&) const {}
void Node::touched(const Touch&) {}
void Node::childAdded(Node&) {}

void ColourLayer::draw(Painter& painter) const { painter.fill(Rect::of(size()), colour_); }

}  // namespace engine

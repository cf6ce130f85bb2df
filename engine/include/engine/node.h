#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/child_list.h"
#include "engine/geometry.h"
#include "engine/overhang.h"
#include "engine/text.h"

namespace engine {

class Engine;
class FrameCache;
class Node;
class Painter;
class Scene;
struct Ports;

struct Touch {
  enum class Phase : std::uint8_t { began, moved, ended, cancelled };
  Phase phase = Phase::began;
  /// In the scene.
  Vec2 position;
};

enum class Update : std::uint8_t { again, done };
using UpdateHandler = std::function<Update(float seconds)>;
using TouchHandler = std::function<void(const Touch&)>;

/// Refers to a node without keeping it alive.
class WeakNode {
 public:
  WeakNode() = default;
  explicit WeakNode(Node& node);

  /// Null once the node is destroyed.
  Node* get() const { return cell_ ? *cell_ : nullptr; }

 private:
  std::shared_ptr<Node*> cell_;
};

/// A widget's table of the widgets made under it, by member name. A table that is absent is not the same as an empty one.
class SubChildren {
 public:
  bool exists() const { return parent_ != nullptr; }
  /// The number of different names.
  std::size_t size() const;
  /// The last child made under that name, or null.
  Node* operator[](std::string_view name) const;
  /// The same, and also null if that child is of another kind.
  template <std::derived_from<Node> Widget>
  Widget* get(std::string_view name) const {
    return dynamic_cast<Widget*>((*this)[name]);
  }

 private:
  friend class Node;
  explicit SubChildren(const Node* parent) : parent_(parent) {}

  const Node* parent_;
};

/// How the layout that made a node knows it. Nodes that an owner adds have no name.
struct Member {
  Literal name;
  /// Its place in the layout's order of creation.
  std::uint16_t index = 0;
  /// False for the layers that belong to a panel: they are in no `subChildren`.
  bool isWidget = false;
};

/// A node of the scene graph. It draws nothing itself, owns its children and does not clip them.
class Node {
 public:
  /// Inline, so that where a widget is made and set at once, as a layout makes it, the fields are not written twice.
  Node() : engine_(engineHere_) {}
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  /// Takes apart what the node does, so that a `WeakNode` to it answers null, and then destroys its children in their order, as
  /// `ChildList::clear` does: each finds the node's list already empty. That is so up to `maxDepth` nodes destroyed one inside
  /// another. Deeper than that, so that the stack holds, each of those nodes goes only once its children have, and they go from the
  /// deepest up, each node's last child first, while the children before it are still listed.
  /// Inline, so that a leaf, as most nodes are, goes by the tests of its members' destructors alone.
  // The branch weights of this header, in `~Node`, `addChild`, `setVisible`, `joinScene`, `mayChange` and `~ChildList`, together:
  // a fill of 10,000 guild rows 6.34 against 6.67 ms without them, and building all layouts 1.30 against 1.36 ms.
  virtual ~Node() {
    if (!children_.empty()) [[unlikely]]
      destroyChildren();
  }

  // The tree

  /// The deepest that a node of the running scene may lie below the scene. Trees outside it may be deeper.
  static constexpr std::size_t maxDepth = 1000;

  /// Takes the child over and returns it. It throws `std::invalid_argument` for no node, a node that already has a parent, the node
  /// itself or one of its ancestors, and for a child that would bring nodes deeper than `maxDepth` into the running scene. It throws
  /// `std::logic_error` for a child made under another engine than this node (one made while its thread had no engine belongs to none,
  /// and joins only nodes that belong to none), so that the nodes of a scene are all of the scene's engine, and for a call on a thread
  /// other than the scene's. Whatever
  /// it throws, the tree is as it was and the child stays the caller's, except that one which already has a parent stays with that
  /// parent, and one that a throwing `childAdded` has handed on stays where that put it: the pointer given for it is let go.
  // Inline with `adoptsPlainly` and `isPlain`, which pay together: a fill of 10,000 guild rows 6.28 against 6.75 ms without them.
  template <std::derived_from<Node> Child>
  [[gnu::always_inline]] Child* addChild(std::unique_ptr<Child>&& child) {
    Child* const added = child.get();
    if (adoptsPlainly(added)) [[likely]] {
      (void)child.release();
    } else {
      std::unique_ptr<Node> given(std::move(child));
      try {
        adopt(given);
      } catch (...) {
        child.reset(static_cast<Child*>(given.release()));
        throw;
      }
    }
    try {
      childAdded(*added);
    } catch (...) {
      child.reset(static_cast<Child*>(undoAddition(added).release()));
      throw;
    }
    return added;
  }
  /// Takes the node out of its parent and hands it over: dropping the result destroys it. Null if it has no parent.
  /// A handler may do this to any node, its own included.
  std::unique_ptr<Node> removeFromParent();
  void removeAllChildren();
  Node* parent() const { return parent_; }
  /// In the order in which they were added, whatever their z.
  ChildView children() const { return children_; }
  /// Whether the node is part of the running scene: a node below the scene, or a button's caption and what it holds while the button
  /// is, which the scene draws as a part of the button.
  bool isRunning() const { return scene_ != nullptr; }

  Member member() const { return {name_, memberIndex_, isWidget_}; }
  void setMember(const Member& member) {
    checkThread("Node::setMember");
    name_ = member.name;
    memberIndex_ = member.index;
    isWidget_ = member.isWidget;
  }
  SubChildren subChildren() const { return SubChildren(hasSubChildren_ ? this : nullptr); }
  void createSubChildren() {
    checkThread("Node::createSubChildren");
    hasSubChildren_ = true;
  }

  // Place and looks

  // A size or scale that is not finite is refused with `std::invalid_argument`, the node as it was. A position, anchor or rotation is
  // kept whatever it is: one that is not finite puts the node and what it holds nowhere, and leaves every
  // other node in a finite place.

  /// Before scaling. An override whose answer can change calls `boxChanging` before it does.
  virtual Size size() const { return size_; }
  /// The height that `size` gives, to the bit. An override may find it at less cost than the whole size.
  virtual float height() const { return size().height; }
  void setSize(Size size) { setFiniteSize(checkedFinite(size, "a node's size")); }
  /// Where the anchor point lies, measured from the parent's lower-left corner.
  Vec2 position() const { return placedByParent_ ? placedPosition() : position_; }
  void setPosition(Vec2 position) {
    if (!mayChange("Node::setPosition", Change::position, &position)) return;
    position_ = position;
  }
  /// (0, 0) is the lower-left corner, (1, 1) the upper-right one.
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 anchor) {
    if (!mayChange("Node::setAnchor", Change::anchor, &anchor)) return;
    anchor_ = anchor;
  }
  Vec2 scale() const { return scale_; }
  void setScale(Vec2 scale) {
    (void)checkedFinite(scale, "a node's scale");
    if (!mayChange("Node::setScale", Change::scale, &scale)) return;
    scale_ = scale;
  }
  /// Degrees, clockwise.
  float rotation() const { return rotation_; }
  void setRotation(float degrees) {
    if (!mayChange("Node::setRotation", Change::rotation, &degrees)) return;
    rotation_ = degrees;
  }
  /// Siblings are drawn by rising z and, at equal z, in the order added; those below 0 lie under their parent.
  int z() const { return z_; }
  void setZ(int z) {
    checkThread("Node::setZ");
    z_ = z;
  }
  int tag() const { return tag_; }
  void setTag(int tag) {
    checkThread("Node::setTag");
    tag_ = tag;
  }
  bool isVisible() const { return visible_; }
  void setVisible(bool visible) {
    if (scene_) [[unlikely]] {
      shownChanging(visible);
    } else if (isPart_ && !parent_) [[unlikely]] {
      partChanging("Node::setVisible");
    } else if (reachKnown_ && visible != visible_) [[unlikely]] {
      // What is hidden reaches nowhere.
      (void)changing("Node::setVisible", Change::drawn, nullptr);
    }
    visible_ = visible;
  }
  Opacity opacity() const { return opacity_; }
  void setOpacity(Opacity opacity) {
    checkThread("Node::setOpacity");
    opacity_ = opacity;
  }
  /// Whether the node's opacity also reaches its children.
  bool cascadesOpacity() const { return hasOwnerFlag(cascadesOpacityFlag); }
  void setCascadesOpacity(bool cascades) { setOwnerFlag("Node::setCascadesOpacity", cascadesOpacityFlag, cascades); }

  /// From the node's own space, whose origin is its lower-left corner, to its parent's.
  Transform toParent() const;
  /// From the node's own space to an ancestor's or, without one, to the space that holds the topmost ancestor. The way up goes from a
  /// button's caption to the button, which draws it on its centre: the caption's button and what holds the button are its ancestors
  /// here, as they are for every node within it.
  Transform toAncestor(const Node* ancestor = nullptr) const;
  /// The upright box around the node in its parent's space.
  Rect boundingBox() const { return placedByParent_ ? placedBoundingBox() : toParentAt(position_).bounds(Rect::of(size())); }
  /// Whether a point of the scene lies on the node, where the scene draws it, and in no part of it that an ancestor clips away, the
  /// ancestors of a node within a caption taken as `toAncestor` takes them.
  bool isHitAt(Vec2 scenePoint) const;
  /// Whether the node and all its ancestors are visible, and for a button's caption and what it holds, the button and its own.
  bool isShown() const;
  /// A node that scrolls answers how far its children are moved. It clips them, and sees their touches even if they swallow them.
  /// An override that ceases to answer a shift calls `drawnChanging` before it does, as what its children draw may then reach past
  /// its box.
  virtual std::optional<Vec2> scrollShift() const { return std::nullopt; }

  // Behaviour

  /// Runs the handler once per frame while the node is in the running scene, visible or not, until it answers `Update::done`.
  void addUpdate(UpdateHandler handler);

  /// Turns touch on and tells the handler of every touch that begins on the node, until that touch ends.
  void onTouch(TouchHandler handler);
  /// Turns touch on and calls the handler when a touch begins and ends on the node. It replaces an `onTouch` handler.
  void onTap(std::function<void()> handler);
  bool isTouchEnabled() const { return hasOwnerFlag(touchEnabledFlag); }
  void setTouchEnabled(bool enabled) { setOwnerFlag("Node::setTouchEnabled", touchEnabledFlag, enabled); }
  /// Whether a touch that the node takes is kept from the nodes under it.
  bool swallowsTouches() const { return hasOwnerFlag(swallowsTouchesFlag); }
  void setSwallowsTouches(bool swallows) { setOwnerFlag("Node::setSwallowsTouches", swallowsTouchesFlag, swallows); }

 protected:
  Scene* scene() const { return scene_; }
  /// The engine under which the node was made, whose frames and ports a widget takes, whichever engine is current; for a node made
  /// while its thread had no engine, the current one. Throws `std::logic_error`, naming the call, if that engine is gone, or is
  /// another thread's.
  Engine& ownEngine(const char* call = "Node::ownEngine") const;
  /// `setSize` for a size that is known to be finite, such as a frame's.
  void setFiniteSize(Size size) {
    // A node that has no parent, is no part and places no children, as a layout's widget is as it is made, is set at the cost of the
    // tests that `mayChange` makes of it.
    if (parent_ || isPart_ || watchesChildren_) [[unlikely]]
      return setSizeTold(size);
    size_ = size;
  }

  /// Draws the node's own content, in its own space.
  virtual void draw(Painter& painter) const;
  /// Where the node draws past its box, in its own space, its box among it, found from what it draws as that is now; none where it
  /// draws within its box. A scroll view asks it of a node of a kind that may draw past its box wherever it measures what its content
  /// holds, and shows the node wherever that comes into view. It may throw, as `size` may.
  virtual std::optional<Rect> drawnArea() const { return std::nullopt; }
  /// Said once, as the node is made, by a kind of node whose `drawnArea` may be somewhere. Each change to what that looks at calls
  /// `drawnChanging` first, unless it changes the box, whose setters tell.
  void mayDrawPastBox() { drawsPastBox_ = true; }
  /// The same, said by a kind of node whose `drawnArea` is none while one of its parts is as it is, each time that part changes, right
  /// after the call that tells of the change: the walks ask `drawnArea` of none while it is false, as most such nodes draw within their
  /// boxes.
  void setMayDrawPastBox(bool may) { drawsPastBox_ = may; }
  /// Said once, as the node is made, by a final class that overrides none of `size`, `height`, `drawnArea` and `scrollShift`: the
  /// walks then read its box from its fields, and ask it nothing.
  void declarePlainBox() { plainBox_ = true; }
  /// Said once, as the node is made, by a kind of node that keeps room for its first children in itself, as `ChildList::lend` says.
  /// Its destructor then calls `destroyChildrenInRoom`.
  void lendChildRoom(ChildList::Room& room) noexcept { children_.lend(room); }
  /// Destroys the children as the node's destructor would, for a node that lent its list a room: first in its own destructor, so that
  /// they go while the room is still there.
  void destroyChildrenInRoom() noexcept {
    if (!children_.empty()) destroyChildren();
  }
  /// Before a change to what the node draws past its box that changes nothing else of its box, naming the call, as `boxChanging`.
  void drawnChanging(const char* call) { (void)mayChange(call, Change::drawn, nullptr); }
  /// What makes a node a part: one that another draws as a part of itself without it being its child, whose every change the reach
  /// carries to the node that draws it. Only a button makes one, for its caption.
  class PartKey {
    friend class Button;
    PartKey() = default;
  };
  /// Makes the node a part of this one, for good, as it is made: a new node that holds nothing. It is in the running scene while this
  /// node is, as what the scene draws, one level below it, and held to its thread as this node is.
  void holdPart(Node& part, PartKey /*key*/) noexcept {
    part.isPart_ = true;
    part.scene_ = scene_;
    holdsPart_ = true;
    joinsWithMore_ = true;
  }
  /// The number of the engine under which the node was made, 0 for none.
  std::uint32_t engineNumber() const { return engine_; }
  virtual bool takesTouches() const { return isTouchEnabled(); }
  /// Sees each touch that the node has taken before the owner's handler does. It may destroy the node.
  virtual void touched(const Touch& touch);
  // What the node hears of changes to its children. A hook runs while the tree is whole, and may read it and change it as any code
  // may, within what each says.

  /// After a child has joined, last of the children and, if this node is running, in the scene. It may hand the child on (take it out
  /// and add it to another node) or take it out. It may throw, which `addChild` throws in turn, and must then have left this node as
  /// it was before the child joined: a child still here is then taken out again without a word to the node, unplaced, out of the
  /// scene and back with the caller of `addChild`; one that the hook took out is left where it is, or as the hook's own pointer to
  /// it left it.
  virtual void childAdded(Node& child);
  /// After one child has left. A removal is not undone, so this throws nothing, and nor may an override: a `ChildPlacer` does what
  /// may throw before the child leaves, in `childLeaving`.
  virtual void childRemoved(const Node& /*child*/) noexcept { childrenRemoved(); }
  /// After all children have left at once, or, by default, one.
  virtual void childrenRemoved() noexcept {}
  /// A node whose size does not come from `setSize` calls this before its size changes, naming the call that changes it for the
  /// refusal that `checkThread` makes.
  void boxChanging(const char* call = "a widget's setter") { (void)mayChange(call, Change::box, nullptr); }
  /// Before an owner's change to a node: throws `std::logic_error`, naming the call, if the node is in the running scene and the call
  /// is made on a thread other than the scene's, whose walks read the node meanwhile. That is the one rule for every node that the
  /// scene draws: a part and what it holds are in the scene while the node that draws them is (see `isRunning`). The scene itself is
  /// not held to it. A node out of every scene, as a layout's widgets are while it builds them, passes at the cost of one test of one
  /// field.
  void checkThread(const char* call) const {
    if (scene_) checkRunningThread(call);
  }

 private:
  // The few that reach a node's private state, each for what no narrower way gives at the same cost.
  /// Numbers the children that it holds as they are added, which the inline additions do in this header, where nothing narrower
  /// than the node could give it the number.
  friend class ChildList;
  /// Is a node, whose constructor marks it as one that places its children, and keeps in each child whether it places it and where
  /// it was: state of another node, which a derived class cannot reach. Owners derive their placers from it.
  friend class ChildPlacer;
  /// Keeps, in each node that it measures, whether it is measured, and reads the box's fields as they are stored in the walk that
  /// measures every node of a list's rows, where the setters and the changes that `changing` tells meet it.
  friend class Reach;
  /// The engine's other units, each of which reaches only the few calls of its own part, written in the engine's sources.
  friend class NodeAccess;
  /// What few nodes need, kept apart so that the others stay small.
  struct Behaviour;

  Behaviour& behaviour();
  /// The cell that a `WeakNode` to the node shares, which the node empties as it goes.
  std::shared_ptr<Node*> weakCell();
  /// `ownEngine` where the current engine is not the node's.
  Engine& ownOuterEngine(const char* call) const;

 protected:
  /// `ownEngine`, inline where the node's engine is the current one, as it mostly is. Defined with `Engine`.
  inline Engine& foundOwnEngine(const char* call) const;
  /// The node's engine where it is the current one, and otherwise null. Defined with `Engine`.
  inline const Engine* ownEngineIfCurrent() const;
  /// `ownEngine`, but null for a node made while its thread had no engine where the thread has none now either, which then reads what
  /// it holds itself. Defined with `Engine`.
  inline Engine* ownEngineIfAny(const char* call) const;
  /// The frame cache and the ports of an engine that one of those found, which is the calling thread's, without checking the thread
  /// again as the engine's own calls do. Defined with `Engine`.
  static inline FrameCache& framesOf(Engine& engine);
  static inline const Ports& portsOf(const Engine& engine);

 private:
  /// Takes the child over if it is a new leaf of this node's engine, and this node neither runs, places its children nor is measured,
  /// and has room for it, as most additions find: false, changing nothing, where `adopt` is to take it.
  [[gnu::always_inline]] bool adoptsPlainly(Node* child) noexcept {
    if (!child || !isPlain(*child) || !children_.pushIntoRoom(child)) return false;
    child->parent_ = this;
    return true;
  }
  /// Whether the child may be added by the short way but for the room, for which it needs no check.
  [[gnu::always_inline]] bool isPlain(const Node& child) const noexcept {
    const auto bits = [](const void* pointer) { return reinterpret_cast<std::uintptr_t>(pointer); };
    // A part, which has an ancestor but no parent, takes its children by the checks, and so does every node within one: the one bit
    // that this node's tests read holds the child from the short way wherever it could be a button whose caption holds this node.
    // A child in a scene, which has no parent, is a scene itself, which the checks refuse.
    return (bits(child.parent_) | bits(child.scene_) | bits(scene_) | child.children_.size() | (child.engine_ ^ engine_)) == 0 &&
           &child != this && !watchesChildren_ && !reachKnown_ && !isPart_;
  }
  /// Takes the child over from `given`, as `addChild` says, all but telling `childAdded`. If it throws, `given` holds the child if it
  /// is still the caller's, and is null otherwise.
  void adopt(std::unique_ptr<Node>& given);
  /// The short way for a child that the children's array has no room for, or whose numbers have run out.
  void adoptFurther(std::unique_ptr<Node>& given);
  /// The same for any child and any node, checking it first.
  void adoptChecked(std::unique_ptr<Node>& given);
  /// After a `childAdded` that threw: the child out of the list again, as it was, if it is still this node's last; otherwise null.
  std::unique_ptr<Node> undoAddition(const Node* child) noexcept;
  /// Throws if the child cannot be added, as `addChild` says, but for the depth, which joining the scene checks; answers the level
  /// below the scene at which the child would lie, or 0 if this node is not running.
  std::size_t checkAdoption(const Node& child) const;
  /// Marks the node and its descendants as lying within a part, or clears that, as they join or leave a part's tree; the parts that
  /// those hold are marked already, and so is all within them. A walk without a stack, for a tree of any depth.
  static void markWithinPart(Node& top, bool within) noexcept;
  /// Whether a node of the tree, what its parts hold included, lies more than so many levels below its top, a part a level below the
  /// node that draws it. A walk without a stack, for a tree of any depth.
  static bool reachesPast(const Node& top, std::size_t levels) noexcept;
  /// What a count of levels takes a node to hold below it without walking it, counting no more than `most`: a number, or none where
  /// the count walks it as any node. Asked of every node but those that `declarePlainBox`.
  using KeptLevels = std::optional<std::size_t> (*)(const Node& node, std::size_t most, void* context);
  /// The most levels below its top at which a node of the tree lies, a part a level below the node that draws it, or a number past
  /// `most` as soon as one lies deeper. A node, the top too, for which `kept` answers a number holds that many below it, and is not
  /// walked. A walk without a stack, for a tree of any depth.
  static std::size_t levelsBelow(const Node& top, std::size_t most, KeptLevels kept, void* context);
  /// What `kept` answers of the node, as `levelsBelow` asks it.
  static std::optional<std::size_t> keptLevelsAt(const Node& node, std::size_t most, KeptLevels kept, void* context);
  /// Where a walk without a stack stands at a node: come to it, its children done, or done with it, its part too.
  enum class WalkStep : std::uint8_t { come, childrenDone, done };
  /// From a node that is done, at that level: to its next sibling, come to, or up to its parent, whose children are then done, or
  /// from a part to the node that draws it, done.
  static WalkStep climbFrom(const Node*& node, std::size_t& level) noexcept;
  /// The node that this one is drawn within, on the way up to the scene: its parent or, for a button's caption, its button; null at
  /// the top of the tree.
  const Node* above() const { return parent_ || !isPart_ ? parent_ : &drawerOfPart(); }
  /// The node that draws the part, which has no parent: its button.
  const Node& drawerOfPart() const;
  /// The part that the node holds.
  Node& heldPart() const;
  /// Where the node that draws the part has the origin of the part's parent space, in its own space.
  Vec2 partOrigin() const;
  /// What the destructor does for a node with children: it takes apart what the node does and destroys them.
  void destroyChildren() noexcept;
  void destroyDeepChildren() noexcept;
  /// Joins the node, which lies `levels` below the scene, and its descendants and parts to the scene; it throws on finding that one
  /// would lie more than `maxDepth` levels below it, having joined some, which `leaveScene` takes out again. Most nodes that join are
  /// leaves that do nothing of their own, which join here and now, without a call for each.
  void joinScene(Scene& scene, std::size_t levels) {
    scene_ = &scene;
    if (!children_.empty() || joinsWithMore_) [[unlikely]]
      joinSceneFurther(scene, levels);
  }
  /// What `joinScene` does for a node with update handlers, children or a part, which joins with it, one level below it.
  void joinSceneFurther(Scene& scene, std::size_t levels);
  /// The same for a node with update handlers or children.
  void joinSceneWhole(Scene& scene, std::size_t levels);
  /// Joins the part that the node holds, one level below it, or throws if that is past `maxDepth`.
  void joinPart(Scene& scene, std::size_t levels);
  /// Before the node leaves the scene: it and those of its descendants that are nodes of the current touch leave the touch.
  void leaveTouch() noexcept;
  /// Takes the node and those of its descendants that are in a scene out of it.
  void leaveScene() noexcept;
  /// What `leaveScene` does for each node of the tree, the scene told before: most that leave are leaves, which leave without a call.
  void leaveSceneHere() noexcept {
    // Nodes join top down, so that below a node that is out of the scene none is in it.
    if (!scene_) return;
    scene_ = nullptr;
    if (holdsPart_ || !children_.empty()) [[unlikely]]
      leaveSceneFurther();
  }
  /// What `leaveSceneHere` does for a node with children or a part.
  void leaveSceneFurther() noexcept;
  /// Tells the scene that which of its nodes are shown may have changed.
  void shownChanged() noexcept;
  /// The same as the owner shows or hides a node of the scene, on the scene's thread alone.
  void shownChanging(bool visible);
  /// Throws if called on a thread other than that of the node's scene, which it is in.
  void checkSceneThread(const char* call) const;
  /// `checkThread` for a node in a scene: the same unless the node is the scene itself, the one node of a scene that points to itself.
  void checkRunningThread(const char* call) const;
  static std::logic_error otherEngine();
  static std::invalid_argument tooDeep();
  /// Tells the owner's handler, if there is one; the node's own part hears the touch in `touched`.
  void ownerHears(const Touch& touch);
  /// The node's map to its parent's space and its box there, for any position: what the position does not change, found once.
  /// `toParentAt` and `Transform::bounds` of the node's size give the same, to the bit.
  struct Footprint;
  Footprint footprint() const;
  Transform toParentAt(Vec2 position) const;
  /// What a setter changes: a part of the node's box, its box as a widget's own setter changes it, only what it draws past it, or
  /// its children.
  enum class Change : std::uint8_t { size, position, anchor, scale, rotation, box, drawn, children };
  /// Before a change to the node by `call`, to `value`, a value of the `Change` named, or null: `changing` for a node with a parent,
  /// and `partChanging` for a part, which a node draws as a part of itself without it being its child, as a button draws its caption. A
  /// node without either, as a widget that a layout is still building, is set at the cost of two tests. False where the setter is to do
  /// nothing.
  // Inline in every setter, as `Button::setCaption` is where a layout gives a button its caption: a fill of 10,000 guild rows took
  // 6.01 ms with both against 6.16 without, and with its first frame 8.11 against 8.47 ms, the two builds alternated in one run.
  [[gnu::always_inline]] bool mayChange(const char* call, Change change, const void* value) {
    if (parent_) [[unlikely]]
      return changing(call, change, value);
    if (isPart_) [[unlikely]]
      partChanging(call);
    return true;
  }
  /// The same for a node with a parent, or one that a view measured as it joined: refuses a call on another thread, and tells those
  /// who follow the node's box, its parent and
  /// a scroll view that measured how far the content that holds it reaches, unless the parent places it and the value is the one that
  /// it has, to the bit, as it then answers false. Defined with the reach.
  bool changing(const char* call, Change change, const void* value);
  /// Before a change to a part by `call`, to its box, its children or what it draws past its box: the node that draws it is held to
  /// its thread and hears of it as of a change of its own. Only a label is ever made a part, as a button's caption, and it alone
  /// overrides this, so that for a node of any other final class the call and the test before it go.
  virtual void partChanging(const char* /*call*/) {}
  /// `setFiniteSize` for a node that others hear of; a `ChildPlacer` hears of its own size after it is set, and has it set back if it
  /// throws.
  void setSizeTold(Size size);
  /// Where the parent places the node, which it finds from the node's box at the position (0, 0).
  Vec2 placedPosition() const;
  Vec2 placedPosition(const Footprint& footprint) const;
  /// The same box for a node that its parent places.
  Rect placedBoundingBox() const;

  enum OwnerFlag : std::uint8_t { cascadesOpacityFlag = 1, touchEnabledFlag = 2, swallowsTouchesFlag = 4 };
  bool hasOwnerFlag(OwnerFlag flag) const { return (flags_ & flag) != 0; }
  void setOwnerFlag(const char* call, OwnerFlag flag, bool on) {
    checkThread(call);
    flags_ = static_cast<std::uint8_t>(on ? flags_ | flag : flags_ & ~flag);
  }
  /// Set on a child of a scroll view while the view counts it among those that reach everywhere across and nowhere along, and while
  /// the view keeps its reach as the child's own: with the number of the reach that it shares, the children whose reach the view
  /// must take out as they go, as `ChildrenReach` says.
  enum ReachFlag : std::uint8_t { reachAcrossFlag = 8, reachKeptFlag = 16 };
  bool hasReachFlag(ReachFlag flag) const { return (flags_ & flag) != 0; }
  void setReachFlag(ReachFlag flag, bool on) const { flags_ = static_cast<std::uint8_t>(on ? flags_ | flag : flags_ & ~flag); }
  /// The bits of the flag byte above the reach's flags: the number, from 1, of the reach that the child shares with others of the
  /// view (`KeptReaches::shared`), or 0.
  static constexpr unsigned reachSharedShift = 5;
  /// The reach's flags and number, all of which are clear on a child that the view counts nowhere.
  static constexpr std::uint8_t reachBits = 0xf8;
  unsigned reachShared() const { return flags_ >> reachSharedShift; }
  void setReachShared(unsigned number) const {
    flags_ = static_cast<std::uint8_t>((flags_ & ~(0xffU << reachSharedShift)) | number << reachSharedShift);
  }
  bool isReachCounted() const { return (flags_ & reachBits) != 0; }
  /// The reach's flags and number as they lie in the byte.
  unsigned reachCounted() const { return flags_ & reachBits; }
  /// Whether the view keeps the child's reach, its own or shared.
  bool isReachKept() const { return (flags_ & (reachBits & ~reachAcrossFlag)) != 0; }
  void forgetReachCounted() const { flags_ = static_cast<std::uint8_t>(flags_ & ~reachBits); }

  /// The number of the calling thread's current engine, 0 while it has none. Kept by the engines; every node is made with it.
  static constinit thread_local std::uint32_t engineHere_;

  // What the walks read of every node that they pass, which a list's first frame after it was filled finds in no cache, comes first,
  // so that it lies within the first 80 bytes, in two lines of the memory's 64 bytes wherever the heap puts the node, and not three.
  Size size_;
  Vec2 position_;
  Vec2 anchor_;
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  Opacity opacity_ = opaque;
  // Whole bytes for the flags that every layout sets as it builds, bits for the rest, so that a node stays 136 bytes.
  bool isWidget_ = false;
  bool hasSubChildren_ = false;
  bool visible_ = true;
  /// The owner's flags, as `OwnerFlag` bits, and a scroll view's on a child of its own, as `ReachFlag` bits, which the view writes as
  /// it measures the child.
  mutable std::uint8_t flags_ = swallowsTouchesFlag;
  // The engine's own state, which its walks write, in a byte of its own.
  /// Set on a `ChildPlacer` alone.
  bool watchesChildren_ : 1 = false;
  bool placedByParent_ : 1 = false;
  /// Set while the node's box is counted in what the nearest scroll view above it knows of its content's reach; from a node whose flag
  /// is clear up to that view's child, all flags are clear. Only a node with a parent, or a part, has it: one that leaves its parent,
  /// however it leaves, is measured by no view.
  mutable bool reachKnown_ : 1 = false;
  bool drawsPastBox_ : 1 = false;
  /// Set on a button's caption and on every node within one, which take their children by the checks: of these, the caption alone has
  /// no parent.
  bool isPart_ : 1 = false;
  /// Set on a button that has made a caption.
  bool holdsPart_ : 1 = false;
  /// Set on a node that holds a part or has had update handlers, which join the scene with it, so that a node that joins tests one
  /// bit for both.
  bool joinsWithMore_ : 1 = false;
  bool plainBox_ : 1 = false;
  std::uint16_t memberIndex_ = 0;
  /// Kept by the parent's `ChildList`.
  std::uint32_t sequence_ = 0;
  // The number lies in what the list leaves of its last word, so that a node takes 136 bytes: with the heap's header of 8, a block of
  // 144, as 128 would take.
  [[no_unique_address]] ChildList children_;
  /// The number of the engine under which the node was made, 0 for none.
  std::uint32_t engine_;
  Node* parent_ = nullptr;
  Scene* scene_ = nullptr;
  /// Deletes the behaviour where it is known, so that the constructor can be inline.
  struct DropBehaviour {
    void operator()(Behaviour* behaviour) const noexcept;
  };
  std::unique_ptr<Behaviour, DropBehaviour> behaviour_;
  Literal name_;
  int z_ = 0;
  int tag_ = 0;
};

/// A node that follows its children's boxes, and may place its children itself, as the scroll and list views do. It hears of every
/// change to a child's box before the change is made, finds the children that show in a clip, and learns when its children are
/// numbered anew.
class ChildPlacer : public Node {
 protected:
  ChildPlacer() { watchesChildren_ = true; }

  /// Before a child's own box changes: its size, anchor, scale, rotation or position. It may throw, and the change is then not made,
  /// but it must not take the child out or destroy it, for the setter goes on with it.
  virtual void childBoxChanging(Node& /*child*/) {}
  /// After `setSize` has given the node another size. It may throw, and the node then has the size that it had.
  virtual void resized() {}
  /// How far the boxes within a child reach past the child's own, as `Showing` says it.
  using Overhang = engine::Overhang;
  using ChildrenReach = engine::ChildrenReach;
  /// Which children may show in a clip, as the walks that draw and touch the children ask: none outside the places from `first` to
  /// `last`, and none whose box, grown by `overhang`, lies clear of the clip.
  struct Showing {
    std::size_t first = 0;
    std::size_t last = 0;
    Overhang overhang;
    /// Where the walks keep the reach of a child that they find of its whole tree, if anywhere: the last such child's stays as long as
    /// the child is measured and its map is the same to the bit.
    ChildrenReach* kept = nullptr;
  };
  /// Those of `clip`, a box of the scene; `content` maps the children's space to the scene. Asked of a node that scrolls, and by
  /// default all, reaching everywhere.
  virtual Showing childrenWithin(const Transform& content, Rect clip) const;
  /// Before a child leaves by `removeFromParent`, while it is still here: what may throw of the work that the removal makes, so that
  /// a removal that cannot be made leaves everything as it was. It changes neither the tree nor what the owner reads back of it;
  /// `childRemoved` follows at once if it returns.
  virtual void childLeaving(const Node& /*child*/) {}
  /// Before the children are numbered anew, as their list's rules say, before an addition, while each still holds the number that
  /// it had: what the node keeps by number may follow each child to its place, the first being 0. It throws nothing and changes no
  /// child.
  virtual void childrenRenumbering() noexcept {}
  /// After the children have been numbered anew, before the addition. It throws nothing and changes no child.
  virtual void childrenRenumbered() noexcept {}
  /// Numbers the children anew, from 0 in their order, without telling `childrenRenumbered`.
  void renumberChildren() noexcept { children_.renumber(); }
  /// Calls `visit` with each child in order, at less cost than a walk of `children()` would. The children must not change meanwhile.
  template <class Visit>
  void forEachChild(const Visit& visit) const {
    children_.forEach(visit);
  }
  /// The place of the child with that sequence number, if one has it.
  std::optional<std::size_t> placeOfSequence(std::uint32_t sequence) const { return children_.findSequence(sequence); }

  /// While the node places a child, the child is where `positionOf` answers. Let go, or leaving, the child keeps the position that
  /// it had.
  static void setPlaced(Node& child, bool placed) {
    if (!placed && child.placedByParent_) child.position_ = child.position();
    child.placedByParent_ = placed && child.parent_ && child.parent_->watchesChildren_;
  }
  static bool isPlaced(const Node& child) { return child.placedByParent_; }
  /// Asked by a placed child's `position`, and so by any walk of the tree, with the child's box at the position (0, 0), as
  /// `boundingBoxAt` finds it: it must answer without changing the tree.
  virtual Vec2 positionOf(const Node& child, Rect /*boxAtOrigin*/) const { return child.position_; }
  /// The box that the node would have at another position, in its parent's space.
  static Rect boundingBoxAt(const Node& node, Vec2 position);

 private:
  friend class Node;
  /// Which tells the view of a change within a child that it measured.
  friend class Reach;
  /// For the walks, which ask `childrenWithin`.
  friend class NodeAccess;

  /// Before a change within a child whose content's reach a scroll view measured, or a child added within it: the measure is out of
  /// date. Told by the reach alone, to the scroll view that measured it, and to no other placer; it throws nothing and changes no
  /// node.
  virtual void childReachChanging(const Node& /*child*/) noexcept {}
  /// As a child whose reach a scroll view counts leaves the node, however it leaves, while its flags still say how it is counted:
  /// what the view keeps of it goes. Told by the reach alone; it throws nothing and changes no node.
  virtual void childReachLeaving(const Node& /*child*/) noexcept {}
  /// As the node leaves the running scene, holding children: what it kept of them while it ran, as nothing outside it followed, is
  /// out of date.
  virtual void sceneLeft() noexcept {}

  /// Destroys the children that `removeAllChildren` took out, after `childrenRemoved`, as the list's `clear` does; a node may keep
  /// room of theirs for the children to come.
  virtual void destroyRemoved(ChildList& removed) noexcept { removed.clear(); }
};

/// A container with a size and no drawing of its own.
class Panel final : public Node {
 public:
  Panel() {
    declarePlainBox();
    lendChildRoom(room_);
  }
  ~Panel() override { destroyChildrenInRoom(); }

 private:
  /// The room of the first children, so that a layout's panel of a few widgets takes no array for them.
  ChildList::Room room_;
};

/// A rectangle of one colour.
class ColourLayer final : public Node {
 public:
  ColourLayer() { declarePlainBox(); }
  Colour colour() const { return colour_; }
  void setColour(Colour colour) {
    checkThread("ColourLayer::setColour");
    colour_ = colour;
  }

 private:
  void draw(Painter& painter) const override;

  Colour colour_;
};

inline std::uint32_t ChildList::sequenceOf(const Node& child) { return child.sequence_; }

inline void ChildList::freeArray(std::unique_ptr<Node>* array, std::size_t size, std::size_t capacity) noexcept {
  std::destroy_n(array, size);
  if (capacity != inRoom) std::allocator<std::unique_ptr<Node>>().deallocate(array, capacity);
}

inline ChildList::~ChildList() {
  // A list that never had children, or one emptied, as most are by the time they go, holds nothing.
  if (size_ != 0 || !(isInPlace() || isInRoom())) [[unlikely]]
    release();
}

inline void ChildList::lend(Room& room) noexcept {
  if (size_ != 0 || !isInPlace()) return;
  array_ = reinterpret_cast<std::unique_ptr<Node>*>(room.bytes_);
  capacity_ = inRoom;
}

inline void ChildList::clear() noexcept {
  if (isInPlace()) {
    // Empty before the children go, as a list moved from would be, without the move's general case.
    std::array<Node*, inPlace> gone{};
    const std::uint32_t size = std::exchange(size_, 0);
    next_ = 0;
    for (std::uint32_t place = 0; place < size; ++place) gone[place] = few_[place].release();
    std::destroy_n(few_, size);
    array_ = nullptr;
    for (Node* const child : gone) std::default_delete<Node>()(child);
    return;
  }
  if (isBlocked()) {
    const ChildList gone = std::move(*this);
    return;
  }
  // Empty before the children go, as a list moved from would be.
  std::unique_ptr<Node>* const array = std::exchange(array_, nullptr);
  const std::size_t size = std::exchange(size_, 0);
  const std::size_t capacity = std::exchange(capacity_, inPlace);
  next_ = 0;
  freeArray(array, size, capacity);
}

inline bool ChildList::pushIntoRoom(Node* child) noexcept {
  if (size_ < capacity_ && !isBlocked() && !numbersRunOut(next_, size_)) {
    child->sequence_ = next_++;
    std::construct_at(slots() + size_, child);
    ++size_;
    return true;
  }
  return false;
}

inline bool ChildList::push_back(std::unique_ptr<Node>& child) {
  if (pushIntoRoom(child.get())) {
    (void)child.release();
    return false;
  }
  return pushFurther(child);
}

}  // namespace engine

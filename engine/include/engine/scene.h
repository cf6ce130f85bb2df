#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/node.h"
#include "engine/painter.h"

namespace engine {

class TextField;
class TouchLife;
struct Ticker;

/// The running scene: the root of what is updated, drawn and touched. It belongs to the thread that made it, and to the engine under
/// which it was made, if any: a node joins it only if it was made under that engine (see `Node::addChild`). Its calls, and those of
/// its nodes that reach it, throw `std::logic_error` on another thread; destroyed on another thread, it ends the process with a line
/// that says so.
class Scene final : public Node {
 public:
  explicit Scene(Size screen);
  ~Scene() override;

  /// Runs each update handler of the scene's nodes once, in the order in which they joined, whatever the handlers do to the tree: one
  /// whose node moves to another parent, or to another scene and back, before its turn runs at its turn, and one whose turn has come
  /// runs no more in the pass. Those that join meanwhile first run in the next pass. A handler may call this again, which runs the
  /// others once more; the handlers that are running wait for the next pass. A handler that throws ends the pass, and the exception
  /// goes on; the handlers after it wait for the next. A time that is negative or no finite number is taken as 0: the handlers run,
  /// and no time has passed for them.
  void update(float seconds);
  /// The number of update handlers that the next pass will run.
  std::size_t updateCount() const;

  /// Valid until the next call, or until the scene changes.
  const DrawList& paint() {
    checkThread("Scene::paint");
    return painter_.paint(*this);
  }

  /// Takes the phases of one touch at a time. A touch goes to the nodes on which it begins, front to back, until one swallows it, and
  /// only to those that are still in the scene. Each of them hears a well-formed sequence, whatever the handlers do: `began` first,
  /// then any `moved`, then `ended` or `cancelled` once, and nothing after. One that never heard the touch begin hears nothing of it,
  /// and one that has left the scene, even for a moment, hears no more of the touch than that it is cancelled, before any touch of
  /// another scene begins on it; if the scene is destroyed first, before the next phase that any scene of the thread is told. Each hears
  /// each phase whatever another one throws; the first exception goes on once all have heard. A touch that a handler begins is the current
  /// one from then on: the phase being told goes no further, and a `began` begins on no node if a handler begins a touch as it hears the
  /// cancel of the touch before.
  void touch(const Touch& touch);
  /// Cancels the current touch for every node but this one, which keeps it if it is one of the touch's nodes and has not left the
  /// scene since the touch began.
  void captureTouch(Node& node, Vec2 position);

  /// The field that takes the keyboard's input, if any.
  TextField* focusedField() const;
  void focus(TextField* field);

 private:
  friend class Engine;
  friend class Node;
  /// An engine's own scene.
  Scene(Size screen, std::uint32_t engine);
  static std::uint64_t threadHere() noexcept;
  /// Throws if called on a thread other than the scene's.
  void checkThread(const char* call) const;
  void enlist(const std::shared_ptr<Ticker>& ticker);
  /// Whether the ticker's entry in this scene's list stands for it, and its node is in the scene.
  bool runsHere(const Ticker& ticker) const;
  /// Ends a pass of `update`; the outermost drops the entries that it does not run.
  void endPass() noexcept;
  /// The nodes that a touch begins on, front to back, until the next call.
  std::span<Node* const> nodesAt(Vec2 position);
  /// Whether the node lies below the other, a node within a button's caption below the button.
  static bool liesWithin(const Node& node, const Node& ancestor);
  /// Before a node and those under it leave the scene: those that are the touch's nodes leave the touch.
  void leaving(const Node& top) noexcept {
    if (touchHasNodes_) touchLeaving(top);
  }
  void touchLeaving(const Node& top) noexcept;
  /// Which of the scene's nodes are shown may have changed.
  void shownChanged() noexcept { ++shownChanges_; }

  /// Made with the scene, so that taking a reference to it asks for no memory.
  WeakNode self_;
  std::vector<std::shared_ptr<Ticker>> tickers_;
  /// The passes of `update` under way, one inside another.
  int passes_ = 0;
  /// Counts the changes to which nodes are shown.
  std::uint64_t shownChanges_ = 0;
  std::unique_ptr<TouchLife> touch_;
  /// Whether the touch has nodes, kept by the touch, so that a node that leaves while there is none asks it nothing.
  bool touchHasNodes_ = false;
  /// What `nodesAt` finds, kept so that it asks for no memory once it has had some.
  std::vector<Node*> hits_;
  std::vector<std::pair<const Node*, bool>> views_;
  WeakNode focus_;
  /// Also walks the nodes for a touch, as they are drawn.
  Painter painter_;
  /// The thread that made the scene.
  std::uint64_t thread_ = threadHere();
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/node.h"
#include "engine/painter.h"

namespace engine {

class TextField;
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
  /// and one that has left the scene, even for a moment, hears no more of the touch than that it is cancelled. Each hears each phase
  /// whatever another one throws; the first exception goes on once all have heard.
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
  friend class ScrollView;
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
  /// One of the nodes of the current touch.
  struct Target {
    WeakNode node;
    /// The number of the last phase that it heard, 0 for none.
    std::uint64_t heard = 0;
    bool begun = false;
    /// It has left the scene since the touch found it, and hears no more than that the touch is cancelled.
    bool left = false;
    /// It has heard the last of the touch, or will hear none of it.
    bool over = false;
  };

  /// Finds the nodes that a touch begins on and makes them the touch's, cancelling the touch for those of another one that a handler
  /// began meanwhile.
  void begin(Vec2 position);
  /// Delivers the phase to one of the touch's nodes, as what it has heard of the touch and where it is now allow.
  void send(Target& target, Touch touch, std::uint64_t phase);
  /// Whether the node, which is in the scene, is shown. The nodes of a touch are mostly nested, the deepest first: one that holds a
  /// node found shown is shown too, while no node has been hidden or shown, or has left the scene, since.
  bool isShown(const WeakNode& target);
  /// The touch's nodes as they would be with only this one left, if it is among them, and with none otherwise. Making them is all
  /// that taking over the touch may fail at for want of memory.
  std::vector<Target> targetsKeeping(const Node& node) const;
  /// Puts `kept` in the place of the touch's nodes, and cancels the touch for each of the others that heard it begin.
  void keepTargets(std::vector<Target> kept, Vec2 position);
  /// Before a node and those under it leave the scene: those that are the touch's nodes leave the touch.
  void leaving(const Node& top) noexcept;

  /// Made with the scene, so that taking a reference to it asks for no memory.
  WeakNode self_;
  std::vector<std::shared_ptr<Ticker>> tickers_;
  /// The passes of `update` under way, one inside another.
  int passes_ = 0;
  std::vector<Target> touched_;
  /// The touches begun, the phases told and the changes to `touched_` other than its nodes' own, each counted, so that a phase
  /// whose touch a handler has ended or replaced goes no further.
  std::uint64_t touches_ = 0;
  std::uint64_t phases_ = 0;
  std::uint64_t changes_ = 0;
  /// Counts the changes to which nodes are shown, and the last node found shown with the count at the time.
  std::uint64_t shownChanges_ = 0;
  WeakNode shown_;
  std::uint64_t shownAt_ = 0;
  /// What `begin` finds, kept so that it asks for no memory once it has had some.
  std::vector<Node*> hits_;
  std::vector<std::pair<const Node*, bool>> views_;
  WeakNode focus_;
  /// Also walks the nodes for a touch, as they are drawn.
  Painter painter_;
  /// The thread that made the scene.
  std::uint64_t thread_ = threadHere();
};

}  // namespace engine

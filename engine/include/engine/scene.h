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

/// The running scene: the root of what is updated, drawn and touched.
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
  const DrawList& paint() { return painter_.paint(*this); }

  /// Takes the phases of one touch at a time. A touch goes to the nodes on which it begins, front to back, until one swallows it, and
  /// only to those that are still in the scene: one that has left it hears no more of the touch than that it is cancelled. Each of
  /// them hears each phase, whatever another one throws; the first exception goes on once all have heard.
  void touch(const Touch& touch);
  /// Cancels the current touch for every node but this one, which keeps it if it is one of the touch's nodes.
  void captureTouch(Node& node, Vec2 position);

  /// The field that takes the keyboard's input, if any.
  TextField* focusedField() const;
  void focus(TextField* field);

 private:
  friend class Node;
  friend class ScrollView;
  void enlist(const std::shared_ptr<Ticker>& ticker);
  /// Whether the ticker's entry in this scene's list stands for it, and its node is in the scene.
  bool runsHere(const Ticker& ticker) const;
  /// Ends a pass of `update`; the outermost drops the entries that it does not run.
  void endPass() noexcept;
  /// Finds the nodes that a touch begins on, and gives back a copy of them.
  std::vector<WeakNode> begin(Vec2 position);
  bool isTarget(const Node* node) const;
  /// The same, looked for first at `next`, which then moves past it: the touch's nodes are asked in their order.
  bool isTarget(const Node* node, std::size_t& next) const;
  /// Whether the node, which is in the scene, is shown. The nodes of a touch are mostly nested, the deepest first: one that holds a
  /// node found shown is shown too, while no node has been hidden or shown, or has left the scene, since.
  bool isShown(const WeakNode& target);
  /// Delivers the phase. A node that has left the scene leaves the touch: it hears that the touch is cancelled, if it heard it begin.
  void send(const WeakNode& target, Touch touch);
  /// The touch's nodes as they would be with only this one left, if it is among them, and with none otherwise. Making them is all
  /// that taking over the touch may fail at for want of memory.
  std::vector<WeakNode> targetsKeeping(const Node& node) const;
  /// Puts `kept` in the place of the touch's nodes, and cancels the touch for each of the others.
  void keepTargets(std::vector<WeakNode> kept, Vec2 position);

  /// Made with the scene, so that taking a reference to it asks for no memory.
  WeakNode self_;
  std::vector<std::shared_ptr<Ticker>> tickers_;
  /// The passes of `update` under way, one inside another.
  int passes_ = 0;
  std::vector<WeakNode> touched_;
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
};

}  // namespace engine

#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/first_failure.h"
#include "engine/node.h"

namespace engine {

/// The life of a scene's current touch, told one phase at a time by the scene.
///
/// Each node of the touch is heard by two listeners in turn, its own part (what the widget does with a touch) and its owner's
/// handler, and each of them hears `began`, then any `moved`, then `ended` or `cancelled` once, and nothing after, whatever the
/// handlers do meanwhile: tell other phases, begin or capture touches, take out, move or destroy nodes, throw. What a listener hears
/// of a phase is decided by the rules below, each in one place:
///
/// - it waits for the touch to begin, and hears nothing of a touch that it never heard begin (`Listener::hear`);
/// - once its node has left the scene, even for a moment, it hears no more than that the touch is cancelled (`hasLeft`);
/// - a node hidden or disabled under the finger does not act on its release: it hears the release as a cancel (`actsOnRelease`);
/// - a move told from inside another phase stands for the earlier move, which neither listener hears after it, whichever of them
///   set it off (`isOvertaken`);
/// - a phase goes no further once a handler has begun another touch, which cancelled this one, so that a touch begins once for
///   each node (`tellEach`); a `began` too, if the handler did so as it heard the cancel of the touch before (`tell`);
/// - a node keeps a touch that is captured for it only while it has not heard the last of it nor left the scene (`mayKeep`);
/// - a node that has left another scene's touch for this scene hears that touch cancelled before this one begins (`endElsewhere`);
/// - a node that has left a scene that is then destroyed hears its touch cancelled before the next phase that a scene of the thread is
///   told, as it would have before that scene's next phase (`end` and `endOrphans`).
class TouchLife {
 public:
  /// For the scene that `scene` refers to, whose count of the changes to which of its nodes are shown is `shownChanges`; `hasNodes`
  /// is kept saying whether the touch has nodes.
  TouchLife(WeakNode scene, const std::uint64_t& shownChanges, bool& hasNodes);
  TouchLife(const TouchLife&) = delete;
  TouchLife& operator=(const TouchLife&) = delete;
  ~TouchLife();

  /// Tells the phase to the touch's nodes, front to back. A `began` first cancels the touch whose end never came (and goes no
  /// further if a handler begins a touch meanwhile), then asks `find(position)` for the nodes that the new touch begins on, front
  /// to back, as a span that stays valid until `found(nodes)` has been told them. Once the touch has room for them, `found` hears them, and
  /// then the touch is theirs; if either throws, the touch has no nodes. Each node hears each phase whatever another one throws; the first
  /// exception goes on once all have heard.
  template <class Find, class Found>
  void tell(const Touch& touch, const Find& find, const Found& found);
  /// Cancels the touch for every node of it but `node`, which keeps it if it may.
  void capture(const Node& node, Vec2 position);
  /// Before a node and those under it leave the scene: those that are the touch's nodes have left it.
  void leaving(const Node& top) noexcept;
  /// As the scene goes, once its nodes have: a touch that nodes which left the scene have yet to hear the last of stays on the thread
  /// until they have, as an orphan, and the others go at once.
  static void end(std::unique_ptr<TouchLife> touch) noexcept;

 private:
  /// What one listener has heard of the touch.
  enum class Heard : std::uint8_t { nothing, begun, over };
  struct Listener {
    Heard heard = Heard::nothing;
    /// What the listener hears of a phase told to its node, which has left the scene if `gone`, and what it has heard after.
    std::optional<Touch::Phase> hear(Touch::Phase phase, bool gone) noexcept;
  };
  /// One of the nodes of the touch.
  struct Target {
    WeakNode node;
    Listener own;
    Listener owner;
    /// The number of the last phase told to it, 0 for none.
    std::uint64_t told = 0;
    /// It has left the scene since the touch found it.
    bool left = false;

    bool isOver() const { return own.heard == Heard::over && owner.heard == Heard::over; }
    bool isBegun() const { return own.heard == Heard::begun || owner.heard == Heard::begun; }
  };
  static constexpr std::size_t none = std::numeric_limits<std::size_t>::max();

  /// While a phase is told to a scene of the thread, in which handlers run: an orphan goes only once none is, so that one whose
  /// nodes are being told of it stays while they are. It says whether the thread held orphans as it began.
  class Telling {
   public:
    Telling() noexcept;
    Telling(const Telling&) = delete;
    Telling& operator=(const Telling&) = delete;
    ~Telling();
    bool foundOrphans() const { return foundOrphans_; }

   private:
    bool foundOrphans_;
  };
  /// Cancels the touches of the orphans for their nodes that are still there, until none owes a cancel: each cancel may destroy
  /// scenes, which leaves more.
  static void endOrphans(Vec2 position);
  /// Destroys the orphans that owe no more, or `all` of them, unless a phase is being told.
  static void dropOrphans(bool all) noexcept;
  struct OrphanKeeper;
  static thread_local OrphanKeeper keeper_;
  /// Whether the node of the target, which has left the scene, is still there and has not heard the last of the touch.
  static bool owes(const Target& target) { return target.node.get() && !target.isOver(); }
  /// Targets for the nodes, made whole before any change.
  static std::vector<Target> targetsOf(std::span<Node* const> nodes);
  /// Makes the targets those of a new touch, once the former one has ended for all of its own.
  void begin(std::vector<Target> targets) noexcept;
  /// Cancels the touches of the other scenes of the thread for the nodes of touch number `number` that have left them and not yet
  /// heard the last of them, as long as that touch is the current one.
  void endElsewhere(std::uint64_t number, Vec2 position);
  /// Cancels the touch for the node, if it has left the scene and not yet heard the last of it.
  void cancelLeft(const Node& node, Vec2 position);
  /// Whether the node has left the scene and not yet heard the last of its touch.
  bool owesNode(const Node& node) const;
  /// Tells the phase to each node of touch number `number` but the one at `keeper`, as long as that touch is the current one. A
  /// touch that ends so has no more nodes.
  void tellEach(const Touch& touch, std::uint64_t number, std::size_t keeper);
  /// Tells the phase, numbered `phase`, to the target that `at()` answers; `at` answers null once it is no longer to be told.
  template <class At>
  void tellOne(const At& at, Touch touch, std::uint64_t phase, FirstFailure& failure);
  /// Whether the target's node has left the scene since the touch found it: destroyed, taken out, put in another scene or taken out
  /// and put back.
  bool hasLeft(const Target& target) const;
  bool mayKeep(const Target& target) const { return !target.isOver() && !hasLeft(target); }
  /// Whether a move, numbered `phase`, comes after a later phase has been told to the target from inside it: that one stands for it.
  static bool isOvertaken(const Target& target, Touch::Phase told, std::uint64_t phase) {
    return told == Touch::Phase::moved && target.told > phase;
  }
  /// Whether the node, which is in the scene, may act on the release of its touch: it is shown and takes touches.
  bool actsOnRelease(const WeakNode& target);
  /// Whether the node, which is in the scene, is shown. The nodes of a touch are mostly nested, the deepest first: one that holds a
  /// node found shown is shown too, while no node has been hidden or shown, or has left the scene, since.
  bool isShown(const WeakNode& target);

  WeakNode scene_;
  /// Read only while the scene is there.
  const std::uint64_t& shownChanges_;
  /// The scene's, or `orphanHasNodes_` once the touch is an orphan.
  bool* hasNodes_;
  bool orphanHasNodes_ = true;
  /// Its scene has gone, and it stays for the nodes that left it, as `end` says.
  bool orphaned_ = false;
  std::vector<Target> targets_;
  /// The touches begun and the phases told, each counted.
  std::uint64_t touches_ = 0;
  std::uint64_t phases_ = 0;
  /// The last node found shown, and the count of changes at the time.
  WeakNode shown_;
  std::uint64_t shownAt_ = 0;
  /// The touches of the scenes of this thread, the newest first.
  TouchLife* previous_ = nullptr;
  TouchLife* next_ = nullptr;
};

template <class Find, class Found>
void TouchLife::tell(const Touch& touch, const Find& find, const Found& found) {
  const Telling telling;
  FirstFailure failure;
  if (telling.foundOrphans()) {
    // A handler may end the game, which destroys the scene and this with it.
    const WeakNode scene = scene_;
    failure.run([&] { endOrphans(touch.position); });
    if (!scene.get()) return failure.rethrow();
  }
  if (touch.phase != Touch::Phase::began) {
    failure.run([&] { tellEach(touch, touches_, none); });
    return failure.rethrow();
  }
  const WeakNode scene = scene_;
  const std::uint64_t former = touches_;
  // A touch whose end never came.
  failure.run([&] { tellEach({Touch::Phase::cancelled, touch.position}, former, none); });
  // A touch that a handler began as it heard the cancel stands for this one, which goes no further.
  if (!scene.get() || touches_ != former) return failure.rethrow();
  // No handler runs from here until the touch is its nodes': a touch begins only once the one before it has ended for all.
  failure.run([&] {
    const std::span<Node* const> nodes = find(touch.position);
    std::vector<Target> targets = targetsOf(nodes);
    found(nodes);
    begin(std::move(targets));
  });
  const std::uint64_t number = touches_;
  if (number != former) failure.run([&] { endElsewhere(number, touch.position); });
  // If they could not be found, the touch has none.
  if (scene.get()) failure.run([&] { tellEach(touch, number, none); });
  failure.rethrow();
}

}  // namespace engine

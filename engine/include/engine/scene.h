#pragma once

#include <memory>
#include <string_view>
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

  /// Runs each update handler of the scene's nodes once. Those that join meanwhile first run in the next pass. A handler may call
  /// this again, which runs the others once more; the handlers that are running wait for the next pass. A time that is negative or
  /// no finite number is taken as 0: the handlers run, and no time has passed for them.
  void update(float seconds);
  /// The number of update handlers that the next pass will run.
  std::size_t updateCount() const;

  /// Valid until the next call, or until the scene changes.
  const DrawList& paint() { return painter_.paint(*this); }

  /// Takes the phases of one touch at a time. A touch goes to the nodes on which it begins, front to back, until one swallows it.
  void touch(const Touch& touch);
  /// Cancels the current touch for every node but this one.
  void captureTouch(Node& node, Vec2 position);

  /// The field that takes the keyboard's input, if any.
  TextField* focusedField() const;
  void focus(TextField* field);

 private:
  friend class Node;
  void enlist(const std::shared_ptr<Ticker>& ticker);
  void begin(Vec2 position);
  static void send(const WeakNode& target, Touch touch);

  std::vector<std::shared_ptr<Ticker>> tickers_;
  /// The passes of `update` under way, one inside another.
  int passes_ = 0;
  std::vector<WeakNode> touched_;
  WeakNode focus_;
  /// Also walks the nodes for a touch, as they are drawn.
  Painter painter_;
};

}  // namespace engine

#pragma once

#include "engine/node.h"

namespace engine {

/// One update handler, shared by its node and the scene's list so that either may drop it while it runs.
struct Ticker {
  /// Null once the handler is done or the node destroyed.
  Node* node = nullptr;
  UpdateHandler handler;
  /// The scene whose list holds it. The scene notices by itself when the node has left.
  const Scene* listedIn = nullptr;
  /// While its handler runs.
  bool running = false;
};

}  // namespace engine

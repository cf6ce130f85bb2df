#pragma once

#include <cstdint>

#include "engine/node.h"

namespace engine {

/// One update handler, shared by its node and the scene's list so that either may drop it while it runs.
struct Ticker {
  /// Null once the handler is done or the node destroyed.
  Node* node = nullptr;
  UpdateHandler handler;
  /// The scene whose list holds it. The scene notices by itself when the node has left.
  const Scene* listedIn = nullptr;
  /// The number of its entry in that list; older entries of it, in that list or in others, have lower ones.
  std::uint64_t entry = 0;
  /// While its handler runs.
  bool running = false;
};

}  // namespace engine

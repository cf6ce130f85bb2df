#pragma once

#include <cstddef>

#include "engine/node.h"

namespace engine {

/// One update handler, shared by its node and the scenes' lists so that either may drop it while it runs. A scene's list holds at
/// most one entry for it.
struct Ticker {
  /// Null once the handler is done or the node destroyed.
  Node* node = nullptr;
  UpdateHandler handler;
  /// The scene whose entry stands for it. The scene notices by itself when the node has left. Entries in other scenes' lists, left
  /// there as the node moved on, are passed over until their scene next drops what it does not run.
  const Scene* listedIn = nullptr;
  /// The entries for it in all scenes' lists, standing or not.
  std::size_t listings = 0;
  /// While its handler runs.
  bool running = false;
};

}  // namespace engine

#pragma once

#include "engine/node.h"

namespace viewer {

/// Null for any other node, a dimming layer included.
inline const engine::ColourLayer* asPanelColourLayer(const engine::Node& node) {
  return node.member().name.view().ends_with("_clrLayer") ? dynamic_cast<const engine::ColourLayer*>(&node) : nullptr;
}

}  // namespace viewer

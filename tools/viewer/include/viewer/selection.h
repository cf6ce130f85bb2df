#pragma once

#include <span>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"

namespace viewer {

using Selection = std::vector<const catalogue::Entry*>;

/// The layouts of these features and classes, in the order given and each once; no name means all.
/// Throws std::runtime_error for a name that is neither.
Selection select(std::span<const std::string> names);

}  // namespace viewer

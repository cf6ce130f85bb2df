/*
 * Turns names into catalogue entries, ordered by the names given and, within a feature, by the
 * catalogue; no names select everything, and the first unknown one throws.
 */
#include "viewer/selection.h"

#include <algorithm>
#include <stdexcept>

#include "platform/sdl/errors.h"

namespace viewer {

Selection select(std::span<const std::string> names) {
  Selection selection;
  if (names.empty()) {
    for (const catalogue::Entry& entry : catalogue::all()) selection.push_back(&entry);
  }
  for (const std::string& name : names) {
    bool known = false;
    for (const catalogue::Entry& entry : catalogue::all()) {
      // The search goes on after a match, since one feature can cover several entries.
      if (entry.name != name && entry.feature != name) continue;
      known = true;
      // An entry named twice, say by its feature and by its own name, keeps its first place.
      if (std::ranges::find(selection, &entry) == selection.end()) selection.push_back(&entry);
    }
    if (known) continue;
    // Quoted, so that the line stays one whatever the name holds.
    std::string message = sdl::quote(name) + " is neither a feature nor a class; ";
    message += catalogue::find(name + "_ExportJson") ? "did you mean " + name + "_ExportJson?" : "\"layout-viewer list\" names them all";
    throw std::runtime_error(message);
  }
  return selection;
}

}  // namespace viewer

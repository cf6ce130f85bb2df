#pragma once

#include <nlohmann/json.hpp>

#include "catalogue/catalogue.h"

namespace viewer {

/// Keeps its keys in the order in which they were written.
using Json = nlohmann::ordered_json;

/// The layout and each of its widgets, as read from the live nodes. Numbers have six significant digits and at most four decimals.
Json dump(const catalogue::Entry& entry, const ui::ExportJsonLayout& layout);

}  // namespace viewer

#pragma once

#include <ostream>
#include <string_view>

#include "viewer/failures.h"
#include "viewer/owner.h"
#include "viewer/selection.h"

namespace viewer {

inline constexpr std::string_view showKeys =
    "Right, Down or Space: next layout. Left or Up: previous. Page Down, Page Up: next or previous feature. Home, End. Escape: quit.";

/// Opens a window on the first of the layouts, then writes the keys on `out`, and returns when the window is closed. A layout
/// that cannot be built is named in `failures`, and its place is left empty.
void show(Owner& owner, const Selection& layouts, Timing timing, Failures& failures, std::ostream& out);

}  // namespace viewer

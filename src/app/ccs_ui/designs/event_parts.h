#pragma once

#include "ccs_ui/layout.h"

/// What the pages of the events window have in common.
namespace ccs_ui::event {

/// The editor's default button, which no sheet holds: only the caption shows.
inline constexpr ButtonLook claim{"GUI/button.png", {}, {}, 20, colour::captionLight};

}  // namespace ccs_ui::event

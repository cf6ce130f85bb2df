#pragma once

// All that a layout is written with: the forms, the widget designs and the theme.

#include "ccs_ui/theme/buttons.h"
#include "ccs_ui/theme/colours.h"
#include "ccs_ui/theme/frames.h"
#include "ui_runtime/export_json_layout.h"
#include "ui_runtime/streamed_layout.h"

namespace ccs_ui {
using namespace ui;
}  // namespace ccs_ui

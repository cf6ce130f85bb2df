#pragma once

#include "ccs_ui/designs/preview_badge.h"

namespace ccs_ui {

/// The badge that previews the next function.
class functionWin_2_ExportJson final : public design::PreviewBadge {
 public:
  functionWin_2_ExportJson() : PreviewBadge("scene_functionBg.png") {}
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/designs/preview_badge.h"

namespace ccs_ui {

/// The badge that previews the next advance.
class functionWin_3_ExportJson final : public design::PreviewBadge {
 public:
  functionWin_3_ExportJson() : PreviewBadge("scene_advanceBg4.png") {}
};

}  // namespace ccs_ui

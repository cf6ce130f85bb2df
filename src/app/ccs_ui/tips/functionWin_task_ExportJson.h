#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The notice of a finished task, whose reward a tap anywhere claims.
class functionWin_task_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(645, 250));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(645, 250));
  UI_WIDGET(ccui_Image_2, ccui_win, image("functionWin_task.png").at(322.5, 125));
  UI_WIDGET(ccui_Label_6_0, ccui_win, label("点击任意区域自动领取", 18, colour::body).at(322.5, 103));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The notice of a new skill, whose icon the owner puts into `ccui_skill`.
class functionWin_skill_ExportJson final : public AnnotatedLayout {
 public:
  UI_TOP(ccui_root, panel(645, 250));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(645, 250));
  UI_WIDGET(ccui_effect, ccui_win, looseImage("ui/function/functionWin_effect.png").at(324, 190));
  UI_WIDGET(ccui_Image_2, ccui_win, looseImage("ui/function/functionWin_skill.png").at(322.5, 115));
  UI_WIDGET(ccui_skill, ccui_win, panel(50, 50).at(324, 206, anchor::centre));
  UI_WIDGET(ccui_Label_6_0, ccui_win, label("点击任意区域自动领取", 18, colour::body).at(322.5, 36));
};

}  // namespace ccs_ui

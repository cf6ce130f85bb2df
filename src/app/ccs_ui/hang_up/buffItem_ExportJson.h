#pragma once

#include "ccs_ui/designs/hang_up_parts.h"

namespace ccs_ui {

/// One buff in the holder of the buff status window: its icon, name and effect, the time left at the top right, a line along the
/// bottom, and a hidden state "存入中".
class buffItem_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(362, 68));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(362, 68).at(3, 0));
  UI_WIDGET(ccui_icon, ccui_win, image("com_item5.png").at(34, 35));
  UI_WIDGET(ccui_describe, ccui_win, label("气血+100气血+100气血+100", 16, hang_up::buffText).at(75, 24, anchor::left));
  UI_WIDGET(ccui_name, ccui_win, label("名字四字", 18, {245, 178, 7}).at(75, 52, anchor::left));
  UI_WIDGET(ccui_time, ccui_win, label("29:30:30", 18, {0, 255, 14}).at(354, 53, anchor::right));
  UI_WIDGET(ccui_Image_8, ccui_win, stretched("scene_taskLine.png", 322, 2).at(179, 3));
  UI_WIDGET(ccui_state, ccui_win, label("存入中", 16, {255, 250, 0}).at(354, 19, anchor::right).hidden());
};

}  // namespace ccs_ui

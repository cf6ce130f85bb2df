#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The tip that explains special gear; the owner writes the explanation into `ccui_state`.
class equipTipsWin_specialTips_ExportJson final : public AnnotatedLayout {
 public:
  UI_TOP(ccui_root, panel(410, 220));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(410, 220));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tip, 370, 190).at(205, 110));
  UI_WIDGET(ccui_title, ccui_win, label("特装说明", 20, colour::tipTitle).at(205, 181));
  UI_WIDGET(ccui_state, ccui_win, label("Text Label", 20, colour::white).wrapped(342, 132).at(205, 91));
  UI_WIDGET(ccui_Image_7, ccui_win, stretched(frame::line, 331, 2).at(205, 163));
};

}  // namespace ccs_ui

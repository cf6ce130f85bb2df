#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The list frame of the achievements: an inner panel round an empty holder for the achievement rows.
class achievementWin_achieve_labelWin_ExportJson final : public AnnotatedLayout {
 public:
  UI_TOP(ccui_root, panel(513, 505));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(513, 505).at(-3, -1));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::windowPanel, 513, 505).at(263, 255));
  UI_WIDGET(ccui_Layer, ccui_win, panel(485, 482).at(21, 16));
};

}  // namespace ccs_ui

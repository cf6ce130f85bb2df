#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One stage in the column of the mount's deification page: a head frame with an empty slot for the stage's picture, its name below,
/// and a selection frame that the owner shows on the chosen stage.
class horseWin_choice_ExportJson final : public AnnotatedLayout {
 public:
  UI_TOP(ccui_root, panel(92, 93));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(92, 93));
  UI_WIDGET(ccui_Image_2, ccui_win, image("com_head2.png").at(48, 45));
  UI_WIDGET(ccui_choose, ccui_win, image("com_head3.png").at(48, 46).hidden());
  UI_WIDGET(ccui_headLayer, ccui_win, panel(50, 50).at(49, 54, anchor::centre));
  UI_WIDGET(ccui_name, ccui_win, label("一阶神化", 16, colour::ruleHeading).at(49, 12));
};

}  // namespace ccs_ui

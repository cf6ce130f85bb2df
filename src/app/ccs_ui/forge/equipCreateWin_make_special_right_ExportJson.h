#pragma once

#include "ccs_ui/designs/forge_parts.h"

namespace ccs_ui {

/// The column beside the special star-up page: the combat-power strip at its top and a slot list between an up and a down arrow,
/// which scrolls the sixteen special slots.
class equipCreateWin_make_special_right_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(250, 494));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(250, 494).at(0, -2));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::innerPanel, 248, 490).at(125, 250));
  UI_WIDGET(ccui_specialLayer, ccui_win, panel(240, 370).at(6, 31));
  UI_WIDGET(ccui_Image_6, ccui_win, stretched("com_battleBg1.png", 250, 70).at(125, 459));
  UI_WIDGET(ccui_battle, ccui_win, image("com_battle1.png").at(43, 458));
  UI_WIDGET(ccui_aroow1, ccui_win, forge::upArrow().at(126, 408));
  UI_WIDGET(ccui_aroow2, ccui_win, forge::downArrow().at(126, 25));
};

}  // namespace ccs_ui

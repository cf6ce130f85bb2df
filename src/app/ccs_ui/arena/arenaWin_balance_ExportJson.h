#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The result of an arena fight: a backdrop with a holder for the result in its middle and a "继续" button, a picture near its top
/// and an empty image above the top edge for the owner to fill.
class arenaWin_balance_ExportJson final : public AnnotatedLayout {
 public:
  UI_TOP(ccui_root, panel(890, 300));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(890, 300));
  UI_WIDGET(ccui_Image_5, ccui_win, looseImage("ui/arena/areaWin_bg3.png").at(453, 147));
  UI_WIDGET(ccui_pic1, ccui_win, image("com_pic1.png").at(440, 365));
  UI_WIDGET(ccui_pic2, ccui_win, image("com_pic2.png").at(440, 5));
  UI_WIDGET(ccui_Layer, ccui_win, panel(400, 150).at(253, 92));
  UI_WIDGET(ccui_continueBtn, ccui_win, pushButton(look::standard, "继续").at(453, 42));
  UI_WIDGET(ccui_Image_8, ccui_win, emptyImage().at(440, 340));
  UI_WIDGET(ccui_Image_23, ccui_win, looseImage("ui/arena/areaWin_bg4.png").at(453, 278));
};

}  // namespace ccs_ui

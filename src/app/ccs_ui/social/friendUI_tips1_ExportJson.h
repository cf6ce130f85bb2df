#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The pop-up in which the player searches for another by name. The owner lays its own text input over the input frame.
class friendUI_tips1_ExportJson final : public AnnotatedLayout {
 public:
  UI_TOP(ccui_root, panel(328, 278));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(328, 278));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::tip, 328, 278).at(164, 139));
  UI_WIDGET(ccui_Image_2_0, ccui_win, stretched(frame::tipTitleBar, 320, 32).at(162, 251));
  UI_WIDGET(ccui_textBg, ccui_win, nineSlice("friendUI_writeBg.png", {12, 12, 1, 1}, 260, 40).at(162, 148));
  UI_WIDGET(ccui_findBtn, ccui_win, pushButton(look::button106, "搜索").at(162, 45));
  UI_WIDGET(ccui_Label_6, ccui_win, label("提示", 22, colour::tipTitle).at(162, 253));
};

}  // namespace ccs_ui

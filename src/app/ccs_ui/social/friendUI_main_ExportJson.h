#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The social window "社交", with the tabs "好友" and "结义" outside its left edge. The owner puts the page of the chosen tab into
/// `ccui_mainLayer`; the friend list page fills it exactly.
class friendUI_main_ExportJson final : public AnnotatedLayout {
 public:
  UI_TOP(ccui_root, panel(920, 565));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(920, 565));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::window, 916, 565).at(458, 282.5));
  UI_WIDGET(ccui_Image_3, ccui_win, nineSlice(frame::wideTitlePlate, 480, 58).at(456, 575));
  UI_WIDGET(ccui_friendBtn, ccui_win, pushButton(look::tab, "好友").at(-35, 460));
  UI_WIDGET(ccui_brotherBtn, ccui_win, pushButton(look::tab, "结义").at(-35, 395));
  UI_WIDGET(ccui_Label_4, ccui_win, label("社交", 22, colour::windowTitle).at(456, 566));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(900, 530).at(6, 9));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::close).at(896, 560));
};

}  // namespace ccs_ui

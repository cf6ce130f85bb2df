#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The guild window: a frame, a title and a close button. Its content layer takes the guild list page, the guild body or a wide guild
/// war page, one at a time.
class guildWin_main_ExportJson final : public AnnotatedLayout {
 public:
  UI_TOP(ccui_root, panel(920, 565));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(920, 565));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::window, 920, 565).at(458, 290));
  UI_WIDGET(ccui_Image_3, ccui_win, image(frame::titlePlate).at(458, 581));
  UI_WIDGET(ccui_Label_4, ccui_win, label("行会", 22, colour::windowTitle).at(458, 571));
  UI_WIDGET(ccui_Layer, ccui_win, panel(900, 530).at(10, 19));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::close).at(908, 561));
};

}  // namespace ccs_ui

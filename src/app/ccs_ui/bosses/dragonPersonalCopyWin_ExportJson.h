#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The window of the dragon island's personal dungeons: a background and a title picture that the owner sets, and a container
/// for the dungeon rows, two and a half of which show at a time.
class dragonPersonalCopyWin_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(700, 420));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(700, 420));
  UI_WIDGET(ccui_bg, ccui_win, image("com_106_btn1.png").at(342, 230));  // a stand-in until the owner sets the background
  UI_WIDGET(ccui_Layer, ccui_win, panel(692, 350).at(-2, 26));           // the dungeon rows
  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::close).at(686, 403));
  UI_WIDGET(ccui_title, ccui_win, image("com_106_btn1.png").at(342, 417));  // a stand-in until the owner sets the title
};

}  // namespace ccs_ui

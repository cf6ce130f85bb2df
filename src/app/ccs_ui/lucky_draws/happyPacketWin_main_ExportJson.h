#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// A VIP red packet that is still closed, a pop-up. The owner names the sender and puts the button that opens it into the layer.
class happyPacketWin_main_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(273, 392));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(273, 392));
  UI_WIDGET(ccui_bg, ccui_win, image("redPacketWin_bg9.png").at(138, 243));
  UI_WIDGET(ccui_text, ccui_win, label("玩家名字的红包", 22, {255, 255, 9}).at(138, 359));
  UI_WIDGET(ccui_buttonLayer, ccui_win, panel(50, 50).at(136, 232, anchor::centre));
};

}  // namespace ccs_ui

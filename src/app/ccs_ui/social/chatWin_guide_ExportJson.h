#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The notice that rewards went into the bag: the reward slots in a row on a background, an effect spot above them and the line
/// of text below. The third slot is hidden.
class chatWin_guide_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(660, 200));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(660, 200));
  UI_WIDGET(ccui_effectLayer, ccui_win, panel(50, 50).at(340, 169, anchor::centre));
  UI_WIDGET(ccui_bg, ccui_win, image("chatWin_bg3.png").at(335, 91));
  UI_WIDGET(ccui_goods1, ccui_win, image(frame::itemSlot).at(291, 100));
  UI_WIDGET(ccui_goods2, ccui_win, image(frame::itemSlot).at(386, 100));
  UI_WIDGET(ccui_goods3, ccui_win, image(frame::itemSlot).at(433, 100).hidden());
  UI_WIDGET(ccui_Label_17, ccui_win, label("奖励已自动进入背包！", 20, {46, 255, 3}).at(341, 38));
};

}  // namespace ccs_ui

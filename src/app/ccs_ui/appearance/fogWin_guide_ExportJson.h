#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// A strip that tells the player a treasure was put on and where to see it: the treasure's slot on a picture, the fixed text under it,
/// and an effect layer that reaches above the strip's top edge.
class fogWin_guide_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(660, 200));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(660, 200));
  UI_WIDGET(ccui_effectLayer, ccui_win, panel(100, 100).at(280, 133));
  UI_WIDGET(ccui_bg, ccui_win, image("fogWin_bg1.png").at(330, 62));
  UI_WIDGET(ccui_tips, ccui_win, label("宝物已自动穿戴，请到时装界面查看", 16, colour::lightGold).at(330, 30));
  UI_WIDGET(ccui_goods1, ccui_win, image(frame::itemSlot).at(330, 86));
};

}  // namespace ccs_ui

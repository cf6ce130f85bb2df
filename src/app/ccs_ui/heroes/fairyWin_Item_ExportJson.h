#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One companion in the list of the sprite companion page, 129 by 124: its name on a plate across the top edge, a holder for its
/// body, which shows at 0.7 of its size, a mark and a go-and-get button at the foot, and a touch area over the whole.
class fairyWin_Item_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(129, 124));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(129, 124));
  UI_WIDGET(ccui_nameBg, ccui_win, image("fairyWin_nameBg.png").at(64, 123));
  UI_WIDGET(ccui_nameLabel, ccui_win, label("Text Label", 16, colour::wordGold).at(64, 122));
  UI_WIDGET(ccui_activeBg, ccui_win, image("fairyWin_itemBg.png").at(64, 51));
  UI_WIDGET(ccui_bodyBg, ccui_win, panel(0.01F, 0.01F).scaled(0.7).at(64, 60));
  UI_TINTED_LAYER(ccui_bodyBg, colour::paleBlueLayer, 100);
  UI_WIDGET(ccui_markImg, ccui_win, image("fairyWin_mark.png").at(67, 12));
  UI_WIDGET(ccui_newMark, ccui_win, image("fairyWin_new.png").at(117, 122));
  UI_WIDGET(ccui_touchLayer, ccui_win, panel(129, 135));
  UI_WIDGET(ccui_getBtn, ccui_win, appButton({"fairyWin_goGet.png"}).at(65, 12));
};

}  // namespace ccs_ui

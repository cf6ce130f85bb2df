#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// A rank line of the dragon-slaying damage board: the medal or the place, the player and the damage dealt. Three fit its list.
class DamageListItem_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(260, 28));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(260, 28));
  UI_WIDGET(ccui_icon, ccui_win, image("com_rank1.png").at(16, 13));
  UI_WIDGET(ccui_rank, ccui_win, label("4", 16, colour::body).at(29, 13).hidden());
  UI_WIDGET(ccui_name, ccui_win, label("玩家名字两个", 16, colour::body).at(99, 13));
  UI_WIDGET(ccui_number, ccui_win, label("12345678", 16, colour::body).at(216, 13));
};

}  // namespace ccs_ui

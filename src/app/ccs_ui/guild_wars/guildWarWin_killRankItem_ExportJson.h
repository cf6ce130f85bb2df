#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One kill streak and its three rewards. Five fit the list of the kill-streak rewards window.
class guildWarWin_killRankItem_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(620, 82));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(620, 82).at(0, -3));
  UI_WIDGET(ccui_Image_15_4, ccui_win, nineSlice(frame::selection, 620, 82).at(310, 41));

  UI_WIDGET(ccui_condition, ccui_win, label("玩家名字名字", 20, colour::body).at(114, 38));
  UI_WIDGET(ccui_good1, ccui_win, image(frame::itemSlot).at(371, 43));
  UI_WIDGET(ccui_good2, ccui_win, image(frame::itemSlot).at(458, 43));
  UI_WIDGET(ccui_good3, ccui_win, image(frame::itemSlot).at(548, 43));
};

}  // namespace ccs_ui

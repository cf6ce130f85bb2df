#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One place of the cross-server top-up ranking, for the area on the right of its page: the place, what it takes, and an area
/// for its rewards.
class festivalChargeRankItem_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(288, 120));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(288, 120));
  UI_WIDGET(ccui_goodsLayer, ccui_win, panel(270, 80).at(6, 3));
  UI_WIDGET(ccui_Image_6, ccui_win, image("serveChargeRankWin_bg3.png").at(143, 100));
  UI_WIDGET(ccui_condition, ccui_win, label("充值5000元可上榜", 20, colour::pureYellow).at(110, 98, anchor::left));
  UI_WIDGET(ccui_Image_7, ccui_win, image("serveChargeRankWin_rank2.png").at(6, 98, anchor::left));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The banner that announces rewards; the owner shows them in `ccui_goodsLayer`.
class getGoodsWin_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(660, 210));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(660, 210));
  UI_WIDGET(ccui_bg, ccui_win, image("getGoodsWin_bg.png").at(330, 105));
  UI_WIDGET(ccui_Image_3, ccui_win, image("getGoodsWin_title.png").at(330, 180));
  UI_WIDGET(ccui_goodsLayer, ccui_win, panel(400, 80).at(130, 60));
  UI_WIDGET(ccui_tips, ccui_win, label("奖励自动进入背包", 16, colour::brightGreen).at(330, 34));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One card of the gift pack page: the pack's name, goods, price button and daily count. Its background starts as a button frame,
/// for the owner to replace.
class chargeBuyGiftItem_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(210, 371));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(210, 371));
  UI_WIDGET(ccui_bg, ccui_win, image("com_118_btn1.png").at(104, 184));
  UI_WIDGET(ccui_goodsLayer, ccui_win, panel(200, 230).at(4, 81));
  UI_WIDGET(ccui_name, ccui_win, label("超值大礼包", 24, colour::brightGreen).at(104, 342));
  UI_WIDGET(ccui_btn, ccui_win, appButton(look::standard, "100元", 18, colour::captionGold).at(104, 46));

  UI_WIDGET(ccui_buyLayer, ccui_win, panel(200, 30).at(6, 0));
  UI_WIDGET(ccui_Label_6, ccui_buyLayer, label("每天次数：", 16, colour::brightGreen).at(80, 14));
  UI_WIDGET(ccui_buy, ccui_buyLayer, label("5/10", 16, colour::brightGreen).at(118, 14, anchor::left));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The cross-server hunting-tower exchange: a list of recipe rows and the exchanges left today. Its window is taller than the
/// layout and reaches 170 points below it, where the count stands.
class exchangeShopWin_serveHuntWin_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(554, 370));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(554, 540).at(0, -170));
  UI_WIDGET(ccui_Image_3, ccui_win, nineSlice(frame::dialog, 554, 540).at(277, 270));
  UI_WIDGET(ccui_title, ccui_win, nineSlice(frame::dialogTitleBar, 548, 45).at(277, 515));
  UI_WIDGET(ccui_Label_4, ccui_win, label("跨服狩猎塔兑换", 22, colour::windowTitle).at(277, 517));
  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::closeInAllStates).at(530, 515));
  UI_WIDGET(ccui_Label_13, ccui_win, label("今日剩余兑换次数：", 18, colour::body).at(150, 22, anchor::left));
  UI_WIDGET(ccui_Image_10_0, ccui_win, nineSlice(frame::valueField, 80, 28).at(360, 22));
  UI_WIDGET(ccui_number_limit1, ccui_win, label("10/20", 18, colour::white).at(360, 22));
  UI_WIDGET(ccui_Layer, ccui_win, panel(520, 456).at(17, 38));
};

}  // namespace ccs_ui

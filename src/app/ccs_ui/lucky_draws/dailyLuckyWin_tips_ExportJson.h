#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The pop-up of the daily wheel. The owner fills `ccui_Layer`, and closes the pop-up on a tap anywhere.
class dailyLuckyWin_tips_ExportJson final : public AnnotatedLayout {
 public:
  UI_TOP(ccui_root, panel(892, 302));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(892, 302).at(0, 2));
  UI_WIDGET(ccui_Image_5, ccui_win, looseImage("ui/luck/dailyLuckyWin_bg2.png").at(448, 149));

  // Ornaments at both edges. The upper one and the title stand above the top panel.
  UI_WIDGET(ccui_Image_2_0, ccui_win, image("com_pic2.png").at(448, 6));
  UI_WIDGET(ccui_Image_2, ccui_win, image("com_pic1.png").at(448, 366));
  UI_WIDGET(ccui_Image_6, ccui_win, image("dailyLuckyWin_word1.png").at(445, 344));

  UI_WIDGET(ccui_Layer, ccui_win, panel(500, 100).at(213, 144));
  UI_WIDGET(ccui_Label_9, ccui_win, label("点击任意区域可关闭面板", 20, colour::body).at(448, 46));
};

}  // namespace ccs_ui

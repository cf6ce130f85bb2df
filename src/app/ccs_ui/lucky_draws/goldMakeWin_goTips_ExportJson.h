#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The prompt that leads to gold alchemy: how much powder and how many talismans the player has, and a way to get each.
class goldMakeWin_goTips_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(380, 300));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(380, 300).at(0, -3));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tip, 380, 300).at(195, 150));
  UI_WIDGET(ccui_titleBg, ccui_win, stretched(frame::tipTitleBar, 370, 32).at(195, 277));
  UI_WIDGET(ccui_Image_6, ccui_win, nineSlice(frame::tipPanel, 356, 190).at(197, 169));
  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::close).at(362, 279));
  UI_WIDGET(ccui_cancelBtn, ccui_win, appButton(look::standard, "取消").at(119, 40));
  UI_WIDGET(ccui_sureBtn, ccui_win, appButton(look::second, "前往炼制", 20, colour::captionGold).at(281, 40));
  UI_WIDGET(ccui_titleLabel, ccui_win, label("提示", 22, colour::tipTitle).at(195, 278));

  // The two counts and their ways
  UI_WIDGET(ccui_Label_12, ccui_win, label("炼金粉：", 20, colour::body).at(111, 210));
  UI_WIDGET(ccui_Label_12_0, ccui_win, label("炼金符：", 20, colour::body).at(111, 136));
  UI_WIDGET(ccui_number1, ccui_win, label("1111", 20, colour::lightGold).at(150, 210, anchor::left));
  UI_WIDGET(ccui_number2, ccui_win, label("1111", 20, colour::lightGold).at(150, 136, anchor::left));
  UI_WIDGET(ccui_way1, ccui_win, image("goldMakeWin_way1.png").at(282, 210));
  UI_WIDGET(ccui_way2, ccui_win, image("goldMakeWin_way2.png").at(282, 136));
};

}  // namespace ccs_ui

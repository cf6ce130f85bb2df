#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One tier of the cumulative login page: the days to reach, an area for the rewards and a claim button.
class jingcaiLoginItem_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(640, 130));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(640, 130).at(-6, 0));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::itemCard, 640, 130).at(325, 66));
  UI_WIDGET(ccui_getBtn, ccui_win, appButton(look::second, "领取").at(568, 59));
  UI_WIDGET(ccui_itemLayer, ccui_win, panel(400, 80).at(16, 5));
  UI_WIDGET(ccui_name, ccui_win, label("Text Label", 22, colour::rankingName).at(583, 110).hidden());
  UI_WIDGET(ccui_Image_24, ccui_win, image("jingcaiLoginWin_title.png").at(239, 111));
  UI_WIDGET(ccui_titleLabel, ccui_win, label("1000", 18, colour::white).at(98, 113, anchor::left));
  UI_WIDGET(ccui_titleLabel_0, ccui_win, label("累计登录：", 18, colour::headingCream).at(10, 113, anchor::left));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One tier of the cumulative login page with double rewards: an area for the rewards, a claim button, and a double-claim
/// button with its VIP hint, which start hidden.
class jingcaiLoginItem_com_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(640, 130));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(640, 130).at(-6, 0));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::itemCard, 640, 130).at(325, 66));
  UI_WIDGET(ccui_getBtn, ccui_win, appButton(look::second, "领取").at(570, 57));
  UI_WIDGET(ccui_itemLayer, ccui_win, panel(350, 80).at(16, 5));
  UI_WIDGET(ccui_name, ccui_win, label("Text Label", 22, colour::rankingName).at(583, 110).hidden());
  UI_WIDGET(ccui_Image_24, ccui_win, image("jingcaiLoginWin_title.png").at(239, 111));
  UI_WIDGET(ccui_titleLabel, ccui_win, label("累计登录：", 18, colour::headingCream).at(10, 113, anchor::left));
  UI_WIDGET(ccui_getBtn2, ccui_win, appButton(look::second, "双倍领取").at(578, 57).hidden());
  UI_WIDGET(ccui_vipLabel, ccui_win, label("VIP5双倍领取", 16, colour::brightGreen).at(578, 20).hidden());
};

}  // namespace ccs_ui

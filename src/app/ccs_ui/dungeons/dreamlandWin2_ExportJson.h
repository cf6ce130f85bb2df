#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The Dreamland's side panel: the time left, a points ranking over a list area for two score rows, the player's own line, the
/// help button, and the picture buttons for the ranking and the exploration progress.
class dreamlandWin2_ExportJson final : public EagerLayout {
  static constexpr LabelDesign words(Literal text, float x, float y) { return label(text, 16, colour::white).at(x, y, anchor::left); }
  static constexpr ImageDesign line(float y) { return stretched("com_line2.png", 230, 2).at(116, y); }

 public:
  UI_TOP(ccui_root, panel(230, 190));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(230, 190));
  UI_WIDGET(ccui_Image_2, ccui_win, line(162));
  UI_WIDGET(ccui_Label_4_0_0_1, ccui_win, words("剩余时间：", 55, 176));
  UI_WIDGET(ccui_time, ccui_win, label("30:00", 16, colour::greenValue).at(134, 176, anchor::left));
  UI_WIDGET(ccui_Layer, ccui_win, panel(220, 80).at(5, 56));  // the score rows
  UI_WIDGET(ccui_whyBtn, ccui_win, appButton(look::help).at(214, 176).scaled(0.8F));

  UI_WIDGET(ccui_Label_4_0_0_1_0, ccui_win, words("排名", 10, 148));
  UI_WIDGET(ccui_Label_4_0_0_1_0_1, ccui_win, words("角色名", 80, 148));
  UI_WIDGET(ccui_Label_4_0_0_1_0_1_2, ccui_win, words("积分", 177, 148));
  // The player's own line, which repeats the heads until the owner fills it
  UI_WIDGET(ccui_rank, ccui_win, words("排名", 10, 40));
  UI_WIDGET(ccui_name, ccui_win, words("角色名", 82, 41));
  UI_WIDGET(ccui_numLabel, ccui_win, words("积分", 179, 41));
  UI_WIDGET(ccui_Image_2_0, ccui_win, line(55));

  UI_WIDGET(ccui_progressBtn, ccui_win, appButton({"dreamland_way11.png"}).at(176, 13));
  UI_WIDGET(ccui_rankBtn, ccui_win, appButton({"dreamland_way22.png"}).at(49, 13));
};

}  // namespace ccs_ui

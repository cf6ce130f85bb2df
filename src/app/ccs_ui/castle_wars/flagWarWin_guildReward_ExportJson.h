#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The flag war's rewards of one place, for its body's page area: a banner with an area for the rewards of each of the four guild
/// posts, and on the left an area for the place's flag and one for goods.
class flagWarWin_guildReward_ExportJson final : public EagerLayout {
  static constexpr ImageDesign post(Literal frame, float y) { return stretched(frame, 493, 107).at(621, y); }
  static constexpr PanelDesign rewards(float y) { return panel(270, 80).at(579, y); }

 public:
  UI_TOP(ccui_root, panel(870, 450));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(870, 450));
  UI_WIDGET(ccui_big_bg, ccui_win, image("flagWarWin_bg1.png").at(184, 227));
  UI_WIDGET(ccui_goodsLayer, ccui_win, panel(350, 80).at(8, 7));
  UI_WIDGET(ccui_post1, ccui_win, post("flagWarWin_post1.png", 396));
  UI_WIDGET(ccui_post2, ccui_win, post("flagWarWin_post2.png", 284));
  UI_WIDGET(ccui_post3, ccui_win, post("flagWarWin_post3.png", 171));
  UI_WIDGET(ccui_post4, ccui_win, post("flagWarWin_post4.png", 59));
  UI_WIDGET(ccui_postLayer1, ccui_win, rewards(356));
  UI_WIDGET(ccui_postLayer2, ccui_win, rewards(244));
  UI_WIDGET(ccui_postLayer3, ccui_win, rewards(131));
  UI_WIDGET(ccui_postLayer4, ccui_win, rewards(19));
  UI_WIDGET(ccui_flagLayer, ccui_win, panel(100, 100).at(183, 246, anchor::centre));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The camp battle's rewards, for its body's page area: two groups of guards over the battle's picture, and on the right two title
/// pictures, each over an area for the rewards it names.
class campWin_main_ExportJson final : public EagerLayout {
  static constexpr ImageDesign guard(float x, float y) { return image("com_camp_guard1.png").scaled(0.8F).at(x, y); }

 public:
  UI_TOP(ccui_root, panel(870, 450));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(870, 450));
  UI_WIDGET(ccui_bg, ccui_win, image("campWin_bg2.png").at(268, 226));

  // A pair and a line of four, level with the upper rewards
  UI_WIDGET(ccui_guard1, ccui_win, guard(398, 314));
  UI_WIDGET(ccui_guard2, ccui_win, guard(435, 299));
  UI_WIDGET(ccui_guard3, ccui_win, guard(400, 409));
  UI_WIDGET(ccui_guard4, ccui_win, guard(430, 391));
  UI_WIDGET(ccui_guard5, ccui_win, guard(461, 378));
  UI_WIDGET(ccui_guard6, ccui_win, guard(495, 361));

  UI_WIDGET(ccui_rightBg1, ccui_win, image("campWin_title1.png").at(703, 340));
  UI_WIDGET(ccui_rightBg2, ccui_win, image("campWin_title2.png").at(703, 112));
  UI_WIDGET(ccui_Layer1, ccui_win, panel(300, 150).at(553, 243));
  UI_WIDGET(ccui_Layer2, ccui_win, panel(300, 150).at(553, 15));

  // The same, level with the lower rewards
  UI_WIDGET(ccui_guard1_0, ccui_win, guard(144, 137));
  UI_WIDGET(ccui_guard2_0, ccui_win, guard(181, 122));
  UI_WIDGET(ccui_guard3_0, ccui_win, guard(68, 98));
  UI_WIDGET(ccui_guard4_0, ccui_win, guard(98, 80));
  UI_WIDGET(ccui_guard5_0, ccui_win, guard(129, 67));
  UI_WIDGET(ccui_guard6_0, ccui_win, guard(163, 50));
};

}  // namespace ccs_ui

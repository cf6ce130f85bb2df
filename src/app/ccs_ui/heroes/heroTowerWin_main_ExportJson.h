#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The hero tower window: a tab for each of the three towers and one for the leaderboard, left of the frame, and the empty page
/// layer `ccui_Layer` (890 by 516) for the tower page or the ranking page. It stands by itself.
class heroTowerWin_main_ExportJson final : public EagerLayout {
  /// Drawn over the frame and the page.
  static constexpr AppButtonDesign towerTab(Literal caption, float y) {
    return appButton(look::steadyTab, caption, 20, colour::captionStraw).z(2).at(-32, y);
  }

 public:
  UI_TOP(ccui_root, panel(916, 560));
  UI_WIDGET(ccui_win, ccui_root, panel(916, 560));
  UI_WIDGET(ccui_btn1, ccui_win, towerTab("英魂塔", 488));
  UI_WIDGET(ccui_btn2, ccui_win, towerTab("龙魂塔", 418));
  UI_WIDGET(ccui_btn3, ccui_win, towerTab("暗魂塔", 348));
  UI_WIDGET(ccui_btn4, ccui_win, towerTab("排行榜", 279));
  UI_WIDGET(ccui_Bg, ccui_win, nineSlice(frame::window, 916, 560).at(456, 283));
  UI_WIDGET(ccui_Bgtitle, ccui_win, nineSlice(frame::shallowTitlePlate, 480, 58).at(455, 571));
  UI_WIDGET(ccui_Layer, ccui_win, panel(890, 516).at(13, 20));
  UI_WIDGET(ccui_btnClose, ccui_win, image(frame::close).at(898, 546));  // an image, not a button
  UI_WIDGET(ccui_Image_16, ccui_win, image("heroTowerWin_title.png").at(455, 561));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The leaderboards of the three hero towers, for the tower window's page layer: a tab for each board, the column header, and the
/// list layer `ccui_Layer` where the owner stacks the ranking rows, five of which fit.
class heroTowerWin_rank_ExportJson final : public EagerLayout {
  static constexpr ButtonLook boardTab{"heroTowerRank_upBtn2.png", "heroTowerRank_upBtn1.png", "heroTowerRank_upBtn1.png", 18,
                                       colour::captionTab};

  static constexpr LabelDesign heading(Literal text, float x) {
    return label(text, 18, colour::captionTab).aligned(HAlign::centre, VAlign::centre).at(x, 23);
  }

 public:
  UI_TOP(ccui_root, panel(890, 516));
  UI_WIDGET(ccui_win, ccui_root, panel(890, 516));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice("heroTowerRank_bg.png", {32, 32, 1, 1}, 890, 516).at(444, 257));
  UI_WIDGET(ccui_btn1, ccui_win, appButton(boardTab, "英魂榜").at(60, 488));
  UI_WIDGET(ccui_btn2, ccui_win, appButton(boardTab, "龙魂榜").at(158, 488));
  UI_WIDGET(ccui_btn3, ccui_win, appButton(boardTab, "暗魂榜").at(257, 488));

  // The header: the same frame as the background, cut otherwise
  UI_WIDGET(ccui_titleBg, ccui_win, nineSlice("heroTowerRank_bg.png", {63, 22, 1, 1}, 888, 44).at(444, 447));
  UI_WIDGET(ccui_Label_17, ccui_titleBg, heading("排行", 90));
  UI_WIDGET(ccui_Label_18, ccui_titleBg, heading("姓名", 242));
  UI_WIDGET(ccui_Label_18_0, ccui_titleBg, heading("等级", 405));
  UI_WIDGET(ccui_Label_18_0_1, ccui_titleBg, heading("积分", 575));
  UI_WIDGET(ccui_Label_18_0_2, ccui_titleBg, heading("称号奖励", 754));

  UI_WIDGET(ccui_Layer, ccui_win, panel(880, 420).at(4, 3));
  UI_WIDGET(ccui_helpBtn, ccui_win, image("com_helpBtn1.png").at(837, 488));  // an image, not a button
};

}  // namespace ccs_ui

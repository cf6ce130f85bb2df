#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The rewards for downloading the level-30 and the level-50 game content: each a caption over four slots and a claim button.
class downloadWin_1_ExportJson final : public ReportingLayout {
  static constexpr ButtonLook claim{"com_btnStyle1N.png", "com_btnStyle1D.png", "com_btnStyle1P.png", 20, colour::captionTan};

  static constexpr ImageDesign slot(float x, float y) { return image("mainItemBg2.png").lateSize(72, 74).at(x, y); }
  static constexpr LabelDesign caption(Literal text, float y) { return label(text, 18, colour::captionTan).at(6, y, anchor::left); }

 public:
  UI_REPORTING(downloadWin_1_ExportJson, "commonUI0");

  UI_TOP(ccui_root, panel(480, 320).tag(3));
  UI_WIDGET(ccui_win, ccui_root, panel(480, 320).tag(5));
  UI_WIDGET(ccui_Image_3, ccui_win, nineSlice("mainViewBg1.png", {200, 150, 16, 80}, 550, 360).at(240, 160).tag(6));
  UI_WIDGET(ccui_Label_4, ccui_win, label("下载奖励", 20, colour::captionTan).at(240, 296).tag(7));
  UI_WIDGET(ccui_Image_6, ccui_win, nineSlice("mainFrameBg6.png", {50, 40, 25, 20}, 510, 270).at(240, 136).tag(9));

  // Level 30
  UI_WIDGET(ccui_goods1, ccui_win, slot(41, 194).tag(8));
  UI_WIDGET(ccui_goods2, ccui_win, slot(130, 194).tag(13));
  UI_WIDGET(ccui_goods3, ccui_win, slot(220, 194).tag(14));
  UI_WIDGET(ccui_goods4, ccui_win, slot(310, 194).tag(15));
  UI_WIDGET(ccui_btnget1, ccui_win, pushButton(claim, "领取").at(425, 194).tag(16));
  UI_WIDGET(ccui_Label_14_0, ccui_win, caption("下载30级游戏内容可领取以下奖励：", 252).tag(19));
  UI_WIDGET(ccui_Label_14, ccui_win, caption("下载50级游戏内容可领取以下奖励：", 122).tag(17));

  // Level 50
  UI_WIDGET(ccui_goods5, ccui_win, slot(41, 64).tag(21));
  UI_WIDGET(ccui_goods6, ccui_win, slot(130, 64).tag(23));
  UI_WIDGET(ccui_goods7, ccui_win, slot(220, 64).tag(24));
  UI_WIDGET(ccui_goods8, ccui_win, slot(310, 64).tag(25));
  UI_WIDGET(ccui_btnget2, ccui_win, pushButton(claim, "领取").at(425, 64).tag(27));
  UI_WIDGET(ccui_close, ccui_win, pushButton(look::close).at(483, 306).tag(28));
};

}  // namespace ccs_ui

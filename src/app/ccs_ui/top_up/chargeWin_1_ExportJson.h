#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The top-up window: the way to the next VIP level across its head, and below it `ccui_mainLayer` for the option cards.
class chargeWin_1_ExportJson final : public EagerLayout {
  static constexpr ImageDesign badgeGround(float x) { return image("chargeWin_VIPBg.png.png").at(x, 473); }
  static constexpr PanelDesign badgeLayer(float x) { return panel(50, 50).at(x, 469, anchor::centre); }
  static constexpr LabelDesign words(Literal text, Colour ink, float x) { return label(text, 16, ink).at(x, 17); }
  static constexpr LabelDesign level(Literal sample, float x) { return label(sample, 16, colour::ruleHeading).at(x, 17, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(920, 565));
  UI_WIDGET(ccui_win, ccui_root, panel(920, 565).at(3, 1));

  // The title is a child of an empty image, so it stands near the window's middle until that image has a picture.
  UI_WIDGET(ccui_Image_3, ccui_win, emptyImage().at(456, 306));
  UI_WIDGET(ccui_Label_4, ccui_Image_3, label("充值", 22, colour::windowTitle).at(41, 30));
  UI_WIDGET(ccui_Image_20, ccui_win, emptyImage().at(456, 274));
  UI_WIDGET(ccui_Image_10, ccui_win, image("chargeWin_bg1 .png").at(456, 477));  // the blank is part of the name
  UI_WIDGET(ccui_Image_14, ccui_win, nineSlice("chargeWin_roundBg.png", {35, 35, 1, 1}, 879, 510).at(456, 276));

  // VIP progress
  UI_WIDGET(ccui_coinown, ccui_win, image("chargebackground2.png").scaled(0.88).at(170, 502, anchor::right).hidden());
  UI_WIDGET(ccui_Image_16_0_1, ccui_win, image("chargebackground5.png").at(381, 475));
  UI_WIDGET(ccui_pic1, ccui_win, badgeGround(89));
  UI_WIDGET(ccui_pic2, ccui_win, badgeGround(675));
  UI_WIDGET(ccui_Image_7, ccui_win, nineSlice("mainFrameBg5.png", {40, 10, 20, 5}, 128, 34).at(229, 504).hidden());
  UI_WIDGET(ccui_btnvip, ccui_win, appButton({"chargeWin_btn1.png", "chargeWin_btn1.png", "chargeWin_btn1.png"}).at(800, 470));
  UI_WIDGET(ccui_progressbar, ccui_win, loadingBar("chargebackground4.png", 448, 20).at(381, 475));

  // How much more to top up for the next level
  UI_WIDGET(ccui_stateLayer1, ccui_win, panel(300, 35).at(251, 430));
  UI_SHADOWED(ccui_Label_13, ccui_stateLayer1, words("再充值", colour::value, 54));
  UI_WIDGET(ccui_chargenum, ccui_stateLayer1, words("99999", colour::white, 117));
  UI_WIDGET(ccui_Label_15, ccui_stateLayer1, words("成为", colour::value, 160));
  UI_WIDGET(ccui_vipnum, ccui_stateLayer1, level("VIP1", 180));
  UI_WIDGET(ccui_chargenum_000, ccui_stateLayer1, words("¥", colour::white, 87));

  // In its place, the level that was reached. The blanks leave room for it.
  UI_WIDGET(ccui_stateLayer2, ccui_win, panel(300, 35).at(232, 430).hidden());
  UI_WIDGET(ccui_Label_13, ccui_stateLayer2, words("已获得       特权", colour::value, 138));
  UI_WIDGET(ccui_vipnum2, ccui_stateLayer2, level("VIP10", 124));

  UI_WIDGET(ccui_vipexp, ccui_win, label("0/9999", 16, colour::value).at(376, 477));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(874, 402).at(18, 13));
  UI_WIDGET(ccui_viplvnow, ccui_win, badgeLayer(88));
  UI_WIDGET(ccui_viplvnext, ccui_win, badgeLayer(675));
  UI_WIDGET(ccui_close, ccui_win, appButton(look::close).at(897, 549));
  UI_WIDGET(ccui_btncharge, ccui_win, appButton(look::standard, "游戏钱包", 20, {231, 211, 173}).at(703, 557));
};

}  // namespace ccs_ui

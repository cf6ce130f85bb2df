#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The gold turn plate, a pop-up: eight prize frames in a square ring, a list beside them, and two draw buttons priced in gold coins.
class goldTurnPlateWin_ExportJson final : public ReportingLayout {
  static constexpr PushButtonDesign drawButton(Literal caption, float x) {
    return pushButton({"mainBtnBg.png"}, caption, 20, colour::captionLight).at(x, 64);
  }
  static constexpr ImageDesign prizeFrame(float x, float y) { return image("luckTurnPlate_framBg.png").lateSize(82, 83).at(x, y); }
  static constexpr ImageDesign coin(float x) { return image("com_coin1.png").lateSize(25, 26).at(x, 27); }

 public:
  UI_REPORTING(goldTurnPlateWin_ExportJson, "commonUI0", "goldTurnPlate0", "luckTurnPlateWin0");

  UI_TOP(ccui_root, panel(700, 500).tag(79));
  UI_WIDGET(ccui_win, ccui_root, panel(700, 500).tag(80));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice("com_bgFrame1.png", {100, 100, 1, 1}, 700, 440).at(350, 223).tag(81));
  UI_WIDGET(ccui_Image_3, ccui_win, image("goldTurnPlate2.png").lateSize(666, 105).at(352, 471).tag(82));  // the title
  UI_WIDGET(ccui_Image_4, ccui_win, image("goldTurnPlate1.png").lateSize(330, 338).at(188, 247).tag(83));  // the plate
  UI_WIDGET(ccui_Image_5, ccui_win, image("goldTurnPlate5.png").lateSize(319, 47).at(523, 399).tag(84));   // the list's header
  UI_WIDGET(ccui_Image_6, ccui_win, nineSlice("com_tipsWinPropBg.png", {15, 15, 1, 1}, 322, 284).at(522, 230).tag(85));

  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton({"mainCloseBtn.png"}).at(671, 408).tag(86));
  UI_WIDGET(ccui_oneBtn, ccui_win, drawButton("抽奖1次", 438).tag(87));
  UI_WIDGET(ccui_tenBtn, ccui_win, drawButton("抽奖10次", 607).tag(88));
  UI_WIDGET(ccui_ListView_25, ccui_win, listView(310, 275).at(367, 93).tag(89));

  // The ring: a picture in its middle, then the frames clockwise from the top
  UI_WIDGET(ccui_unknown, ccui_win, image("goldTurnPlate3.png").lateSize(29, 40).at(189, 246).tag(90));
  UI_WIDGET(ccui_items, ccui_win, panel(320, 328).at(28, 83).tag(91));
  UI_WIDGET(ccui_item1, ccui_items, prizeFrame(160, 279).tag(92));
  UI_WIDGET(ccui_item2, ccui_items, prizeFrame(273, 279).tag(93));
  UI_WIDGET(ccui_item3, ccui_items, prizeFrame(273, 162).tag(94));
  UI_WIDGET(ccui_item4, ccui_items, prizeFrame(273, 46).tag(95));
  UI_WIDGET(ccui_item5, ccui_items, prizeFrame(159, 46).tag(96));
  UI_WIDGET(ccui_item6, ccui_items, prizeFrame(45, 46).tag(97));
  UI_WIDGET(ccui_item7, ccui_items, prizeFrame(45, 164).tag(98));
  UI_WIDGET(ccui_item8, ccui_items, prizeFrame(45, 279).tag(99));

  // The foot: rules, the player's coins and the prices of the draws
  UI_WIDGET(ccui_ruleBtn, ccui_win, image("mainBtn1.png").lateSize(42, 42).at(41, 43).tag(100));  // an image, not a button
  UI_WIDGET(ccui_Label_22, ccui_win, label("剩余金币：", 18, colour::white).at(143, 46).tag(101));
  UI_WIDGET(ccui_Image_23, ccui_win, coin(457).tag(102));
  UI_WIDGET(ccui_Label_24, ccui_win, label("10W", 16, colour::white).at(426, 28).tag(103));
  UI_WIDGET(ccui_Image_25, ccui_win, coin(632).tag(104));
  UI_WIDGET(ccui_Label_26, ccui_win, label("100W", 16, colour::white).at(596, 27).tag(105));
  UI_WIDGET(ccui_goldNumber, ccui_win, label("1000000", 18, colour::white).at(189, 46, anchor::left).tag(106));

  // The highlight, which starts on the first frame
  UI_WIDGET(ccui_selectBg, ccui_win, image("goldTurnPlate6.png").lateSize(78, 78).at(188, 363).tag(107));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The full-screen window of a festival: a column on the left for the owner, and on the right a banner over the page area, where
/// the owner puts one festival page. The texts on the banner start hidden.
class festivalActivityWin_ExportJson final : public ReportingLayout {
  static constexpr LabelDesign bannerText(Literal text, float x, float y, Vec2 anchorPoint) {
    return label(text, 16, colour::white).at(x, y, anchorPoint).hidden();
  }

 public:
  UI_REPORTING(festivalActivityWin_ExportJson, "commonUI0", "festivalActivityWin0");

  UI_TOP(ccui_root, panel(960, 640).tag(3));
  UI_WIDGET(ccui_win, ccui_root, panel(960, 640).tag(4));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::boardFrame, 873, 550).at(481, 318).tag(5));
  UI_WIDGET(ccui_Image_6, ccui_win, nineSlice(frame::oldPanel, 164, 464).at(146, 295).tag(9));
  UI_WIDGET(ccui_Image_6_0, ccui_win, nineSlice(frame::oldPanel, 659, 464).at(567, 295).tag(11));
  UI_WIDGET(ccui_leftLayer, ccui_win, panel(164, 464).at(63, 61).tag(12));
  UI_WIDGET(ccui_bgImg, ccui_win, stretched("festival_Bg1.png", 647, 141).at(566, 449).tag(248));
  UI_WIDGET(ccui_titleBg, ccui_win, image("topbg.png").lateSize(909, 84).at(480, 549).tag(7));
  UI_WIDGET(ccui_closeBtn, ccui_win, image("mainCloseBtn.png").lateSize(48, 48).at(885, 559).tag(8));  // an image, not a button
  UI_WIDGET(ccui_Label_8, ccui_win, label("举国大庆", 30, colour::headingCream).at(481, 551).tag(75));

  // On the banner
  UI_WIDGET(ccui_Label_7_1, ccui_win, bannerText("活动时间：", 353, 428, anchor::centre).tag(249));
  UI_WIDGET(ccui_Label_7_2, ccui_win, bannerText("活动规则：", 353, 402, anchor::centre).tag(250));
  UI_WIDGET(ccui_timeLabel, ccui_win, bannerText("10 月1 日 00:00:00——10 月7 日 23:59:59", 393, 428, anchor::left).tag(251));
  UI_WIDGET(ccui_ruleLabel, ccui_win,
            bannerText("活动期间内，玩家击杀特定怪物获得彩旗，集齐彩旗可获得金鸡召唤令，召唤出金鸡，击杀可获得丰厚奖励", 393, 402,
                       anchor::left)
                .wrapped(440, 21)
                .tag(252));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(658, 310).at(235, 66).tag(304));
  UI_WIDGET(ccui_label_9, ccui_win, label("全民吃鸡", 40, {255, 254, 0}).at(570, 488).hidden().tag(19687));
};

}  // namespace ccs_ui

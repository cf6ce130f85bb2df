/*
 * Builds a fixed table of five rows, 91 apart, in two columns: the place at x 329 and an empty
 * reward area from x 408. Coordinates count from the 960 by 640 root, while the drawn window is
 * only 472 by 578 in its middle. The helpers fix the x of each column, so the calls mostly pass a
 * y. The owner fills `ccui_Layer1` to `ccui_Layer5`.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The rank rewards of the daily quiz: five rows, for the first three places, places four to eight and taking part, each with
/// an area for its rewards.
class examinationRewardWin_ExportJson final : public StreamedLayout {
  static constexpr SlicedFrame panelFrame{"mainFrameBg6.png", {54, 45, 1, 1}};
  static constexpr ImageDesign placeIcon(Literal frame, float y) { return image(frame).lateSize(51, 47).at(329, y); }
  static constexpr ImageDesign cuttingLine(float y) { return stretched("exam_cuttingLine.png", 398, 3).at(479, y); }
  static constexpr LabelDesign place(Literal text, float y) { return label(text, 20, colour::headingCream).at(329, y); }
  // The y is the lower edge: the first area runs from 416, the height of the line under row one,
  // to 506, the top of the inner frame (280 + 452 / 2).
  static constexpr PanelDesign rewards(float y) { return panel(250, 90).at(408, y); }

 public:
  UI_STREAMED(examinationRewardWin_ExportJson, "commonUI0", "examinationWin0");

  UI_TOP(ccui_root, panel(960, 640).tag(29));
  UI_WIDGET(ccui_win, ccui_root, panel(960, 640).tag(30));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice("mainViewBg1.png", {212, 155, 1, 1}, 472, 578).at(480, 320).tag(31));
  UI_WIDGET(ccui_Image_3, ccui_win, nineSlice(panelFrame, 424, 500).at(480, 296).tag(32));
  UI_WIDGET(ccui_closeBtn, ccui_win, image("mainCloseBtn.png").lateSize(48, 48).at(685, 576).tag(33));  // an image, not a button
  UI_WIDGET(ccui_Image_9, ccui_win, nineSlice(panelFrame, 398, 452).at(480, 280).tag(38));
  UI_WIDGET(ccui_Label_5, ccui_win, label("排名奖励", 24, colour::headingCream).at(480, 571).tag(34));
  UI_WIDGET(ccui_Label_6, ccui_win, label("排名", 20, colour::headingAmber).at(330, 522).tag(35));
  UI_WIDGET(ccui_Label_6_0, ccui_win, label("奖励内容", 20, colour::headingAmber).at(528, 522).tag(37));

  UI_WIDGET(ccui_icon1, ccui_win, placeIcon("exam_rank1.png", 457).tag(366));
  UI_WIDGET(ccui_line1, ccui_win, cuttingLine(416).tag(367));
  UI_WIDGET(ccui_icon2, ccui_win, placeIcon("exam_rank2.png", 366).tag(372));
  UI_WIDGET(ccui_line2, ccui_win, cuttingLine(325).tag(373));
  UI_WIDGET(ccui_icon3, ccui_win, placeIcon("exam_rank3.png", 275).tag(378));
  UI_WIDGET(ccui_line3, ccui_win, cuttingLine(234).tag(379));
  UI_WIDGET(ccui_line4, ccui_win, cuttingLine(143).tag(385));
  // Rows four and five show text at the icons' x, so there is no `ccui_icon4`; code that walks the
  // rows by number must change fields here. The range is fixed text and agrees with the top eight
  // named in the rules of examinationWin_ExportJson, so change both together.
  UI_WIDGET(ccui_rankLabel4, ccui_win, place("第4-8名", 184).tag(416));
  UI_WIDGET(ccui_rankLabel5, ccui_win, place("参与奖", 93).tag(392));

  UI_WIDGET(ccui_Layer1, ccui_win, rewards(416).tag(291));
  UI_WIDGET(ccui_Layer2, ccui_win, rewards(324).tag(371));
  UI_WIDGET(ccui_Layer3, ccui_win, rewards(233).tag(377));
  UI_WIDGET(ccui_Layer4, ccui_win, rewards(142).tag(383));
  UI_WIDGET(ccui_Layer5, ccui_win, rewards(51).tag(389));
};

}  // namespace ccs_ui

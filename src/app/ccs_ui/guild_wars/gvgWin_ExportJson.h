/*
 * Describes a full-screen panel with a frame centred on x 480, holding a title, column heads, an
 * empty panel and a foot line. Everything inside the frame is a direct child of ccui_win, so the
 * coordinates share one origin and can be compared directly.
 */
#pragma once

#include "ccs_ui/designs/guild_parts.h"
#include "ccs_ui/designs/guild_war_parts.h"

namespace ccs_ui {

/// The ranking of the guild melee, with the player's own place and points at its foot. The layout covers the screen.
class gvgWin_ExportJson final : public StreamedLayout {
  // Heads share y 504, one above the centre of the strip behind them.
  static constexpr LabelDesign heading(Literal text, float x) { return guild::orangeText(text).at(x, 504); }

 public:
  UI_STREAMED(gvgWin_ExportJson, "commonUI0", "gvgWin0");

  UI_TOP(ccui_root, panel(960, 640).tag(3));
  UI_WIDGET(ccui_win, ccui_root, panel(960, 640).tag(345));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::boardFrame, 626, 526).at(480, 330).tag(346));
  UI_WIDGET(ccui_bg_0, ccui_win, image("com_bgFrame1title.png").lateSize(260, 52).at(480, 554).tag(357));
  UI_WIDGET(ccui_bg_1, ccui_win, nineSlice(frame::oldPanel, 590, 442).at(480, 307).tag(360));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::close).at(761, 559).tag(358));

  // Column heads
  UI_WIDGET(ccui_Image_14, ccui_win, image("gvg_yellow.png").lateSize(565, 37).at(480, 503).tag(361));
  UI_WIDGET(ccui_Label_15, ccui_win, heading("排名", 244).tag(362));
  UI_WIDGET(ccui_Label_15_0, ccui_win, heading("名字", 353).tag(366));
  UI_WIDGET(ccui_Label_15_0_1, ccui_win, heading("等级", 480).tag(368));
  UI_WIDGET(ccui_Label_15_0_1_2, ccui_win, heading("职业", 591).tag(370));
  UI_WIDGET(ccui_Label_15_0_1_2_3, ccui_win, heading("积分", 712).tag(372));

  UI_WIDGET(ccui_Label_26, ccui_win, guild_war::oldTitle("排行榜").at(480, 555).tag(373));
  // Placed by its lower left corner: 186 plus half of 588 gives 480, the frame's centre, and 139
  // plus 344 gives 483, just under the heads' strip.
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(588, 344).at(186, 139).tag(383));

  // The player's own place and points
  UI_WIDGET(ccui_line, ccui_win, stretched("com_lien50.png", 574, 2).at(480, 134).tag(491));
  // The figure grows right from 700 while its caption is centred on 651, so a caption wider than
  // 98 would run into it.
  UI_WIDGET(ccui_myPoint, ccui_win, guild::orangeText("100").at(700, 111, anchor::left).tag(492));
  UI_WIDGET(ccui_mytxt1, ccui_win, guild::orangeText("我的积分：").at(651, 111).tag(494));
  UI_WIDGET(ccui_mytxt1_1, ccui_win, guild::orangeText("我的排名：").at(269, 111).tag(496));
  UI_WIDGET(ccui_myRank, ccui_win, guild::orangeText("1").at(319, 111, anchor::left).tag(498));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The window of the players and elite monsters nearby: two tabs on the left, the column headings and the list area. The owner
/// lays one row a player or monster over the list area. Its tabs and close control are pictures, not buttons.
class NearByWin_ExportJson final : public ReportingLayout {
  static constexpr LabelDesign heading(Literal text, float x) { return label(text, 20, colour::headingAmber).at(x, 325); }

 public:
  UI_REPORTING(NearByWin_ExportJson, "commonUI0", "teamWin0");

  UI_TOP(ccui_root, panel(650, 430).tag(3));
  UI_WIDGET(ccui_win, ccui_root, panel(650, 430).tag(4));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice("mainViewBg1.png", {176, 155, 78, 60}, 644, 424).at(325, 215).tag(5));
  UI_WIDGET(ccui_mianBg, ccui_win, nineSlice("com_tipsWinPropBg.png", {54, 45, 1, 1}, 600, 335).at(325, 188).tag(6));
  UI_WIDGET(ccui_mainbg2, ccui_win, nineSlice("mainFrameBg6.png", {54, 45, 1, 1}, 462, 274).at(387, 169).tag(11));  // the list area
  UI_WIDGET(ccui_btnClose, ccui_win, image(frame::close).lateSize(48, 48).at(612, 392).tag(7));
  UI_WIDGET(ccui_btnPlayer, ccui_win, stretched("btn1.png", 98, 48).at(90, 270).tag(15));
  UI_WIDGET(ccui_btnMonster, ccui_win, stretched("btn1.png", 98, 48).at(90, 195).tag(21));
  UI_WIDGET(ccui_Label_12, ccui_win, label("玩家", 20, colour::captionTan).at(90, 270).tag(18));
  UI_WIDGET(ccui_Label_13, ccui_win, label("高级怪", 20, colour::captionTan).at(90, 195).tag(22));
  UI_WIDGET(ccui_name, ccui_win, heading("名称", 246).tag(23));
  UI_WIDGET(ccui_level, ccui_win, heading("等级", 413).tag(25));
  UI_WIDGET(ccui_occupation, ccui_win, heading("职业", 540).tag(27));
  UI_WIDGET(ccui_monsterType, ccui_win, heading("类型", 540).hidden().tag(39));
  UI_WIDGET(ccui_Label_9, ccui_win, label("附 近", 24, colour::headingCream).at(325, 392).tag(49));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/designs/guild_parts.h"

namespace ccs_ui {

/// The pop-up that lists the applications to join the guild, with buttons that refuse or accept them all.
class guildWin_applyList_ExportJson final : public ReportingLayout {
  static constexpr ImageDesign cell(float width, float x) { return guild::headerCell(width).at(x, 422); }
  static constexpr LabelDesign heading(Literal text, float x) { return guild::heading(text).at(x, 422); }

 public:
  UI_REPORTING(guildWin_applyList_ExportJson, "commonUI0", "guildWin0");

  UI_TOP(ccui_root, panel(724, 503).tag(236));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(724, 503).tag(237));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::dialog, 724, 458).at(365, 236).tag(238));
  UI_WIDGET(ccui_Image_2_0, ccui_win, nineSlice(frame::dialogTitleBar, 718, 45).at(364, 478).tag(240));
  UI_WIDGET(ccui_Image_2_1, ccui_win, nineSlice(frame::innerPanel, 696, 358).at(365, 267).tag(242));

  // Column heads. The last cell also spans the rows' buttons.
  UI_WIDGET(ccui_Image_7, ccui_win, cell(143, 97).tag(243));
  UI_WIDGET(ccui_Image_7_0, ccui_win, cell(90, 214).tag(245));
  UI_WIDGET(ccui_Image_7_0_1, ccui_win, cell(82, 301).tag(247));
  UI_WIDGET(ccui_Image_7_0_1_2, ccui_win, cell(127, 406).tag(249));
  UI_WIDGET(ccui_Image_7_0_1_2_3, ccui_win, cell(235, 588).tag(251));
  UI_WIDGET(ccui_Label_16_1_4, ccui_win, heading("玩家名字", 97).tag(253));
  UI_WIDGET(ccui_Label_16_1_4_5, ccui_win, heading("等级", 214).tag(255));
  UI_WIDGET(ccui_Label_16_1_4_5_6, ccui_win, heading("职业", 301).tag(257));
  UI_WIDGET(ccui_Label_16_1_4_5_6_7, ccui_win, heading("战斗力", 406).tag(259));
  UI_WIDGET(ccui_Label_16_1_4_5_6_7_8, ccui_win, heading("状态", 509).tag(261));

  UI_WIDGET(ccui_Label_16_1_4_6, ccui_win, label("申请列表", 20, colour::listHeading).at(364, 476).tag(267));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::close).at(712, 477).tag(265));
  UI_WIDGET(ccui_refuseBtn, ccui_win, pushButton(look::standard, "一键拒绝").at(260, 52).tag(268));
  UI_WIDGET(ccui_refreshBtn, ccui_win, pushButton(look::second, "一键同意").at(457, 52).tag(270));
  UI_WIDGET(ccui_Layer, ccui_win, panel(690, 310).at(20, 92).tag(271));  // the list area
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/designs/guild_parts.h"

namespace ccs_ui {

/// The guild list, from which a player without a guild joins one or goes on to create one. It fills the guild window's content layer.
class guildWin_applyWin_ExportJson final : public AnnotatedLayout {
  static constexpr ImageDesign cell(float width, float x) { return guild::headerCell(width).at(x, 493); }
  static constexpr LabelDesign heading(Literal text, float x) { return guild::heading(text).at(x, 494); }

 public:
  UI_TOP(ccui_root, panel(900, 530));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(900, 530));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::innerPanel, 876, 508).at(452, 263));

  // Column heads
  UI_WIDGET(ccui_Image_3, ccui_win, cell(100, 74));
  UI_WIDGET(ccui_Image_3_0, ccui_win, cell(95, 172));
  UI_WIDGET(ccui_Image_3_0_1, ccui_win, cell(152, 296));
  UI_WIDGET(ccui_Image_3_0_1_2, ccui_win, cell(143, 444));
  UI_WIDGET(ccui_Image_3_0_1_2_3, ccui_win, cell(102, 567));
  UI_WIDGET(ccui_Image_3_0_1_2_3_4, ccui_win, cell(126, 681));
  UI_WIDGET(ccui_Image_3_0_1_2_3_4_5, ccui_win, cell(134, 812));
  UI_WIDGET(ccui_Label_16, ccui_win, heading("行会排名", 74));
  UI_WIDGET(ccui_Label_16_0, ccui_win, heading("行会等级", 172));
  UI_WIDGET(ccui_Label_16_0_1, ccui_win, heading("行会名称", 296));
  UI_WIDGET(ccui_Label_16_0_1_2, ccui_win, heading("行会会长", 444));
  UI_WIDGET(ccui_Label_16_0_1_2_3, ccui_win, heading("成员数", 567));
  UI_WIDGET(ccui_Label_16_0_1_2_3_4, ccui_win, heading("战力要求", 681));
  UI_WIDGET(ccui_Label_16_0_1_2_3_4_5, ccui_win, heading("操作", 812));

  UI_WIDGET(ccui_Layer, ccui_win, panel(870, 360).at(18, 111));
  UI_WIDGET(ccui_line, ccui_win, stretched(frame::line, 870, 2).at(452, 87));

  // The pager: two images, not buttons, and a field to which the owner adds the number
  UI_WIDGET(ccui_left, ccui_win, image(guild::arrow).at(413, 50));
  UI_WIDGET(ccui_right, ccui_win, image(guild::arrow).flippedX().at(489, 50));
  UI_WIDGET(ccui_numberBg, ccui_win, nineSlice(frame::valueField, 50, 32).at(451, 50));

  UI_WIDGET(ccui_createBtn, ccui_win, pushButton(look::standard, "创建行会").at(795, 46));
  UI_WIDGET(ccui_applyBtn, ccui_win, pushButton(look::second, "一键申请").at(661, 46));
  UI_WIDGET(ccui_tipsLabel, ccui_win, label("暂无创建的行会", 28, colour::body).at(453, 311).hidden());
};

}  // namespace ccs_ui

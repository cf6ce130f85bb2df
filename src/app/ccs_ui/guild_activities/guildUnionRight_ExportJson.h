#pragma once

#include "ccs_ui/designs/guild_parts.h"

namespace ccs_ui {

/// The alliance page of the guild body: the player's own guild over the list of its allies. A second set of column heads and the pager
/// start hidden.
class guildUnionRight_ExportJson final : public AnnotatedLayout {
 public:
  UI_TOP(ccui_root, panel(708, 508));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(708, 508));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::innerPanel, 708, 508).at(357, 252));

  // Column heads. The second set takes over five of their names.
  UI_WIDGET(ccui_layer1, ccui_win, panel(550, 45).at(33, 455));
  UI_SHADOWED(ccui_Label_4_0, ccui_layer1, guild::tanText("本").at(149, 25).hidden());
  UI_WIDGET(ccui_Image_11, ccui_layer1, guild::headerCell(143).at(45, 27));
  UI_SHADOWED(ccui_Label_4, ccui_layer1, guild::heading("行会名字").at(45, 27));
  UI_WIDGET(ccui_Image_11_0, ccui_layer1, guild::headerCell(120).at(177, 27));
  UI_SHADOWED(ccui_Label_4_0_1, ccui_layer1, guild::heading("类型").at(177, 27));
  UI_WIDGET(ccui_Image_11_0_1, ccui_layer1, guild::headerCell(143).at(453, 27));
  UI_SHADOWED(ccui_Label_4_0_2, ccui_layer1, guild::heading("行会等级").at(453, 28));
  UI_WIDGET(ccui_Image_11_0_1_2, ccui_layer1, guild::headerCell(143).at(597, 27));
  UI_SHADOWED(ccui_Label_4_0_2_3, ccui_layer1, guild::heading("结盟操作").at(593, 27));
  UI_WIDGET(ccui_Image_11_0_0, ccui_layer1, guild::headerCell(143).at(309, 27));
  UI_WIDGET(ccui_Label_4_0_1_0, ccui_layer1, guild::heading("行会会长").at(310, 27));

  // The second set of column heads, for applications
  UI_WIDGET(ccui_layer2, ccui_win, panel(550, 45).at(32, 455).hidden());
  UI_WIDGET(ccui_Image_11_0_1_2_3, ccui_layer2, guild::headerCell(120).at(47, 24));
  UI_WIDGET(ccui_Label_4, ccui_layer2, guild::heading("编号").at(47, 24));
  UI_WIDGET(ccui_Image_11_0_1_2_3_4, ccui_layer2, guild::headerCell(120).at(167, 24));
  UI_WIDGET(ccui_Label_4_0, ccui_layer2, guild::heading("行会名字").at(167, 24));
  UI_WIDGET(ccui_Image_11_0_1_2_3_4_5, ccui_layer2, guild::headerCell(120).at(287, 24));
  UI_WIDGET(ccui_Label_4_0_1, ccui_layer2, guild::heading("行会等级").at(287, 24));
  UI_WIDGET(ccui_Image_11_0_1_2_3_4_5_6, ccui_layer2, guild::headerCell(120).at(407, 24));
  UI_WIDGET(ccui_Label_4_0_2, ccui_layer2, guild::heading("行会会长").at(407, 24));
  UI_WIDGET(ccui_Image_11_0_1_2_3_4_5_6_7, ccui_layer2, guild::headerCell(120).at(527, 24));
  UI_WIDGET(ccui_Label_4_0_2_3, ccui_layer2, guild::heading("申请状态").at(527, 24));

  UI_WIDGET(ccui_whyBtn, ccui_win, pushButton(look::help).at(694, 483));
  UI_WIDGET(ccui_layer, ccui_win, panel(700, 310).at(9, 85));  // the list area

  UI_WIDGET(ccui_pageLayer, ccui_win, panel(130, 50).at(272, 15).hidden());
  UI_WIDGET(ccui_pageBg, ccui_pageLayer, nineSlice(frame::valueField, 80, 40).at(63, 24));
  UI_WIDGET(ccui_btnLeft, ccui_pageLayer, pushButton(guild::arrowButton).at(14, 25));
  UI_WIDGET(ccui_btnRight, ccui_pageLayer, pushButton(guild::arrowButton).flippedX().at(113, 25));
  UI_WIDGET(ccui_pageLabel, ccui_pageLayer, guild::pageNumber().at(62, 24));

  UI_WIDGET(ccui_inviteBtn, ccui_win, pushButton(look::button137, "邀请结盟").at(357, 39));
  UI_SHADOWED(ccui_line, ccui_win, stretched(frame::line, 690, 2).at(357, 78));

  // The player's own guild. The label "无" lies over the button; the owner hides one.
  UI_WIDGET(ccui_mineLayer, ccui_win, panel(700, 66).at(6, 393));
  UI_WIDGET(ccui_line, ccui_mineLayer, nineSlice(guild::ownRow, 700, 66).at(351, 37));
  UI_WIDGET(ccui_unionName, ccui_mineLayer, guild::tanText("行会名字名字").at(72, 37));
  UI_WIDGET(ccui_connectName, ccui_mineLayer, guild::tanText("本").at(204, 33));  // this server or another
  UI_WIDGET(ccui_ownerName, ccui_mineLayer, guild::tanText("会长名字名字").at(337, 37));
  UI_WIDGET(ccui_unionLevel, ccui_mineLayer, guild::tanText("5").at(480, 38));
  UI_WIDGET(ccui_peopleNum11, ccui_mineLayer, guild::tanText("无").at(624, 37));
  UI_WIDGET(ccui_cancelBtn, ccui_mineLayer, pushButton(look::standard, "退出结盟").at(626, 37));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/designs/guild_parts.h"
#include "ccs_ui/designs/guild_war_parts.h"

namespace ccs_ui {

/// The list of the guilds on which war can be declared, on this server or across servers. It fills the guild window's content layer.
class guildWarWin_guildListWin_ExportJson final : public EagerLayout {
  static constexpr ImageDesign cell(float width, float x) { return guild::headerCell(width).at(x, 458); }
  static constexpr LabelDesign heading(Literal text, float x) { return guild::heading(text).at(x, 459); }
  static constexpr AppButtonDesign tab(float x) { return appButton(look::third).at(x, 500); }
  static constexpr LabelDesign tabCaption(Literal text, float x) { return label(text, 20, colour::captionGold).at(x, 495); }

 public:
  UI_TOP(ccui_root, panel(900, 530));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(900, 530));
  UI_WIDGET(ccui_bg, ccui_win, stretched("com_tips_frame2.png", 876, 404).at(452, 275));

  // Column heads, not in reading order; that of the points is made last of all.
  UI_WIDGET(ccui_Image_3, ccui_win, cell(70, 56));
  UI_WIDGET(ccui_Image_3_0, ccui_win, cell(70, 126));
  UI_WIDGET(ccui_Image_3_0_1, ccui_win, guild::headerCell(146).at(431, 457));
  UI_WIDGET(ccui_Image_3_0_1_2, ccui_win, cell(143, 576));
  UI_WIDGET(ccui_Image_3_0_1_2_3, ccui_win, cell(102, 699));
  UI_WIDGET(ccui_Image_3_0_1_2_3_4, ccui_win, cell(126, 294));
  UI_WIDGET(ccui_Image_3_0_1_2_3_4_5, ccui_win, cell(134, 817));
  UI_WIDGET(ccui_Label_16, ccui_win, heading("排名", 56));
  UI_WIDGET(ccui_Label_16_0, ccui_win, heading("等级", 125));
  UI_WIDGET(ccui_Label_16_0_1, ccui_win, heading("行会名称", 431));
  UI_WIDGET(ccui_Label_16_0_1_2, ccui_win, heading("行会会长", 576));
  UI_WIDGET(ccui_Label_16_0_1_2_3, ccui_win, heading("服务器", 698));
  UI_WIDGET(ccui_Label_16_0_1_2_3_4, ccui_win, heading("七天战绩", 294));
  UI_WIDGET(ccui_Label_16_0_1_2_3_4_5, ccui_win, heading("操作", 817));

  UI_WIDGET(ccui_Layer, ccui_win, panel(870, 360).at(16, 76));
  UI_WIDGET(ccui_line, ccui_win, stretched(frame::line, 870, 2).at(452, 73));

  // The pager: two images, not buttons, and a field to which the owner adds the number
  UI_WIDGET(ccui_left, ccui_win, image(guild::arrow).at(413, 36));
  UI_WIDGET(ccui_right, ccui_win, image(guild::arrow).flippedX().at(489, 36));
  UI_WIDGET(ccui_numberBg, ccui_win, nineSlice(frame::valueField, 50, 32).at(451, 36));

  // The search, and the note for an empty list
  UI_WIDGET(ccui_createBtn, ccui_win, appButton(look::standard, "搜索").at(795, 35).hidden());
  UI_WIDGET(ccui_tipsLabel, ccui_win, label("暂无创建的行会", 28, colour::body).at(453, 311).hidden());
  UI_WIDGET(ccui_Image_11_0, ccui_win, nineSlice(frame::amountField, 100, 30).at(659, 35).hidden());
  UI_WIDGET(ccui_Image_11, ccui_win, image("com_findBtn1.png").at(593, 35).hidden());

  // Tabs
  UI_WIDGET(ccui_btn1, ccui_win, tab(89));
  UI_WIDGET(ccui_btn2, ccui_win, tab(210));
  UI_WIDGET(ccui_btn3, ccui_win, tab(332));
  UI_WIDGET(ccui_LabelText1, ccui_win, tabCaption("本服", 89));
  UI_WIDGET(ccui_LabelText2, ccui_win, tabCaption("跨服", 210));
  UI_WIDGET(ccui_LabelText3, ccui_win, tabCaption("大跨服", 332));

  // Declarations left
  UI_WIDGET(ccui_Label_25_1, ccui_win, guild_war::countText("本周剩余次数：", 37, 20));
  UI_WIDGET(ccui_time2, ccui_win, guild_war::countText("100", 161, 20));
  UI_WIDGET(ccui_Label_25_0_1_0, ccui_win, guild_war::countText("今日剩余次数：", 37, 54));
  UI_WIDGET(ccui_time1, ccui_win, guild_war::countText("100", 161, 54));

  UI_WIDGET(ccui_Image_3_0_0, ccui_win, cell(70, 196));
  UI_WIDGET(ccui_Label_16_0_0, ccui_win, heading("积分", 196));
};

}  // namespace ccs_ui

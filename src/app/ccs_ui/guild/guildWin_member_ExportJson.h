#pragma once

#include "ccs_ui/designs/guild_parts.h"

namespace ccs_ui {

/// The member page of the guild body: six columns over the area for member rows, a filter, a pager and two buttons.
class guildWin_member_ExportJson final : public EagerLayout {
  static constexpr ImageDesign cell(float width, float x) { return guild::headerCell(width).at(x, 485); }
  static constexpr LabelDesign heading(Literal text, float x) { return guild::heading(text).at(x, 485); }

 public:
  UI_TOP(ccui_root, panel(708, 508));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(708, 508));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::innerPanel, 708, 508).at(354, 254));

  // Column heads
  UI_WIDGET(ccui_Image_6, ccui_win, cell(143, 82));
  UI_WIDGET(ccui_Image_6_0, ccui_win, cell(90, 199));
  UI_WIDGET(ccui_Image_6_0_1, ccui_win, cell(82, 286));
  UI_WIDGET(ccui_Image_6_0_1_2, ccui_win, cell(86, 371));
  UI_WIDGET(ccui_Image_6_0_1_2_3, ccui_win, cell(127, 478));
  UI_WIDGET(ccui_Image_6_0_1_2_3_4, ccui_win, cell(158, 622));
  UI_WIDGET(ccui_Label_16_1, ccui_win, heading("玩家名字", 82));
  UI_WIDGET(ccui_Label_16_1_2, ccui_win, heading("等级", 199));
  UI_WIDGET(ccui_Label_16_1_3, ccui_win, heading("职业", 286));
  UI_WIDGET(ccui_Label_16_1_3_4, ccui_win, heading("职务", 371));
  UI_WIDGET(ccui_Label_16_1_3_4_5, ccui_win, heading("行会贡献", 478));
  UI_WIDGET(ccui_Label_16_1_3_4_5_6, ccui_win, heading("状态", 622));

  // The bottom bar. The arrows are images, not buttons, and the owner adds the page number.
  UI_WIDGET(ccui_line, ccui_win, stretched(frame::line, 700, 2).at(354, 91));
  UI_WIDGET(ccui_left, ccui_win, image(guild::arrow).at(294, 44));
  UI_WIDGET(ccui_right, ccui_win, image(guild::arrow).flippedX().at(370, 44));
  UI_WIDGET(ccui_numberBg, ccui_win, nineSlice(frame::valueField, 50, 32).at(333, 44));
  UI_WIDGET(ccui_listBtn, ccui_win, appButton(look::standard, "申请列表").at(635, 43));
  UI_WIDGET(ccui_CheckBox, ccui_win, checkBox(look::tick).at(41, 46));
  UI_WIDGET(ccui_Label_44, ccui_win, label("仅显示在线成员", 20, colour::body).at(59, 44, anchor::left));
  UI_WIDGET(ccui_Layer, ccui_win, panel(700, 370).at(4, 94));  // the list area
  UI_WIDGET(ccui_rankBtn, ccui_win, appButton(look::standard, "战力排名").at(502, 43));
};

}  // namespace ccs_ui

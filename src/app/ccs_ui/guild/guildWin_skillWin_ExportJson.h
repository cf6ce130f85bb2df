#pragma once

#include "ccs_ui/designs/guild_parts.h"

namespace ccs_ui {

/// The skill page of the guild body: five skills round a centre button, and a column with the chosen skill's attributes and the cost of
/// its next level.
class guildWin_skillWin_ExportJson final : public AnnotatedLayout {
  static constexpr LabelDesign caption(Literal text, float x, float y) {
    return label(text, 20, colour::attributeName).at(x, y, anchor::left);
  }
  static constexpr LabelDesign amount(float x, float y) { return label("1000000", 20, colour::value).at(x, y, anchor::left); }
  static constexpr ImageDesign ring(float x, float y) { return image("guildWin_circle1.png").at(x, y); }
  static constexpr LabelDesign level(float x, float y) { return label("LV40", 18, colour::body).at(x, y); }
  static constexpr LabelDesign totalName(Literal text, float y) { return label(text, 18, colour::attributeName).at(38, y, anchor::left); }
  static constexpr LabelDesign total(float x, float y) { return label("100000", 18, colour::value).at(x, y, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(708, 508));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(708, 508));
  UI_WIDGET(ccui_bg, ccui_win, looseImage("ui/guild/guildWin_bg3.png").at(353, 252));
  UI_WIDGET(ccui_word1, ccui_win, image("guildWin_word7.png").at(203, 481));
  UI_WIDGET(ccui_limit_lv, ccui_win, label("30级", 20, colour::body).at(273, 481, anchor::left));

  // The right-hand column
  UI_WIDGET(ccui_propertytitle, ccui_win, image("guildWin_propertyWord1.png").at(516, 455));
  UI_WIDGET(ccui_lv, ccui_win, image("guildWin_word6.png").at(595, 453));
  UI_WIDGET(ccui_title1, ccui_win, image("guildWin_word4.png").at(577, 390));
  UI_WIDGET(ccui_title2, ccui_win, image("guildWin_word5.png").at(577, 269));
  UI_WIDGET(ccui_skillBtn, ccui_win, pushButton(look::button137, "升级").at(581, 48));
  UI_WIDGET(ccui_whyBtn, ccui_win, pushButton(look::help).at(32, 23));
  UI_WIDGET(ccui_property1, ccui_win, caption("生命值：", 468, 349));
  UI_WIDGET(ccui_value1, ccui_win, amount(565, 349));
  UI_WIDGET(ccui_property2, ccui_win, caption("生命值：", 468, 309));
  UI_WIDGET(ccui_value2, ccui_win, amount(565, 309));
  UI_WIDGET(ccui_property3, ccui_win, caption("生命值：", 468, 229));
  UI_WIDGET(ccui_value3, ccui_win, amount(565, 229));
  UI_WIDGET(ccui_property4, ccui_win, caption("生命值：", 468, 189));
  UI_WIDGET(ccui_value4, ccui_win, amount(565, 189));
  UI_WIDGET(ccui_label, ccui_win, caption("需要贡献：", 493, 102));
  UI_WIDGET(ccui_needNum, ccui_win, amount(591, 102));
  UI_WIDGET(ccui_line, ccui_win, stretched(frame::line, 220, 2).at(576, 162));

  // The skills. The rings are numbered clockwise from the top, the pictures and the levels in reading order.
  UI_WIDGET(ccui_circle1, ccui_win, ring(224, 386));
  UI_WIDGET(ccui_circle2, ccui_win, ring(346, 295));
  UI_WIDGET(ccui_circle3, ccui_win, ring(301, 151));
  UI_WIDGET(ccui_circle4, ccui_win, ring(146, 151));
  UI_WIDGET(ccui_circle5, ccui_win, ring(101, 294));
  UI_WIDGET(ccui_pic1, ccui_win, image("guildWin_pic1.png").at(225, 388));
  UI_WIDGET(ccui_pic2, ccui_win, image("guildWin_pic2.png").at(102, 295));
  UI_WIDGET(ccui_pic3, ccui_win, image("guildWin_pic3.png").at(347, 295));
  UI_WIDGET(ccui_pic4, ccui_win, image("guildWin_pic4.png").at(147, 152));
  UI_WIDGET(ccui_pic5, ccui_win, image("guildWin_pic5.png").at(302, 153));
  UI_WIDGET(ccui_allBtn, ccui_win, pushButton({"guildWin_circle2.png"}).at(225, 253));
  UI_WIDGET(ccui_label_0, ccui_win, caption("拥有行会贡献：", 117, 17));
  UI_WIDGET(ccui_haveNum, ccui_win, amount(257, 17));
  UI_WIDGET(ccui_lv1, ccui_win, level(225, 334));
  UI_WIDGET(ccui_lv2, ccui_win, level(102, 241));
  UI_WIDGET(ccui_lv3, ccui_win, level(346, 240));
  UI_WIDGET(ccui_lv4, ccui_win, level(144, 95));
  UI_WIDGET(ccui_lv5, ccui_win, level(303, 94));

  // The pop-up with the total bonus
  UI_WIDGET(ccui_Layer, ccui_win, panel(302, 278).at(115, 113).hidden());
  UI_WIDGET(ccui_bg2, ccui_Layer, nineSlice(frame::tip, 302, 278).at(152, 139));
  UI_WIDGET(ccui_Image_49, ccui_Layer, guild::titleBar(295).at(152, 255));
  UI_WIDGET(ccui_Label_50, ccui_Layer, label("总属性加成", 20, colour::tipTitle).at(152, 255));
  UI_WIDGET(ccui_propertyLabel1, ccui_Layer, totalName("生命值：", 214));
  UI_WIDGET(ccui_valueLabel1, ccui_Layer, total(108, 214));
  UI_WIDGET(ccui_propertyLabel2, ccui_Layer, totalName("魔法值：", 180));
  UI_WIDGET(ccui_valueLabel2, ccui_Layer, total(108, 180));
  UI_WIDGET(ccui_propertyLabel3, ccui_Layer, totalName("物理攻击：", 146));
  UI_WIDGET(ccui_valueLabel3, ccui_Layer, total(125, 146));
  UI_WIDGET(ccui_propertyLabel4, ccui_Layer, totalName("物理防御：", 112));
  UI_WIDGET(ccui_valueLabel4, ccui_Layer, total(125, 112));
  UI_WIDGET(ccui_propertyLabel5, ccui_Layer, totalName("魔法防御：", 78));
  UI_WIDGET(ccui_valueLabel5, ccui_Layer, total(125, 78));
  UI_WIDGET(ccui_propertyLabel6, ccui_Layer, totalName("追加伤害：", 44));
  UI_WIDGET(ccui_valueLabel6, ccui_Layer, total(125, 44));
};

}  // namespace ccs_ui

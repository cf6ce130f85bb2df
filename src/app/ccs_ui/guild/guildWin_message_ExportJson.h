#pragma once

#include "ccs_ui/designs/guild_parts.h"

namespace ccs_ui {

/// The info page of the guild body: the guild's figures on the left; its notice, the war flag and attribute buttons and the
/// auto-approve setting on the right.
class guildWin_message_ExportJson final : public EagerLayout {
  static constexpr LabelDesign caption(Literal text, float y) { return label(text, 20, colour::body).at(77, y); }
  static constexpr LabelDesign figure(Literal sample, Colour ink, float y) { return label(sample, 20, ink).at(132, y, anchor::left); }
  static constexpr AppButtonDesign picture(Literal art) { return appButton({art, art, art}); }

 public:
  UI_TOP(ccui_root, panel(708, 508));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(708, 508));
  UI_WIDGET(ccui_Image_2_0_0, ccui_win, nineSlice(frame::windowPanel, 708, 508).at(358, 252));
  UI_WIDGET(ccui_Image_2, ccui_win, stretched(frame::tipTitleBar, 696, 50).at(357, 484));
  UI_WIDGET(ccui_name, ccui_win, label("Text Label", 20, colour::tipTitle).at(357, 484));

  // Sections. The hidden bar, the hidden picture below and `ccui_propertyLayer` make up the attribute section.
  UI_WIDGET(ccui_Image_4, ccui_win, nineSlice(frame::innerPanel, 338, 444).at(181, 235));
  UI_WIDGET(ccui_Image_4_0, ccui_win, nineSlice(frame::innerPanel, 338, 170).at(525, 371));
  UI_WIDGET(ccui_Image_4_0_1, ccui_win, guild::titleBar(338).at(525, 437));
  UI_WIDGET(ccui_Image_9, ccui_win, image("guildWin_word2.png").at(524, 438));
  UI_WIDGET(ccui_Image_4_0_1_2, ccui_win, guild::titleBar(338).at(525, 300).hidden());

  // The left column
  UI_WIDGET(ccui_Label_14, ccui_win, caption("我的职务：", 422));
  UI_WIDGET(ccui_Label_14_0, ccui_win, caption("行会等级：", 322));
  UI_WIDGET(ccui_Label_14_0_1, ccui_win, caption("行会人数：", 230));
  UI_WIDGET(ccui_Label_14_0_1_2, ccui_win, caption("行会资金：", 183));
  UI_WIDGET(ccui_Label_14_0_1_2_3, ccui_win, caption("行会排名：", 136));
  UI_WIDGET(ccui_rankBtn, ccui_win, appButton({"guildWin_word13.png", "guildWin_word13.png", "pic_coin1.png"}).at(284, 139));
  UI_WIDGET(ccui_line, ccui_win, stretched(frame::line, 330, 2).at(181, 107));
  UI_WIDGET(ccui_backBtn, ccui_win, appButton(look::standard, "退出行会").at(255, 59));
  UI_WIDGET(ccui_donateBtn, ccui_win, appButton(look::second, "行会捐献").at(107, 59));
  UI_WIDGET(ccui_Image_9_0, ccui_win, image("guildWin_word1.png").at(524, 300).hidden());
  UI_WIDGET(ccui_post, ccui_win, figure("会员", colour::body, 422));
  UI_WIDGET(ccui_lv, ccui_win, figure("10", colour::greenValue, 322));
  UI_WIDGET(ccui_number, ccui_win, figure("60/100", colour::greenValue, 230));
  UI_WIDGET(ccui_money, ccui_win, figure("100000", {255, 195, 0}, 183));
  UI_WIDGET(ccui_rankNum, ccui_win, figure("10", colour::body, 136));

  // Notice and attributes
  UI_WIDGET(ccui_notice, ccui_win, panel(320, 130).at(364, 291));
  UI_WIDGET(ccui_writeBtn, ccui_win, appButton({"guildWin_pen.png"}).at(670, 308));
  UI_WIDGET(ccui_propertyLayer, ccui_win, panel(320, 170).at(363, 115).hidden());

  // Guild experience
  UI_WIDGET(ccui_Image_6, ccui_win, stretched("com_barBg1.png", 280, 23).at(166, 276));
  UI_WIDGET(ccui_blueBar, ccui_win, loadingBar("com_blueBar.png", 255, 12).at(165, 277));
  UI_WIDGET(ccui_expNum, ccui_win, label("10/10", 16, colour::white).at(149, 277));

  // Auto-approve, and two buttons of the sections above
  UI_WIDGET(ccui_Label_26_0, ccui_win, label("默认批准进入：", 18, colour::body).at(366, 78, anchor::left));
  UI_WIDGET(ccui_Image_27, ccui_win, nineSlice(frame::valueField, 100, 28).at(504, 35));  // the owner adds the input
  UI_WIDGET(ccui_setBtn, ccui_win, appButton(look::button82, "设置", 18, colour::captionGold).at(619, 35));
  UI_WIDGET(ccui_applicationBtn, ccui_win, appButton(look::second, "申请会长").at(274, 418));
  UI_WIDGET(ccui_Image_4_0_1_2_0, ccui_win, guild::titleBar(338).at(524, 120));
  UI_WIDGET(ccui_Image_9_0_0, ccui_win, image("guildWin_word9.png").at(524, 120));
  UI_WIDGET(ccui_Label_26_0_0, ccui_win, label("战力要求：", 18, colour::body).at(411, 36));
  UI_WIDGET(ccui_CheckBox, ccui_win, checkBox(look::tick).nineSliced(30, 30).at(511, 77));
  UI_WIDGET(ccui_whyBtn, ccui_win, appButton(look::help).at(681, 438));

  // The player's own rank, second in the left column
  UI_WIDGET(ccui_Label_14_0_1_2_3_0, ccui_win, caption("我的排名：", 369));
  UI_WIDGET(ccui_rankBtn2, ccui_win, appButton(look::button82, "排名", 18, colour::captionGold).at(284, 369).hidden());
  UI_WIDGET(ccui_rankNum2, ccui_win, figure("10", colour::limeGreen, 369));

  // The two picture buttons, and in the same place the founder's offer
  UI_WIDGET(ccui_Layer1, ccui_win, panel(350, 150).at(354, 138));
  UI_WIDGET(ccui_guildRank, ccui_Layer1, picture("guildWin_flag.png").at(96, 75));
  UI_WIDGET(ccui_guildProperty, ccui_Layer1, picture("guildWin_property.png").at(242, 76));
  UI_WIDGET(ccui_Layer2, ccui_win, panel(350, 150).at(354, 138).hidden());
  UI_WIDGET(ccui_text, ccui_Layer2, label("创建者可领取7日会长特供", 18, {255, 195, 0}).at(5, 28, anchor::left));
  UI_WIDGET(ccui_goodsLayer, ccui_Layer2, panel(330, 90).at(5, 56));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The end of the cross-server imperial city war: the winning guild under the title, the personal and the guild rankings side by
/// side, each with a line of its own under it, and the rewards below them.
class huangChengZhanWin_account_ExportJson final : public EagerLayout {
  static constexpr LabelDesign head(Literal text, float x) { return label(text, 18, colour::body).at(x, 417); }

 public:
  UI_TOP(ccui_root, panel(1136, 640));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(1136, 640));
  UI_WIDGET(ccui_big_bg, ccui_win, image("com_106_btn1.png").at(565, 320));  // a button's frame, at its own size
  UI_WIDGET(ccui_Image_21, ccui_win, image("huangChengZhanWin_bg15.png").at(361, 342));
  UI_WIDGET(ccui_Image_21_0, ccui_win, image("huangChengZhanWin_bg15.png").at(745, 342));
  UI_WIDGET(ccui_sureBtn, ccui_win, appButton(look::second, "确定").at(571, 54));

  // The rankings
  UI_WIDGET(ccui_Label_7, ccui_win, head("排名", 219));
  UI_WIDGET(ccui_Label_7_0, ccui_win, head("角色名", 351));
  UI_WIDGET(ccui_Label_7_0_1, ccui_win, head("积分", 494));
  UI_WIDGET(ccui_Label_7_1, ccui_win, head("排名", 606));
  UI_WIDGET(ccui_Label_7_0_2, ccui_win, head("行会名", 740));
  UI_WIDGET(ccui_Label_7_0_1_2, ccui_win, head("积分", 881));
  UI_WIDGET(ccui_rankLayer1, ccui_win, panel(380, 136).at(170, 266));
  UI_WIDGET(ccui_rankLayer1_1, ccui_win, panel(380, 46).at(183, 221));
  UI_WIDGET(ccui_rankLayer2, ccui_win, panel(380, 136).at(560, 268));
  UI_WIDGET(ccui_rankLayer2_1, ccui_win, panel(380, 46).at(571, 221));

  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::darkClose).scaled(1.5F).at(1010, 554));
  UI_WIDGET(ccui_big_bg_0, ccui_win, image("huangChengZhanWin_accounttitle.png").at(541, 609));
  UI_WIDGET(ccui_Image_21_1, ccui_win, image("huangChengZhanWin_word14.png").at(361, 444));
  UI_WIDGET(ccui_Image_21_0_1, ccui_win, image("huangChengZhanWin_word15.png").at(745, 447));

  // The rewards
  UI_WIDGET(ccui_Image_25, ccui_win, image("huangChengZhanWin_word16.png").at(361, 193));
  UI_WIDGET(ccui_Image_25_0, ccui_win, image("huangChengZhanWin_word17.png").at(745, 193));
  UI_WIDGET(ccui_Image_25_1, ccui_win, image("huangChengZhanWin_bg16.png").at(361, 127));
  UI_WIDGET(ccui_Image_25_0_1, ccui_win, image("huangChengZhanWin_bg16.png").at(745, 127));
  UI_WIDGET(ccui_goodsLayer1, ccui_win, panel(330, 86).at(180, 86));
  UI_WIDGET(ccui_goodsLayer2, ccui_win, panel(330, 86).at(625, 84));
  UI_WIDGET(ccui_loseWord1, ccui_win, image("huangChengZhanWin_word20.png").at(363, 124).hidden());
  UI_WIDGET(ccui_loseWord2, ccui_win, image("huangChengZhanWin_word20.png").at(758, 125).hidden());

  // The winning guild, and the picture that takes its place after a defeat
  UI_WIDGET(ccui_winLayer, ccui_win, panel(300, 120).at(380, 462));
  UI_WIDGET(ccui_Image_31, ccui_winLayer, image("huangChengZhanWin_accountMark.png").at(157, 73));
  UI_WIDGET(ccui_tips, ccui_winLayer, label("行会名字名字", 20, colour::brightGreen).at(154, 54));
  UI_WIDGET(ccui_camp, ccui_winLayer, image("huangChengZhanWin_accountcamp1.png").at(81, 54));
  UI_WIDGET(ccui_text, ccui_winLayer, label("Text Label", 20, colour::white).at(147, 25));
  UI_WIDGET(ccui_losePic, ccui_win, image("huangChengZhanWin_word21.png").at(557, 518).hidden());
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The hunting tower's equipment recycling, a window of two panes in the middle of a wide screen. At the left the player's goods
/// with their page counter, and the level filters with the button that puts all in; at the right the pieces put in with their
/// page counter, what recycling them yields and the button that recycles all. Three arrows lead from one pane to the other. A
/// total-yield line, a VIP bonus line, an extra section, a seventh filter and a settings button are hidden.
class huntTowerWin_recyle_ExportJson final : public EagerLayout {
  static constexpr float tilt = 0.03963644F;
  static constexpr Literal arrow = "shenhuangmijingWin_recyle_arrow.png";

  static constexpr CheckBoxDesign filter(float x, float y) { return checkBox(look::tick).nineSliced(30, 30).at(x, y); }
  static constexpr LabelDesign filterCaption(Literal text, float x, float y) {
    return label(text, 16, colour::white).at(x, y, anchor::left);
  }
  static constexpr ImageDesign field(float width, float x, float y) {
    return nineSlice(frame::amountField, width, 26).at(x, y, anchor::left);
  }
  static constexpr LabelDesign note(Literal text, float x, float y) { return label(text, 16, colour::body).at(x, y); }
  static constexpr LabelDesign yield(float x) { return label("123456789", 16, colour::body).at(x, 99, anchor::left); }
  static constexpr LabelDesign pageCounter(float x) { return label("1/10", 16, colour::white).at(x, 167); }

 public:
  UI_TOP(ccui_root, panel(1136, 640));
  UI_WIDGET(ccui_win, ccui_root, panel(465, 560).at(335.5F, 40));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::dialog, 900, 560).at(234, 277));
  // The left pane's inner panel; the right pane's takes its name.
  UI_SHADOWED(ccui_bg2, ccui_win, nineSlice(frame::innerPanel, 412, 370).at(18, 330));
  UI_WIDGET(ccui_itemLayer3, ccui_win, panel(400, 365).at(-182, 148));  // the goods

  // The filters
  UI_WIDGET(ccui_Layer3, ccui_win, panel(410, 140).at(-188, 11));
  UI_WIDGET(ccui_btn_put2, ccui_Layer3, appButton(look::button106, "一键放入", 18, colour::captionGold).at(204, 18));
  UI_WIDGET(ccui_CheckBox1, ccui_Layer3, filter(39, 109));
  UI_WIDGET(ccui_checkText1, ccui_Layer3, filterCaption("80级", 60, 109));
  UI_WIDGET(ccui_CheckBox2, ccui_Layer3, filter(173, 109));
  UI_WIDGET(ccui_checkText2, ccui_Layer3, filterCaption("2转", 195, 109));
  UI_WIDGET(ccui_CheckBox3, ccui_Layer3, filter(301, 109));
  UI_WIDGET(ccui_checkText3, ccui_Layer3, filterCaption("4转", 324, 109));
  UI_WIDGET(ccui_CheckBox4, ccui_Layer3, filter(39, 67));
  UI_WIDGET(ccui_CheckBox5, ccui_Layer3, filter(173, 67));
  UI_WIDGET(ccui_CheckBox6, ccui_Layer3, filter(300, 67));
  UI_WIDGET(ccui_CheckBox7, ccui_Layer3, filter(237, 67).hidden());  // leaves top-grade pieces out
  UI_WIDGET(ccui_checkText4, ccui_Layer3, filterCaption("6转", 63, 67));
  UI_WIDGET(ccui_checkText5, ccui_Layer3, filterCaption("8转", 196, 67));
  UI_WIDGET(ccui_checkText6, ccui_Layer3, filterCaption("10转", 322, 67));
  UI_WIDGET(ccui_checkText7, ccui_Layer3, filterCaption("极品不放入", 260, 67).hidden());

  UI_WIDGET(ccui_Image_75, ccui_win, nineSlice(frame::dialogTitleBar, 896, 45).at(234, 545));

  // The right pane
  UI_WIDGET(ccui_rightLayer, ccui_win, panel(466, 560).at(218, 3));
  UI_WIDGET(ccui_coinBg1, ccui_rightLayer, field(88, 91, 99));
  UI_WIDGET(ccui_coinBg2, ccui_rightLayer, field(88, 212, 99));
  UI_WIDGET(ccui_coinBg3, ccui_rightLayer, field(88, 334, 99));
  UI_WIDGET(ccui_bg2, ccui_rightLayer, nineSlice(frame::innerPanel, 412, 370).at(234, 327));
  UI_WIDGET(ccui_itemLayer, ccui_rightLayer, panel(406, 330).at(35, 492, anchor::topLeft));  // the pieces put in
  UI_WIDGET(ccui_btn, ccui_rightLayer, appButton(look::button106, "全部回收", 18, colour::captionGold).at(233, 27));
  UI_WIDGET(ccui_btnClose, ccui_rightLayer, image(frame::close).at(448, 541));  // an image, not a button
  UI_WIDGET(ccui_btn_help, ccui_rightLayer, appButton(look::help).at(425, 33));
  UI_WIDGET(ccui_btn_set, ccui_rightLayer, appButton({"GUI/button.png"}).at(414, 137).hidden());  // a frame no sheet holds

  // The total yield, hidden
  UI_WIDGET(ccui_Image_15, ccui_rightLayer, field(105, 70, 127).hidden());
  UI_WIDGET(ccui_Label_16, ccui_rightLayer, note("全部回收可得:", 84, 131).hidden());

  UI_WIDGET(ccui_Label_exp, ccui_rightLayer, yield(93));
  UI_WIDGET(ccui_Label_coin, ccui_rightLayer, yield(213));
  UI_WIDGET(ccui_Label_blood_chit, ccui_rightLayer, yield(336).rotated(tilt));

  // The VIP bonus, hidden
  UI_WIDGET(ccui_Label_18, ccui_rightLayer, note("VIP回收额外", 101, 114).hidden());
  UI_WIDGET(ccui_Label_19, ccui_rightLayer, note("经验", 209, 114).hidden());
  UI_WIDGET(ccui_Label_extraexp, ccui_rightLayer, label("+10%", 16, colour::greenValue).wrapped(45, 21).at(167, 114).hidden());
  UI_WIDGET(ccui_Image_vip, ccui_rightLayer, emptyImage().at(390, 111).hidden());
  UI_WIDGET(ccui_Image_20, ccui_rightLayer, field(100, 202, 127).hidden());
  UI_WIDGET(ccui_Image_21, ccui_rightLayer, field(105, 332, 127).rotated(tilt).hidden());

  // The extra section, hidden
  UI_WIDGET(ccui_titleBg1, ccui_rightLayer, image("com_title2.png").at(237, 270).hidden());
  UI_WIDGET(ccui_Image_22, ccui_rightLayer, emptyImage().at(231, 270).hidden());
  UI_WIDGET(ccui_itemLayer2, ccui_rightLayer, panel(406, 80).at(31, 171).hidden());

  UI_WIDGET(ccui_line, ccui_rightLayer, image("shenhuangmijingWin_recyle_hs.png").at(236, 126));
  UI_WIDGET(ccui_Image_15_0, ccui_rightLayer, image("com_exp.png").at(68, 99));
  UI_WIDGET(ccui_Image_20_0, ccui_rightLayer, image(frame::goldCoin).at(198, 99));
  UI_WIDGET(ccui_Image_21_0, ccui_rightLayer, image("shenhuangmijingWin_recyle_chit.png").at(320, 99).rotated(tilt));  // blood talismans

  UI_WIDGET(ccui_arrowLayer, ccui_rightLayer, panel(50, 50).at(-23, 279));
  UI_WIDGET(ccui_arrow1, ccui_arrowLayer, image(arrow).at(21, 57).opacity(100));
  UI_WIDGET(ccui_arrow2, ccui_arrowLayer, image(arrow).at(38, 57));
  UI_WIDGET(ccui_arrow3, ccui_arrowLayer, image(arrow).at(56, 57).opacity(100));

  UI_WIDGET(ccui_Label_76, ccui_win, label("狩猎塔装备回收", 20, colour::listHeading).at(238, 544));
  UI_WIDGET(ccui_text_1, ccui_win, pageCounter(19));
  UI_WIDGET(ccui_text_2, ccui_win, pageCounter(455));
};

}  // namespace ccs_ui

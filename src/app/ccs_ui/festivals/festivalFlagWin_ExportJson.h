/*
 * Describes the flag-raising window as fixed data: small helpers build the designs that repeat,
 * and each widget entry ties a design to its parent. Below ccui_win the tree is flat, so a caption
 * and its value are siblings that have to be moved and shown separately. Values start with sample
 * text for the owner to replace.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The flag-raising window of a festival: the time, the rules and the flag bearer, six reward slots, the player's stars and the
/// button that raises the flag. The level limit and the two side tabs start hidden.
class festivalFlagWin_ExportJson final : public EagerLayout {
  static constexpr ImageDesign rewardSlot(float x) { return image(frame::itemSlot).at(x, 87); }
  // Passes no anchor, unlike value(), so the two count x from different points. The numbers fit a
  // centred caption: five glyphs of 18 are about 90 wide, so the one at 86 ends near 131 and its
  // value starts at 132.
  static constexpr LabelDesign caption(Literal text, float x, float y) { return label(text, 18, colour::body).at(x, y); }
  static constexpr LabelDesign value(Literal sample, float x, float y) {
    return label(sample, 18, colour::greenValue).at(x, y, anchor::left);
  }
  static constexpr LabelDesign rule(Literal text, float y) { return label(text, 18, colour::body).at(134, y, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(696, 446));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(696, 446));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::dialog, 696, 416).at(347, 213));
  UI_WIDGET(ccui_Image_3, ccui_win, image("com_title4.png").at(347, 430));
  UI_WIDGET(ccui_title, ccui_win, label("升旗送祝福", 22, colour::windowTitle).at(347, 423));
  UI_WIDGET(ccui_Image_6, ccui_win, nineSlice(frame::innerPanel, 650, 212).at(347, 279));
  UI_WIDGET(ccui_Image_7, ccui_win, image("activityEnterWin_word2.png").at(83, 361));
  UI_WIDGET(ccui_Image_7_0, ccui_win, image("activityEnterWin_word3.png").at(83, 321));
  UI_WIDGET(ccui_time, ccui_win, value("Text Label", 134, 361));

  UI_WIDGET(ccui_Image_11, ccui_win, image("com_title1.png").at(183, 150));
  UI_WIDGET(ccui_Image_11_0, ccui_win, image("activityEnterWin_word1.png").at(83, 150));
  UI_WIDGET(ccui_goods1, ccui_win, rewardSlot(76));
  UI_WIDGET(ccui_goods2, ccui_win, rewardSlot(156));
  UI_WIDGET(ccui_goods3, ccui_win, rewardSlot(236));
  UI_WIDGET(ccui_goods4, ccui_win, rewardSlot(317));
  UI_WIDGET(ccui_goods5, ccui_win, rewardSlot(397));
  UI_WIDGET(ccui_goods6, ccui_win, rewardSlot(478));
  UI_WIDGET(ccui_enterBtn, ccui_win, pushButton(look::standard, "开始升旗", 18, colour::captionGold).at(605, 85));
  // The caption and ccui_lv each carry their own hidden(), so showing the limit means showing
  // both.
  UI_WIDGET(ccui_Label_26, ccui_win, caption("等级限制：", 550, 361).hidden());
  UI_WIDGET(ccui_lv, ccui_win, value("100", 596, 361).hidden());
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::close).at(681, 411));
  UI_WIDGET(ccui_explainBtn, ccui_win, pushButton(look::steadyTab, "说明").at(-32, 345).hidden());
  UI_WIDGET(ccui_rankBtn, ccui_win, pushButton(look::steadyTab, "排行榜").at(-32, 284).hidden());

  UI_WIDGET(ccui_Label_26_0, ccui_win, caption("当前旗手：", 86, 194));
  UI_WIDGET(ccui_name, ccui_win, value("100", 132, 194));
  UI_WIDGET(ccui_Label_26_0_1, ccui_win, caption("五角星：", 516, 150));
  UI_WIDGET(ccui_star, ccui_win, value("100", 555, 150));
  UI_WIDGET(ccui_wayBtn, ccui_win, pushButton({"com_ItemWay1.png", "com_ItemWay1.png", "com_ItemWay1.png"}).at(639, 148));
  // One sentence broken by hand over two labels without wrapping, so a new text needs a new break.
  // This line is about 495 wide and ends near 629, while the inner panel ends at 672.
  UI_WIDGET(ccui_Label_30, ccui_win, rule("国庆期间，每次消耗5个五角星可以进行一次升旗，升旗成功后", 320));
  UI_WIDGET(ccui_Label_30_0, ccui_win, rule("可对祖国进行祝福，并且获得升旗礼盒。", 294));
};

}  // namespace ccs_ui

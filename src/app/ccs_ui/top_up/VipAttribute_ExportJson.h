/*
 * Draws a small tip in two parts: a head with the title, combat power and picture, and an inner
 * panel with five attribute rows. Each row is a fixed caption and a separate green value, so only
 * the value has to change with the title. On screen the rows run life, magic, physical attack,
 * physical defence, magic defence, which is not the order of the declarations.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The tip of a VIP title: the buff's name, combat power and picture, and the five attributes that it gives.
class VipAttribute_ExportJson final : public EagerLayout {
  static constexpr Colour gold{255, 176, 5};
  static constexpr LabelDesign caption(Literal text, float x, float y) {
    return label(text, 18, colour::headingCream).at(x, y, anchor::left);
  }
  static constexpr LabelDesign gain(Literal sample, float x, float y) {
    return label(sample, 18, colour::highlightGreen).at(x, y, anchor::left);
  }

 public:
  UI_TOP(ccui_root, panel(323, 287));
  UI_COLOUR_LAYER(ccui_root);
  // The shift makes up for the frame's place inside the window, where it runs from x 4.5 to 327.5;
  // in the root that becomes 1.5 to 324.5.
  UI_WIDGET(ccui_win, ccui_root, panel(323, 287).at(-3, -2).z(1));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::tip, 323, 287).at(166, 143));
  UI_WIDGET(ccui_Image_4, ccui_win, nineSlice(frame::line, {8, 3, 1, 1}, 310, 3).at(166, 244));
  UI_WIDGET(ccui_Image_15, ccui_win, nineSlice(frame::innerPanel, 300, 165).at(165, 90));
  UI_WIDGET(ccui_Image_4_0, ccui_win, stretched(frame::tipTitleBar, 315, 34).at(166, 263).hidden());

  // Attributes
  UI_WIDGET(ccui_at, ccui_win, caption("物理攻击：", 22, 103));
  UI_WIDGET(ccui_atnumber, ccui_win, gain("100-100", 107, 103));
  UI_WIDGET(ccui_def, ccui_win, caption("物理防御：", 22, 79));
  UI_WIDGET(ccui_defnumber, ccui_win, gain("100-100", 107, 79));
  UI_WIDGET(ccui_res, ccui_win, caption("魔法防御：", 22, 54));
  UI_WIDGET(ccui_resnumber, ccui_win, gain("100-100", 107, 54));
  UI_WIDGET(ccui_hp, ccui_win, caption("生命值：", 22, 153));
  UI_WIDGET(ccui_hpnumber, ccui_win, gain("10%", 90, 153));
  UI_WIDGET(ccui_mp, ccui_win, caption("魔法值：", 22, 128));
  UI_WIDGET(ccui_mpnumber, ccui_win, gain("10%", 90, 128));

  // The head
  UI_WIDGET(ccui_vipname, ccui_win, label("举世无双", 20, gold).at(60, 259));
  UI_WIDGET(ccui_buff_Image, ccui_win, image(frame::itemSlot).at(56, 207));
  UI_WIDGET(ccui_buff, ccui_win, caption("[BUFF属性]", 21, 182).hidden());
  UI_WIDGET(ccui_fight, ccui_win, label("战斗力：", 18, gold).at(190, 260, anchor::left));
  UI_WIDGET(ccui_fight_num, ccui_win, label("12345", 18, gold).at(259, 260, anchor::left));
  UI_WIDGET(ccui_name, ccui_win, caption("职业：通用", 96, 223));
  UI_WIDGET(ccui_name_2, ccui_win, caption("类型：BUFF", 96, 189));
};

}  // namespace ccs_ui

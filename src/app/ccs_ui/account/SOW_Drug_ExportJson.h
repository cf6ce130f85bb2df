#pragma once

#include "ccs_ui/designs/settings_parts.h"

namespace ccs_ui {

/// The potion page of the settings window: HP, MP and instant restore, each a threshold, the potion slot and a switch, and below
/// a line the snow lotus box, the shortcut-potion slot and the shop. The middle row's members are numbered 3, the bottom row's 2.
class SOW_Drug_ExportJson final : public EagerLayout {
  static constexpr LabelDesign words(Literal text, float x, float y) { return label(text, 20, colour::body).at(x, y); }
  static constexpr LabelDesign threshold(float y) { return label("80%", 20, colour::body).at(116, y, anchor::left); }
  static constexpr ImageDesign slot(float y) { return image(frame::itemSlot).at(540, y); }
  static constexpr ImageDesign switchPicture(float y) { return image(settings::switchOn).at(690, y); }

 public:
  UI_TOP(ccui_root, panel(792, 516));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(792, 516));
  UI_WIDGET(ccui_Image_2, ccui_win, settings::strip(790, 396, 490));
  UI_WIDGET(ccui_Label_3, ccui_win, settings::heading("回血设置", 396, 490));
  UI_WIDGET(ccui_Image_2_0, ccui_win, settings::strip(790, 396, 360));
  UI_WIDGET(ccui_Image_2_0_1, ccui_win, settings::strip(790, 396, 230));
  UI_WIDGET(ccui_Label_3_0_1, ccui_win, settings::heading("回蓝设置", 396, 360));

  // HP restore
  UI_WIDGET(ccui_Label_14, ccui_win, words("生命低于", 70, 430));
  UI_WIDGET(ccui_Label_3_0, ccui_win, settings::heading("瞬回设置", 396, 230));
  UI_WIDGET(ccui_number1, ccui_win, threshold(430));
  UI_WIDGET(ccui_Label_14_0, ccui_win, words("使用药水", 396, 430));
  UI_WIDGET(ccui_goods1, ccui_win, slot(425));
  UI_WIDGET(ccui_btn1, ccui_win, switchPicture(425));

  // Instant restore, the bottom section
  UI_WIDGET(ccui_Label_14_1, ccui_win, words("生命低于", 70, 170));
  UI_WIDGET(ccui_number2, ccui_win, threshold(170));
  UI_WIDGET(ccui_Label_14_0_1, ccui_win, words("使用药水", 396, 170));
  UI_WIDGET(ccui_goods2, ccui_win, slot(165));
  UI_WIDGET(ccui_btn2, ccui_win, switchPicture(165));

  // MP restore, the middle section
  UI_WIDGET(ccui_Label_14_1_2, ccui_win, words("魔法低于", 70, 300));
  UI_WIDGET(ccui_number3, ccui_win, threshold(300));
  UI_WIDGET(ccui_Label_14_0_1_2, ccui_win, words("使用药水", 396, 300));
  UI_WIDGET(ccui_goods3, ccui_win, slot(295));
  UI_WIDGET(ccui_btn3, ccui_win, switchPicture(295));

  UI_WIDGET(ccui_Image_49, ccui_win, stretched(frame::line, 780, 2).at(396, 110));
  UI_WIDGET(ccui_Label_14_1_2_3, ccui_win, label("自动使用天山雪莲", 20, colour::body).at(76, 60, anchor::left));
  UI_WIDGET(ccui_CheckBox, ccui_win, checkBox(look::tick).nineSliced(40, 40).at(50, 60));
  UI_WIDGET(ccui_wayBtn, ccui_win, pushButton({"sysPptionWin_shop.png", "sysPptionWin_shop.png", "sysPptionWin_shop.png"}).at(690, 60));
  UI_WIDGET(ccui_Label_14_1_2_3_0, ccui_win, label("手动快捷药水", 20, colour::body).at(356, 60, anchor::left));
  UI_WIDGET(ccui_addBg, ccui_win, nineSlice("com_checkBox.png", {10, 10, 1, 1}, 40, 40).at(330, 60));  // the shortcut-potion slot
  UI_WIDGET(ccui_add, ccui_win, image("sysPptionWin_item_add2.png").at(330, 60));
};

}  // namespace ccs_ui

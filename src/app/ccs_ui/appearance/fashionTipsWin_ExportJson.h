#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The tip card of a fashion item: its name and combat power, its slot with career, type and wear requirement, an attribute area for
/// the owner's lines, its validity and ways to obtain, and the button "穿戴" on a small panel outside the card's right edge.
class fashionTipsWin_ExportJson final : public EagerLayout {
  static constexpr LabelDesign caption(Literal text, float y) { return label(text, 16, colour::value).at(110, y, anchor::left); }
  static constexpr LabelDesign entry(Literal sample, Colour ink, float x, float y) { return label(sample, 16, ink).at(x, y, anchor::left); }
  static constexpr LabelDesign way(float x) { return entry("获取途径1", colour::greenValue, x, 15); }

 public:
  UI_TOP(ccui_root, panel(330, 500));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(330, 500));
  UI_WIDGET(ccui_bg1, ccui_win, nineSlice(frame::tip, 328, 498).at(165, 250));

  // The header
  UI_WIDGET(ccui_equipName, ccui_win, label("流光霓裳", 18, colour::tipTitle).at(20, 472, anchor::left));
  UI_WIDGET(ccui_fight, ccui_win, label("12345", 18, colour::ruleHeading).at(250, 472, anchor::left));
  UI_WIDGET(ccui_Label1, ccui_win, label("战斗力：", 18, colour::ruleHeading).at(214, 472));
  UI_WIDGET(ccui_line1, ccui_win, stretched(frame::line, 300, 2).at(165, 452));
  UI_WIDGET(ccui_arrow, ccui_win, image("com_arrow_green.png").at(312, 472));

  // The slot and the caption lines beside it
  UI_WIDGET(ccui_itembg, ccui_win, image(frame::itemSlot).at(60, 405));
  UI_WIDGET(ccui_itemLayer, ccui_win, panel(70, 70).at(60, 405, anchor::centre));
  UI_WIDGET(ccui_locked, ccui_win, image("equipTipsWin_lock.png").at(36, 381));
  UI_WIDGET(ccui_Label2, ccui_win, caption("职业：", 430));
  UI_WIDGET(ccui_Label3, ccui_win, caption("类型：", 405));
  UI_WIDGET(ccui_Label4, ccui_win, caption("穿戴要求：", 380));
  UI_WIDGET(ccui_career, ccui_win, entry("战士", colour::value, 158, 430));
  UI_WIDGET(ccui_type, ccui_win, entry("城主", colour::value, 158, 405));
  UI_WIDGET(ccui_request, ccui_win, entry("3转", colour::value, 190, 380));

  // The attribute area
  UI_WIDGET(ccui_bg2, ccui_win, nineSlice(frame::innerPanel, 300, 282).at(165, 225));
  UI_WIDGET(ccui_insureNum, ccui_win, label("5", 18, colour::white).at(300, 380).hidden());
  UI_WIDGET(ccui_dressedLabel, ccui_win, image("equipTipsWin_onLabel.png").at(284, 340));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(300, 282).at(15, 84));

  // The bottom block
  UI_WIDGET(ccui_Layer1, ccui_win, panel(300, 60).at(15, 14));
  // The caption and three ways just fill the block's width.
  UI_WIDGET(ccui_variable_111, ccui_Layer1, entry("有效期：", colour::value, 0, 45));
  UI_WIDGET(ccui_variable_2, ccui_Layer1, entry("获取途径：", colour::value, 0, 15));
  UI_WIDGET(ccui_Durability, ccui_Layer1, entry("永久", colour::white, 64, 45));
  UI_WIDGET(ccui_choice1, ccui_Layer1, way(80));
  UI_WIDGET(ccui_choice2, ccui_Layer1, way(153.5));
  UI_WIDGET(ccui_choice3, ccui_Layer1, way(227));

  // Outside the card
  UI_WIDGET(ccui_Layer2, ccui_win, panel(110, 110).at(335, 0));
  UI_WIDGET(ccui_btnBg_0, ccui_Layer2, nineSlice(frame::tipBox, 110, 60).at(55, 55));
  UI_WIDGET(ccui_wearBtn, ccui_Layer2,
            appButton({"com_107_btn1.png", "com_107_btn1.png", "com_106_btn3.png", 20, colour::captionRose}, "穿戴").at(55, 55).z(1));
};

}  // namespace ccs_ui

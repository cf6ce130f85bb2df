/*
 * Pairs seven captions with seven values down a 210 by 300 panel, about 29 apart from y 239 to 67.
 * The helpers fix the style of the first six rows and the left edge of their captions. The last
 * row passes its own green.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The tip with the attributes of the returning players' title.
class comeBackWin_tips_ExportJson final : public EagerLayout {
  static constexpr LabelDesign attribute(Literal text, float y) { return label(text, 16, colour::attributeName).at(15, y, anchor::left); }
  static constexpr LabelDesign value(Literal sample, float x, float y) { return label(sample, 16, colour::value).at(x, y, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(210, 300));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(210, 300));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::bonusPanel, 210, 300).at(103, 151));
  UI_WIDGET(ccui_property1, ccui_win, attribute("生命值：", 239));
  // The second row here is mana, whereas `ccui_property2` in comeBackWin_ExportJson is physical
  // attack, so one numbered list cannot fill both.
  UI_WIDGET(ccui_property2, ccui_win, attribute("魔法值：", 210));
  UI_WIDGET(ccui_property3, ccui_win, attribute("物理攻击：", 182));
  UI_WIDGET(ccui_value1, ccui_win, value("生命值：", 78, 239));
  // The sample names another attribute than the caption beside it; match values to captions by
  // field number and y, not by this text.
  UI_WIDGET(ccui_value2, ccui_win, value("物理攻击：", 77, 210));
  // A caption of five characters of size 16 from x 15 ends near 95, so the value starts at 93;
  // four characters end near 79, hence 77 and 78 above.
  UI_WIDGET(ccui_value3, ccui_win, value("追加伤害：", 93, 182));
  UI_WIDGET(ccui_property4, ccui_win, attribute("物理防御：", 153));
  UI_WIDGET(ccui_value4, ccui_win, value("追加伤害：", 93, 153));
  UI_WIDGET(ccui_property5, ccui_win, attribute("魔法防御：", 124));
  UI_WIDGET(ccui_value5, ccui_win, value("追加伤害：", 93, 124));
  UI_WIDGET(ccui_property6, ccui_win, attribute("追加伤害：", 96));
  UI_WIDGET(ccui_value6, ccui_win, value("追加伤害：", 93, 96));
  UI_WIDGET(ccui_property7, ccui_win, label("对怪伤害百分比：", 16, colour::brightGreen).at(15, 67, anchor::left));
  UI_WIDGET(ccui_value7, ccui_win, label("10%", 16, colour::brightGreen).at(139, 67, anchor::left));
  UI_WIDGET(ccui_Image_29, ccui_win, stretched(frame::tipTitleBar, 200, 32).at(103, 280));
  UI_WIDGET(ccui_Label_30, ccui_win, label("称号属性", 18, colour::tipTitle).at(104, 282));
};

}  // namespace ccs_ui

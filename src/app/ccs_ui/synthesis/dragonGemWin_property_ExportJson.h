#pragma once

#include "ccs_ui/designs/synthesis_parts.h"

namespace ccs_ui {

/// The tip of what the total gem level adds to dragon gear: four dragon and soul attributes, set wider apart than on the plain tip.
/// Rows 5 to 7 keep the plain tip's places and are hidden.
class dragonGemWin_property_ExportJson final : public EagerLayout {
  static constexpr LabelDesign value(float x, float y) { return label("10000", 20, colour::value).at(x, y, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(258, 294));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(258, 294));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::tip, 258, 294).at(129, 147));
  UI_WIDGET(ccui_Image_3, ccui_win, stretched(frame::tipTitleBar, 250, 32).at(129, 270));
  UI_WIDGET(ccui_Label_4, ccui_win, label("总等级属性加成", 20, colour::tipTitle).at(129, 270));

  UI_WIDGET(ccui_property1, ccui_win, synthesis::propertyName("神龙攻击：", 226));
  UI_WIDGET(ccui_property2, ccui_win, synthesis::propertyName("神龙防御：", 178));
  UI_WIDGET(ccui_property3, ccui_win, synthesis::propertyName("魂魄攻击：", 130));
  UI_WIDGET(ccui_property4, ccui_win, synthesis::propertyName("魂魄防御：", 82));
  UI_WIDGET(ccui_property5, ccui_win, synthesis::propertyName("魔防：", 100).hidden());
  UI_WIDGET(ccui_property6, ccui_win, synthesis::propertyName("暴击：", 68).hidden());
  UI_WIDGET(ccui_property7, ccui_win, synthesis::propertyName("暴伤：", 36).hidden());
  UI_WIDGET(ccui_value1, ccui_win, value(132, 226));
  UI_WIDGET(ccui_value2, ccui_win, value(132, 178));
  UI_WIDGET(ccui_value3, ccui_win, value(132, 130));
  UI_WIDGET(ccui_value4, ccui_win, value(132, 82));
  UI_WIDGET(ccui_value5, ccui_win, value(100, 100).hidden());
  UI_WIDGET(ccui_value6, ccui_win, value(100, 68).hidden());
  UI_WIDGET(ccui_value7, ccui_win, value(100, 36).hidden());
};

}  // namespace ccs_ui

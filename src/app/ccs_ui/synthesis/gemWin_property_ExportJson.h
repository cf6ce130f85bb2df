/*
 * Lays out a fixed panel on which the attribute names and their numbers are separate labels in
 * `ccui_win`. A name and its number are tied only by index and row height, so moving a row means
 * changing both groups.
 */
#pragma once

#include "ccs_ui/designs/synthesis_parts.h"

namespace ccs_ui {

/// The tip of what the total gem level adds: seven attributes with their values under a title.
class gemWin_property_ExportJson final : public EagerLayout {
  // Anchored at the left edge, so a longer number grows rightwards from x = 100.
  static constexpr LabelDesign value(float y) { return label("10000", 20, colour::value).at(100, y, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(258, 294));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(258, 294));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::tip, 258, 294).at(129, 147));
  UI_WIDGET(ccui_Image_3, ccui_win, stretched(frame::tipTitleBar, 250, 32).at(129, 270));
  UI_WIDGET(ccui_Label_4, ccui_win, label("总等级属性加成", 20, colour::tipTitle).at(129, 270));

  // Rows step down by 32: 228 - 6 * 32 = 36 for the last.
  UI_WIDGET(ccui_property1, ccui_win, synthesis::propertyName("生命：", 228));
  UI_WIDGET(ccui_property2, ccui_win, synthesis::propertyName("魔法：", 196));
  UI_WIDGET(ccui_property3, ccui_win, synthesis::propertyName("物攻：", 164));
  // Numbered unlike the inlay page, where property 4 is "暴击：" and 5 is "物防：".
  UI_WIDGET(ccui_property4, ccui_win, synthesis::propertyName("物防：", 132));
  UI_WIDGET(ccui_property5, ccui_win, synthesis::propertyName("魔防：", 100));
  UI_WIDGET(ccui_property6, ccui_win, synthesis::propertyName("暴击：", 68));
  UI_WIDGET(ccui_property7, ccui_win, synthesis::propertyName("暴伤：", 36));
  UI_WIDGET(ccui_value1, ccui_win, value(228));
  UI_WIDGET(ccui_value2, ccui_win, value(196));
  UI_WIDGET(ccui_value3, ccui_win, value(164));
  UI_WIDGET(ccui_value4, ccui_win, value(132));
  UI_WIDGET(ccui_value5, ccui_win, value(100));
  UI_WIDGET(ccui_value6, ccui_win, value(68));
  UI_WIDGET(ccui_value7, ccui_win, value(36));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One attribute in the tip of the guild's attributes. It is 30 points wider than the tip's layer.
class guildWin_propertyItem_ExportJson final : public AnnotatedLayout {
 public:
  UI_TOP(ccui_root, panel(320, 30));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(320, 30));
  UI_WIDGET(ccui_property, ccui_win, label("物理攻击：", 20, colour::attributeName).at(10, 16, anchor::left));
  UI_WIDGET(ccui_Image_4, ccui_win, nineSlice(frame::valueField, 200, 28).at(104, 15, anchor::left));
  UI_WIDGET(ccui_value, ccui_win, label("10000", 20, colour::value).at(106, 16, anchor::left));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/designs/settings_parts.h"

namespace ccs_ui {

/// The auto-pickup page of the settings window: the switches "先PK后拾取" and "自动拾取开关" along the top, the area for the
/// category rows below, seven hidden category captions down the left edge and a double arrow pointing down at the bottom.
class SOW_Pickup_ExportJson final : public EagerLayout {
  static constexpr LabelDesign gold(Literal text, float x, float y) { return label(text, 20, colour::tipTitle).at(x, y); }
  static constexpr LabelDesign category(Literal text, float y) { return gold(text, 14, y).hidden(); }
  static constexpr ImageDesign downArrow(float y) { return image("com_arrow1.png").flippedY().at(50, y); }

 public:
  UI_TOP(ccui_root, panel(870, 516));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(870, 516));
  UI_WIDGET(ccui_Label_3, ccui_win, gold("自动拾取开关", 692, 487));
  UI_WIDGET(ccui_btn1_0, ccui_win, image(settings::switchOn).at(801, 487));
  UI_WIDGET(ccui_Label_3_0, ccui_win, category("【装备】", 443));
  UI_WIDGET(ccui_Label_3_1, ccui_win, category("【货币】", 307));
  UI_WIDGET(ccui_Label_3_2, ccui_win, category("【药水】", 239));
  UI_WIDGET(ccui_Label_3_3, ccui_win, category("【强化】", 171));
  UI_WIDGET(ccui_Label_3_4, ccui_win, category("【材料】", 103));
  UI_WIDGET(ccui_Label_3_5, ccui_win, category("【其他】", 35));
  UI_WIDGET(ccui_Label_3_0_0, ccui_win, category("【魂装】", 375));
  UI_WIDGET(ccui_Label_4, ccui_win, gold("先PK后拾取", 76, 487));
  UI_WIDGET(ccui_btn1_1, ccui_win, image(settings::switchOn).at(177, 487));

  UI_WIDGET(ccui_Layer, ccui_win, panel(870, 460).at(3, 6));  // for the category rows
  UI_WIDGET(ccui_arrowLayer, ccui_win, panel(100, 100).at(389, 1));
  UI_WIDGET(ccui_arrow1, ccui_arrowLayer, downArrow(7));
  UI_WIDGET(ccui_arrow2, ccui_arrowLayer, downArrow(19));
};

}  // namespace ccs_ui

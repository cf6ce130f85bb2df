#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// A group header of a synthesis list: a wide button with the expand arrow and the group's caption, which is a label of its own.
/// The button is 250 wide and reaches 7 points past the row's right edge.
class equipCreateWin_synthesis_label2_ExportJson final : public EagerLayout {
  static constexpr ButtonLook header{"com_243_btn2.png", "com_243_btn1.png", "com_243_btn1.png"};

 public:
  UI_TOP(ccui_root, panel(243, 53));
  UI_WIDGET(ccui_win, ccui_root, panel(243, 53));
  UI_WIDGET(ccui_btn, ccui_win, appButton(header).nineSliced(250, 53).at(0, 0, anchor::bottomLeft));
  UI_WIDGET(ccui_Image_auto, ccui_win, image("equipCreate_open.png").at(30, 26.5));
  UI_WIDGET(ccui_itemName, ccui_win,
            label("50级装备", 18, colour::white).aligned(HAlign::centre, VAlign::centre).at(56, 26.5, anchor::left));
};

}  // namespace ccs_ui

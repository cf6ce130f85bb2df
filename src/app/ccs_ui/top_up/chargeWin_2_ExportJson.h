#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One option card of the top-up window: the extra ingots along its top, a layer for its icon, and the price as a button.
class chargeWin_2_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(204, 183));
  UI_WIDGET(ccui_win, ccui_root, panel(204, 183));
  UI_WIDGET(ccui_Image_2, ccui_win, image("chargebackground1.png").at(102, 93));

  UI_WIDGET(ccui_upLayer, ccui_win, panel(203, 31).at(1, 156));
  UI_WIDGET(ccui_label1, ccui_upLayer, label("额外送", 17, colour::lightGold).at(39, 16, anchor::left));
  UI_WIDGET(ccui_giving, ccui_upLayer, label("99999", 17, colour::lightGold).at(133, 16, anchor::left));
  UI_WIDGET(ccui_Image_14, ccui_upLayer, image(frame::ingot).at(110, 16));

  UI_WIDGET(ccui_monthCardLabel, ccui_win, label("月卡生效中", 16, {255, 138, 0}).at(100, 44).hidden());
  UI_WIDGET(ccui_conner_mark, ccui_win, image("chargeDouble.png").at(23, 164));
  UI_WIDGET(ccui_rmb, ccui_win, panel(30, 30).at(206, 84, anchor::right));
  UI_WIDGET(ccui_chargename, ccui_win, appButton({"com_107_btn1.png"}, "￥600", 22, colour::captionYellow).at(104, 30));
  UI_WIDGET(ccui_icon, ccui_win, panel(50, 50).at(102, 115, anchor::centre));
};

}  // namespace ccs_ui

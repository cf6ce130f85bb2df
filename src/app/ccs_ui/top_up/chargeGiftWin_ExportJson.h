#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The dialog for choosing one material of a gift. The owner puts a cell for each choice into `ccui_chooseLayer`.
class chargeGiftWin_ExportJson final : public ReportingLayout {
  static constexpr Colour promptGold{237, 197, 136};
  static constexpr ButtonLook claim{"com_btnStyle2N.png", "com_btnStyle2N.png", "com_btnStyle2NG.png", 20, promptGold};

 public:
  UI_REPORTING(chargeGiftWin_ExportJson, "commonUI0", "bagWin0");

  UI_TOP(ccui_root, panel(702, 420).tag(18894));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(702, 420).tag(18896));
  UI_WIDGET(ccui_bg1, ccui_win, nineSlice("bag_bg.png", {40, 40, 1, 1}, 702, 350).at(348, 182).tag(18898));
  UI_WIDGET(ccui_titleBg, ccui_win, image("bag_title1.png").lateSize(666, 105).at(350, 392).tag(18897));
  UI_WIDGET(ccui_bg2, ccui_win, nineSlice(frame::sidePanel, 476, 242).at(362, 212).tag(18899));

  UI_WIDGET(ccui_state, ccui_win, label("请从以下材料选择您所需要的：", 22, promptGold).at(357, 309).tag(18900));
  UI_WIDGET(ccui_choice, ccui_win, label("（二选一）", 20, {255, 97, 0}).at(353, 276).tag(18901));
  UI_WIDGET(ccui_getBtn, ccui_win, pushButton(claim, "领取").at(355, 57).tag(18902));
  UI_WIDGET(ccui_closebtn, ccui_win, image(frame::close).lateSize(48, 48).at(674, 375).tag(18905));  // an image, not a button
  UI_WIDGET(ccui_chooseLayer, ccui_win, panel(476, 242).at(125, 89).tag(18906));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The column of operations beside an equipment tip card. Two pairs of buttons share a place; the owner shows those that apply.
class equipTips_Operation_ExportJson final : public EagerLayout {
  static constexpr ButtonLook removing{"com_107_btn1.png", "com_107_btn1.png", "com_106_btn1.png", 20, colour::captionGold};

  static constexpr AppButtonDesign operation(Literal caption, float y) { return appButton(look::button106, caption).at(63, y).z(1); }
  static constexpr AppButtonDesign removal(Literal caption, float y) { return appButton(removing, caption).at(63, y).z(1); }

 public:
  UI_TOP(ccui_root, panel(126, 380));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(126, 380));
  UI_WIDGET(ccui_bg3, ccui_win, nineSlice("com_tips_frame3.png", {24, 45, 1, 1}, 126, 380).at(63, 190));

  UI_WIDGET(ccui_strengthenBtn, ccui_win, operation("强化", 302));
  UI_WIDGET(ccui_moldBtn, ccui_win, operation("铸魂", 210));
  UI_WIDGET(ccui_composeBtn, ccui_win, operation("升级", 164));
  UI_WIDGET(ccui_recoverBtn, ccui_win, operation("回收", 118));
  UI_WIDGET(ccui_insureBtn, ccui_win, operation("投保", 348));
  UI_WIDGET(ccui_offBtn, ccui_win, removal("脱下", 26));
  UI_WIDGET(ccui_decomposeBtn, ccui_win, removal("分解", 72));
  UI_WIDGET(ccui_appraisalBtn, ccui_win, operation("洗炼", 256));
  UI_WIDGET(ccui_identifyBtn, ccui_win, operation("鉴定", 162));                                       // over "升级"
  UI_WIDGET(ccui_insureBtn2, ccui_win, appButton(look::button106, "退保").at(61, 265).z(1).hidden());  // over "洗炼"
};

}  // namespace ccs_ui

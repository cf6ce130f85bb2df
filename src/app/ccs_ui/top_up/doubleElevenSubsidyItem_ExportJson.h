#pragma once

#include "ccs_ui/designs/supply_parts.h"

namespace ccs_ui {

/// One tier in the list of the Double Eleven page: a top-up, the cash red packet that it pays back, and a claim button.
class doubleElevenSubsidyItem_ExportJson final : public EagerLayout {
  static constexpr Colour orange{255, 133, 0};
  static constexpr LabelDesign words(Literal text, float x) { return label(text, 18, colour::white).at(x, 98, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(386, 120));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(386, 120));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::itemCard, 386, 120).at(194, 58));
  UI_WIDGET(ccui_getBtn, ccui_win, appButton(look::second, "领取", 18, colour::captionRose).at(305, 47));

  // A sentence with two amounts along the top; the rebate and its reward below
  UI_WIDGET(ccui_bg_0, ccui_win, image("doubleElevenSubsidyWin_bg2.png").at(194, 94));
  UI_WIDGET(ccui_chargeLabel, ccui_win, words("充值", 8));
  UI_WIDGET(ccui_fanli, ccui_win, label("返利", 24, orange).at(32, 41));
  UI_WIDGET(ccui_chargeLabel_0, ccui_win, words("立即返还价值", 97));
  UI_WIDGET(ccui_number2, ccui_win, label("648元", 18, colour::brightGreen).at(231, 98));  // the value paid back
  UI_WIDGET(ccui_number1, ccui_win, label("648元", 18, orange).at(71, 98));                // the top-up
  UI_WIDGET(ccui_percent, ccui_win, label("50%", 20, colour::brightGreen).at(67, 41, anchor::left));
  UI_WIDGET(ccui_goods, ccui_win, image(frame::itemSlot).at(157, 41));
  UI_WIDGET(ccui_chargeLabel_0_0, ccui_win, words("的现金红包", 256));

  // The conditions that unlock the tier. The first lies on the claim button, and both start visible.
  UI_WIDGET(ccui_text1, ccui_win, label("活动第3天解锁", 18, supply::lockedRed).at(305, 44));
  UI_WIDGET(ccui_text2, ccui_win, label("需要完成前1天充值", 16, supply::lockedRed).at(305, 16));
};

}  // namespace ccs_ui

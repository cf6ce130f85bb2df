#pragma once

#include "ccs_ui/designs/trading_parts.h"

namespace ccs_ui {

/// A bar of two amounts: gold coins on the left and diamonds on the right, each on a field with its icon and a plus image (not a
/// button). Over each plus image lies an empty layer for the owner.
class exchangeWin_mainItem_ExportJson final : public EagerLayout {
  static constexpr LabelDesign amount(float x, float y) { return label("99999", 18, trading::amountText).at(x, y, anchor::left).z(1); }

 public:
  UI_TOP(ccui_root, panel(360, 60));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(360, 60));

  // The diamonds, right
  UI_WIDGET(ccui_Image_14, ccui_win, nineSlice(frame::amountField, 120, 26).at(271, 28));
  UI_WIDGET(ccui_iconImg2, ccui_win, image(frame::diamond).at(202, 27));
  UI_WIDGET(ccui_coin1, ccui_win, image("com_addBtn2.png").at(341, 27).z(1));
  UI_WIDGET(ccui_value1, ccui_win, amount(227, 28));

  // The gold coins, left
  UI_WIDGET(ccui_Image_14_0, ccui_win, nineSlice(frame::amountField, 110, 26).at(80, 30));
  UI_WIDGET(ccui_iconImg, ccui_win, image(frame::goldCoin).at(20, 28));
  UI_WIDGET(ccui_coin2, ccui_win, image("com_addBtn2.png").at(147, 28));
  UI_WIDGET(ccui_value2, ccui_win, amount(38, 29));

  UI_WIDGET(ccui_Layer1, ccui_win, panel(60, 60).at(117, 0));  // over the gold coins' plus
  UI_WIDGET(ccui_Layer2, ccui_win, panel(60, 60).at(311, 0));  // over the diamonds' plus
};

}  // namespace ccs_ui

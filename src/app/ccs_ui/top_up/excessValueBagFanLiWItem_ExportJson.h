#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One tier in the list of the growth-offer rebate page: what to spend, the diamonds that it gives, and a claim button.
class excessValueBagFanLiWItem_ExportJson final : public EagerLayout {
  static constexpr LabelDesign words(Literal text, float x) { return label(text, 16, {245, 228, 184}).at(x, 102, anchor::left); }
  static constexpr LabelDesign diamonds() { return label("50000钻石", 16, colour::levelYellow); }

 public:
  UI_TOP(ccui_root, panel(386, 120));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(386, 120));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice("excessValueBagFanLiWin_item_dk.png", {34, 34, 1, 1}, 386, 120).at(194, 58));
  UI_WIDGET(ccui_getBtn, ccui_win, appButton(look::second, "领取", 18, colour::captionYellow).at(311, 42));
  UI_WIDGET(ccui_chargeLabel, ccui_win, words("成长特惠消费", 30));
  UI_WIDGET(ccui_sumfanli, ccui_win, image("excessValueBagFanLiWin_sum.png").at(43, 42));
  UI_WIDGET(ccui_chargeLabel_0, ccui_win, words("，赠送", 207));
  UI_WIDGET(ccui_number2, ccui_win, diamonds().at(258, 102, anchor::left));  // given
  UI_WIDGET(ccui_number1, ccui_win, diamonds().at(166, 102));                // to spend
  UI_WIDGET(ccui_goods, ccui_win, image(frame::itemSlot).at(174, 41));
};

}  // namespace ccs_ui

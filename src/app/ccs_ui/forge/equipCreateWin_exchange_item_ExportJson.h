#pragma once

#include "ccs_ui/designs/forge_parts.h"

namespace ccs_ui {

/// A small offer of the exchange page priced in points "积分"; four fit the card area side by side. Its name is a label, made last.
class equipCreateWin_exchange_item_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(217, 260));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(217, 260));
  UI_WIDGET(ccui_bg, ccui_win, stretched(look::button106.normal, 217, 260).at(108, 131));
  UI_WIDGET(ccui_Layer, ccui_win, panel(60, 60).at(79, 144));
  UI_WIDGET(ccui_reduceBtn, ccui_win, appButton(look::minus).at(41, 115));
  UI_WIDGET(ccui_addBtn, ccui_win, appButton(look::plus).at(185, 114));
  UI_WIDGET(ccui_Image_9, ccui_win, nineSlice(frame::amountField, 110, 33).at(113, 115));
  UI_WIDGET(ccui_tips, ccui_win, forge::unlockHint().at(108, 39).hidden());
  UI_WIDGET(ccui_tips_1, ccui_win, label("积分", 18, colour::brightGreen).at(80, 82));
  UI_WIDGET(ccui_pic, ccui_win, image(forge::tokenIcon).at(115, 82));
  UI_WIDGET(ccui_mark, ccui_win, label("100", 18, colour::brightGreen).at(133, 82, anchor::left));
  UI_WIDGET(ccui_exchangeBtn, ccui_win, appButton(look::standard, "兑换").at(108, 36));
  UI_WIDGET(ccui_number, ccui_win, label("1", 18, colour::value).at(113, 116));
  UI_WIDGET(ccui_name, ccui_win, label("Text Label", 20, colour::white).at(109, 239));
};

}  // namespace ccs_ui

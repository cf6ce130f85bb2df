/*
 * Combines a facts area at the top with a batch counter below it and a separate button box at the
 * side. Optional parts, namely the source link, the daily limit and the combat power, are built
 * hidden in layers of their own, so the owner shows each by switching its layer. The counter is
 * display only: the number and the four buttons around it are not connected here.
 */
#pragma once

#include "ccs_ui/designs/tip_card.h"

namespace ccs_ui {

/// The tip of an item in the bag, with a counter for using several at once. Its two buttons stand outside its box, to the right.
class bagWin_item_information_ExportJson final : public EagerLayout {
  static constexpr Colour powerGold{255, 191, 14};
  static constexpr ButtonLook extreme{"bagWin_46_btn1.png", "bagWin_46_btn2.png", "bagWin_46_btn3.png", 14, colour::captionGold};

 public:
  UI_TOP(ccui_root, panel(328, 373));
  UI_WIDGET(ccui_win, ccui_root, panel(328, 373));
  // Covers y 78 to 373, so the lowest 78 units of the root are outside the frame; the hidden
  // `ccui_wayLayer` lies in that strip.
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tip, 328, 295).at(164, 225.5));
  UI_WIDGET(ccui_bg2, ccui_win, nineSlice(frame::innerPanel, 304, 165).at(164, 173.5));
  UI_WIDGET(ccui_bg_item, ccui_win, image(frame::itemSlot).at(55, 295));
  // Spans x 328 to 454, starting exactly at the right edge of the root, and has its lower edge at
  // 78 like the main frame. Code that places the tip by its root size has to allow for these 126
  // units.
  UI_WIDGET(ccui_btnBg, ccui_win, nineSlice(frame::tipBox, 126, 122).at(391, 139));

  // The item
  UI_WIDGET(ccui_Label_itemName, ccui_win, label("zu", 20, colour::itemName).at(22, 351, anchor::left));
  UI_WIDGET(ccui_Label_16, ccui_win, tip_card::caption("类型：", 126, 295));
  UI_WIDGET(ccui_Label_16_0, ccui_win, tip_card::caption("等级：", 126, 272));
  // The top row of the three, although its name comes last: career 318, type 295, level 272.
  UI_WIDGET(ccui_Label_16_1, ccui_win, tip_card::caption("职业：", 126, 318));
  UI_WIDGET(ccui_lock, ccui_win, image("lock1.png").at(31, 272));
  UI_WIDGET(ccui_carrer, ccui_win, tip_card::value("战士", 150, 318));
  UI_WIDGET(ccui_type, ccui_win, tip_card::value("其他", 150, 295));
  UI_WIDGET(ccui_lv, ccui_win, tip_card::value("99", 150, 272));
  UI_WIDGET(ccui_Image_13, ccui_win, nineSlice(frame::slicedLine, 280, 2).at(164, 335));
  UI_WIDGET(ccui_btn_use, ccui_win, appButton(look::standard, "使用", 20, colour::captionIvory).at(391, 165));
  UI_WIDGET(ccui_btn_destroy, ccui_win, appButton(look::second, "摧毁", 20, colour::captionIvory).at(391, 112));

  // Batch use
  UI_WIDGET(ccui_batchLayer, ccui_win, panel(304, 229).at(12, 19));
  UI_WIDGET(ccui_mainLayer, ccui_batchLayer, panel(300, 90).at(2, 139));
  UI_WIDGET(ccui_Image_20, ccui_batchLayer, image("bag_title1.png").at(152, 72).hidden());
  // With the origin of `ccui_batchLayer` at 19 it covers y 19 to 69 in the window, below the
  // frame. `ccui_Image_20` is also hidden and has to be shown separately.
  UI_WIDGET(ccui_wayLayer, ccui_batchLayer, panel(300, 50).at(2, 0).hidden());  // takes one source link row
  UI_WIDGET(ccui_numbg, ccui_batchLayer, nineSlice(frame::amountField, 115, 28).at(152, 98));
  UI_WIDGET(ccui_addBtn, ccui_batchLayer, appButton(look::plus).at(230, 98));
  // The counter row is symmetric about 152: plus and minus stand 78 away, at 230 and 74, and the
  // largest and smallest buttons 122 away, at 274 and 30.
  UI_WIDGET(ccui_reduceBtn, ccui_batchLayer, appButton(look::minus).at(74, 98));
  UI_WIDGET(ccui_use_num, ccui_batchLayer, label("999", 18, colour::value).at(152, 98));
  UI_WIDGET(ccui_minBtn, ccui_batchLayer, appButton(extreme, "最小").at(30, 98));
  UI_WIDGET(ccui_maxBtn, ccui_batchLayer, appButton(extreme, "最大").at(274, 98));

  // The daily limit; the value stands in the caption's gap
  UI_WIDGET(ccui_layer1, ccui_win, panel(200, 35).at(14, 130).hidden());
  UI_WIDGET(ccui_Label_6, ccui_layer1, label("当日可使用       次", 16, colour::white).at(76, 18));
  // Centred on the run of spaces in the caption, so a longer value grows to both sides and may
  // reach the words. A change to the caption or its spaces means finding this x again.
  UI_WIDGET(ccui_limit_time, ccui_layer1, label("10/20", 16, {110, 255, 0}).at(108, 18));

  UI_WIDGET(ccui_fightLayer, ccui_win, panel(125, 31).at(188, 336).hidden());
  UI_WIDGET(ccui_fightText, ccui_fightLayer, label("战斗力：", 20, powerGold).at(40, 15));
  // Anchored at the left so that longer numbers grow away from the caption, whose four glyphs of
  // size 20 around 40 end near 80.
  UI_WIDGET(ccui_fightText1, ccui_fightLayer, label("1111", 20, powerGold).at(78, 15, anchor::left));
};

}  // namespace ccs_ui

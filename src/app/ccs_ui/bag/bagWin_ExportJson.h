/*
 * Builds the bag window with two wide currency cells to a row and the action buttons on a strip
 * below them. The bottom area holds three layers of equal place and size: the currencies start
 * visible, the two put layers hidden. The owner changes the mode by switching layers, and within a
 * layer by choosing between widgets that lie on one another. Hidden widgets are built with the
 * rest, so they can be shown at any time without being created first.
 */
#pragma once

#include "ccs_ui/designs/bag_parts.h"

namespace ccs_ui {

/// The bag, in the middle of a full screen: the item grid's holder, the currencies and the category tabs.
/// `ccui_Layer1` to `ccui_Layer3` are three contents of the bottom area, of which the owner shows one.
class bagWin_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(1136, 640));
  // The offsets are half of what the window leaves free: (1136 - 465) / 2 = 335.5 across and (640
  // - 560) / 2 = 40 up.
  UI_WIDGET(ccui_win, ccui_root, panel(465, 560).at(335.5, 40));
  // Frame, title, grid frame and item holder are all centred on 232.5, the middle of `ccui_win`;
  // for the holder that is 32.5 + 400 / 2.
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::window, 441, 560).at(232.5, 280));
  UI_WIDGET(ccui_tilteBg, ccui_win, nineSlice(bag::titlePlate, 360, 58).at(232.5, 560));
  UI_WIDGET(ccui_bg2, ccui_win, nineSlice(bag::gridFrame, 412, 380).at(232.5, 342));
  // Placed from the grid frame's lower left corner, which is at y 342 - 190 = 152, so the bar
  // spans 153 to 183 in the window and runs under the lowest part of the item holder, which starts
  // at 162.
  UI_WIDGET(ccui_Image_7, ccui_bg2, nineSlice(bag::pageBar, 410, 30).at(206, 16));
  UI_WIDGET(ccui_itemLayer, ccui_win, panel(400, 365).at(32.5, 162));
  // Stands on the row of the hidden buttons in `ccui_Layer1`: 128 - 10 = 118 there, and 232.5 -
  // 27.5 = 205 is midway between 75 and 335. As a child of the window it has to be hidden
  // separately when the layers change.
  UI_WIDGET(ccui_btn_warehouse, ccui_win, bag::button("随身仓库").at(232.5, 128).hidden());
  UI_WIDGET(ccui_title1, ccui_win, label("背 包", 22, colour::windowTitle).at(232.5, 560));
  UI_WIDGET(ccui_btnClose, ccui_win, image(frame::close).at(443, 550));  // an image, not a button

  // The currencies, over the button strip
  UI_WIDGET(ccui_Layer1, ccui_win, panel(410, 140).at(27.5, 10));
  // Covers y 0.5 to 67.5 of the layer, which leaves the upper half to the cells at 87 and 121. At
  // 422 it is wider than the layer and projects 6 units on either side.
  UI_WIDGET(ccui_Image_ng_6, ccui_Layer1, nineSlice("bag_btn_bg.png", {0, 67, 1, 1}, 422, 67).at(205, 34));
  // Cells 1 and 2 form the upper row, cells 4 and 3 the lower one, from left to right.
  UI_WIDGET(ccui_coin1, ccui_Layer1, bag::wideCell(102, 121));
  UI_WIDGET(ccui_Image_1, ccui_coin1, bag::cellIcon("bagWin_gold4.png"));
  UI_WIDGET(ccui_btn_1, ccui_coin1, bag::wideCellBuy());
  UI_WIDGET(ccui_value_1, ccui_coin1, bag::amount("123456789", 18));
  UI_WIDGET(ccui_coin2, ccui_Layer1, bag::wideCell(308, 121));
  UI_WIDGET(ccui_Image_2, ccui_coin2, bag::cellIcon(frame::boundIngot));
  // Cells 2 and 3 keep their buy buttons hidden; cells 1 and 4, the left column, show theirs.
  UI_WIDGET(ccui_btn_2, ccui_coin2, bag::wideCellBuy().hidden());
  UI_WIDGET(ccui_value_2, ccui_coin2, bag::amount("123456789", 18));
  UI_WIDGET(ccui_coin3, ccui_Layer1, bag::wideCell(308, 87));
  UI_WIDGET(ccui_Image_3, ccui_coin3, bag::cellIcon(frame::goldCoin));
  UI_WIDGET(ccui_btn_3, ccui_coin3, bag::wideCellBuy().hidden());
  UI_WIDGET(ccui_value_3, ccui_coin3, bag::amount("123456789", 18));
  UI_WIDGET(ccui_coin4, ccui_Layer1, bag::wideCell(102, 87));
  UI_WIDGET(ccui_Image_4, ccui_coin4, bag::cellIcon(frame::ingot));
  UI_WIDGET(ccui_value_4, ccui_coin4, bag::amount("123456789", 18));
  UI_WIDGET(ccui_btn_4, ccui_coin4, bag::wideCellBuy());

  UI_WIDGET(ccui_btn_viprecycle, ccui_Layer1,
            appButton({"bag_btn_viprecycle1.png", "bag_btn_viprecycle2.png", "bag_btn_viprecycle3.png"}).at(308, 34));
  // The two buttons stand at 102 and 308, under the centres of the two cell columns.
  UI_WIDGET(ccui_btn_use, ccui_Layer1, appButton(bag::use).at(102, 34));
  UI_WIDGET(ccui_btn_portablestore, ccui_Layer1, bag::button("随身商店").at(335, 118).hidden());
  // Shares place and caption with `ccui_btn_unavailable`, so the owner has to hide one when
  // showing the other; with both visible the later one lies on top.
  UI_WIDGET(ccui_btn_clearedup, ccui_Layer1, bag::button("整理背包").at(75, 118).hidden());
  UI_WIDGET(ccui_btn_unavailable, ccui_Layer1, bag::button("整理背包").at(75, 118).hidden());  // shown while tidying is unavailable

  // Two further currencies, on the row of the hidden buttons
  UI_WIDGET(ccui_coin5, ccui_Layer1, bag::wideCell(102, 118).hidden());
  // Follows the visibility of `ccui_coin5`, as do the button and the amount below, so only the
  // cell itself needs switching.
  UI_WIDGET(ccui_Image_5, ccui_coin5, bag::cellIcon("bagWin_icon5.png"));
  UI_WIDGET(ccui_btn_5, ccui_coin5, bag::wideCellBuy());
  UI_WIDGET(ccui_value_5, ccui_coin5, bag::amount("12345678", 18).wrapped(103, 24));
  // Only 3 units below cell 2, as `ccui_coin5` is below cell 1. Showing these cells without hiding
  // or moving the first row would cover it.
  UI_WIDGET(ccui_coin6, ccui_Layer1, bag::wideCell(308, 118).hidden());
  UI_WIDGET(ccui_Image_6, ccui_coin6, bag::cellIcon("bagWin_icon6.png"));
  UI_WIDGET(ccui_btn_6, ccui_coin6, bag::wideCellBuy());
  // The text area is 91 wide against 103 in cell 5, so a number that fits there may not fit here.
  UI_WIDGET(ccui_value_6, ccui_coin6, bag::amount("12345678", 18).wrapped(91, 24));

  // One-key put
  UI_WIDGET(ccui_Layer2, ccui_win, panel(410, 140).at(27.5, 10).hidden());
  UI_WIDGET(ccui_btn_put, ccui_Layer2, bag::button("一键放入").at(205, 30));

  // One-key put with level filters
  UI_WIDGET(ccui_Layer3, ccui_win, panel(410, 140).at(27.5, 10).hidden());
  // At the same place as `ccui_btn_put` in a layer of the same origin, but a separate widget: a
  // click handler or a change of state has to be applied to both.
  UI_WIDGET(ccui_btn_put2, ccui_Layer3, bag::button("一键放入").at(205, 30));
  // Each box is followed by a text with the same coordinates. The columns are at 40, 170 and 300
  // and the rows at 118 and 78, so moving a filter means changing two lines.
  UI_WIDGET(ccui_CheckBox1, ccui_Layer3, bag::filter(40, 118));
  UI_WIDGET(ccui_checkText1, ccui_Layer3, bag::filterText("80级", 40, 118));
  UI_WIDGET(ccui_CheckBox2, ccui_Layer3, bag::filter(170, 118));
  UI_WIDGET(ccui_checkText2, ccui_Layer3, bag::filterText("2转", 170, 118));
  UI_WIDGET(ccui_CheckBox3, ccui_Layer3, bag::filter(300, 118));
  UI_WIDGET(ccui_checkText3, ccui_Layer3, bag::filterText("4转", 300, 118));
  UI_WIDGET(ccui_CheckBox4, ccui_Layer3, bag::filter(40, 78));
  UI_WIDGET(ccui_CheckBox5, ccui_Layer3, bag::filter(170, 78));
  UI_WIDGET(ccui_CheckBox6, ccui_Layer3, bag::filter(300, 78));
  // An alternative to `ccui_CheckBox6` at the same place. Its text, `ccui_checkText7`, is hidden
  // as well, and box and text must be switched as a pair.
  UI_WIDGET(ccui_CheckBox7, ccui_Layer3, bag::filter(300, 78).nineSliced(30, 30).hidden());
  UI_WIDGET(ccui_checkText4, ccui_Layer3, bag::filterText("6转", 40, 78));
  UI_WIDGET(ccui_checkText5, ccui_Layer3, bag::filterText("8转", 170, 78));
  UI_WIDGET(ccui_checkText6, ccui_Layer3, bag::filterText("10转", 300, 78));
  UI_WIDGET(ccui_checkText7, ccui_Layer3, bag::filterText("极品不放入", 300, 78).hidden());

  // Kind filters, in the places of the first two level filters: the owner hides one set
  UI_WIDGET(ccui_expbookLayer, ccui_Layer3, panel(100, 50).at(15, 93));
  // Adding the layer's origin gives 15 + 25 = 40 and 93 + 25 = 118, exactly the place of
  // `ccui_CheckBox1`.
  UI_WIDGET(ccui_CheckBox_exp, ccui_expbookLayer, bag::filter(25, 25));
  UI_WIDGET(ccui_checkText_exp, ccui_expbookLayer, bag::filterText("经验卷", 25, 25));
  // Ends up at 15 + 155 = 170, on `ccui_CheckBox2`. This is outside the 100 units of the parent
  // layer, so turning on clipping there would cut the box off.
  UI_WIDGET(ccui_CheckBox_gold, ccui_expbookLayer, bag::filter(155, 25));
  UI_WIDGET(ccui_checkText_gold, ccui_expbookLayer, bag::filterText("投保元宝", 155, 25));

  // Category tabs
  UI_WIDGET(ccui_LabelBtn1, ccui_win, appButton(look::tab, "主装").at(-31, 462).hidden());
  // The negative x puts the tab outside the left edge of the window. At 397 it nearly coincides
  // with `ccui_label3` at 393, so this hidden set and the visible one exclude each other.
  UI_WIDGET(ccui_LabelBtn2, ccui_win, appButton(look::tab, "魂装").at(-31, 397).hidden());
  UI_WIDGET(ccui_LabelBtn3, ccui_win, appButton(look::tab, "神龙").at(-31, 332).hidden());
  // The visible tabs step down by about 57 from 508 to 49. Number 10 stands between 5 and 6, and 8
  // and 9 share the last place, so take the position from the y value and not from the name.
  UI_WIDGET(ccui_label1, ccui_win, bag::tab("全部", 508));
  UI_WIDGET(ccui_label2, ccui_win, bag::tab("主装", 450));
  UI_WIDGET(ccui_label3, ccui_win, bag::tab("魂装", 393));
  UI_WIDGET(ccui_label4, ccui_win, bag::tab("神秘", 335));
  UI_WIDGET(ccui_label9, ccui_win, bag::tab("道具", 49));
  UI_WIDGET(ccui_label7, ccui_win, bag::tab("镶嵌", 106));
  UI_WIDGET(ccui_label8, ccui_win, bag::tab("强化", 49));  // over "道具"
  UI_WIDGET(ccui_label5, ccui_win, bag::tab("神龙", 278));
  UI_WIDGET(ccui_label6, ccui_win, bag::tab("神装", 163));
  UI_WIDGET(ccui_label10, ccui_win, bag::tab("暗黑", 221));
};

}  // namespace ccs_ui

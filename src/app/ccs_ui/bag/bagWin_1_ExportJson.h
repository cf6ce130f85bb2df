/*
 * Arranges the bag window around two areas: the item grid's holder above and a bottom area 140
 * high, in which three layers occupy the same place. The currency layer starts visible and the two
 * put layers start hidden, so changing the mode means hiding one layer and showing another. Inside
 * the layers some widgets also share a place and depend on the owner to show just one of them.
 * Positions count from the parent's lower left corner, so a widget moves with its layer or cell.
 */
#pragma once

#include "ccs_ui/designs/bag_parts.h"

namespace ccs_ui {

/// The bag with five narrow currency cells and its two buttons to their right, in the middle of a full screen.
/// `ccui_Layer1` to `ccui_Layer3` are three contents of the bottom area, of which the owner shows one.
class bagWin_1_ExportJson final : public EagerLayout {
  // The second picture also fills the third place, so those two states of the button look alike.
  static constexpr ButtonLook vipRecycle{"bag_btn_viprecycle1.png", "bag_btn_viprecycle2.png", "bag_btn_viprecycle2.png"};

  // Two columns of these cells, centred on 67 and 203, cover 2 to 132 and 138 to 268, which leaves
  // the right part of the layer to the buttons at 340. The rows are 36 apart: 108, 72 and 36.
  static constexpr ImageDesign cell(float x, float y) { return nineSlice("bag_coin_bg.png", {30, 1, 1, 1}, 130, 29).at(x, y); }
  // The place is relative to the cell: 121 of 130 puts the button at the right end, and 14 is
  // about half the height of 29.
  static constexpr AppButtonDesign cellBuy() { return appButton(bag::buy).at(121, 14); }
  // Both put layers use this design and have the same origin, so the button stays where it is when
  // the owner changes between them. The z of 1 matters in `ccui_Layer3`, where the band would
  // otherwise cover it.
  static constexpr AppButtonDesign putButton() {
    return appButton({"bag_onekey_put1.png", "bag_onekey_put2.png", "bag_onekey_put3.png"}).at(205, 30).z(1);
  }

 public:
  UI_TOP(ccui_root, panel(1136, 640));
  // Centred on the screen: (1136 - 465) / 2 = 335.5 and (640 - 560) / 2 = 40.
  UI_WIDGET(ccui_win, ccui_root, panel(465, 560).at(335.5, 40));
  // The frame is narrower than `ccui_win` and centred on 228.5, as are the grid frame and the item
  // holder (28.5 + 400 / 2). The title keeps to 232.5, the middle of `ccui_win`, so the two
  // centres are not interchangeable.
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::window, 441, 560).at(228.5, 280));
  UI_WIDGET(ccui_tilteBg, ccui_win, nineSlice(bag::titlePlate, 360, 58).at(232.5, 560));
  UI_WIDGET(ccui_bg2, ccui_win, nineSlice(bag::gridFrame, 412, 380).at(228.5, 341));
  // A child of the grid frame, whose lower edge is at 341 - 190 = 151, so the bar spans 152 to 182
  // in the window. The item holder starts at 162 and shares the upper 20 units of the bar.
  UI_WIDGET(ccui_Image_7, ccui_bg2, nineSlice(bag::pageBar, 410, 30).at(206, 16));
  UI_WIDGET(ccui_itemLayer, ccui_win, panel(400, 365).at(28.5, 162));
  // In the coordinates of `ccui_Layer1` this is (205, 118), midway between the hidden buttons at
  // 75 and 335. It hangs on the window all the same, so hiding that layer does not hide it.
  UI_WIDGET(ccui_btn_warehouse, ccui_win, bag::button("随身仓库").at(232.5, 128).hidden());
  UI_WIDGET(ccui_title1, ccui_win, label("背 包", 22, colour::windowTitle).at(232.5, 560));
  UI_WIDGET(ccui_btnClose, ccui_win, image(frame::close).at(443, 550));  // an image, not a button

  // The currencies
  UI_WIDGET(ccui_Layer1, ccui_win, panel(410, 140).at(27.5, 10));
  // Made first in the layer so that the cells and buttons that follow are drawn over it.
  UI_WIDGET(ccui_Image_ng_6, ccui_Layer1, stretched("bag_btn_bg1.png", 415, 121).at(201, 72));
  // Written out because its slice insets differ from those of `cell`; the size is the same. The
  // cells are not numbered in reading order: 1 and 4 form the top row, 2 and 3 the middle one, and
  // 7 stands alone below.
  UI_WIDGET(ccui_coin1, ccui_Layer1, nineSlice("bag_coin_bg.png", {30, 10, 1, 1}, 130, 29).at(67, 108));
  UI_WIDGET(ccui_Image_1, ccui_coin1, bag::cellIcon("bagWin_gold4.png"));
  UI_WIDGET(ccui_btn_1, ccui_coin1, cellBuy().scaled(0.9));
  UI_WIDGET(ccui_value_1, ccui_coin1, bag::amount("12345678", 16));
  UI_WIDGET(ccui_coin2, ccui_Layer1, cell(67, 72));
  UI_WIDGET(ccui_Image_2, ccui_coin2, bag::cellIcon(frame::boundIngot));
  // Hidden and unscaled, like those of cells 3 and 7. If shown as it is, it comes out larger than
  // the visible ones of cells 1 and 4, which are scaled to 0.9.
  UI_WIDGET(ccui_btn_2, ccui_coin2, cellBuy().hidden());
  UI_WIDGET(ccui_value_2, ccui_coin2, bag::amount("123456789", 16));
  UI_WIDGET(ccui_coin3, ccui_Layer1, cell(203, 72));
  UI_WIDGET(ccui_Image_3, ccui_coin3, bag::cellIcon(frame::goldCoin));
  UI_WIDGET(ccui_btn_3, ccui_coin3, cellBuy().hidden());
  UI_WIDGET(ccui_value_3, ccui_coin3, bag::amount("123456789", 16));
  UI_WIDGET(ccui_coin4, ccui_Layer1, cell(203, 108));
  UI_WIDGET(ccui_Image_4, ccui_coin4, bag::cellIcon(frame::ingot));
  UI_WIDGET(ccui_value_4, ccui_coin4, bag::amount("12345678", 16));
  UI_WIDGET(ccui_btn_4, ccui_coin4, cellBuy().scaled(0.9));

  UI_WIDGET(ccui_btn_viprecycle, ccui_Layer1, appButton(vipRecycle).at(340, 45));
  UI_WIDGET(ccui_btn_use, ccui_Layer1, appButton({"bag_btn_use1.png", "bag_btn_use2.png", "bag_btn_use2.png"}).at(340, 99));
  UI_WIDGET(ccui_btn_portablestore, ccui_Layer1, bag::button("随身商店").at(335, 118).hidden());
  // Has the same place and caption as `ccui_btn_unavailable`, which is made later and covers it,
  // so at most one of the two should be visible.
  UI_WIDGET(ccui_btn_clearedup, ccui_Layer1, bag::button("整理背包").at(75, 118).hidden());
  UI_WIDGET(ccui_btn_unavailable, ccui_Layer1, bag::button("整理背包").at(75, 118).hidden());  // shown while tidying is unavailable

  // Further currencies; the two wide cells lie on the row of the hidden buttons
  UI_WIDGET(ccui_coin5, ccui_Layer1, bag::wideCell(102, 118).hidden());
  // The icon, button and amount carry no hidden flag because they disappear with their parent;
  // showing `ccui_coin5` brings back all three.
  UI_WIDGET(ccui_Image_5, ccui_coin5, bag::cellIcon("bagWin_icon5.png"));
  UI_WIDGET(ccui_btn_5, ccui_coin5, bag::wideCellBuy());
  UI_WIDGET(ccui_value_5, ccui_coin5, bag::amount("12345678", 18).wrapped(103, 24));
  // The wide cells at y 118 overlap the narrow top row at 108, so showing them calls for hiding or
  // moving what stands there.
  UI_WIDGET(ccui_coin6, ccui_Layer1, bag::wideCell(308, 118).hidden());
  UI_WIDGET(ccui_Image_6, ccui_coin6, bag::cellIcon("bagWin_icon6.png"));
  UI_WIDGET(ccui_btn_6, ccui_coin6, bag::wideCellBuy());
  UI_WIDGET(ccui_value_6, ccui_coin6, bag::amount("12345678", 18).wrapped(91, 24));
  UI_WIDGET(ccui_coin7, ccui_Layer1, cell(67, 36));
  // `ccui_Image_7` is already the page bar, hence the different form of this name.
  UI_WIDGET(ccui_Image_coin_7, ccui_coin7, bag::cellIcon("com_perfectgold.png").scaled(0.8));
  UI_WIDGET(ccui_value_coin_7, ccui_coin7, bag::amount("123456789", 16));
  UI_WIDGET(ccui_btn_7, ccui_coin7, cellBuy().hidden());

  // One-key put
  UI_WIDGET(ccui_Layer2, ccui_win, panel(410, 140).at(27.5, 10).z(1).hidden());
  UI_WIDGET(ccui_btn_put, ccui_Layer2, putButton());

  // One-key put with level filters, all at z 1 over the band that is made last
  UI_WIDGET(ccui_Layer3, ccui_win, panel(410, 140).at(27.5, 10).hidden());
  UI_WIDGET(ccui_btn_put2, ccui_Layer3, putButton());
  // Box and text receive the same coordinates here, so the distance between them is a matter for
  // the `bag` helpers. Move both together.
  UI_WIDGET(ccui_CheckBox1, ccui_Layer3, bag::filter(40, 118).z(1));
  UI_WIDGET(ccui_checkText1, ccui_Layer3, bag::filterText("80级", 40, 118).z(1));
  UI_WIDGET(ccui_CheckBox2, ccui_Layer3, bag::filter(170, 118).z(1));
  UI_WIDGET(ccui_checkText2, ccui_Layer3, bag::filterText("2转", 170, 118).z(1));
  UI_WIDGET(ccui_CheckBox3, ccui_Layer3, bag::filter(300, 118).z(1));
  UI_WIDGET(ccui_checkText3, ccui_Layer3, bag::filterText("4转", 300, 118).z(1));
  // The filters stand in three columns, 130 apart, and two rows, at 118 and 78. Filters 4 to 6
  // make up the lower row.
  UI_WIDGET(ccui_CheckBox4, ccui_Layer3, bag::filter(40, 78).z(1));
  UI_WIDGET(ccui_CheckBox5, ccui_Layer3, bag::filter(170, 78).z(1));
  UI_WIDGET(ccui_CheckBox6, ccui_Layer3, bag::filter(300, 78).z(1));
  // Lies exactly on `ccui_CheckBox6`. Exchange the two boxes together with `ccui_checkText6` and
  // `ccui_checkText7`, or a box will stand beside the wrong text.
  UI_WIDGET(ccui_CheckBox7, ccui_Layer3, bag::filter(300, 78).nineSliced(30, 30).z(1).hidden());
  UI_WIDGET(ccui_checkText4, ccui_Layer3, bag::filterText("6转", 40, 78).z(1));
  UI_WIDGET(ccui_checkText5, ccui_Layer3, bag::filterText("8转", 170, 78).z(1));
  UI_WIDGET(ccui_checkText6, ccui_Layer3, bag::filterText("10转", 300, 78).z(1));
  UI_WIDGET(ccui_checkText7, ccui_Layer3, bag::filterText("极品不放入", 300, 78).z(1).hidden());

  // Kind filters, in the places of the first two level filters: the owner hides one set
  UI_WIDGET(ccui_expbookLayer, ccui_Layer3, panel(100, 50).at(15, 93).z(1));
  // The layer's origin (15, 93) plus (25, 25) gives (40, 118), the place of `ccui_CheckBox1`.
  UI_WIDGET(ccui_CheckBox_exp, ccui_expbookLayer, bag::filter(25, 25).z(1));
  UI_WIDGET(ccui_checkText_exp, ccui_expbookLayer, bag::filterText("经验卷", 25, 25).z(1));
  // 15 + 155 = 170 matches `ccui_CheckBox2`. At x 155 the box lies beyond the 100 units of its own
  // layer, so it is visible only while that layer does not clip its children.
  UI_WIDGET(ccui_CheckBox_gold, ccui_expbookLayer, bag::filter(155, 25).z(1));
  UI_WIDGET(ccui_checkText_gold, ccui_expbookLayer, bag::filterText("投保元宝", 155, 25).z(1));
  UI_WIDGET(ccui_Image_layer_bg3, ccui_Layer3, image("bag_new_line.png").scaled(0.996256649, 1.31250012).at(201, 78));

  // Category tabs
  UI_WIDGET(ccui_LabelBtn1, ccui_win, bag::tab("主装", 462).hidden());
  // These three hidden tabs are spaced 65 apart, the visible ones about 57. Both sets share the
  // column, as with 397 here against 393 for the same caption in `ccui_label3`, so show one set or
  // the other.
  UI_WIDGET(ccui_LabelBtn2, ccui_win, bag::tab("魂装", 397).hidden());
  UI_WIDGET(ccui_LabelBtn3, ccui_win, bag::tab("神龙", 332).hidden());
  // Ten tabs share nine places, since `ccui_label8` and `ccui_label9` both stand at 49. From the
  // top the numbers run 1, 2, 3, 4, 5, 10, 6, 7 and then 8 or 9, so a tab's number does not tell
  // its position.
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

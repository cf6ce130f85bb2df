/*
 * Builds a 440 by 560 window with a grid from y 200 to 530, two rows of totals at y 172 and 132,
 * and the buttons at y 48. Small helpers derive a total's field, icon and amount from one centre,
 * so the three calls for a total must be given the same coordinates. Several hidden widgets share
 * places with shown ones, so showing one of them also means hiding what lies there.
 */
#pragma once

#include "ccs_ui/designs/bag_parts.h"

namespace ccs_ui {

/// The side window of the bag for recycling equipment: the pieces' grid above, the five totals that they yield below.
class bagWin_recycle_ExportJson final : public EagerLayout {
  // A total is a field, an icon and an amount; all three take the field's centre.
  static constexpr ImageDesign field(float x, float y) { return nineSlice(frame::amountField, 130, 26).at(x, y); }
  static constexpr ImageDesign icon(Literal currency, float x, float y) { return image(currency).at(x - 48, y); }
  // For a centre at x 84 the 130 wide field covers 19 to 149, the icon is centred on 36 and the
  // amount starts at 57. The left anchor makes a longer amount grow to the right, away from the
  // icon.
  static constexpr LabelDesign total(float x, float y) { return label("123456789", 16, colour::body).at(x - 27, y, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(440, 560));
  UI_WIDGET(ccui_win, ccui_root, panel(440, 560));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::window, 440, 560).at(220, 280));
  UI_WIDGET(ccui_coinBg1, ccui_win, field(84, 172));
  UI_WIDGET(ccui_coinBg2, ccui_win, field(220, 172));
  UI_WIDGET(ccui_coinBg3, ccui_win, field(356, 172));
  UI_WIDGET(ccui_titlebg, ccui_win, image(frame::titlePlate).at(220, 560));
  UI_WIDGET(ccui_bg2, ccui_win, nineSlice(frame::innerPanel, 412, 330).at(220, 365));
  // Covers the same height as the panel behind it. Its z of 2 keeps the goods above
  // `ccui_Image_middle_bg`, which is declared later and crosses the grid's foot from y 200 to 230.
  UI_WIDGET(ccui_itemLayer, ccui_win, panel(406, 330).at(17, 200).z(2));

  UI_WIDGET(ccui_btn, ccui_win, appButton({"bag_recy_btn1.png", "bag_recy_btn2.png", "bag_recy_btn3.png"}).at(220, 48).z(2));
  // The picture `ccui_Image_title1` stands at this same point and shows the title while this text
  // is hidden.
  UI_WIDGET(ccui_title, ccui_win, label("回收", 22, colour::listHeading).at(220, 560).hidden());
  UI_WIDGET(ccui_btnClose, ccui_win, image(frame::close).at(430, 550));  // an image, not a button
  UI_WIDGET(ccui_btn_help, ccui_win, appButton(look::help).at(390, 48).z(2));
  UI_WIDGET(ccui_btn_set, ccui_win, appButton({"bag_set1.png", "bag_set2.png", "bag_set3.png"}).at(404, 152).hidden());

  // Totals. The hidden ones, and the VIP line, lie in the same band as those that are shown.
  UI_WIDGET(ccui_Image_15, ccui_win, nineSlice(frame::amountField, 105, 26).at(170, 172).hidden());
  // Lies in one row with three narrower hidden fields centred on 170, 273 and 376. The first of
  // them covers 117.5 to 222.5, so it would overlap the shown fields at 84 and 220.
  UI_WIDGET(ccui_Label_16, ccui_win, label("全部回收可得:", 16, colour::body).at(66, 172).hidden());
  UI_WIDGET(ccui_Label_exp, ccui_win, total(84, 172));
  UI_WIDGET(ccui_Label_coin, ccui_win, total(220, 172));
  UI_WIDGET(ccui_Label_blood_chit, ccui_win, total(356, 172));
  UI_WIDGET(ccui_Label_18, ccui_win, label("VIP回收额外", 16, colour::body).at(130, 132).hidden());
  UI_WIDGET(ccui_Label_19, ccui_win, label("经验", 16, colour::body).at(238, 132).hidden());
  // Reads between `ccui_Label_18` and `ccui_Label_19`, since x 199 lies between their centres at
  // 130 and 238.
  UI_WIDGET(ccui_Label_extraexp, ccui_win, label("+10%", 16, colour::greenValue).wrapped(45, 21).at(199, 131).hidden());
  UI_WIDGET(ccui_Image_vip, ccui_win, image("bag_bevip1.png").at(336, 132).hidden());
  UI_WIDGET(ccui_Image_20, ccui_win, nineSlice(frame::amountField, 100, 26).at(273, 172).hidden());
  UI_WIDGET(ccui_Image_21, ccui_win, nineSlice(frame::amountField, 105, 26).at(376, 172).hidden());

  // A second section across the foot of the grid
  UI_WIDGET(ccui_titleBg1, ccui_win, image("com_title2.png").at(220, 280).hidden());
  UI_WIDGET(ccui_Image_22, ccui_win, image("bag_label_item.png").at(220, 280).hidden());
  // Covers y 202 to 262 inside the main grid's area, and its z of 1 puts it below that grid's 2.
  UI_WIDGET(ccui_itemLayer2, ccui_win, panel(406, 60).at(17, 202).z(1).hidden());
  UI_WIDGET(ccui_line, ccui_win, image("bag_hs.png").at(220, 152).hidden());

  UI_WIDGET(ccui_Image_15_0, ccui_win, icon("com_exp.png", 84, 172));
  UI_WIDGET(ccui_Image_20_0, ccui_win, icon(frame::goldCoin, 220, 172));
  UI_WIDGET(ccui_Image_21_0, ccui_win, icon("blood_chit.png", 356, 172));

  UI_WIDGET(ccui_arrowLayer, ccui_win, panel(50, 50).at(-35, 279));
  // The arrows are placed relative to `ccui_arrowLayer`, which begins 35 outside the window's left
  // edge, so moving that layer moves all three together.
  UI_WIDGET(ccui_arrow1, ccui_arrowLayer, bag::hintArrow(5).opacity(100));
  UI_WIDGET(ccui_arrow2, ccui_arrowLayer, bag::hintArrow(22));
  UI_WIDGET(ccui_arrow3, ccui_arrowLayer, bag::hintArrow(40).opacity(100));

  UI_WIDGET(ccui_Label_exp_0, ccui_win, label("（星级主装回收返还100%材料）", 14, {40, 255, 0}).at(220, 98).hidden());
  UI_WIDGET(ccui_coinBg1_0, ccui_win, field(84, 132));
  UI_WIDGET(ccui_Label_lucky1, ccui_win, total(84, 132));
  UI_WIDGET(ccui_lucky1, ccui_win, icon("bagWin_icon3.png", 84, 132));
  UI_WIDGET(ccui_coinBg2_0, ccui_win, field(220, 132));
  UI_WIDGET(ccui_Label_lucky2, ccui_win, total(220, 132));
  UI_WIDGET(ccui_lucky2, ccui_win, icon("bagWin_icon4.png", 220, 132));

  UI_WIDGET(ccui_Image_title1, ccui_win, image("bag_recycle_title.png").at(220, 560));
  UI_WIDGET(ccui_Image_bottom_bg, ccui_win, image("bag_new_line.png").at(220, 48));
  UI_WIDGET(ccui_Image_middle_bg, ccui_win, nineSlice("bag_yeshu_bg.png", {5, 5, 5, 5}, 410, 30).at(220, 215));
};

}  // namespace ccs_ui

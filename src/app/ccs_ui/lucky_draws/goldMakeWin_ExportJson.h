#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The gold alchemy window: eight items on a ring round an icon, and a start picture below them. The start, record and way pictures
/// are images, which the owner makes answer touches.
class goldMakeWin_ExportJson final : public EagerLayout {
  static constexpr Colour materialName{245, 224, 61};
  static constexpr PanelDesign ringSlot(float x, float y) { return panel(60, 60).at(x, y).z(3); }

 public:
  UI_TOP(ccui_root, panel(870, 550));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(870, 550));
  UI_WIDGET(ccui_new_bg, ccui_win, image("goldMakeWin_bg.png").at(435, 275).z(1));
  UI_WIDGET(ccui_bigBg, ccui_win, nineSlice(frame::window, 842, 548).at(435, 282));
  UI_WIDGET(ccui_bg, ccui_win, image("com_185_btn2.png").at(432, 265).z(2).hidden());
  UI_WIDGET(ccui_Image_5, ccui_win, image("goldMakeWin_titleBg.png").at(432, 557).z(2));  // the title's plate
  UI_WIDGET(ccui_Image_5_0, ccui_win, image("goldMakeWin_word1.png").at(432, 554).z(3));

  UI_WIDGET(ccui_start, ccui_win, image("goldMakeWin_btn.png").at(434, 63).z(2));
  UI_WIDGET(ccui_way1, ccui_win, image("goldMakeWin_way1.png").at(768, 53).z(2));
  UI_WIDGET(ccui_way2, ccui_win, image("goldMakeWin_way2.png").at(768, 32).z(2).hidden());
  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::close).at(838, 533).z(2));
  UI_WIDGET(ccui_whyBtn, ccui_win, appButton(look::help).at(775, 485).z(2));

  // Today's remaining count, among the hidden marks and names of the two materials
  UI_WIDGET(ccui_add1, ccui_win, image("com_item_add.png").at(257, 128).z(2).hidden());
  UI_WIDGET(ccui_add2, ccui_win, image("com_item_add.png").at(431, 307).z(3).hidden());
  UI_WIDGET(ccui_Label_17, ccui_win, label("每日剩余次数：", 18, colour::brightGreen).at(125, 53).z(2));
  UI_WIDGET(ccui_time, ccui_win, label("10", 18, colour::brightGreen).at(185, 53, anchor::left).z(2));
  UI_WIDGET(ccui_Label_17_0, ccui_win, label("炼金秘籍", 18, materialName).at(259, 55).z(2).hidden());
  UI_WIDGET(ccui_Label_17_0_1, ccui_win, label("炼金粉", 18, materialName).rotated(-133.061661).at(430, 260).z(2).hidden());
  UI_WIDGET(ccui_number1, ccui_win, label("炼金秘籍", 18, colour::brightGreen).at(259, 82).z(2).hidden());
  UI_WIDGET(ccui_number2, ccui_win, label("炼金粉", 18, colour::brightGreen).at(430, 230).z(2).hidden());

  // The ring is numbered anticlockwise from the upper left. The pointer turns about its centre.
  UI_WIDGET(ccui_goodsLayer1, ccui_win, ringSlot(352, 408));
  UI_WIDGET(ccui_goodsLayer2, ccui_win, ringSlot(266, 327));
  UI_WIDGET(ccui_goodsLayer3, ccui_win, ringSlot(267, 224));
  UI_WIDGET(ccui_goodsLayer4, ccui_win, ringSlot(351, 147));
  UI_WIDGET(ccui_goodsLayer5, ccui_win, ringSlot(455, 147));
  UI_WIDGET(ccui_goodsLayer8, ccui_win, ringSlot(456, 409));
  UI_WIDGET(ccui_goodsLayer7, ccui_win, ringSlot(532, 328));
  UI_WIDGET(ccui_goodsLayer6, ccui_win, ringSlot(533, 224));
  UI_WIDGET(ccui_zhen, ccui_win, image("goldMakeWin_zhen.png").at(430, 307, {0.85, 0.5}).z(4));

  UI_WIDGET(ccui_makeLayer, ccui_win, panel(100, 101).scaled(2.429999, 0.6306929).at(314, 30).z(2));  // covers the start picture
  UI_WIDGET(ccui_record, ccui_win, image("goldMakeWin_way3.png").at(125, 86).z(2));
  UI_WIDGET(ccui_iconLayer, ccui_win, panel(60, 60).at(401, 278).z(4));
  UI_COLOUR_LAYER(ccui_iconLayer);
};

}  // namespace ccs_ui

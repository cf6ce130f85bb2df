/*
 * Builds a 440 by 560 window in which the item grid fills y 180 to 530, the goods to be gained
 * take a strip from 110 to 176, and the use button sits below at 42. The two holders have a z of 1
 * and the button 2, so the background pictures declared after them still lie behind.
 */
#pragma once

#include "ccs_ui/designs/bag_parts.h"

namespace ccs_ui {

/// The side window of the bag for using many items at once: their grid above, what using them gives below.
class bagWin_useWin_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(440, 560));
  UI_WIDGET(ccui_win, ccui_root, panel(440, 560));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::window, 440, 560).at(220, 280));
  UI_WIDGET(ccui_titlebg, ccui_win, image(frame::titlePlate).at(220, 560));
  UI_WIDGET(ccui_bg2, ccui_win, nineSlice(frame::innerPanel, 420, 350).at(220, 355));
  // The scale widens 412 to about 413 and stretches the holder's children with it.
  UI_WIDGET(ccui_itemLayer, ccui_win, panel(412, 350).at(14, 180).scaled(1.0024271, 1).z(1));
  UI_WIDGET(ccui_btn, ccui_win, appButton(bag::use).at(220, 42).z(2));
  UI_WIDGET(ccui_title, ccui_win, label("批量使用", 22, colour::listHeading).at(220, 560).hidden());
  UI_WIDGET(ccui_count, ccui_win, label("使用后获得：", 18, {51, 255, 0}).at(78, 195).z(2).hidden());
  UI_WIDGET(ccui_btnClose, ccui_win, image(frame::close).at(430, 550));  // an image, not a button
  UI_WIDGET(ccui_goodsLayer, ccui_win, panel(410, 66).at(15, 110).z(1));
  UI_WIDGET(ccui_arrow, ccui_win, image("com_arrow1.png").flippedY().at(220, 88).hidden());

  UI_WIDGET(ccui_arrowLayer, ccui_win, panel(50, 50).at(-37, 279));
  UI_WIDGET(ccui_arrow1, ccui_arrowLayer, bag::hintArrow(5).opacity(100));
  UI_WIDGET(ccui_arrow2, ccui_arrowLayer, bag::hintArrow(22));
  UI_WIDGET(ccui_arrow3, ccui_arrowLayer, bag::hintArrow(40).opacity(100));

  UI_WIDGET(ccui_Image_use_title, ccui_win, image("bag_use_title.png").at(220, 560));
  // Covers y 180 to 210, the lowest 30 of the grid's area. The hidden `ccui_count` is centred on
  // the same height.
  UI_WIDGET(ccui_Image_use_midbg, ccui_win, nineSlice(bag::pageBar, 415, 30).at(220, 195));
  UI_WIDGET(ccui_Image_use_bottombg, ccui_win, image("bag_new_line.png").scaled(1.00486612, 1.62499988).at(220, 110));
};

}  // namespace ccs_ui

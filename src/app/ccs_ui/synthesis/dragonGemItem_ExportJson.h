#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One piece of dragon gear in the lists of the dragon gem inlay page: its slot, a gain arrow and the socket marks 1 to 4 from
/// left to right, with the hidden mark 5 between 2 and 3. Each place holds two marks, the second set over the first.
class dragonGemItem_ExportJson final : public EagerLayout {
  static constexpr ImageDesign mark(float x) { return image("dragonGemWin_circle.png").at(x, 25); }

 public:
  UI_TOP(ccui_root, panel(325, 87));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(325, 87));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::itemCard, 325, 87).at(162.5, 43.5));
  UI_WIDGET(ccui_itembg, ccui_win, image(frame::itemSlot).at(45, 43.5));
  UI_WIDGET(ccui_goods, ccui_win, image("equipCreate_cuff.png").at(45, 43.5));
  UI_WIDGET(ccui_arrow, ccui_win, image("com_arrow_green.png").at(311, 72));

  UI_WIDGET(ccui_Layer, ccui_win, panel(180, 50).at(110, 18.5));
  UI_WIDGET(ccui_circle2, ccui_Layer, mark(65));
  UI_WIDGET(ccui_circle4, ccui_Layer, mark(165));
  UI_WIDGET(ccui_circle5, ccui_Layer, mark(90).hidden());
  UI_WIDGET(ccui_circle1, ccui_Layer, mark(15));
  UI_WIDGET(ccui_circle3, ccui_Layer, mark(115));
  UI_WIDGET(ccui_circle2_0, ccui_Layer, mark(65));
  UI_WIDGET(ccui_circle4_0, ccui_Layer, mark(165));
  UI_WIDGET(ccui_circle5_0, ccui_Layer, mark(90).hidden());
  UI_WIDGET(ccui_circle1_0, ccui_Layer, mark(15));
  UI_WIDGET(ccui_circle3_0, ccui_Layer, mark(115));

  UI_WIDGET(ccui_tips, ccui_win, label("开服第7天开启镶嵌", 20, colour::white).at(200, 43.5).hidden());
  UI_WIDGET(ccui_choose, ccui_win, nineSlice(frame::chosenItem, 330, 90).at(162.5, 43.5).hidden());
};

}  // namespace ccs_ui

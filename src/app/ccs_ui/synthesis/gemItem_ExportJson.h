#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One piece of equipment in the gem equipment picker: its slot, a gain arrow and a row of five socket marks for the sockets
/// 2, 4, 5, 1 and 3 of the inlay page. Each place holds two marks, the second set over the first. The row is selected as built.
class gemItem_ExportJson final : public EagerLayout {
  static constexpr ImageDesign mark(float x) { return image("gemWin_circle.png").at(x, 25); }

 public:
  UI_TOP(ccui_root, panel(308, 87));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(308, 87));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::itemCard, 308, 87).at(154, 43.5));
  UI_WIDGET(ccui_itembg, ccui_win, image(frame::itemSlot).at(45, 43.5));
  UI_WIDGET(ccui_goods, ccui_win, image("equipCreate_cuff.png").at(45, 43.5));
  UI_WIDGET(ccui_arrow, ccui_win, image("com_arrow_green.png").at(294, 72));

  UI_WIDGET(ccui_Layer, ccui_win, panel(180, 50).at(104, 18.5));
  UI_WIDGET(ccui_circle2, ccui_Layer, mark(0));  // centred on the holder's left edge
  UI_WIDGET(ccui_circle4, ccui_Layer, mark(45));
  UI_WIDGET(ccui_circle5, ccui_Layer, mark(90));
  UI_WIDGET(ccui_circle1, ccui_Layer, mark(135));
  UI_WIDGET(ccui_circle3, ccui_Layer, mark(180));
  UI_WIDGET(ccui_circle2_0, ccui_Layer, mark(0));
  UI_WIDGET(ccui_circle4_0, ccui_Layer, mark(45));
  UI_WIDGET(ccui_circle5_0, ccui_Layer, mark(90));
  UI_WIDGET(ccui_circle1_0, ccui_Layer, mark(135));
  UI_WIDGET(ccui_circle3_0, ccui_Layer, mark(180));

  UI_WIDGET(ccui_tips, ccui_win, label("开服第7天开启镶嵌", 20, colour::white).at(194, 43.5).hidden());
  UI_WIDGET(ccui_choose, ccui_win, nineSlice(frame::chosenItem, 315, 92).at(154, 43.5));
};

}  // namespace ccs_ui

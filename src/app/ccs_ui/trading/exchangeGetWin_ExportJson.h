#pragma once

#include "ccs_ui/designs/trading_parts.h"

namespace ccs_ui {

/// The exchange house's take page, for the tab "取物": the goods that wait to be taken under four column heads. Below them the
/// help, the number of goods, "全部领取" and "领 取", which are images, not buttons. It is laid out on a screen of its own; the
/// owner lays it over the window.
class exchangeGetWin_ExportJson final : public AnnotatedLayout {
 public:
  UI_TOP(ccui_root, panel(960, 640));
  UI_WIDGET(ccui_win, ccui_root, panel(960, 640));
  UI_WIDGET(ccui_layerBg, ccui_win, nineSlice(frame::innerPanel, 860, 445).at(480, 350));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::popUpPanel, 832, 310).at(480, 330).hidden());

  UI_WIDGET(ccui_Image_1, ccui_win, trading::listCell(270, 189));
  UI_WIDGET(ccui_Image_2, ccui_win, trading::listCell(196, 422));
  UI_WIDGET(ccui_Image_3, ccui_win, trading::listCell(192, 616));
  UI_WIDGET(ccui_Image_4, ccui_win, trading::listCell(188, 806));
  UI_WIDGET(ccui_textlabel1, ccui_win, trading::listHeading("物品名称", 189));
  UI_WIDGET(ccui_textlabel2, ccui_win, trading::listHeading("过期时间", 422));
  UI_WIDGET(ccui_textlabel3, ccui_win, trading::listHeading("价格", 616));
  UI_WIDGET(ccui_textlabel4, ccui_win, trading::listHeading("状态", 806));

  UI_WIDGET(ccui_textlabel5, ccui_win, label("物品数量：", 20, colour::body).at(420, 90, anchor::left));
  UI_WIDGET(ccui_amountLabel, ccui_win, label("1234", 20, colour::value).at(520, 90, anchor::left));
  UI_WIDGET(ccui_getBtn, ccui_win, image("com_118_btn4.png").at(850, 90));
  UI_SHADOWED(ccui_Label_30, ccui_getBtn, trading::actionCaption("领 取", colour::captionRose));
  UI_WIDGET(ccui_helpBtn, ccui_win, image(trading::helpImage).at(80, 90));
  UI_WIDGET(ccui_getAllBtn, ccui_win, image("com_118_btn1.png").at(700, 90));
  UI_WIDGET(ccui_Label_30, ccui_getAllBtn, trading::actionCaption("全部领取", colour::captionGold));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(842, 394).at(59, 129));
};

}  // namespace ccs_ui

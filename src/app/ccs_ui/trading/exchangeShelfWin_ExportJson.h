#pragma once

#include "ccs_ui/designs/trading_parts.h"

namespace ccs_ui {

/// The exchange house's shelf page, for the tab "货架": the player's goods on sale under three column heads. Below them the help,
/// the number of goods and "下架", which are images, not buttons. It is laid out on a screen of its own; the owner lays it over
/// the window.
class exchangeShelfWin_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(960, 640));
  UI_WIDGET(ccui_win, ccui_root, panel(960, 640));
  UI_WIDGET(ccui_layerBg, ccui_win, nineSlice(frame::innerPanel, 860, 445).at(480, 350));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::popUpPanel, 832, 310).at(480, 330).hidden());

  UI_WIDGET(ccui_Image_1, ccui_win, trading::listCell(300, 204));
  UI_WIDGET(ccui_Image_2, ccui_win, trading::listCell(248, 478));
  UI_WIDGET(ccui_Image_3, ccui_win, trading::listCell(303, 753.5));
  UI_WIDGET(ccui_textlabel1, ccui_win, trading::listHeading("物品名称", 204));
  UI_WIDGET(ccui_textlabel2, ccui_win, trading::listHeading("剩余时间", 478));
  UI_WIDGET(ccui_textlabel3, ccui_win, trading::listHeading("价格", 753.5));

  UI_WIDGET(ccui_textlabel5, ccui_win, label("物品数量：", 20, colour::body).at(560, 90, anchor::left));
  UI_WIDGET(ccui_amountLabel, ccui_win, label("1234", 20, colour::value).at(660, 90, anchor::left));
  UI_WIDGET(ccui_offBtn, ccui_win, image("com_118_btn4.png").at(850, 90));
  UI_WIDGET(ccui_Label_30, ccui_offBtn, trading::actionCaption("下架", colour::captionRose));
  UI_WIDGET(ccui_helpBtn, ccui_win, image(trading::helpImage).at(80, 90));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(840, 391).at(60, 132));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/designs/trading_parts.h"

namespace ccs_ui {

/// The exchange house's buy page, for the tab "购买": a keyword row over an empty column on the left, and on the right the goods
/// under their column heads. Below them the help, the number of goods and "购买", which are images, not buttons. It is laid out
/// on a screen of its own; the owner lays it over the window.
class exchangeBuyWin_ExportJson final : public AnnotatedLayout {
  static constexpr ImageDesign cell(float width, float x) { return trading::headerCell(width).at(x, 560); }
  static constexpr LabelDesign head(Literal text, float x) { return trading::heading(text).at(x, 560); }

 public:
  UI_TOP(ccui_root, panel(960, 640));
  UI_WIDGET(ccui_win, ccui_root, panel(960, 640));
  UI_WIDGET(ccui_rightBg, ccui_win, nineSlice(frame::innerPanel, 688, 442).at(612, 364));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::popUpPanel, 614, 310).at(612, 340).hidden());

  UI_WIDGET(ccui_Image1, ccui_win, cell(250, 402));
  UI_WIDGET(ccui_Image2, ccui_win, cell(100, 577));
  UI_WIDGET(ccui_Image3, ccui_win, cell(150, 702));
  UI_WIDGET(ccui_Image4, ccui_win, cell(170, 862));
  UI_WIDGET(ccui_textlabel1, ccui_win, head("物品", 402));
  UI_WIDGET(ccui_textlabel2, ccui_win, head("等级", 577));
  UI_WIDGET(ccui_textlabel3, ccui_win, head("剩余时间", 702));
  UI_WIDGET(ccui_textlabel4, ccui_win, head("价格", 862));

  // The foot
  UI_WIDGET(ccui_textlabel6, ccui_win, label("物品数量：", 20, colour::body).at(560, 100, anchor::left));
  UI_WIDGET(ccui_amountLabel, ccui_win, label("1234", 20, colour::value).at(660, 100, anchor::left));
  UI_WIDGET(ccui_buyBtn, ccui_win, image("com_118_btn4.png").at(880, 100));
  UI_WIDGET(ccui_Label_30, ccui_buyBtn, trading::actionCaption("购买", colour::captionRose));
  UI_WIDGET(ccui_helpBtn, ccui_win, image(trading::helpImage).at(100, 100));

  // The keyword row over the left column
  UI_WIDGET(ccui_leftBg, ccui_win, nineSlice(frame::windowPanel, 184, 404).at(167, 343));
  UI_WIDGET(ccui_inputField, ccui_win, textField("输入关键字", 18, 90, 24).maxLength(8).at(135, 566).z(1).hidden());
  UI_WIDGET(ccui_inputBg, ccui_win, nineSlice(frame::amountField, 184, 40).at(167, 566));
  UI_WIDGET(ccui_searchBtn, ccui_win, pushButton({"com_search.png", "com_search.png", "com_search.png"}).at(235, 566));

  UI_WIDGET(ccui_arrow, ccui_win, image("com_arrow_green.png").rotated(180).at(897, 560));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(677, 389).at(274, 148));
};

}  // namespace ccs_ui

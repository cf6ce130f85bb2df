#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The tip of a card item of the card book: its name and type, quality, series and level, its basic attributes and a count row,
/// and beside the tip a column with the use and destroy buttons.
class bookWin_tips2_ExportJson final : public EagerLayout {
  static constexpr ButtonLook countButton{"bookWin_46_btn1.png", "bookWin_46_btn2.png", "bookWin_46_btn3.png", 14, colour::captionGold};

 public:
  UI_TOP(ccui_root, panel(280, 433));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(280, 433));
  UI_WIDGET(ccui_bg, ccui_win, image(frame::placeholder).at(142, 215));  // a placeholder
  UI_WIDGET(ccui_name, ccui_win, label("Text Label", 20, colour::white).at(19, 400, anchor::left));
  UI_WIDGET(ccui_Label_6, ccui_win, label("品质：", 16, colour::attributeName).at(93, 368, anchor::left));
  UI_WIDGET(ccui_Label_6_0, ccui_win, label("所属系列：", 16, colour::attributeName).at(93, 345, anchor::left));
  UI_WIDGET(ccui_Label_6_0_1, ccui_win, label("所需等级：", 16, colour::attributeName).at(93, 321, anchor::left));
  UI_WIDGET(ccui_Label1, ccui_win, label("品质：", 16, colour::brightGreen).at(140, 368, anchor::left));
  UI_WIDGET(ccui_Label2, ccui_win, label("所属系列：", 16, colour::ruleHeading).at(172, 345, anchor::left));
  UI_WIDGET(ccui_Label3, ccui_win, label("10转", 16, {255, 0, 6}).at(172, 321, anchor::left));

  // Beside the tip
  UI_WIDGET(ccui_Image_19, ccui_win, nineSlice(frame::tipBox, 126, 122).at(345, 63));
  UI_WIDGET(ccui_btn1, ccui_win, appButton(look::standard, "使用").at(345, 88));
  UI_WIDGET(ccui_btn2, ccui_win, appButton(look::second, "摧毁").at(345, 33));

  UI_WIDGET(ccui_boss, ccui_win, image("bookWin_text3.png").at(144, 237));
  UI_WIDGET(ccui_name_0, ccui_win, label("基本属性", 20, colour::white).at(102, 155, anchor::left));
  UI_WIDGET(ccui_Layer, ccui_win, panel(260, 96).at(10, 41));
  UI_WIDGET(ccui_itemLayer, ccui_win, panel(60, 60).at(22, 312));

  UI_WIDGET(ccui_minBtn, ccui_win, appButton(countButton, "最小").at(34, 19));
  UI_WIDGET(ccui_maxBtn, ccui_win, appButton(countButton, "最大").at(244, 20));
  UI_WIDGET(ccui_reduceBtn, ccui_win, appButton(look::minus).at(77, 18));
  UI_WIDGET(ccui_addBtn, ccui_win, appButton(look::plus).at(204, 18));
  UI_WIDGET(ccui_Image_29, ccui_win, nineSlice(frame::valueField, 90, 22).at(140, 20));
  UI_WIDGET(ccui_Label_30, ccui_win, label("Text Label", 14, colour::body).at(142, 20));
  UI_WIDGET(ccui_property, ccui_win, image("bookWin_property1.png").at(253, 402));
};

}  // namespace ccs_ui

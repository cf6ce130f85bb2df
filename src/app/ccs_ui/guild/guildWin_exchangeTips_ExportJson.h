#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The tip of a piece of equipment in the guild warehouse. It offers an exchange; the hidden pair of buttons also offers to destroy the
/// piece.
class guildWin_exchangeTips_ExportJson final : public EagerLayout {
  static constexpr LabelDesign detail(Literal text, float x, float y) { return label(text, 16, colour::value).at(x, y, anchor::left); }
  static constexpr LabelDesign yield(float y) { return label("回收获得：", 16, colour::white).at(93, y, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(325, 450));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(325, 450));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::tip, 325, 450).at(159, 227));
  UI_WIDGET(ccui_line, ccui_win, stretched(frame::line, 320, 2).at(159, 402));
  UI_WIDGET(ccui_equipName, ccui_win, label("龙魂", 18, colour::white).at(18, 419, anchor::left));

  // The slot and its three lines. Each value starts as a copy of its caption.
  UI_WIDGET(ccui_goods, ccui_win, image(frame::itemSlot).at(47, 357));
  UI_WIDGET(ccui_Label_6, ccui_win, detail("穿戴要求：", 89, 334));
  UI_WIDGET(ccui_Label_6_0, ccui_win, detail("类型：", 89, 357));
  UI_WIDGET(ccui_Label_6_1, ccui_win, detail("职业：", 89, 380));
  UI_WIDGET(ccui_request, ccui_win, detail("穿戴要求：", 171, 334));
  UI_WIDGET(ccui_type, ccui_win, detail("类型：", 138, 357));
  UI_WIDGET(ccui_career, ccui_win, detail("职业：", 138, 380));

  // Attributes, and what recycling yields
  UI_WIDGET(ccui_Image_16, ccui_win, nineSlice(frame::tipPanel, 305, 185).at(159, 225));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(305, 185).at(6, 133));
  UI_WIDGET(ccui_Label_18, ccui_win, detail("回收获得：", 11, 117));
  UI_WIDGET(ccui_Label_18_0, ccui_win, detail("回收获得：", 11, 93));
  UI_WIDGET(ccui_expLabel, ccui_win, yield(117));
  UI_WIDGET(ccui_contributionLabel, ccui_win, yield(93));

  UI_WIDGET(ccui_exchangeBtn1, ccui_win, pushButton(look::second, "兑换").at(158, 43));
  UI_WIDGET(ccui_exchangeBtn2, ccui_win, pushButton(look::second, "兑换").at(231, 43).hidden());
  UI_WIDGET(ccui_deleteBtn, ccui_win, pushButton(look::standard, "销毁").at(86, 43).hidden());

  UI_WIDGET(ccui_itemLayer, ccui_win, panel(60, 60).at(48, 356, anchor::centre));
  UI_WIDGET(ccui_Label_26, ccui_win, label("战斗力:", 18, colour::ruleHeading).at(184, 420));
  UI_WIDGET(ccui_fight, ccui_win, label("123456", 18, colour::ruleHeading).at(214, 420, anchor::left));
  UI_WIDGET(ccui_arrow, ccui_win, image("com_arrow_green.png").at(295, 421));
};

}  // namespace ccs_ui

/*
 * Builds the insurance dialog as two halves of a 700 by 475 window: the form on a frame at the
 * right, and an empty panel at the left for the rules. The form runs downwards from the piece's
 * name and data, through the quantity row, to two price rows and the cancel and confirm buttons.
 * Captions are fixed, while the values beside them are separate labels that start empty or with a
 * sample, so the owner can fill each one without touching its caption.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The dialog that insures a piece of equipment. It stands in the right half; `ccui_desLayer`, in the left, fits the rules tip.
class insuranceWin_ExportJson final : public EagerLayout {
  static constexpr LabelDesign text(Literal words, float x, float y, Colour tone) { return label(words, 18, tone).at(x, y, anchor::left); }
  // Both price rows share this x, so the amounts line up behind their diamonds at x 488. Only the
  // height differs: 168 for the equipment and 128 for its premium attributes.
  static constexpr LabelDesign price(float y) { return label("9999", 20, {255, 235, 62}).at(512, y, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(700, 475));
  UI_WIDGET(ccui_win, ccui_root, panel(700, 475));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tip, 328, 458).at(521, 237));
  UI_WIDGET(ccui_title, ccui_win, label("投保", 24, colour::lightGold).at(521, 438));
  UI_WIDGET(ccui_bg2, ccui_win, nineSlice(frame::tipPanel, 304, 317).at(521, 255.5));
  UI_WIDGET(ccui_BgLine, ccui_win, stretched(frame::tipTitleBar, 300, 32).at(521, 361));
  UI_WIDGET(ccui_tipsLabel, ccui_win, label("有投保的装备掉落时，会以掉落钻石代替", 16, colour::lightText).at(377, 396, anchor::left));

  // The piece
  UI_WIDGET(ccui_nameLabel, ccui_win, label("完美王者", 20, colour::itemName).at(383, 361, anchor::left));
  UI_WIDGET(ccui_itemBg, ccui_win, image(frame::itemSlot).at(420, 296));
  // These three captions are centred on x 498. Three characters of 18 make 54, so each runs from
  // 471 to 525, and its value starts at 527. A longer caption would grow to both sides and reach
  // into the value.
  UI_WIDGET(ccui_Label_54, ccui_win, label("类型：", 18, colour::lightText).at(498, 296));
  UI_WIDGET(ccui_Label_54_0, ccui_win, label("职业：", 18, colour::lightText).at(498, 322));
  UI_WIDGET(ccui_Label_54_0_1, ccui_win, label("战力：", 18, colour::lightText).at(498, 270));
  UI_WIDGET(ccui_typeLabel, ccui_win, text("", 527, 296, colour::listHeading));
  UI_WIDGET(ccui_occupationLabel, ccui_win, text("", 527, 322, colour::listHeading));
  UI_WIDGET(ccui_scoreLabel, ccui_win, text("", 527, 270, colour::ruleHeading));
  UI_WIDGET(ccui_Label4, ccui_win, text("已投保数：", 548, 361, colour::lightText));

  // The quantity, its price and the buttons
  UI_WIDGET(ccui_Label4_4, ccui_win, text("数量：", 379, 218, colour::lightText));
  UI_WIDGET(ccui_Label4_4_5, ccui_win, text("装备金额：", 379, 168, colour::lightText));
  // The minus and plus buttons stand 57 to either side of the quantity field's centre: 504 - 57 =
  // 447 and 504 + 57 = 561. Move the three together.
  UI_WIDGET(ccui_minusBtn, ccui_win, appButton(look::minus).at(447, 218));
  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::closeInAllStates).at(673, 452));
  UI_WIDGET(ccui_addBtn, ccui_win, appButton(look::plus).at(561, 218));
  UI_WIDGET(ccui_InputBg, ccui_win, nineSlice(frame::amountField, 74, 28).at(504, 218));  // bare: the owner shows the quantity
  UI_WIDGET(ccui_helpBtn, ccui_win, appButton(look::help).at(642, 128));
  UI_WIDGET(ccui_cancelBtn, ccui_win, appButton(look::standard, "取 消", 20, colour::captionLight).at(445, 54));
  UI_WIDGET(ccui_confirmBtn, ccui_win, appButton(look::second, "投保", 20, colour::captionLight).at(597, 54));
  UI_WIDGET(ccui_Image_106, ccui_win, image(frame::diamond).at(488, 168));
  UI_WIDGET(ccui_InputBg2, ccui_win, nineSlice(frame::amountField, 70, 28).at(648, 248).hidden());
  // A panel is placed by its lower left corner, a frame by its centre. This one covers x 14 to
  // 342, and the form's frame covers 357 to 685, so the two halves do not overlap.
  UI_WIDGET(ccui_desLayer, ccui_win, panel(328, 458).at(14, 7));
  UI_WIDGET(ccui_timesLabel, ccui_win, label("99", 18, colour::lightText).at(504, 243).z(1).hidden());
  // Continues the caption that starts at x 548: five characters of 18 take 90, which ends at 638.
  UI_WIDGET(ccui_timesLabel2, ccui_win, text("10", 638, 361, colour::ruleHeading));  // insurances that the piece holds
  UI_WIDGET(ccui_numLabel, ccui_win, price(168));
  UI_WIDGET(ccui_maxBtn, ccui_win, appButton(look::button82, "最大", 16, {255, 215, 62}).at(625, 218));
  UI_WIDGET(ccui_Label4_4_5_0, ccui_win, text("极品金额：", 379, 128, colour::lightText));
  UI_WIDGET(ccui_Image_106_0, ccui_win, image(frame::diamond).at(488, 128));
  UI_WIDGET(ccui_numLabel2, ccui_win, price(128));
};

}  // namespace ccs_ui

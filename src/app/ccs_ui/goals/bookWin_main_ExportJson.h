#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The card book page: three category buttons over a column for the map entries and an area for the card cells, and on the
/// right the group's total attributes and the current resonance, each over a holder for attribute lines.
class bookWin_main_ExportJson final : public EagerLayout {
  static constexpr AppButtonDesign category(float x) { return appButton(look::third).at(x, 495); }
  /// A label over its button, not the button's caption.
  static constexpr LabelDesign categoryCaption(Literal text, float x) { return label(text, 20, colour::captionGold).at(x, 489); }
  static constexpr ImageDesign titleBar(float y) { return nineSlice(frame::slicedTipTitleBar, 236, 32).at(772, y); }

 public:
  UI_TOP(ccui_root, panel(890, 520));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(890, 520));
  UI_WIDGET(ccui_bg, ccui_win, image(frame::placeholder).at(331, 237));
  UI_WIDGET(ccui_Layer1, ccui_win, panel(140, 460).at(8, 6));
  UI_WIDGET(ccui_Layer2, ccui_win, panel(502, 460).at(152, 6));

  UI_WIDGET(ccui_btn1, ccui_win, category(71));
  UI_WIDGET(ccui_btn2, ccui_win, category(194));
  UI_WIDGET(ccui_btn3, ccui_win, category(317));
  UI_WIDGET(ccui_btnLabel1, ccui_win, categoryCaption("世界地图", 71));
  UI_WIDGET(ccui_btnLabel2, ccui_win, categoryCaption("活动地图", 194));
  UI_WIDGET(ccui_btnLabel3, ccui_win, categoryCaption("特殊", 317));

  UI_WIDGET(ccui_ttitleBg1, ccui_win, titleBar(492));
  UI_WIDGET(ccui_Label_17, ccui_win, label("本组总属性", 20, colour::tipTitle).at(772, 492));
  UI_WIDGET(ccui_Layer3, ccui_win, panel(230, 190).at(659, 285));
  UI_WIDGET(ccui_ttitleBg2, ccui_win, titleBar(267));
  UI_WIDGET(ccui_Label_17_0, ccui_win, label("当前共鸣：1星", 20, colour::tipTitle).at(772, 267));
  UI_WIDGET(ccui_Layer3_0, ccui_win, panel(230, 190).at(659, 61));

  UI_WIDGET(ccui_tips, ccui_win, label("暂无属性加成", 22, colour::white).at(771, 383));
  UI_WIDGET(ccui_Label1, ccui_win, label("Text Label", 18, colour::ruleHeading).at(716, 45));
  UI_WIDGET(ccui_Label2, ccui_win, label("Text Label", 18, colour::brightGreen).at(765, 45, anchor::left));
  UI_WIDGET(ccui_Label3, ccui_win, label("Text Label", 18, colour::ruleHeading).at(716, 14));
  UI_WIDGET(ccui_Label4, ccui_win, label("Text Label", 18, colour::pureRed).at(765, 14, anchor::left));
  UI_WIDGET(ccui_tips2, ccui_win, label("暂无共鸣加成", 22, colour::white).at(771, 169));
};

}  // namespace ccs_ui

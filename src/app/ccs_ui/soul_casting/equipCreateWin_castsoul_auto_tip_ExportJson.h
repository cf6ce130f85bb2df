#pragma once

#include "ccs_ui/designs/forge_parts.h"

namespace ccs_ui {

/// The pop-up that offers to buy the material a soul casting lacks: "本次强化需要购买" [name], then "花费" [cost] "元宝"
/// "，是否确认购买？", each part centred on a fixed point; below, the check box "今天不在提示" and the button "确 认".
class equipCreateWin_castsoul_auto_tip_ExportJson final : public ReportingLayout {
  static constexpr LabelDesign text(Literal words, float x, float y) { return label(words, 18, colour::body).at(x, y); }

 public:
  UI_REPORTING(equipCreateWin_castsoul_auto_tip_ExportJson, "commonUI0", "equipsCommon0", "equipCreateWin_castsoul0");

  UI_TOP(ccui_root, panel(328, 278).tag(84));
  UI_WIDGET(ccui_win, ccui_root, panel(328, 278).tag(85));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tip, 328, 278).at(168, 141).tag(86));
  UI_WIDGET(ccui_bg2, ccui_win, nineSlice(frame::innerPanel, 306, 201).at(168, 169).tag(87));
  UI_WIDGET(ccui_CheckBox, ccui_win, checkBox(look::tick).nineSliced(40, 40).at(112, 119).tag(88));
  UI_WIDGET(ccui_btn, ccui_win, pushButton(look::standard, "确 认", 18, colour::body).at(168, 40).tag(89));
  UI_WIDGET(ccui_Label1, ccui_win, text("本次强化需要购买", 132, 223).tag(90));
  UI_WIDGET(ccui_Label_buy, ccui_win, label("XXXX", 18, colour::greenValue).at(233, 223).tag(93));
  UI_WIDGET(ccui_Label_6_1, ccui_win, text("花费", 61, 176).tag(94));
  UI_WIDGET(ccui_Label_cost, ccui_win, label("xxxx", 18, forge::ingotCost).at(98, 176).tag(95));
  UI_WIDGET(ccui_Label_6_3, ccui_win, text("，是否确认购买？", 228, 176).tag(96));
  UI_WIDGET(ccui_Label_6_4, ccui_win, text("今天不在提示", 208, 120).tag(97));
  UI_WIDGET(ccui_Label_6_4_5, ccui_win, text("元宝", 137, 176).tag(99));
  UI_WIDGET(ccui_btnClose, ccui_win, image(frame::close).lateSize(45, 45).at(315, 264).tag(101));  // an image, not a button
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/designs/forge_parts.h"

namespace ccs_ui {

/// The pop-up that offers to buy, for ingots, the material one refine still lacks: "本次洗炼还需消耗" [icon] [count] "个", then
/// "花费" [ingot] [cost] "，是否确认购买？", each part at a fixed point; below, the check box "今天不在提示" and the button "确认".
class equipCreateWin_refined_tip2_ExportJson final : public ReportingLayout {
  static constexpr LabelDesign text(Literal words, float x, float y) { return label(words, 18, colour::body).at(x, y); }

 public:
  UI_REPORTING(equipCreateWin_refined_tip2_ExportJson, "commonUI0", "equipsCommon0", "equipCreateWin_refined0");

  UI_TOP(ccui_root, panel(328, 278).tag(84));
  UI_WIDGET(ccui_win, ccui_root, panel(328, 278).tag(85));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tip, 328, 278).at(168, 141).tag(86));
  UI_WIDGET(ccui_bg2, ccui_win, nineSlice(frame::innerPanel, 306, 201).at(168, 169).tag(87));
  UI_WIDGET(ccui_btn, ccui_win, pushButton(look::standard, "确认", 18, colour::body).at(168, 37).tag(89));
  UI_WIDGET(ccui_Label1, ccui_win, text("本次洗炼还需消耗", 103, 232).tag(90));
  UI_WIDGET(ccui_Label_6_1, ccui_win, text("今天不在提示", 198, 116).tag(94));
  UI_WIDGET(ccui_btnClose, ccui_win, image(frame::close).lateSize(45, 45).at(316, 270).tag(208));  // an image, not a button
  UI_WIDGET(ccui_Image_13, ccui_win, image(forge::materialIcon).lateSize(27, 29).at(196, 234).tag(209));
  UI_WIDGET(ccui_Label_count, ccui_win, label("999", 18, colour::greenValue).at(217, 232, anchor::left).tag(210));
  UI_WIDGET(ccui_Label_6_1_0, ccui_win, text("个", 266, 232).tag(212));
  UI_WIDGET(ccui_Label_6_1_1, ccui_win, text("花费", 49, 189).tag(213));
  UI_WIDGET(ccui_Label_6_1_2, ccui_win, text("，是否确认购买？", 213, 189).tag(214));
  UI_WIDGET(ccui_CheckBox, ccui_win, checkBox(look::tick).nineSliced(40, 40).at(96, 115).tag(215));
  UI_WIDGET(ccui_Image_20, ccui_win, image(frame::ingot).lateSize(36, 26).at(85, 188).tag(216));
  UI_WIDGET(ccui_Label_cost, ccui_win, label("999", 18, forge::ingotCost).at(105, 189, anchor::left).tag(218));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/designs/forge_parts.h"

namespace ccs_ui {

/// The pop-up that offers to buy, for ingots, the material one enhancement still lacks: "本次强化还需消耗" [icon] [count] "个", then
/// "花费" [ingot] [cost] "，是否确认购买？", each part at a fixed point; below, the check box "今天不在提示" and the button "确认".
class equipCreateWin_upgrade_auto_tip_ExportJson final : public EagerLayout {
  static constexpr LabelDesign text(Literal words, float x, float y) { return label(words, 18, colour::body).at(x, y); }

 public:
  UI_TOP(ccui_root, panel(328, 278));
  UI_WIDGET(ccui_win, ccui_root, panel(328, 278));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tip, 328, 278).at(168, 141));
  UI_WIDGET(ccui_bg2, ccui_win, nineSlice(frame::innerPanel, 306, 201).at(168, 169));
  UI_WIDGET(ccui_btn, ccui_win, appButton(look::standard, "确认", 18, colour::body).at(168, 37));
  UI_WIDGET(ccui_Label1, ccui_win, text("本次强化还需消耗", 103, 232));
  UI_WIDGET(ccui_Label_6_1, ccui_win, text("今天不在提示", 198, 116));
  UI_WIDGET(ccui_btnClose, ccui_win, image(frame::close).at(316, 270));  // an image, not a button
  UI_WIDGET(ccui_Image_13, ccui_win, image(forge::materialIcon).at(196, 234));
  UI_WIDGET(ccui_Label_count, ccui_win, label("999", 18, colour::greenValue).at(217, 232, anchor::left));
  UI_WIDGET(ccui_Label_6_1_0, ccui_win, text("个", 266, 232));
  UI_WIDGET(ccui_Label_6_1_1, ccui_win, text("花费", 49, 189));
  UI_WIDGET(ccui_Label_6_1_2, ccui_win, text("，是否确认购买？", 213, 189));
  UI_WIDGET(ccui_CheckBox, ccui_win, checkBox(look::tick).nineSliced(40, 40).at(96, 115));
  UI_WIDGET(ccui_Image_20, ccui_win, image(frame::ingot).at(85, 188));
  UI_WIDGET(ccui_Label_cost, ccui_win, label("999", 18, forge::ingotCost).at(105, 189, anchor::left));
};

}  // namespace ccs_ui

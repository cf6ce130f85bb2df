#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The question whether to spend points on an item, "否" or "是", with a box to stop asking for today. The close is an image, not
/// a button.
class exchangeTip_ExportJson final : public ReportingLayout {
  static constexpr ButtonLook red{"com_redBtn44.png", "com_redBtn44.png", "com_redBtn44.png", 20, colour::captionLight};
  /// The mark is not drawn while the box is disabled.
  static constexpr CheckBoxLook box{"com_checkbox_false.png", "com_checkbox_true2.png", "com_checkbox_false.png"};

  /// A part of the question, centred on its own place so that the values can grow.
  static constexpr LabelDesign part(Literal text, Colour ink, float x) { return label(text, 20, ink).at(x, 262); }

 public:
  UI_REPORTING(exchangeTip_ExportJson, "commonUI0", "shenhuangmijingWin0");

  UI_TOP(ccui_root, panel(510, 400).tag(2));
  UI_WIDGET(ccui_win, ccui_root, panel(510, 400).tag(3));
  UI_WIDGET(ccui_bg, ccui_win, stretched("mainViewBg1.png", 510, 400).at(255, 200).tag(4));
  UI_WIDGET(ccui_btnClose, ccui_win, image("mainCloseBtn.png").lateSize(48, 48).at(478, 368).tag(5));
  UI_WIDGET(ccui_mianbg, ccui_win, nineSlice("mainFrameBg19.png", {30, 30, 5, 5}, 447, 200).at(255, 222).tag(6));
  UI_WIDGET(ccui_Button_1, ccui_win, pushButton(red, "否").at(150, 65).tag(7));
  UI_WIDGET(ccui_Button_2, ccui_win, pushButton(red, "是").at(360, 65).tag(8));
  UI_WIDGET(ccui_Label_1, ccui_win, label("温馨提示", 24, colour::tipTitle).at(255, 358).tag(9));

  UI_WIDGET(ccui_Label_2, ccui_win, part("确认使用", colour::headingCream, 80).tag(10));
  UI_WIDGET(ccui_Label_3, ccui_win, part("积分兑换", colour::headingCream, 223).tag(11));
  UI_WIDGET(ccui_Label_4, ccui_win, part("道具吗？", colour::headingCream, 431).tag(12));
  UI_WIDGET(ccui_Image_29, ccui_win, image("mainItemBg5.png").scaled(1.5679003, 1).lateSize(423.333081, 3).at(255, 222).tag(13));
  UI_WIDGET(ccui_Num, ccui_win, part("99999", colour::brightGreen, 151.5).tag(14));
  UI_WIDGET(ccui_Item, ccui_win, part("六个道具文字", colour::brightGreen, 327).tag(15));
  UI_WIDGET(ccui_Label_5, ccui_win, label("今天不再提示", 20, colour::brightGreen).at(170, 175, anchor::left).tag(16));

  UI_WIDGET(ccui_checkBox, ccui_root, checkBox(box).at(320, 175).tag(17));  // on the top panel, above the whole window
};

}  // namespace ccs_ui

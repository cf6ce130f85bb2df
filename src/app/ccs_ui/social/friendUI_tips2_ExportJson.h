/*
 * Lays out a small confirmation pop-up as three caption and value rows over a pair of buttons.
 * Both helpers take the row's y, so a caption and its value line up only while they are given the
 * same number. The values are sample text for the owner to replace.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The pop-up that shows the player a search found, name, level with rebirths and career, with the buttons to cancel or confirm.
class friendUI_tips2_ExportJson final : public AnnotatedLayout {
  static constexpr LabelDesign caption(Literal text, float y) { return label(text, 18, colour::body).at(77, y, anchor::left); }
  // Three full-width characters at size 18 take about 54 units, so a caption from 77 ends near
  // 131, just before the value at 133. Longer values grow to the right.
  static constexpr LabelDesign value(Literal sample, Colour ink, float y) { return label(sample, 18, ink).at(133, y, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(328, 278));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(328, 278));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::tip, 328, 278).at(164, 139));
  UI_WIDGET(ccui_Image_2_0, ccui_win, stretched(frame::tipTitleBar, 320, 32).at(162, 251));
  UI_WIDGET(ccui_Label_6, ccui_win, label("提示", 22, colour::tipTitle).at(162, 253));
  UI_WIDGET(ccui_Image_2_1, ccui_win, nineSlice(frame::tipPanel, 306, 160).at(162, 154));

  UI_WIDGET(ccui_Label_11, ccui_win, caption("名字：", 203));
  UI_WIDGET(ccui_Label_11_0, ccui_win, caption("等级：", 157));
  UI_WIDGET(ccui_Label_11_1, ccui_win, caption("职业：", 112));
  UI_WIDGET(ccui_name, ccui_win, value("天下无双", colour::greenValue, 203));
  UI_WIDGET(ccui_lv, ccui_win, value("100（10转）", colour::ruleHeading, 157));
  UI_WIDGET(ccui_job, ccui_win, value("战士", colour::body, 112));

  UI_WIDGET(ccui_cancelBtn, ccui_win, pushButton(look::standard, "取消").at(88, 42));
  UI_WIDGET(ccui_sureBtn, ccui_win, pushButton(look::second, "确定").at(240, 42));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The progress panel that stands on the screen inside a dungeon: the small monsters and bosses, the reward and the time left.
/// The values start empty for the owner to write.
class copyInformation_1_ExportJson final : public ReportingLayout {
  static constexpr Colour captionOrange{255, 183, 58};
  static constexpr Colour countGreen{30, 234, 25};
  static constexpr LabelDesign caption(Literal text, float x, float y) { return label(text, 16, captionOrange).at(x, y); }
  static constexpr LabelDesign countCaption(Literal text, float x, float y) { return label(text, 14, colour::white).at(x, y); }
  static constexpr LabelDesign value(Colour colour, float x, float y) { return label("", 16, colour).at(x, y); }

 public:
  UI_REPORTING(copyInformation_1_ExportJson, "copy");

  UI_TOP(ccui_root, panel(200, 200).tag(3));
  UI_WIDGET(ccui_win, ccui_root, panel(200, 200).at(-1, 0).tag(4));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice("copy_infoBg.png", {21, 19, 1, 1}, 195, 195).at(100, 100).tag(5));
  UI_WIDGET(ccui_Label_3, ccui_win, caption("副本进度：", 68, 176).tag(6));
  UI_WIDGET(ccui_Label_4, ccui_win, caption("副本奖励：", 68, 99).tag(7));
  UI_WIDGET(ccui_Label_5, ccui_win, caption("剩余时间：", 67, 21).tag(8));
  UI_WIDGET(ccui_Label_6, ccui_win, countCaption("小怪：", 85, 153).tag(9));
  UI_WIDGET(ccui_Label_7, ccui_win, countCaption("boss：", 86, 129).tag(10));

  UI_WIDGET(ccui_reward1, ccui_win, label("", 14, colour::white).wrapped(120, 50).at(64, 86, anchor::topLeft).tag(11));
  UI_WIDGET(ccui_number1, ccui_win, value(countGreen, 138, 152).tag(13));
  UI_WIDGET(ccui_number2, ccui_win, value({234, 25, 48}, 128, 129).tag(14));
  UI_WIDGET(ccui_time, ccui_win, value(countGreen, 140, 21).tag(15));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The personal dungeon window, full screen. At the left an inner panel over which the owner lays the dungeon rows; at the right
/// the chosen dungeon's two pictures, its current and next-tier levels, the entries left with an add image and the note on the
/// extra purchase, and an enter image with its label. An empty panel of the window's size lies over everything.
class fubenWin_1_ExportJson final : public StreamedLayout {
  static constexpr SlicedFrame sidePanel{"com_equipLayerBg.png", {231, 205, 1, 1}};
  static constexpr LabelDesign caption(Literal text, float x, float y) { return label(text, 20, colour::dimText).at(x, y); }
  static constexpr LabelDesign number(Colour colour, float x, float y) { return label("1", 20, colour).at(x, y); }

 public:
  UI_STREAMED(fubenWin_1_ExportJson, "commonUI0", "fubenWin0");

  UI_TOP(ccui_root, panel(960, 640).tag(3));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(960, 640).tag(4));
  UI_WIDGET(ccui_Image_3, ccui_win, stretched("com_winBg.png", 960, 577).at(480, 290).tag(6));
  UI_WIDGET(ccui_Image_56, ccui_win, nineSlice(sidePanel, 566, 533).at(658, 292).tag(304));
  UI_WIDGET(ccui_Image_4, ccui_win, stretched("com_winTitleBg.png", 960, 64).at(479, 609).tag(7));
  UI_WIDGET(ccui_Label_6, ccui_Image_4, label("个人副本", 28, colour::headingCream).at(480, 32).tag(9));
  UI_WIDGET(ccui_Image_56_0, ccui_win, nineSlice(sidePanel, 338, 533).at(195, 292).tag(312));
  UI_WIDGET(ccui_close, ccui_win, pushButton(look::close).at(934, 612).tag(77));
  UI_WIDGET(ccui_Image_10, ccui_win, nineSlice(frame::propertyPanel, 320, 512).at(194, 291).tag(315));  // under the dungeon rows
  UI_WIDGET(ccui_Image_11, ccui_win, nineSlice(frame::propertyPanel, 540, 512).at(657, 292).tag(316));

  UI_WIDGET(ccui_Image_13, ccui_win, image("fuben5.png").lateSize(539, 195).at(657, 450).tag(318));
  UI_WIDGET(ccui_Image_14, ccui_win, image("fuben2.png").lateSize(535, 197).at(656, 260).tag(319));
  UI_WIDGET(ccui_Image_15, ccui_win, image("com_redBtn44.png").lateSize(140, 44).at(653, 89).tag(320));  // an image, not a button
  UI_WIDGET(ccui_Label_16, ccui_Image_15, caption("进入", 70, 22).tag(321));
  UI_WIDGET(ccui_Label_17, ccui_win, caption("当前副本等级:", 458, 328).tag(322));
  UI_WIDGET(ccui_Label_18, ccui_win, caption("下阶副本等级:", 783, 328).tag(323));
  UI_WIDGET(ccui_Label_19, ccui_win, caption("剩余次数:", 619, 136).tag(324));
  UI_WIDGET(ccui_Image_20, ccui_win, image("btnAdd.png").lateSize(32, 32).at(708, 136).tag(325));  // an image, not a button
  UI_WIDGET(ccui_Label_22, ccui_win, label("( 额外限购一次)", 20, colour::highlightGreen).at(797, 136).tag(327));
  UI_WIDGET(ccui_number1, ccui_win, number(colour::highlightGreen, 676, 136).tag(330));
  UI_WIDGET(ccui_number2, ccui_win, number(colour::highlightGreen, 532, 328).tag(341));
  UI_WIDGET(ccui_number3, ccui_win, number({235, 12, 12}, 857, 328).tag(342));

  UI_WIDGET(ccui_win10, ccui_win, panel(960, 640).tag(352));  // over the whole window, for the owner
};

}  // namespace ccs_ui

/*
 * Builds a fixed 830 by 430 panel as a chain of widgets, each naming its parent: the root holds
 * the window, and the window holds the other widgets. Small helpers fix the height of the plates,
 * dividers and titles, so a column is set by its width and x alone.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The pop-up of the player's own first-drop records: four column titles over a list layer for the record rows. It has no close
/// button.
class highestFirstWin_tips1_ExportJson final : public EagerLayout {
  static constexpr ImageDesign column(float width, float x) { return stretched("highestFirstWin_bg4.png", width, 39).at(x, 365); }
  static constexpr ImageDesign separator(float x) { return image("highestFirstWin_line1.png").at(x, 364); }
  static constexpr LabelDesign columnTitle(Literal text, float x) { return label(text, 20, colour::body).at(x, 365); }

 public:
  UI_TOP(ccui_root, panel(830, 430));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(830, 430));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tip, 830, 400).at(414, 202));
  UI_WIDGET(ccui_titleBg, ccui_win, nineSlice(frame::dialogTitleBar, 830, 45).at(414, 404));
  UI_WIDGET(ccui_Label_5, ccui_win, label("我的首爆记录", 20, colour::listHeading).at(414, 403));

  UI_WIDGET(ccui_title1, ccui_win, column(166, 91));
  UI_WIDGET(ccui_title2, ccui_win, column(186, 241));
  // Neighbouring plates overlap and the divider stands inside the overlap: the first plate ends at
  // 91 + 83 = 174, the second starts at 241 - 93 = 148.
  UI_WIDGET(ccui_Image_12, ccui_win, separator(169));
  UI_WIDGET(ccui_title3, ccui_win, column(290, 446));
  UI_WIDGET(ccui_Image_12_0, ccui_win, separator(322));
  UI_WIDGET(ccui_title4, ccui_win, column(290, 683));
  UI_WIDGET(ccui_Image_12_0_1, ccui_win, separator(542));
  UI_WIDGET(ccui_Layer, ccui_win, panel(810, 330).at(10, 11));
  // The titles share their x with the plates and with the row cells: the list layer starts at x
  // 10, so a cell at 81 in a row at its left edge lands under 91.
  UI_WIDGET(ccui_titleLabel1, ccui_win, columnTitle("首爆场景", 91));
  UI_WIDGET(ccui_titleLabel2, ccui_win, columnTitle("首爆boss", 241));
  UI_WIDGET(ccui_titleLabel3, ccui_win, columnTitle("首爆记录", 446));
  UI_WIDGET(ccui_titleLabel4, ccui_win, columnTitle("首爆时间", 683));
};

}  // namespace ccs_ui

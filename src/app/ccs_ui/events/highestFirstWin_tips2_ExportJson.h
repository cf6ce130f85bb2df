#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The pop-up of the first drop's winners: a list layer for the winner rows under two column titles, which start hidden. It has no
/// close button.
class highestFirstWin_tips2_ExportJson final : public EagerLayout {
  static constexpr ImageDesign column(float width, float x) { return stretched("highestFirstWin_bg4.png", width, 39).at(x, 365).hidden(); }
  static constexpr LabelDesign columnTitle(Literal text, float x) { return label(text, 20, colour::body).at(x, 365).hidden(); }

 public:
  UI_TOP(ccui_root, panel(830, 430));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(830, 430));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tip, 830, 400).at(414, 202));
  UI_WIDGET(ccui_titleBg, ccui_win, nineSlice(frame::dialogTitleBar, 830, 45).at(414, 404));
  UI_WIDGET(ccui_Label_5, ccui_win, label("获奖名单", 20, colour::listHeading).at(414, 403));

  UI_WIDGET(ccui_title1, ccui_win, column(520, 267));
  UI_WIDGET(ccui_title2, ccui_win, column(350, 634));
  UI_WIDGET(ccui_Image_12, ccui_win, image("highestFirstWin_line1.png").at(526, 364).hidden());
  UI_WIDGET(ccui_titleLabel1, ccui_win, columnTitle("首爆记录（10/30）", 267));
  UI_WIDGET(ccui_titleLabel2, ccui_win, columnTitle("首爆角色", 657));
  UI_WIDGET(ccui_Layer, ccui_win, panel(810, 370).at(10, 11));
};

}  // namespace ccs_ui

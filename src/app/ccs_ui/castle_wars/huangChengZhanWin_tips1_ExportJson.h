/*
 * Lays out a framed dialog with a title bar and close button over four rows, pairing each office
 * picture with an empty panel for its rewards.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The rewards of the members of the cross-server imperial city war's winner: four offices, each with an area for its rewards.
class huangChengZhanWin_tips1_ExportJson final : public EagerLayout {
  // The y is the panel's lower edge, while the pictures are placed by their centres: rewards(356)
  // covers 356 to 456, centred on 406 like the first picture.
  static constexpr PanelDesign rewards(float y) { return panel(290, 100).at(215, y); }

 public:
  UI_TOP(ccui_root, panel(520, 480));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(520, 480));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::dialog, 540, 480).at(261, 236));
  // Centred at 487 and 45 high, the bar rises to about 509, past the 480 of the panel, so a parent
  // that clips to that size would cut it.
  UI_WIDGET(ccui_titleBg, ccui_win, nineSlice(frame::dialogTitleBar, 535, 45).at(262, 487));
  UI_WIDGET(ccui_Label_5, ccui_win, label("成员奖励", 20, colour::tipTitle).at(261, 486));
  UI_WIDGET(ccui_Image_6, ccui_win, image("huangChengZhanWin_post1.png").at(262, 406));
  UI_WIDGET(ccui_Image_6_0, ccui_win, image("huangChengZhanWin_post2.png").at(262, 292));
  UI_WIDGET(ccui_Image_6_1, ccui_win, image("huangChengZhanWin_post3.png").at(262, 179));
  UI_WIDGET(ccui_Image_6_2, ccui_win, image("huangChengZhanWin_post4.png").at(262, 66));
  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::close).at(506, 488));
  UI_WIDGET(ccui_Layer1, ccui_win, rewards(356));
  UI_WIDGET(ccui_Layer2, ccui_win, rewards(242));
  UI_WIDGET(ccui_Layer3, ccui_win, rewards(131));
  UI_WIDGET(ccui_Layer4, ccui_win, rewards(17));
};

}  // namespace ccs_ui

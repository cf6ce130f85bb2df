/*
 * Builds a dialog of three stacked zones: the title bar across the top edge, an inner panel with
 * column heads over the list area, and the pager below. The heads and the pager each have a panel
 * of their own, so a zone can be moved by changing one position. The two helpers keep every head
 * cell and its text on the same height.
 */
#pragma once

#include "ccs_ui/designs/guild_parts.h"

namespace ccs_ui {

/// The pop-up that lists the guilds which can be invited into an alliance, page by page.
class guildUnionTips_ExportJson final : public AnnotatedLayout {
  static constexpr ImageDesign cell(float width, float x) { return guild::headerCell(width).at(x, 27); }
  static constexpr LabelDesign heading(Literal text, float x) { return guild::heading(text).at(x, 27); }

 public:
  UI_TOP(ccui_root, panel(840, 530));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(840, 530));
  UI_WIDGET(ccui_Image_3, ccui_win, nineSlice(frame::dialog, 842, 500).at(419, 251));
  UI_WIDGET(ccui_titleBg, ccui_win, nineSlice(frame::dialogTitleBar, 840, 45).at(419, 503));
  UI_WIDGET(ccui_title, ccui_win, label("行会结盟", 22, colour::listHeading).at(419, 502));

  // The panel spans x 354 to 484, which centres the pager on the dialog at 419.
  UI_WIDGET(ccui_pageLayer, ccui_win, panel(130, 50).at(354, 25));
  UI_WIDGET(ccui_pageBg, ccui_pageLayer, nineSlice(frame::valueField, 80, 40).at(63, 24));
  UI_WIDGET(ccui_btnLeft, ccui_pageLayer, pushButton(guild::arrowButton).at(14, 25));
  UI_WIDGET(ccui_btnRight, ccui_pageLayer, pushButton(guild::arrowButton).flippedX().at(113, 25));
  UI_WIDGET(ccui_pageLabel, ccui_pageLayer, guild::pageNumber().at(62, 24));

  UI_WIDGET(ccui_Image_16, ccui_win, nineSlice(frame::innerPanel, 810, 400).at(418, 284));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::closeInAllStates).at(823, 502));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(800, 350).at(18, 90));

  // Column heads. The last pair is the leftmost, outside its panel.
  UI_WIDGET(ccui_layer1_0, ccui_win, panel(550, 45).at(149, 436));
  // Cells are placed by their centres so that they nearly touch. In window coordinates this one is
  // centred on 149 + 42 = 191 and spans 119.5 to 262.5; the next, centred on 324, starts at 264. A
  // change of one width therefore means moving its neighbours.
  UI_WIDGET(ccui_Image_11, ccui_layer1_0, cell(143, 42));
  UI_WIDGET(ccui_Label_4, ccui_layer1_0, heading("行会", 45));
  UI_WIDGET(ccui_Image_11_0, ccui_layer1_0, cell(120, 175));
  UI_WIDGET(ccui_Label_4_0_1, ccui_layer1_0, heading("类型", 177));
  UI_WIDGET(ccui_Image_11_0_1, ccui_layer1_0, cell(143, 452));
  UI_WIDGET(ccui_Label_4_0_2, ccui_layer1_0, heading("行会等级", 453));
  UI_WIDGET(ccui_Image_11_0_1_2, ccui_layer1_0, cell(143, 597));
  UI_WIDGET(ccui_Label_4_0_2_3, ccui_layer1_0, heading("结盟操作", 595));
  UI_WIDGET(ccui_Image_11_0_0, ccui_layer1_0, cell(143, 308));
  UI_WIDGET(ccui_Label_4_0_1_0, ccui_layer1_0, heading("行会会长", 310));
  // The negative x reaches left of the panel: 149 - 79 = 70 in the window. The cell at 597 also
  // passes the panel's right end at 550, so clipping this panel would cut off heads at both ends.
  UI_WIDGET(ccui_Image_11_1, ccui_layer1_0, cell(100, -79));
  UI_WIDGET(ccui_Label_4_0, ccui_layer1_0, heading("排名", -79));
};

}  // namespace ccs_ui

/*
 * Describes a row as a tree of named widgets filled with sample values. One content panel holds
 * the rank, occupation, name, level and points, while the highlight and bottom line are its
 * siblings, not its children.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One player in the ranking of the guild melee. The medal, the highlight and the bottom line start hidden.
class gvgItem_ExportJson final : public StreamedLayout {
  // Columns share y 18, half the root's height of 36, so a caller gives only the centre x.
  static constexpr LabelDesign column(Literal sample, float x) { return label(sample, 18, colour::dimText).at(x, 18); }

 public:
  UI_STREAMED(gvgItem_ExportJson, "commonUI0", "gvgWin0");

  UI_TOP(ccui_root, panel(588, 36).tag(384));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(588, 40).tag(97));

  UI_WIDGET(ccui_level_rank, ccui_win, panel(588, 40).tag(196));
  UI_WIDGET(ccui_rank, ccui_level_rank, panel(588, 40).tag(99));
  // Nearly shares its spot with the rank number (x 35 against 33), so showing both makes them
  // overlap.
  UI_WIDGET(ccui_rankImg, ccui_rank, image("gvg_rank1.png").lateSize(35.7, 32.9).scaled(0.7).at(35, 18).hidden().tag(100));
  UI_WIDGET(ccui_rankLabel, ccui_rank, column("4", 33).tag(105));
  UI_WIDGET(ccui_occupation, ccui_level_rank, image("gvg_soldier.png").lateSize(22.4, 30.1).scaled(0.7).at(399, 18).tag(107));
  UI_WIDGET(ccui_nameLabel, ccui_level_rank, column("名字名字名字", 156).tag(106));
  UI_WIDGET(ccui_levelLabel, ccui_level_rank, column("999", 298).tag(108));
  UI_WIDGET(ccui_pointLabel, ccui_level_rank, column("999", 509).tag(109));

  UI_WIDGET(ccui_selected, ccui_win, nineSlice("com_list_selected.png", {285, 18, 1, 1}, 588, 40).at(294, 20).hidden().tag(329));
  UI_WIDGET(ccui_Image_9, ccui_win, stretched("50.png", 588, 3).at(294, 1).hidden().tag(375));
};

}  // namespace ccs_ui

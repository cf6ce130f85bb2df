#pragma once

#include "ccs_ui/designs/synthesis_parts.h"

namespace ccs_ui {

/// The compact tip on gem resonance: the stage reached above the next stage, without the note on weapon effects. The owner puts
/// the bonus lines into `ccui_Layer1` and `ccui_Layer2`. Both stage groups hold pictures of the same two names: the fields reach
/// those of the next stage.
class gemWin_streng_gongming_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(420, 320));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(420, 320));
  UI_WIDGET(ccui_bg1, ccui_win, nineSlice(frame::tip, 420, 320).at(210, 160));
  UI_WIDGET(ccui_bg2, ccui_win, nineSlice(frame::tip, 420, 180).at(210, 230).hidden());
  UI_WIDGET(ccui_bg_0, ccui_win, stretched(frame::tipTitleBar, 400, 32).at(210, 296));
  UI_WIDGET(ccui_Label_5, ccui_win, label("宝石共鸣", 22, colour::tipTitle).at(210, 296));
  UI_WIDGET(ccui_blackBg1, ccui_win, nineSlice(frame::tipPanel, 390, 267).at(210, 146.5));
  UI_WIDGET(ccui_blackBg2, ccui_win, nineSlice(frame::tipPanel, 390, 122).at(210, 210).hidden());
  UI_WIDGET(ccui_Image_8_0, ccui_win, stretched(frame::line, 350, 2).at(210, 142));

  // The stage reached; the group is wider than the tip, its pictures and lines are not
  UI_WIDGET(ccui_upLayer, ccui_win, panel(500, 200).at(-40, 73));
  UI_WIDGET(ccui_upLabel, ccui_upLayer, synthesis::resonanceLevel(185));
  UI_SHADOWED(ccui_upstate, ccui_upLayer, image("gemWin_word3.png").at(412, 124));
  UI_SHADOWED(ccui_Image_8_1, ccui_upLayer, image("gemWin_word1.png").at(95, 185));
  UI_WIDGET(ccui_upLabel_0, ccui_upLayer, synthesis::resonanceBonus(160));
  UI_WIDGET(ccui_Layer1, ccui_upLayer, panel(292, 100).at(70, 74));

  // The next stage, at the bottom: its group reaches below the tip
  UI_WIDGET(ccui_downLayer, ccui_win, panel(500, 200).at(-40, -62));
  UI_WIDGET(ccui_downLabel, ccui_downLayer, synthesis::resonanceLevel(190));
  UI_WIDGET(ccui_upstate, ccui_downLayer, image("gemWin_word4.png").at(412, 150));
  UI_WIDGET(ccui_Image_8_1, ccui_downLayer, image("gemWin_word2.png").at(95, 190));
  UI_WIDGET(ccui_downLabel_0, ccui_downLayer, synthesis::resonanceBonus(165));
  UI_WIDGET(ccui_Layer2, ccui_downLayer, panel(292, 80).at(70, 105));

  UI_WIDGET(ccui_finish, ccui_win, image("gemWin_word5.png").at(210, 93).hidden());
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::close).at(393, 296));
};

}  // namespace ccs_ui

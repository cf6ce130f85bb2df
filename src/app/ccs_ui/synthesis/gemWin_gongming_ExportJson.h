#pragma once

#include "ccs_ui/designs/synthesis_parts.h"

namespace ccs_ui {

/// The tip on gem resonance: the stage reached above the next stage, each a level line with its bonus lines, and at the bottom a
/// note on the weapon effects that gems on all main gear unlock. The owner puts the bonus lines into `ccui_Layer1` and
/// `ccui_Layer2`. Both stage groups hold pictures of the same two names: the fields reach those of the next stage.
class gemWin_gongming_ExportJson final : public EagerLayout {
  static constexpr LabelDesign note(Literal text, float y) { return label(text, 16, colour::body).at(46, y, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(420, 427));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(420, 427));
  UI_WIDGET(ccui_bg1, ccui_win, nineSlice(frame::tip, 420, 427).at(210, 213.5));
  UI_WIDGET(ccui_bg2, ccui_win, nineSlice(frame::tip, 420, 300).at(210, 277).hidden());
  UI_WIDGET(ccui_bg_0, ccui_win, stretched(frame::tipTitleBar, 400, 32).at(210, 403));
  UI_WIDGET(ccui_Label_5, ccui_win, label("宝石共鸣", 22, colour::tipTitle).at(210, 403));
  UI_WIDGET(ccui_blackBg1, ccui_win, nineSlice(frame::tipPanel, 390, 377).at(210, 199.5));
  UI_WIDGET(ccui_blackBg2, ccui_win, nineSlice(frame::tipPanel, 390, 250).at(210, 263).hidden());
  UI_WIDGET(ccui_Image_8_0, ccui_win, stretched(frame::line, 350, 2).at(210, 249));

  // The stage reached; the group is wider than the tip, its pictures and lines are not
  UI_WIDGET(ccui_upLayer, ccui_win, panel(500, 200).at(-40, 180));
  UI_WIDGET(ccui_upLabel, ccui_upLayer, synthesis::resonanceLevel(185));
  UI_SHADOWED(ccui_upstate, ccui_upLayer, image("gemWin_word3.png").at(412, 124));
  UI_SHADOWED(ccui_Image_8_1, ccui_upLayer, image("gemWin_word1.png").at(95, 185));
  UI_WIDGET(ccui_upLabel_0, ccui_upLayer, synthesis::resonanceBonus(160));
  UI_WIDGET(ccui_Layer1, ccui_upLayer, panel(292, 100).at(70, 74));

  // The next stage
  UI_WIDGET(ccui_downLayer, ccui_win, panel(500, 200).at(-40, 45));
  UI_WIDGET(ccui_downLabel, ccui_downLayer, synthesis::resonanceLevel(190));
  UI_WIDGET(ccui_upstate, ccui_downLayer, image("gemWin_word4.png").at(412, 150));
  UI_WIDGET(ccui_Image_8_1, ccui_downLayer, image("gemWin_word2.png").at(95, 190));
  UI_WIDGET(ccui_downLabel_0, ccui_downLayer, synthesis::resonanceBonus(165));
  UI_WIDGET(ccui_Layer2, ccui_downLayer, panel(292, 80).at(70, 105));

  UI_WIDGET(ccui_finish, ccui_win, image("gemWin_word5.png").at(210, 195).hidden());
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::close).at(393, 403));

  UI_WIDGET(ccui_Image_8_0_0, ccui_win, stretched(frame::line, 350, 2).at(210, 142));
  UI_WIDGET(ccui_textLayer, ccui_win, panel(360, 110).at(18, 25));
  UI_WIDGET(ccui_downLabel_1, ccui_textLayer, label("说明：", 16, colour::body).at(0, 92, anchor::left));
  UI_WIDGET(ccui_downLabel_1_2, ccui_textLayer, note("全身主装镶嵌宝石达到6级，激活武器弱光特效", 92));
  UI_WIDGET(ccui_downLabel_1_2_3, ccui_textLayer, note("全身主装镶嵌宝石达到8级，激活武器强光特效", 62));
  UI_WIDGET(ccui_downLabel_1_2_3_4, ccui_textLayer, note("全身主装镶嵌宝石达到10级，激活武器粒子特效", 32));
};

}  // namespace ccs_ui

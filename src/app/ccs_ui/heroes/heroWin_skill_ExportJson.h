#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The hero's skill page of the hero window: the chosen skill's name, level and details over an empty skill layer on the left, and
/// a framed panel on the right where the owner lists the skill rows. Fills the 900 by 530 page area.
class heroWin_skill_ExportJson final : public EagerLayout {
  static constexpr LabelDesign caption(Literal text, float x, float y) { return label(text, 18, colour::columnHeading).at(x, y); }
  /// Each detail starts with its caption's own text.
  static constexpr LabelDesign detail(Literal sample) { return label(sample, 18, colour::value); }

 public:
  UI_TOP(ccui_root, panel(900, 530));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(900, 530));

  // The right-hand panel. It shares its name with the details panel below, which the member holds.
  UI_SHADOWED_AS(rightPanel, ccui_Layer2, ccui_win, panel(320, 520).at(577, 7));
  UI_WIDGET(ccui_rightBg2, rightPanel, nineSlice(frame::windowPanel, 320, 530).at(160, 263));
  UI_WIDGET(ccui_rightLayer2, rightPanel, panel(310, 510).at(4, 9));
  UI_WIDGET(ccui_mijiImg, rightPanel, image("heroWin_img3.png").at(159, 473));

  // The chosen skill
  UI_WIDGET(ccui_leftLayer, ccui_win, panel(580, 530).at(6, -2));
  UI_WIDGET(ccui_Image_2_0, ccui_leftLayer, image("heroWin_mainBg2.png").at(282, 269));
  UI_WIDGET(ccui_skillName1, ccui_leftLayer, label("技能名字1", 20, colour::paleValue).at(261, 505));
  UI_WIDGET(ccui_skillLv1, ccui_leftLayer, label("2级", 20, colour::ruleHeading).at(332, 505, anchor::left));
  UI_WIDGET(ccui_Layer2, ccui_leftLayer, panel(490, 190).at(44, 299));
  UI_WIDGET(ccui_Label_60, ccui_Layer2, caption("技能冷却：", 58, 171));
  UI_WIDGET(ccui_Label_60_0, ccui_Layer2, caption("技能说明：", 58, 137));
  UI_WIDGET(ccui_Label_60_0_1, ccui_Layer2, caption("魔法消耗：", 262, 171));
  UI_WIDGET(ccui_time1, ccui_Layer2, detail("技能冷却：").at(106, 171, anchor::left));
  UI_WIDGET(ccui_text1, ccui_Layer2, detail("技能说明：").wrapped(300, 96).at(106, 149, anchor::topLeft));
  UI_WIDGET(ccui_mp1, ccui_Layer2, detail("魔法消耗：").at(309, 171, anchor::left));
  UI_WIDGET(ccui_btnLayer, ccui_leftLayer, panel(569, 74).at(0, 5).hidden());
  UI_WIDGET(ccui_skillShow, ccui_leftLayer, panel(100, 100).at(231, 134));
  UI_WIDGET(ccui_skillLayer, ccui_leftLayer, panel(520, 300).at(21, 63));
  UI_WIDGET(ccui_tipsbtn, ccui_leftLayer, image("com_helpBtn2.png").at(548, 506));  // an image, not a button
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/designs/hero_parts.h"

namespace ccs_ui {

/// One skill of the hero, a row of the skill page's list: ring, name and level, and below them the count bar, the tag line and the
/// hidden "未习得" in one place; a hidden selection frame goes over the row.
class heroWin_skillItem1_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(306, 94));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(306, 94).at(-1, -3));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice("heroWin_skillBg.png", {51, 4, 1, 1}, 300, 90).at(154, 51));
  UI_WIDGET(ccui_circle, ccui_win, image("heroWin_circle.png").at(42, 51));
  UI_WIDGET(ccui_name, ccui_win, hero::caption("烈焰斩击", 18).at(81, 74, anchor::left));
  UI_WIDGET(ccui_study, ccui_win, label("未习得", 18, colour::greenValue).at(68, 27, anchor::left).hidden());
  UI_WIDGET(ccui_lv, ccui_win, label("2级", 18, {255, 192, 0}).at(167, 74, anchor::left));

  // The count bar. The fill is a plain image at its full width.
  UI_WIDGET(ccui_layer, ccui_win, panel(220, 40).at(78, 15));
  UI_WIDGET(ccui_Image_4, ccui_layer, image("heroWin_skill_barBg.png").at(106, 20));
  UI_WIDGET(ccui_redBar, ccui_layer, nineSlice("heroWin_skill_bar.png", {105, 6, 1, 1}, 210, 12).at(1, 20, anchor::left));
  UI_WIDGET(ccui_barLabel, ccui_layer, label("1/3600", 12, colour::white).at(105, 20));

  UI_WIDGET(ccui_choose, ccui_win, image("heroWin_skill_choose.png").at(152, 54).hidden());
  UI_WIDGET(ccui_Image_30, ccui_win, image("heroWin_skill_sign.png").at(260, 75));
  UI_WIDGET(ccui_tips, ccui_win, label("英雄合体后的特殊技能", 18, {0, 255, 221}).at(80, 35, anchor::left));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/designs/hero_parts.h"

namespace ccs_ui {

/// The hero's inner-force page of the hero window: the technique's name down the left, a bar with two values meeting at its middle,
/// and on the right the rules of inner force, the damage reduction, the inner-force value and "一键修炼". Fills the 900 by 530 page
/// area, and shows nothing of its own behind its pictures.
class heroWin_force_ExportJson final : public EagerLayout {
  static constexpr ImageDesign mark(float x, float y) { return image("heroforce_mark.png").at(x, y); }
  static constexpr LabelDesign piece(Literal text, Colour ink, float x) { return label(text, 16, ink).at(x, 398).hidden(); }
  static constexpr LabelDesign figure(Literal sample, float x, float y) { return label(sample, 18, colour::white).at(x, y, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(900, 530));
  UI_WIDGET(ccui_win, ccui_root, panel(900, 530).at(0, 2));
  UI_WIDGET(ccui_bg, ccui_win, image("heroforce_bg1.png").at(457, 266));
  UI_WIDGET(ccui_Image_5, ccui_win, image("com_battle1.png").at(648, 475));
  UI_WIDGET(ccui_layerLv1, ccui_win, panel(47, 24).at(64, 440, anchor::centre));
  UI_WIDGET(ccui_layerLv2, ccui_win, panel(40, 30).at(301, 496, anchor::centre));

  // The bar; cost grows to the left of its middle, total to the right
  UI_WIDGET(ccui_barBg, ccui_win, image("heroforce_barBg.png").at(294, 96));
  UI_WIDGET(ccui_bar, ccui_win, loadingBar("heroforce_bar.png", 406, 19).at(293, 97));
  UI_WIDGET(ccui_value_cost, ccui_win, label("999", 16, colour::white).at(292, 97, anchor::right));

  UI_WIDGET(ccui_title, ccui_win, image("heroforce_label2.png").at(736, 418));
  UI_WIDGET(ccui_title2, ccui_win, image("heroforce_label1.png").at(736, 259));

  // The rules, each led by a mark. The first line, where the experience comes from, starts hidden.
  UI_WIDGET(ccui_Image_20, ccui_win, mark(612, 396).hidden());
  UI_WIDGET(ccui_Image_20_0, ccui_win, mark(615, 377));
  UI_WIDGET(ccui_Image_20_1, ccui_win, mark(615, 343));
  UI_WIDGET(ccui_Image_20_2, ccui_win, mark(615, 309));
  UI_WIDGET(ccui_Label1, ccui_win, piece("内功", colour::body, 646));
  UI_WIDGET(ccui_Label1_0, ccui_win, piece("经验", colour::greenValue, 679));
  UI_WIDGET(ccui_Label1_1, ccui_win, piece("可通过", colour::body, 720));
  UI_WIDGET(ccui_Label1_2, ccui_win, piece("杀怪", colour::softWarning, 761));
  UI_WIDGET(ccui_Label1_3, ccui_win, piece("获得", colour::body, 793));
  UI_WIDGET(ccui_Label1_4, ccui_win, hero::smallCaption("内功值可抵消受到的部分伤害", 733, 377));
  UI_WIDGET(ccui_Label1_5, ccui_win, hero::smallCaption("内功等级越高，内功值恢复越快", 741, 345));
  UI_WIDGET(ccui_Label1_6, ccui_win, hero::smallCaption("减伤越高，可抵消的伤害越多", 733, 311));

  // Damage reduction and inner-force value
  UI_WIDGET(ccui_Label_35, ccui_win, hero::caption("减  伤：", 18).at(650, 201));
  UI_WIDGET(ccui_Label_35_0, ccui_win, hero::caption("内功值：", 18).at(651, 157));
  UI_WIDGET(ccui_reduction, ccui_win, figure("100.00%", 692, 201));
  UI_WIDGET(ccui_value_force, ccui_win, figure("999999999", 694, 157));

  UI_WIDGET(ccui_btn, ccui_win, appButton(hero::action, "一键修炼").at(738, 68));
  UI_WIDGET(ccui_Label_name, ccui_win, label("吐纳法", 20, colour::white).wrapped(22, 87).at(64, 355));  // one character a line
  UI_WIDGET(ccui_value_total, ccui_win, label("999", 16, colour::white).at(296, 97, anchor::left));
  UI_WIDGET(ccui_effLayer, ccui_win, panel(200, 200).at(303, 276, anchor::centre));
  UI_WIDGET(ccui_wayBtn, ccui_win, appButton(hero::getWay).at(844, 60));
  UI_WIDGET(ccui_effectBg, ccui_win, panel(200, 200).at(194, 203));
  UI_WIDGET(ccui_bg_0, ccui_win, image("heroforce_bg2.png").at(290, 316));

  // The bands behind the two values, drawn under them
  UI_WIDGET(ccui_Image_88, ccui_win, image("heroforce_attrBg.png").at(738, 201));
  UI_WIDGET(ccui_Image_89, ccui_win, image("heroforce_attrBg.png").at(739, 157));
};

}  // namespace ccs_ui

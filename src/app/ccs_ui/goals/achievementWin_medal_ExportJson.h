#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The medal page of the achievement window, as wide as its page area: the medal, its five attributes now and after the upgrade,
/// the cost in achievement points and the upgrade button; on the right a holder for the medal material rows.
class achievementWin_medal_ExportJson final : public AnnotatedLayout {
  static constexpr ButtonLook buyMaterials{"com_243_btn3.png", "com_243_btn4.png", "com_243_btn4.png", 20, colour::captionRose};
  static constexpr ImageDesign valueField(float x, float y) { return nineSlice(frame::valueField, 150, 24).at(x, y); }
  static constexpr LabelDesign attribute(float x, float y) { return label("攻击", 20, colour::attributeName).at(x, y); }
  static constexpr LabelDesign now(float y) { return label("0", 20, colour::value).at(100, y, anchor::left); }
  static constexpr LabelDesign next(float y) { return label("0", 20, colour::greenValue).at(374, y, anchor::left); }
  static constexpr LabelDesign requirement(Literal text, float x, float y) { return label(text, 18, colour::value).at(x, y); }

 public:
  UI_TOP(ccui_root, panel(877, 455));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(877, 455).at(1, 0));
  UI_WIDGET(ccui_bg, ccui_win, image("achievement_icon1.png").at(278, 226));
  UI_WIDGET(ccui_lvBg, ccui_win, image("com_step_lv1.png").at(31, 401));
  UI_WIDGET(ccui_itemBg, ccui_win, image("achievement_item1.png").at(280, 367));

  // The attributes: now on the left, after the upgrade on the right
  UI_WIDGET(ccui_Image1, ccui_win, valueField(175, 264));
  UI_WIDGET(ccui_Image2, ccui_win, valueField(447, 264));
  UI_WIDGET(ccui_Image3, ccui_win, valueField(175, 235));
  UI_WIDGET(ccui_Image4, ccui_win, valueField(447, 235));
  UI_WIDGET(ccui_Image5, ccui_win, valueField(175, 205));
  UI_WIDGET(ccui_Image6, ccui_win, valueField(447, 205));
  UI_WIDGET(ccui_Image7, ccui_win, valueField(175, 176));
  UI_WIDGET(ccui_Image8, ccui_win, valueField(447, 176));
  UI_WIDGET(ccui_Image9, ccui_win, valueField(175, 147));
  UI_WIDGET(ccui_Image10, ccui_win, valueField(447, 147));
  UI_WIDGET(ccui_Image11, ccui_win, nineSlice(frame::valueField, 122, 24).at(199, 38));
  UI_WIDGET(ccui_Label_ability1, ccui_win, attribute(51, 264));
  UI_WIDGET(ccui_Label_ability2, ccui_win, attribute(51, 235));
  UI_WIDGET(ccui_Label_ability3, ccui_win, attribute(50, 205));
  UI_WIDGET(ccui_Label_ability4, ccui_win, attribute(50, 176));
  UI_WIDGET(ccui_Label_ability5, ccui_win, attribute(50, 147));

  UI_WIDGET(ccui_Label_25, ccui_win, label("消耗成就点：", 18, colour::columnHeading).at(84, 38));
  UI_WIDGET(ccui_value_cost, ccui_win, label("0", 20, colour::value).at(141, 38, anchor::left));
  UI_WIDGET(ccui_value_total, ccui_win, label("0", 20, colour::ruleHeading).at(180, 38, anchor::left));
  UI_WIDGET(ccui_btn, ccui_win, pushButton(look::standard, "勋章升级").at(459, 38));
  UI_WIDGET(ccui_titleItem, ccui_win, label("一阶勋章99级", 18, colour::white).at(280, 439));
  UI_WIDGET(ccui_btnHelp, ccui_win, pushButton(look::help).at(519, 420));
  UI_WIDGET(ccui_Image_star, ccui_win, image("com_star1.png").at(42, 102).hidden());
  UI_WIDGET(ccui_value_1, ccui_win, now(263));
  UI_WIDGET(ccui_value_2, ccui_win, now(234));
  UI_WIDGET(ccui_value_3, ccui_win, now(206));
  UI_WIDGET(ccui_value_4, ccui_win, now(177));
  UI_WIDGET(ccui_value_5, ccui_win, now(147));
  UI_WIDGET(ccui_value_6, ccui_win, next(263));
  UI_WIDGET(ccui_value_7, ccui_win, next(234));
  UI_WIDGET(ccui_value_8, ccui_win, next(206));
  UI_WIDGET(ccui_value_9, ccui_win, next(177));
  UI_WIDGET(ccui_value_10, ccui_win, next(147));
  UI_WIDGET(ccui_Image_46, ccui_win, image("com_arrow_next.png").at(304, 226));

  UI_WIDGET(ccui_LvLayer, ccui_win, panel(130, 80).at(250, 130));
  UI_WIDGET(ccui_Label_tip, ccui_LvLayer, requirement("需求人物等级", 61, 41));
  UI_WIDGET(ccui_Label_tip2, ccui_LvLayer, requirement("级", 73, 16));
  UI_WIDGET(ccui_Label_lv, ccui_LvLayer, label("0", 18, colour::softWarning).at(61, 16, anchor::right));
  UI_WIDGET(ccui_limitLayer, ccui_win, panel(150, 55).at(347, 184));
  UI_WIDGET(ccui_Label, ccui_limitLayer, label("已达上限", 20, colour::greenValue).at(74, 28));

  // The materials
  UI_WIDGET(ccui_bg2, ccui_win, nineSlice(frame::windowPanel, 325, 455).at(716, 229));
  UI_WIDGET(ccui_Image_56, ccui_win, image("com_title1.png").at(715, 436));
  UI_WIDGET(ccui_bg3, ccui_win, nineSlice(frame::innerPanel, 310, 350).at(716, 245));
  UI_WIDGET(ccui_titleAuto, ccui_win, image("com_listbg39.png").at(715, 436));
  UI_WIDGET(ccui_btnBuy, ccui_win, pushButton(buyMaterials, "购买材料").at(716, 38).hidden());
  UI_WIDGET(ccui_layer, ccui_win, panel(310, 345).at(561, 73));
  UI_WIDGET(ccui_activeBtn, ccui_win, pushButton(look::activate).at(286, 359));
};

}  // namespace ccs_ui

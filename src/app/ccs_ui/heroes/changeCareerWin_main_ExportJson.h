#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The career change window "角色转职": the requirements and the explanation holder `ccui_text` in the left column, and on the right
/// the current career over the change button with the two careers to choose below. It stands by itself.
class changeCareerWin_main_ExportJson final : public EagerLayout {
  static constexpr ImageDesign headingBar(float y) { return stretched(frame::tipTitleBar, 332, 32).at(188, y); }
  static constexpr LabelDesign heading(Literal text, float y) { return label(text, 20, colour::windowTitle).at(188, y); }
  static constexpr ImageDesign picture(float x, float y) { return image(frame::placeholder).at(x, y); }  // the owner's career picture
  static constexpr LabelDesign careerCaption(Literal text, float x, float y) { return label(text, 18, colour::brightGreen).at(x, y); }
  static constexpr LabelDesign requirement(Literal text, float y) { return label(text, 18, colour::body).at(45, y, anchor::left); }
  static constexpr LabelDesign sample(Literal text, float x, float y) { return label(text, 18, colour::white).at(x, y, anchor::left); }
  static constexpr LabelDesign met(float y) { return careerCaption("（已达成）", 282, y); }

 public:
  UI_TOP(ccui_root, panel(916, 580));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(916, 580));
  UI_WIDGET(ccui_bg1, ccui_win, nineSlice(frame::window, 916, 560).at(457, 290));
  UI_WIDGET(ccui_titleBg, ccui_win, image(frame::titlePlate).at(464, 580));
  UI_WIDGET(ccui_title, ccui_win, label("角色转职", 22, colour::windowTitle).at(470, 570));
  UI_WIDGET(ccui_rightBg, ccui_win, picture(628, 283));
  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::closeInAllStates).at(900, 553));

  UI_WIDGET(ccui_leftBg, ccui_win, nineSlice(frame::windowPanel, 344, 518).at(188, 284));
  UI_WIDGET(ccui_Image_13, ccui_win, headingBar(520));
  UI_WIDGET(ccui_title_0, ccui_win, heading("转职要求", 520));
  UI_WIDGET(ccui_Image_13_0, ccui_win, headingBar(283));
  UI_WIDGET(ccui_title_0_1, ccui_win, heading("转职说明", 283));

  // The careers: the current one above the change button, the two to choose below
  UI_WIDGET(ccui_icon1, ccui_win, picture(632, 404));
  UI_WIDGET(ccui_icon2, ccui_win, picture(492, 157));
  UI_WIDGET(ccui_icon3, ccui_win, picture(782, 157));
  UI_WIDGET(ccui_Label_25, ccui_win, careerCaption("当前职业", 632, 336));
  UI_WIDGET(ccui_Label_25_0, ccui_win, careerCaption("可选职业", 492, 90));
  UI_WIDGET(ccui_Label_25_0_1, ccui_win, careerCaption("可选职业", 782, 90));
  UI_WIDGET(ccui_changeBtn, ccui_win,
            appButton({"changeCareerWin_btn1.png", "changeCareerWin_btn1.png", "changeCareerWin_btn2.png"}).at(631, 270));

  // The requirements, each with its value and whether it is met
  UI_WIDGET(ccui_Label_32, ccui_win, requirement("转生等级：", 485));
  UI_WIDGET(ccui_lv, ccui_win, sample("10转", 140, 485));
  UI_WIDGET(ccui_condition1, ccui_win, met(485));
  UI_WIDGET(ccui_Label_32_0, ccui_win, requirement("VIP等级需求：", 452));
  UI_WIDGET(ccui_vip, ccui_win, sample("VIP6", 164, 452));
  UI_WIDGET(ccui_condition2, ccui_win, met(452));
  UI_WIDGET(ccui_Label_32_0_1, ccui_win, requirement("消耗元宝数：", 417));
  UI_WIDGET(ccui_number, ccui_win, sample("1000000", 185, 417));
  UI_WIDGET(ccui_Image_49, ccui_win, image(frame::ingot).at(165, 417));

  // The weekly limit, with a hidden count on its line
  UI_WIDGET(ccui_tips, ccui_win, label("注：转职3次后，每周可转职1次，周一重置。", 16, colour::body).at(188, 318));
  UI_WIDGET(ccui_tips_0, ccui_win, label("次", 16, colour::body).at(306, 317).hidden());
  UI_WIDGET(ccui_tipsNum, ccui_win, label("3", 16, colour::brightGreen).at(292, 316).hidden());
  UI_WIDGET(ccui_text, ccui_win, panel(300, 224).at(38, 36));  // the owner's explanation
  UI_WIDGET(ccui_Label_32_0_0, ccui_win, requirement("可转职次数：", 381));
  UI_WIDGET(ccui_limit_num, ccui_win, label("3", 18, colour::brightGreen).at(153, 381, anchor::left));
};

}  // namespace ccs_ui

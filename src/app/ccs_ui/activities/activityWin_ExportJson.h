#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The activity hall: six tabs down the left edge, and a body that shows either the page of the daily or limited activities beside
/// the reward column of the chosen one, or, in a second layer hidden at the start, the body of a war.
class activityWin_ExportJson final : public EagerLayout {
  static constexpr AppButtonDesign tab(Literal caption, float y) { return appButton(look::tab, caption).at(-36, y); }
  static constexpr ImageDesign titleBar(float y) { return stretched(frame::tipTitleBar, 243, 32).at(124, y); }
  static constexpr LabelDesign title(Literal text, float y) { return label(text, 20, colour::tipTitle).at(124, y); }
  static constexpr ImageDesign slot(float x, float y) { return image(frame::itemSlot).at(x, y); }
  static constexpr LabelDesign caption(Literal text, float y) { return label(text, 18, colour::attributeName).at(2, y, anchor::left); }
  static constexpr LabelDesign value(float x, float y) { return label("100", 18, colour::value).at(x, y, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(920, 565));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(920, 565));
  UI_WIDGET(ccui_Image_3, ccui_win, nineSlice(frame::window, 920, 565).at(460, 282));
  UI_WIDGET(ccui_Image_4, ccui_win, image(frame::titlePlate).at(460, 565));
  UI_WIDGET(ccui_titleLabel, ccui_Image_4, label("活动大厅", 22, colour::windowTitle).at(180, 31));
  UI_WIDGET(ccui_close, ccui_win, appButton(look::close).at(893, 538));

  UI_WIDGET(ccui_btn1, ccui_win, tab("日常", 449));
  UI_WIDGET(ccui_btn2, ccui_win, tab("限时", 384));
  UI_WIDGET(ccui_btn3, ccui_win, tab("砾堡", 320));
  UI_WIDGET(ccui_btn4, ccui_win, tab("皇城", 256));
  UI_WIDGET(ccui_btn5, ccui_win, tab("夺旗", 192));
  UI_WIDGET(ccui_btn6, ccui_win, tab("阵营", 128));

  // The activities: the page area, and the reward column of the chosen activity beside it
  UI_WIDGET(ccui_hideLayer, ccui_win, panel(880, 520).at(16, 14));
  UI_WIDGET(ccui_Image_15, ccui_hideLayer, nineSlice(frame::windowPanel, 618, 512).at(309, 256));
  UI_WIDGET(ccui_rightLayer, ccui_hideLayer, panel(249, 504).at(624, 4));
  UI_WIDGET(ccui_Image_16, ccui_rightLayer, nineSlice(frame::innerPanel, 249, 504).at(124, 252));
  UI_WIDGET(ccui_Image_17, ccui_rightLayer, titleBar(484));
  UI_WIDGET(ccui_Label_18, ccui_rightLayer, title("奖励信息", 484));
  UI_WIDGET(ccui_Item1, ccui_rightLayer, slot(46, 420));
  UI_WIDGET(ccui_Item2, ccui_rightLayer, slot(124, 420));
  UI_WIDGET(ccui_Item3, ccui_rightLayer, slot(202, 420));
  UI_WIDGET(ccui_Item4, ccui_rightLayer, slot(46, 342));
  UI_WIDGET(ccui_Item5, ccui_rightLayer, slot(124, 342));
  UI_WIDGET(ccui_Item6, ccui_rightLayer, slot(202, 342));
  UI_WIDGET(ccui_Image_17_0, ccui_rightLayer, titleBar(286));
  UI_WIDGET(ccui_Label_18_0, ccui_rightLayer, title("活动说明", 286));
  // Two more reward titles on the spot of the first
  UI_WIDGET(ccui_Image_17_1, ccui_rightLayer, titleBar(484));
  UI_WIDGET(ccui_Label_18_1, ccui_rightLayer, title("奖励信息", 484));
  UI_WIDGET(ccui_Image_17_2, ccui_rightLayer, titleBar(484));
  UI_WIDGET(ccui_Label_18_2, ccui_rightLayer, title("奖励信息", 484));
  UI_WIDGET(ccui_goBtn, ccui_rightLayer, appButton(look::second, "参与活动").at(124, 36));
  UI_WIDGET(ccui_desLabel, ccui_rightLayer, label("", 18, colour::body).wrapped(233, 100).at(8, 266, anchor::topLeft));
  UI_WIDGET(ccui_mainLayer, ccui_hideLayer, panel(618, 512));

  // The wars
  UI_WIDGET(ccui_Layer, ccui_win, panel(880, 520).at(22, 14).hidden());

  // Over the foot of the reward column
  UI_WIDGET(ccui_rank, ccui_win, appButton({"activityWin_btn1.png"}).at(764, 94));
  UI_WIDGET(ccui_killLayer, ccui_win, panel(200, 100).at(650, 76).hidden());
  UI_WIDGET(ccui_label111, ccui_killLayer, caption("当前活动等级：", 74));
  UI_WIDGET(ccui_label111_0, ccui_killLayer, caption("下一级经验：", 48));
  UI_WIDGET(ccui_activity_lv, ccui_killLayer, value(128, 74));
  UI_WIDGET(ccui_next_exp, ccui_killLayer, value(110, 48));
  UI_WIDGET(ccui_label111_1, ccui_win, label("参与的服务器：", 18, colour::attributeName).at(652, 174, anchor::left));
  UI_WIDGET(ccui_people_label, ccui_win, label("100", 18, colour::value).at(778, 174, anchor::left));
};

}  // namespace ccs_ui

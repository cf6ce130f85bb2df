#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The cross-server imperial city war's rewards for the other guilds by guild points, for its body's page area: two rules, four
/// column heads over a list of guild rows, and a note that stands over the list while no guild takes part.
class huangChengZhanWin_guildPointWin_ExportJson final : public EagerLayout {
  static constexpr ImageDesign cell(float width, float x) { return nineSlice(frame::columnHeader, width, 24).at(x, 360, anchor::left); }
  static constexpr LabelDesign head(Literal text, float x) { return label(text, 16, colour::windowTitle).at(x, 360); }
  static constexpr LabelDesign rule(Literal text, float x, float y) { return label(text, 18, colour::body).at(x, y, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(870, 450));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(870, 450));
  UI_WIDGET(ccui_Image_8, ccui_win, image(frame::standInBackground).at(435, 411));  // a button's frame, between the rules
  UI_WIDGET(ccui_Layer, ccui_win, panel(870, 342).at(1, 4));
  UI_WIDGET(ccui_Label_10, ccui_win, rule("规则说明：", 20, 430));
  UI_WIDGET(ccui_Label_10_0, ccui_win, rule("2.行会积分必须大于20分，才能参与该奖励。", 107, 399));

  UI_WIDGET(ccui_Image_8_0, ccui_win, cell(135, 1));
  UI_WIDGET(ccui_Image_8_0_1, ccui_win, cell(200, 134));
  UI_WIDGET(ccui_Image_8_0_1_2, ccui_win, cell(135, 334));
  UI_WIDGET(ccui_Image_8_0_1_2_3, ccui_win, cell(400, 468));
  UI_WIDGET(ccui_Label_10_1, ccui_win, head("名称", 68));
  UI_WIDGET(ccui_Label_10_1_2, ccui_win, head("行会", 235));
  UI_WIDGET(ccui_Label_10_1_2_3, ccui_win, head("积分", 401));
  UI_WIDGET(ccui_Label_10_1_2_3_4, ccui_win, head("奖励", 668));

  UI_WIDGET(ccui_Label_10_2, ccui_win, rule("1.皇城战获胜的行会，不参与该积分奖励；", 106, 430));
  UI_WIDGET(ccui_Label_10_0_1_0, ccui_win, label("暂时行会参与排名", 24, colour::white).at(436, 184));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/designs/settings_parts.h"

namespace ccs_ui {

/// The account page of the settings window: the role's name, level, zone, career, the server's opening time and the next merge
/// beside a head picture, and below them exit, log out and switch role. A redeem-code button is hidden and has no picture yet.
class SOW_Account_ExportJson final : public EagerLayout {
  static constexpr LabelDesign caption(Literal text, float x, float y) { return label(text, 20, colour::columnHeading).at(x, y); }
  static constexpr LabelDesign value(Literal sample, float x, float y) { return label(sample, 20, colour::value).at(x, y, anchor::left); }
  static constexpr LabelDesign buttonCaption(Literal text, float x) { return label(text, 20, colour::body).at(x, 79); }

 public:
  UI_TOP(ccui_root, panel(792, 516));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(792, 516));
  UI_WIDGET(ccui_Image_2, ccui_win, settings::strip(782, 397, 496));
  UI_WIDGET(ccui_Label_8, ccui_win, settings::heading("角色信息", 397, 496));
  UI_WIDGET(ccui_Image_2_0, ccui_win, settings::strip(782, 397, 265));
  UI_WIDGET(ccui_Label_8_0, ccui_win, settings::heading("角色设置", 397, 265));

  // Pictures used as buttons; their captions are labels below them
  UI_WIDGET(ccui_btnRoleSel, ccui_win, image("sysPptionWin_bg2.png").at(615, 143));
  UI_WIDGET(ccui_btnLogout, ccui_win, image("sysPptionWin_bg4.png").at(395, 143));
  UI_WIDGET(ccui_btnExit, ccui_win, image("sysPptionWin_bg1.png").at(185, 143));

  UI_WIDGET(ccui_Label_16, ccui_win, caption("角色名：", 272, 405));
  UI_WIDGET(ccui_Label_17, ccui_win, caption("角色职业：", 578, 356));
  UI_WIDGET(ccui_Label_16_0, ccui_win, caption("角色等级：", 578, 405));
  UI_WIDGET(ccui_Label_17_0, ccui_win, caption("所在区：", 272, 356));
  UI_WIDGET(ccui_labName, ccui_win, value("逍遥剑客", 315, 404));
  UI_WIDGET(ccui_labAlias, ccui_win, value("战士", 627, 356));
  UI_WIDGET(ccui_lablv, ccui_win, label("137级 （10转）", 20, colour::greenValue).at(627, 405, anchor::left));
  UI_WIDGET(ccui_labServer, ccui_win, value("龙腾28区", 315, 355));

  UI_WIDGET(ccui_btnExchange, ccui_win, emptyImage().at(143, 170).hidden());  // the owner gives it a picture
  UI_WIDGET(ccui_Label_10, ccui_btnExchange, label("兑换码礼包", 20, colour::captionTan).at(40, 40));
  UI_WIDGET(ccui_head, ccui_win, image("sysPptionWin_bg3.png").at(129, 377));
  UI_WIDGET(ccui_Label_9, ccui_win, buttonCaption("退出游戏", 185));
  UI_WIDGET(ccui_Label_900, ccui_win, buttonCaption("切换角色", 615));
  UI_WIDGET(ccui_Label_90, ccui_win, buttonCaption("注销账号", 400));
  UI_WIDGET(ccui_Label_17_1, ccui_win, caption("预估下次合服：", 598, 305));
  UI_WIDGET(ccui_Label_17_0_0, ccui_win, caption("开服时间：", 282, 304));
  UI_WIDGET(ccui_mergeTime, ccui_win, value("战士", 666, 305));
  UI_WIDGET(ccui_serveTime, ccui_win, value("龙腾28区", 331, 304));
};

}  // namespace ccs_ui

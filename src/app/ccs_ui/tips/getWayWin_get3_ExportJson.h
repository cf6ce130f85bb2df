#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The prompt to top up when ingots run short, with six ways to obtain task gold coupons.
class getWayWin_get3_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(328, 278));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(328, 278));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tip, 328, 278).at(164, 139));
  UI_WIDGET(ccui_titleBg, ccui_win, stretched(frame::tipTitleBar, 320, 32).at(164, 253));
  UI_WIDGET(ccui_Image_6, ccui_win, nineSlice(frame::tipPanel, 306, 160).at(164, 149));
  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::close).at(305, 255));
  UI_WIDGET(ccui_cancelBtn, ccui_win, appButton(look::standard, "取消").at(88, 38));
  UI_WIDGET(ccui_sureBtn, ccui_win, appButton(look::second, "充值").at(240, 38));

  UI_WIDGET(ccui_titleLabel, ccui_win, label("提示", 22, colour::tipTitle).at(164, 253));
  UI_WIDGET(ccui_text, ccui_win, label("您的元宝不足，请前往充值", 20, colour::body).at(164, 203));
  UI_WIDGET(ccui_text_0, ccui_win, label("任务金券获取途径：", 18, colour::ruleHeading).at(102, 162));

  UI_WIDGET(ccui_way1, ccui_win, image("getWayWin_daily49.png").at(15, 126, anchor::left));
  UI_WIDGET(ccui_way2, ccui_win, image("getWayWin_daily37.png").at(124, 126, anchor::left));
  UI_WIDGET(ccui_way3, ccui_win, image("getWayWin_daily10.png").at(226, 126, anchor::left));
  UI_WIDGET(ccui_way4, ccui_win, image("getWayWin_daily48.png").at(15, 93, anchor::left));
  UI_WIDGET(ccui_way5, ccui_win, image("getWayWin_daily59.png").at(161, 93));
  UI_WIDGET(ccui_way6, ccui_win, image("getWayWin_daily54.png").at(226, 93, anchor::left));
  UI_WIDGET(ccui_recommend, ccui_win, label("（推荐）", 14, colour::brightGreen).at(218, 141));
};

}  // namespace ccs_ui

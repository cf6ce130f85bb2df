#pragma once

#include "ccs_ui/designs/hang_up_parts.h"

namespace ccs_ui {

/// The offline hang-up reward window: the offline time, the monsters killed, the experience and the level with its bars, under a
/// note that the highest map cleared keeps paying while the player is away; "领取奖励" claims, "快捷设置" opens the settings.
class hangUpWin_ExportJson final : public StreamedLayout {
 public:
  UI_STREAMED(hangUpWin_ExportJson, "commonUI0", "hangUpMap0");

  UI_TOP(ccui_root, panel(708, 520).tag(3));
  UI_WIDGET(ccui_win, ccui_root, panel(708, 520).tag(33));
  UI_WIDGET(ccui_bg, ccui_win, hang_up::windowBg().tag(34));
  UI_WIDGET(ccui_mainBg, ccui_win, hang_up::innerPanel().tag(35));
  UI_WIDGET(ccui_btnGet, ccui_win, pushButton(look::plainWide, "领取奖励").at(354, 47).tag(36));
  UI_WIDGET(ccui_titleLabel, ccui_win, hang_up::titleText("离线挂机").tag(38));
  UI_WIDGET(ccui_Label_24, ccui_win, hang_up::line("离线后仍可获得已通关最高级地图的挂机奖励。", 40, 412).tag(39));

  // The figures
  UI_WIDGET(ccui_Label_25, ccui_win, hang_up::line("离线时间：", 40, 333).tag(43));
  UI_WIDGET(ccui_Label_26, ccui_win, hang_up::line("杀怪数量：", 386, 333).tag(45));
  UI_WIDGET(ccui_Label_27, ccui_win, hang_up::line("获得经验：", 43, 280).tag(47));
  UI_WIDGET(ccui_Image_25, ccui_win, hang_up::separator().tag(40));
  UI_WIDGET(ccui_timeLabel, ccui_win, hang_up::value("11：20：3", colour::highlightGreen, 154, 333).tag(48));
  UI_WIDGET(ccui_expLabel, ccui_win, hang_up::value("0", colour::white, 162, 280).tag(50));
  UI_WIDGET(ccui_killLabel, ccui_win, hang_up::value("0", colour::white, 501, 333).tag(52));

  // The level line
  UI_WIDGET(ccui_levelLabel, ccui_win, label("LV", 20, colour::white).at(162, 227).tag(53));
  UI_WIDGET(ccui_barBg, ccui_win, hang_up::barBack(373, 228).tag(54));
  UI_WIDGET(ccui_bar_yellow, ccui_win, hang_up::yellowBar(373, 227).tag(78));
  UI_WIDGET(ccui_bar_green, ccui_win, hang_up::greenBar(373, 227).tag(76));
  UI_WIDGET(ccui_addtionLabel, ccui_win, label("+10%", 20, hang_up::bonus).at(575, 228).tag(116));

  UI_WIDGET(ccui_Label_28, ccui_win, hang_up::line("获得道具：", 40, 193).tag(99));
  UI_WIDGET(ccui_btnClose, ccui_win, hang_up::closePicture().tag(162));
  UI_WIDGET(ccui_levelNumLabel, ccui_win, label("99", 20, colour::white).at(190, 227).tag(196));
  UI_WIDGET(ccui_btnSetting, ccui_win,
            pushButton({"com_btnStyle2N.png", "com_redBtn44.png", "com_btnStyle2NG.png", 20, colour::captionLight}, "快捷设置")
                .at(560, 48)
                .tag(244));
};

}  // namespace ccs_ui

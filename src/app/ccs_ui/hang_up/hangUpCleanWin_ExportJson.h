#pragma once

#include "ccs_ui/designs/hang_up_parts.h"

namespace ccs_ui {

/// The sweep window: the rule of sweeping under the title, the offline time, kills and experience on one line, the level with its
/// bars, the sweeps left, and the buttons "扫荡一次" and "扫荡全部". A plus picture and a VIP note beside the sweeps start hidden.
class hangUpCleanWin_ExportJson final : public StreamedLayout {
 public:
  UI_STREAMED(hangUpCleanWin_ExportJson, "commonUI0", "hangUpMap0");

  UI_TOP(ccui_root, panel(708, 520).tag(3));
  UI_WIDGET(ccui_win, ccui_root, panel(708, 520).tag(33));
  UI_WIDGET(ccui_bg, ccui_win, hang_up::windowBg().tag(34));
  UI_WIDGET(ccui_mainBg, ccui_win, hang_up::innerPanel().tag(35));
  UI_WIDGET(ccui_btnCleanAll, ccui_win, pushButton(look::plainWide, "扫荡全部").at(500, 47).tag(36));
  UI_WIDGET(ccui_titleLabel, ccui_win, hang_up::titleText("扫荡挂机").tag(38));
  UI_WIDGET(ccui_Label_24, ccui_win,
            hang_up::line("每次扫荡挂机相当于在当前已通关最高场景挂机两小时，每天凌晨赠送5次扫荡挂机机会，扫荡有几率获得装备！", 34, 398)
                .wrapped(640, 60)
                .tag(39));

  // The figures, on one line
  UI_WIDGET(ccui_Label_25, ccui_win, hang_up::line("离线时间：", 40, 333).tag(43));
  UI_WIDGET(ccui_Label_26, ccui_win, hang_up::line("杀怪数量：", 292, 333).tag(45));
  UI_WIDGET(ccui_Label_27, ccui_win, hang_up::line("获得经验：", 489, 333).tag(47));
  UI_WIDGET(ccui_Image_25, ccui_win, hang_up::separator().tag(40));
  UI_WIDGET(ccui_timeLabel, ccui_win, hang_up::value("11：20：3", colour::highlightGreen, 154, 333).tag(48));
  UI_WIDGET(ccui_expLabel, ccui_win, hang_up::value("0", colour::white, 596, 332).tag(50));
  UI_WIDGET(ccui_killLabel, ccui_win, hang_up::value("0", hang_up::count, 400, 333).tag(52));

  // The level line
  UI_WIDGET(ccui_levelLabel, ccui_win, label("LV", 20, colour::white).at(156, 275).tag(53));
  UI_WIDGET(ccui_barBg, ccui_win, hang_up::barBack(368, 276).tag(54));
  UI_WIDGET(ccui_bar_yellow, ccui_win, hang_up::yellowBar(368, 275).tag(78));
  UI_WIDGET(ccui_bar_green, ccui_win, hang_up::greenBar(368, 275).tag(76));
  UI_WIDGET(ccui_addtionLabel, ccui_win, label("+10%", 20, hang_up::bonus).at(570, 276).tag(116));

  UI_WIDGET(ccui_Label_28, ccui_win, hang_up::line("获得道具：", 40, 233).tag(99));
  UI_WIDGET(ccui_btnClose, ccui_win, hang_up::closePicture().tag(162));
  UI_WIDGET(ccui_levelNumLabel, ccui_win, hang_up::value("99", colour::white, 172, 275).tag(194));

  // The sweeps left
  UI_WIDGET(ccui_Label_28_0, ccui_win, hang_up::line("剩余扫荡次数：", 37, 111).tag(198));
  UI_WIDGET(ccui_timesLabel, ccui_win, label("5次", 22, hang_up::count).at(181, 111, anchor::left).tag(200));
  UI_WIDGET(ccui_btnAdd, ccui_win, image("mainAddBtn.png").lateSize(39, 39).at(263, 109).hidden().tag(201));  // an image
  UI_WIDGET(ccui_Label_39, ccui_win, label("(VIP增加可购买次数)", 18, colour::listHeading).at(376, 109).hidden().tag(202));
  UI_WIDGET(ccui_btnClean, ccui_win, pushButton(look::plainWide, "扫荡一次").at(215, 47).tag(207));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The window of the guild's red packets: the records on the left; on the right the packets, under the buttons that send a lucky or a
/// fixed one. It has no close button.
class guildmoney_1_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(guildmoney_1_ExportJson, "commonUI0");

  UI_TOP(ccui_root, panel(630, 415).tag(3));
  UI_WIDGET(ccui_win, ccui_root, panel(630, 415).tag(5));
  UI_WIDGET(ccui_Image_3, ccui_win, nineSlice("com_tipsWinPropBg.png", {40, 30, 1, 1}, 630, 415).at(316, 207).tag(6));

  // Records
  UI_WIDGET(ccui_Image_5, ccui_win, nineSlice("mainFrameBg5.png", {40, 10, 1, 1}, 218, 390).at(119, 205).tag(8));
  UI_WIDGET(ccui_Label_8, ccui_win, label("红包记录", 18, colour::white).at(117, 382).tag(11));
  UI_WIDGET(ccui_rulebtn, ccui_win, pushButton({"com_listbg16.png"}).at(40, 30).tag(12));

  // Packets
  UI_WIDGET(ccui_luckybtn, ccui_win, pushButton({"com_listbg17.png"}).at(340, 362).tag(15));
  UI_WIDGET(ccui_fixedbtn, ccui_win, pushButton({"com_listbg15.png"}).at(511, 362).tag(16));
  UI_WIDGET(ccui_Image_14, ccui_win, stretched("mainFrameBg5.png", 386, 300).at(427, 160).tag(17));

  UI_WIDGET(ccui_getmoney, ccui_win, panel(205, 305).at(16, 56).tag(56));    // takes the records
  UI_WIDGET(ccui_sendmoney, ccui_win, panel(375, 285).at(239, 17).tag(57));  // takes three packet rows
};

}  // namespace ccs_ui

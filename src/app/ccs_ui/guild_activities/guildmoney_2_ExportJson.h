#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One red packet in the list of the red-packet window: how many packets it holds, what it is and who sent it.
class guildmoney_2_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(guildmoney_2_ExportJson, "commonUI0");

  UI_TOP(ccui_root, panel(377, 95).tag(18));
  UI_WIDGET(ccui_win, ccui_root, panel(377, 95).tag(19));
  UI_WIDGET(ccui_getbtn, ccui_win, nineSlice("com_listbg18.png", {150, 40, 1, 1}, 377, 95).at(189, 49).tag(141));  // an image, not a button

  UI_WIDGET(ccui_Image_3, ccui_win, image("com_listbg21.png").lateSize(52, 41).at(46, 53).tag(21));
  UI_WIDGET(ccui_describe, ccui_win, label("玩家【清风明月】", 16, colour::white).at(87, 30, anchor::left).tag(22));
  UI_WIDGET(ccui_none, ccui_win, image("com_listbg19.png").lateSize(86, 57).at(333, 47).tag(23));  // the mark that none is left
  UI_WIDGET(ccui_describe2, ccui_win, label("砾堡红包奖励速速领取", 16, colour::white).at(87, 60, anchor::left).tag(107));
  UI_WIDGET(ccui_number, ccui_win, label("99", 14, {255, 167, 0}).at(25, 22).tag(108));
  UI_WIDGET(ccui_Label_10, ccui_win, label("个红包", 14, colour::white).at(34, 22, anchor::left).tag(109));
};

}  // namespace ccs_ui

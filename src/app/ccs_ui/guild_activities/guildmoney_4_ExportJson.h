#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The dialog that shows how many ingots a red packet held. The amount grows to the left, away from its unit.
class guildmoney_4_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(guildmoney_4_ExportJson, "commonUI0");

  UI_TOP(ccui_root, panel(400, 380).tag(89));
  UI_WIDGET(ccui_win, ccui_root, panel(400, 380).tag(90));
  UI_WIDGET(ccui_Image_2, ccui_win, image("com_listbg31.png").lateSize(391, 373).at(200, 188).tag(91));
  UI_WIDGET(ccui_close, ccui_win, pushButton({"com_listbg25.png"}).at(373, 351).tag(92));

  UI_WIDGET(ccui_number, ccui_win, label("60", 60, {247, 225, 0}).at(216, 138, anchor::bottomRight).tag(93));
  UI_WIDGET(ccui_Label_5, ccui_win, label("元宝", 20, colour::white).at(218, 146, anchor::bottomLeft).tag(94));
  UI_WIDGET(ccui_surebtn, ccui_win, pushButton({"com_listbg29.png", "com_listbg30.png"}).at(203, 63).tag(95));
};

}  // namespace ccs_ui

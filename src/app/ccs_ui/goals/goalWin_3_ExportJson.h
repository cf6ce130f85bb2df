#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One tier of activity points for the right frame of today's goals: its threshold and a claim button.
class goalWin_3_ExportJson final : public ReportingLayout {
  static constexpr ButtonLook claim{"com_redBtn44.png", {}, "com_btnStyle2NG.png", 18, {238, 218, 179}};

 public:
  UI_REPORTING(goalWin_3_ExportJson, "commonUI0");

  UI_TOP(ccui_root, panel(470, 130).tag(28));
  UI_WIDGET(ccui_win, ccui_root, panel(470, 130).tag(29));
  UI_WIDGET(ccui_Image_2, ccui_win, stretched("mainFrameBg5.png", 470, 2).at(235, 4).tag(30));
  UI_WIDGET(ccui_Image_3, ccui_win, image("com_listbg10.png").lateSize(153, 29).at(90, 106).tag(31));
  UI_WIDGET(ccui_activegoal, ccui_win, label("400活跃度可领取", 18, colour::headingAmber).at(19, 107, anchor::left).tag(32));
  UI_WIDGET(ccui_btnget, ccui_win, pushButton(claim, "领取").at(384, 68).tag(33));
};

}  // namespace ccs_ui

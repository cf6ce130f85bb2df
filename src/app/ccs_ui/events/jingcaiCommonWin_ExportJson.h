#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The page of an event with one set of rewards, for the newer event hall: the title and time on a banner, the content, an area
/// for the reward slots and a claim button.
class jingcaiCommonWin_ExportJson final : public ReportingLayout {
  /// The editor's default button, which no sheet holds: only the caption shows.
  static constexpr ButtonLook claim{"GUI/button.png", {}, {}, 20, colour::captionLight};

 public:
  UI_REPORTING(jingcaiCommonWin_ExportJson, "commonUI0", "jingcaihuodongWin0");

  UI_TOP(ccui_root, panel(688, 413).tag(1054));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(688, 413).tag(1055));
  UI_WIDGET(ccui_advBg, ccui_win, stretched("jchd_adv2.png", 664, 122).at(338, 345).tag(1056));
  UI_WIDGET(ccui_titleLabel, ccui_win, label("等级礼包", 42, colour::white).at(334, 363).tag(1058));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(675, 100).at(10, 155).tag(1061));
  UI_WIDGET(ccui_timeLabel, ccui_win, label("2016年11月11日19：20--2016年15：20", 20, colour::headingCream).at(334, 311).tag(1070));
  UI_WIDGET(ccui_Label_7, ccui_win, label("活动内容：", 20, colour::headingAmber).at(8, 267, anchor::left).tag(1126));
  UI_WIDGET(ccui_cuttingLine, ccui_win, image("jchd_line.png").lateSize(676, 3).at(344, 149).tag(1129));
  UI_WIDGET(ccui_getBtn, ccui_win, pushButton(claim, "领取").at(343, 35).tag(1130));
  UI_WIDGET(ccui_itemLayer, ccui_win, panel(400, 80).at(338, 105, anchor::centre).tag(1131));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The page of the single top-up event, the size of the older event hall's page area: the time left and what the event is about on
/// a banner, over a framed list area where the owner puts the reward rows.
class jingcaiOneChargeWin_ExportJson final : public ReportingLayout {
  static constexpr LabelDesign caption(Literal text, float y) { return label(text, 20, colour::white).at(8, y, anchor::left); }

 public:
  UI_REPORTING(jingcaiOneChargeWin_ExportJson, "commonUI0", "jingcaihuodongWin0");

  UI_TOP(ccui_root, panel(670, 505).tag(1054));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(670, 505).tag(1055));
  UI_WIDGET(ccui_advBg, ccui_win, image("jingcaihuodongWin_pic1.png").lateSize(669, 105).at(336, 449).tag(1056));
  UI_WIDGET(ccui_desc, ccui_win, label("Text Label", 20, {241, 234, 196}).at(112, 449, anchor::left).tag(1186));
  UI_WIDGET(ccui_Label_10, ccui_win, caption("剩余时间：", 482).tag(1187));
  UI_WIDGET(ccui_timeLabel, ccui_win, label("3天10小时50分", 20, colour::timeGreen).at(111, 482, anchor::left).tag(1189));
  UI_WIDGET(ccui_Image_9_0_0, ccui_win, nineSlice(frame::innerPanel, 660, 384).at(335, 199).tag(25162));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(656, 376).at(10, 12).tag(25163));
  UI_WIDGET(ccui_Label_10_0, ccui_win, caption("活动说明：", 449).tag(25165));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/designs/event_parts.h"

namespace ccs_ui {

/// The discount purchase page of the featured events: a banner with the time left and what the event is about, over a framed goods
/// area where the owner puts the goods cells. The page is the size of the older event hall's page area; its window is 688 by 413
/// and does not bound its widgets.
class jingcaiBuyWin_ExportJson final : public ReportingLayout {
  static constexpr LabelDesign caption(Literal text, float y) { return label(text, 20, colour::body).at(19, y, anchor::left); }

 public:
  UI_REPORTING(jingcaiBuyWin_ExportJson, "commonUI0", "jingcaihuodongWin0");

  UI_TOP(ccui_root, panel(670, 505).tag(1054));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(688, 413).at(-9, 46).tag(1055));
  UI_WIDGET(ccui_advBg, ccui_win, image("jingcaihuodongWin_pic1.png").lateSize(669, 105).at(344, 404).tag(1056));
  UI_WIDGET(ccui_titleLabel, ccui_win, caption("剩余时间：", 430).tag(1058));
  UI_WIDGET(ccui_timeLabel, ccui_win, event::detail("2016年11月11日19：20--2016年15：20", 121, 430).tag(1070));
  UI_WIDGET(ccui_Image_9, ccui_win, nineSlice(frame::innerPanel, 660, 384).at(344, 153).tag(24894));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(656, 376).at(19, -34).tag(1061));
  UI_WIDGET(ccui_titleLabel_0, ccui_win, caption("活动说明：", 385).tag(24897));
  UI_WIDGET(ccui_timeLabel_0, ccui_win, event::detail("活动时间内，每天可以限量购买折扣商品", 120, 385).tag(24898));
};

}  // namespace ccs_ui

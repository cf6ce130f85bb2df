#pragma once

#include "ccs_ui/designs/supply_parts.h"

namespace ccs_ui {

/// The special supply, a page of the event hall. The owner writes its period and explanation, and stacks pack rows in `ccui_Layer`.
class festivalSpecialSupplyWin_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(670, 505));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(670, 505));
  UI_WIDGET(ccui_bg1, ccui_win, image("festivalSpecialSupplyWin_bg5.png").at(334, 450));
  UI_WIDGET(ccui_bg2, ccui_win, supply::listPanel());

  UI_WIDGET(ccui_Label_4, ccui_win, supply::line("活动时间：", 7, 485));
  UI_WIDGET(ccui_time, ccui_win, supply::period("0000000", 98, 485));
  UI_WIDGET(ccui_Label_4_0, ccui_win, supply::line("活动说明：", 7, 458));
  UI_WIDGET(ccui_text, ccui_win, supply::note("此页面充值才有效，金额计入累充", 7, 435).hidden());
  UI_WIDGET(ccui_buyBtn, ccui_win, appButton(supply::buyAll).at(584, 474));
  UI_WIDGET(ccui_Layer, ccui_win, panel(660, 380).at(4, 4));
  UI_WIDGET(ccui_text_0, ccui_win, supply::line("00000000", 97, 458));  // the explanation
  UI_WIDGET(ccui_text_1, ccui_win, supply::note("特别说明：额外奖励", 8, 413));
  UI_WIDGET(ccui_text_2, ccui_win, label("丰厚奖励", 16, supply::offerYellow).at(154, 413, anchor::left));
};

}  // namespace ccs_ui

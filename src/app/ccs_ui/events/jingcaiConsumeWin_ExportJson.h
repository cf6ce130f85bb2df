#pragma once

#include "ccs_ui/designs/event_parts.h"

namespace ccs_ui {

/// The claim page of a cumulative top-up event, for the newer event hall: the time and the amount topped up along the top, a
/// picture, an area for the reward slots beside a model area, and a claim button.
class jingcaiConsumeWin_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(688, 413));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(688, 413));
  UI_WIDGET(ccui_advBg, ccui_win, emptyImage().at(336, 207));
  UI_WIDGET(ccui_decBg, ccui_win, stretched("com_winTitleBg.png", 688, 30).at(341, 396).hidden());
  UI_WIDGET(ccui_Label_13, ccui_win, event::topLine("累计充值:", 531, anchor::centre));
  UI_WIDGET(ccui_Label_14, ccui_win, event::topLine("活动时间:", 49, anchor::centre));
  UI_WIDGET(ccui_numLabel, ccui_win, event::topLine("99999999", 571, anchor::left).z(1));
  UI_WIDGET(ccui_timeLabel, ccui_win, event::topLine("2017年10月1日00:00-2017年10月8日23:59", 91, anchor::left).z(1));
  UI_WIDGET(ccui_modelLayer, ccui_win, panel(180, 240).at(429, 62));
  UI_WIDGET(ccui_itemLayer, ccui_win, panel(400, 80).at(236, 141, anchor::centre));
  UI_WIDGET(ccui_getBtn, ccui_win, appButton(event::claim, "领取").at(241, 64));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/designs/supply_parts.h"

namespace ccs_ui {

/// The Double Eleven subsidy, a page of the event hall: rules above, a picture on the left, and `ccui_Layer` for the tier rows.
class doubleElevenSubsidyWin_ExportJson final : public EagerLayout {
  static constexpr LabelDesign rule(Literal text, float x, float y) { return label(text, 16, colour::brightGreen).at(x, y, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(670, 505));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(670, 505).at(0, -1));
  UI_WIDGET(ccui_bg1, ccui_win, image(frame::itemSlot).at(338, 450));  // stands in for a top picture
  UI_WIDGET(ccui_bg3, ccui_win, supply::listPanel());

  UI_WIDGET(ccui_Label_4, ccui_win, supply::line("活动时间：", 9, 490));
  UI_WIDGET(ccui_time, ccui_win, supply::period("0000000", 101, 490));
  UI_WIDGET(ccui_Label_4_0, ccui_win, supply::line("活动规则：", 9, 462));
  UI_WIDGET(ccui_text1, ccui_win, rule("1、每个档位解锁后即可充值；", 98, 462));
  UI_WIDGET(ccui_Layer, ccui_win, panel(386, 380).at(278, 8));
  UI_WIDGET(ccui_bg2, ccui_win, image("doubleElevenSubsidyWin_bg1.png").at(138, 198));
  UI_WIDGET(ccui_gold, ccui_win, image("doubleElevenSubsidyWin_word1.png").at(197, 48));
  UI_WIDGET(ccui_text2, ccui_win, rule("2、该活动无法使用现金红包充值；", 98, 435));
  UI_WIDGET(ccui_text3, ccui_win, rule("3、购买后立即获得元宝和VIP经验。", 99, 407));
};

}  // namespace ccs_ui

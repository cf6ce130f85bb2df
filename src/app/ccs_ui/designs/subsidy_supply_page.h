#pragma once

#include "ccs_ui/designs/supply_parts.h"

namespace ccs_ui::design {

/// A page of the event hall that sells supply tiers: the period and three rules above `ccui_Layer`, where the owner stacks the rows.
class SubsidySupplyPage : public EagerLayout {
  struct Head {
    ImageDesign topPicture;
    LabelDesign firstRule;
    LabelDesign secondRule;
    LabelDesign thirdRule;
  };
  const Head head_;

 public:
  UI_TOP(ccui_root, panel(670, 505));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(670, 505));
  UI_WIDGET(ccui_bg1, ccui_win, head_.topPicture.at(334, 450));
  UI_WIDGET(ccui_bg2, ccui_win, supply::listPanel());

  UI_WIDGET(ccui_Label_4, ccui_win, supply::line("活动时间：", 7, 485));
  UI_WIDGET(ccui_time, ccui_win, supply::period("0000000", 98, 485));
  UI_WIDGET(ccui_Label_4_0, ccui_win, supply::line("活动说明：", 7, 458));
  UI_WIDGET(ccui_Layer, ccui_win, panel(660, 380).at(3, 8));
  UI_WIDGET(ccui_text1, ccui_win, head_.firstRule.at(97, 458, anchor::left));
  UI_WIDGET(ccui_text_1, ccui_win, supply::note("某礼包已购买，则无法一键购买", 7, 435).hidden());

  // Column headers, which lie over the top of the list
  UI_WIDGET(ccui_Image_11, ccui_win, supply::headerCell(300, 152).hidden());
  UI_WIDGET(ccui_Image_11_0, ccui_win, supply::headerCell(134, 369).hidden());
  UI_WIDGET(ccui_Image_11_0_1, ccui_win, supply::headerCell(230, 551).hidden());
  UI_WIDGET(ccui_whyBtn, ccui_win, appButton(look::help).at(650, 374).hidden());
  UI_WIDGET(ccui_Label_15, ccui_win, supply::caption("礼包内容", 152, 374).hidden());
  UI_WIDGET(ccui_Label_16, ccui_win, supply::caption("每日限购", 369, 374).hidden());
  UI_WIDGET(ccui_Label_17, ccui_win, supply::caption("目标大奖（魂装系统）", 545, 376).hidden());

  UI_WIDGET(ccui_text2, ccui_win, head_.secondRule.at(97, 434, anchor::left));
  UI_WIDGET(ccui_text3, ccui_win, head_.thirdRule.at(97, 411, anchor::left));

 protected:
  explicit SubsidySupplyPage(const Head& head) : head_(head) {}
  static constexpr LabelDesign rule(Literal text, Colour ink) { return label(text, 16, ink); }
};

}  // namespace ccs_ui::design

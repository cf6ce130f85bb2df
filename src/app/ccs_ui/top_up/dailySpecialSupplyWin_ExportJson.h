#pragma once

#include "ccs_ui/designs/supply_parts.h"

namespace ccs_ui {

/// The daily special supply, a page of the event hall. The owner stacks pack rows in `ccui_Layer`, and shows the price layer that
/// fits the offer.
class dailySpecialSupplyWin_ExportJson final : public EagerLayout {
  static constexpr PanelDesign priceLayer() { return panel(160, 100).at(501, 399); }

 public:
  UI_TOP(ccui_root, panel(670, 505));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(670, 505));
  UI_WIDGET(ccui_bg1, ccui_win, image(supply::topPicture).at(334, 450));
  UI_WIDGET(ccui_bg2, ccui_win, supply::listPanel());

  UI_WIDGET(ccui_Label_4, ccui_win, supply::line("活动时间：", 7, 485));
  UI_WIDGET(ccui_time, ccui_win, supply::period("周一到周日开启", 98, 485));
  UI_WIDGET(ccui_Label_4_0, ccui_win, supply::line("活动说明：", 7, 451));
  UI_WIDGET(ccui_buyBtn, ccui_win, appButton(supply::buyAll).at(584, 474));
  UI_WIDGET(ccui_Layer, ccui_win, panel(660, 372).at(3, 11));
  UI_WIDGET(ccui_text_0, ccui_win, supply::line("每天零点重置购买次数，所有充值都能获得VIP经验", 97, 451));
  UI_WIDGET(ccui_text_1, ccui_win, supply::line("特别说明：额外奖励", 7, 412));
  UI_WIDGET(ccui_text_2, ccui_win, label("VIP经验", 18, supply::offerYellow).at(171, 412, anchor::left));

  UI_WIDGET(ccui_redpacket, ccui_win, image("festivalSpecialSupplyWin_redPacket.png").at(474, 466).hidden());
  UI_WIDGET(ccui_Image_23_0, ccui_redpacket, image("festivalSpecialSupplyWin_word2.png").at(30.5, -0.5));
  UI_WIDGET(ccui_arrow1, ccui_win, image("com_arrow4.png").flippedX().at(19, 198).hidden());
  UI_WIDGET(ccui_arrow2, ccui_win, image("com_arrow4.png").at(651, 198).hidden());

  // The price of all packs together, under their full price
  UI_WIDGET(ccui_Layer1, ccui_win, priceLayer());
  UI_WIDGET(ccui_Label_49_0, ccui_Layer1, supply::fullPrice("原价：99元", 82, 38));
  UI_WIDGET(ccui_Image_11_0_1_2, ccui_Layer1, stretched(supply::strikeLine, 120, 3).at(82, 38));
  UI_WIDGET(ccui_price, ccui_Layer1, supply::offer("一键购买：98元", 82, 14));

  // In the same place, that price with a rebate
  UI_WIDGET(ccui_Layer2, ccui_win, priceLayer().hidden());
  UI_WIDGET(ccui_price2, ccui_Layer2, supply::offer("一键购买：98元", 82, 41));
  UI_WIDGET(ccui_Image_13, ccui_Layer2, image(frame::ingot).at(138, 14));
  UI_WIDGET(ccui_price_0, ccui_Layer2, supply::offer("额外返利300", 71, 14));

  UI_WIDGET(ccui_arrow, ccui_win, image("com_arrow4.png").rotated(90).at(334, 21));
};

}  // namespace ccs_ui

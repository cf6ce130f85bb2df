#pragma once

#include "ccs_ui/designs/supply_parts.h"

namespace ccs_ui {

/// The special supply whose packs can be bought together at a reduced price, a page of the event hall. The owner stacks pack rows
/// in `ccui_Layer`.
class festivalSpecialSupplyWin2_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(670, 505));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(670, 505));
  UI_WIDGET(ccui_bg1, ccui_win, image(supply::topPicture).at(334, 450));
  UI_WIDGET(ccui_bg2, ccui_win, supply::listPanel());

  UI_WIDGET(ccui_Label_4, ccui_win, supply::line("活动时间：", 5, 485));
  UI_WIDGET(ccui_time, ccui_win, supply::period("0000000", 98, 485));
  UI_WIDGET(ccui_Label_4_0, ccui_win, supply::line("活动说明：", 5, 460));
  UI_WIDGET(ccui_text, ccui_win, label("此页面充值才有效，金额计入累充", 16, colour::brightGreen).at(5, 413, anchor::left));
  UI_WIDGET(ccui_buyBtn, ccui_win, appButton(supply::buyAll).at(584, 474));
  UI_WIDGET(ccui_Layer, ccui_win, panel(660, 380).at(3, 8));
  UI_WIDGET(ccui_text_0, ccui_win, supply::line("每天零点重置购买次数，所有充值都能获得VIP经验", 97, 460));
  UI_WIDGET(ccui_text_1, ccui_win, supply::note("某礼包已购买，则无法一键购买", 7, 435).hidden());

  // Column headers, which lie over the top of the list
  UI_WIDGET(ccui_Image_11, ccui_win, supply::headerCell(300, 152).hidden());
  UI_WIDGET(ccui_Image_11_0, ccui_win, supply::headerCell(134, 369).hidden());
  UI_WIDGET(ccui_Image_11_0_1, ccui_win, supply::headerCell(230, 551).hidden());
  UI_WIDGET(ccui_whyBtn, ccui_win, appButton(look::help).at(650, 374).hidden());
  UI_WIDGET(ccui_Label_15, ccui_win, supply::caption("礼包内容", 152, 374).hidden());
  UI_WIDGET(ccui_Label_16, ccui_win, supply::caption("每日限购", 369, 374).hidden());
  UI_WIDGET(ccui_Label_17, ccui_win, supply::caption("目标大奖（魂装系统）", 545, 376).hidden());

  // The full price, struck through, and the price of all packs together
  UI_WIDGET(ccui_Label_49_0, ccui_win, supply::fullPrice("原价：723元", 584, 438));
  UI_WIDGET(ccui_Image_11_0_1_2, ccui_win, image(supply::strikeLine).at(581, 440));
  UI_WIDGET(ccui_Label_49_0_1, ccui_win, supply::offer("一键购买：648元", 584, 411));

  UI_WIDGET(ccui_arrow, ccui_win, image("com_arrow4.png").rotated(90).at(333, 21));
  UI_WIDGET(ccui_text_2, ccui_win,
            label("完成3次目标奖励后，额外返利元宝逐步递增为50%-80%", 18, supply::offerYellow).at(5, 436, anchor::left));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/designs/forge_parts.h"

namespace ccs_ui {

/// The transfer page, for the forge window's page area: the main and the side equipment with the change arrow between them, the
/// result above on its name plate under the success rate, and below the hint, the cost and the button "转 移". A second cost line,
/// for devouring, starts hidden.
class equipCreateWin_make_normal_box3_ExportJson final : public EagerLayout {
  static constexpr PanelDesign holder(float x, float y) { return panel(65, 65).at(x, y); }

 public:
  UI_TOP(ccui_root, panel(541, 508));
  UI_WIDGET(ccui_win, ccui_root, panel(541, 508).at(-2, 0));
  UI_WIDGET(ccui_Bg, ccui_win, image(frame::placeholder).at(270, 252));
  UI_WIDGET(ccui_btn_help, ccui_win, appButton(look::help).at(517, 483));
  UI_WIDGET(ccui_btn_sure, ccui_win, appButton(look::standard, "转 移").at(273, 40));
  UI_WIDGET(ccui_cailiaobg, ccui_win, image("equipCreate_itemBG2.png").at(278, 424).hidden());
  UI_WIDGET(ccui_fucailiaoz, ccui_win, image("equipCreateWin_make_btbg.png").at(50, 254));
  UI_WIDGET(ccui_Label_42, ccui_win, label("吞噬消耗", 20, colour::white).at(156, 117).hidden());
  UI_WIDGET(ccui_cailiaobg1, ccui_win, image("gz.png").at(113, 255));
  UI_WIDGET(ccui_tipsname, ccui_win, image(forge::namePlate).at(276, 365));
  UI_WIDGET(ccui_zhucailiao, ccui_win, image(forge::slotFrame).at(108, 255));
  UI_WIDGET(ccui_jiahao, ccui_win, image(forge::plus).at(107, 254));
  UI_WIDGET(ccui_ciombg, ccui_win, nineSlice(frame::amountField, 212, 24).at(315, 116).hidden());
  UI_WIDGET(ccui_value_gold, ccui_win, label("1000", 18, colour::value).at(307, 115).hidden());
  UI_WIDGET(ccui_name1, ccui_win, label("主材料", 18, colour::value).at(108, 198));
  UI_WIDGET(ccui_name2, ccui_win, label("副材料", 18, colour::value).at(445, 198));
  UI_WIDGET(ccui_name3, ccui_win, label("名字预览", 18, colour::value).at(274, 365));
  UI_WIDGET(ccui_cailiaobg2, ccui_win, image("gz.png").at(450, 255));
  UI_WIDGET(ccui_fucailiao2, ccui_win, image(forge::slotFrame).at(445, 255));
  UI_WIDGET(ccui_jiahao1, ccui_win, image(forge::plus).at(445, 254));
  UI_WIDGET(ccui_fucailiaobg2, ccui_win, image("jcbg.png").at(387, 254));
  UI_WIDGET(ccui_IteamLayer1, ccui_win, holder(74, 223));
  UI_WIDGET(ccui_IteamLayer2, ccui_win, holder(412, 223));
  UI_WIDGET(ccui_IteamLayer3, ccui_win, holder(238, 385));
  UI_WIDGET(ccui_Label_ts, ccui_win, label("无穿戴等级属性无法转移", 18, colour::white).at(282, 137));
  UI_WIDGET(ccui_jingbi, ccui_win, image(frame::goldCoin).at(202, 115).hidden());
  UI_WIDGET(ccui_success, ccui_win, image("equipCreate_lable_possibility2.png").at(287, 489, anchor::right));
  UI_WIDGET(ccui_succeed, ccui_win, panel(30, 30).at(292, 487, anchor::left));
  UI_WIDGET(ccui_jiantoubg, ccui_win, image("com_arrow2.png").at(275, 252));
  UI_WIDGET(ccui_Label_ts_0, ccui_win, label("转移消耗：", 18, colour::white).at(117, 96, anchor::left));
  UI_WIDGET(ccui_icon, ccui_win, image(frame::boundIngot).at(224, 96));
  UI_WIDGET(ccui_icon_0, ccui_win, nineSlice(frame::amountField, 200, 26).at(341, 95));
  UI_WIDGET(ccui_costNum, ccui_win, label("10000", 18, colour::value).at(243, 96, anchor::left));
  UI_WIDGET(ccui_way, ccui_win, image("com_ItemWay2.png").at(412, 40).hidden());  // an image, not a button
};

}  // namespace ccs_ui

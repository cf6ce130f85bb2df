#pragma once

#include "ccs_ui/designs/hang_up_parts.h"

namespace ccs_ui {

/// The mining window, four-mine design: four mine tabs out of the frame's left side, the current and next mine with the next one's
/// condition, the mine's picture with the owner's models, the income with its timer, the claim buttons "领取" and "双倍领取", and the
/// digs of the day. A first-level window that stands by itself.
class digWin_main_new_ExportJson final : public EagerLayout {
  static constexpr LabelDesign text(Literal text, Colour ink, float x, float y) { return label(text, 16, ink).at(x, y, anchor::left); }
  static constexpr PanelDesign model(float x, float y) { return panel(50, 50).at(x, y, anchor::centre); }
  static constexpr AppButtonDesign mineTab(Literal caption, float y) {
    return appButton({look::tab.normal, look::tab.pressed, look::tab.disabled, 18, colour::captionTab}, caption).at(-31, y);
  }

 public:
  UI_TOP(ccui_root, panel(920, 565));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(920, 565).at(1, 0));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::window, 916, 560).at(457, 280));
  UI_WIDGET(ccui_titleBg, ccui_win, image(frame::titlePlate).at(458, 571));
  UI_WIDGET(ccui_titleBg_1, ccui_win, image("digWin_title.png").at(458, 571));
  UI_WIDGET(ccui_area, ccui_win, image(frame::placeholder).at(458, 352));
  UI_WIDGET(ccui_Image_65, ccui_win, image("digWin_downBg1.png").at(458, 89));
  UI_WIDGET(ccui_Image_34, ccui_win, image("digWin_downBg2.png").at(450, 40));
  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::close).at(897, 548));

  UI_WIDGET(ccui_Label_11, ccui_win, text("当前矿产：", colour::attributeName, 34, 516));
  UI_WIDGET(ccui_areaLv, ccui_win, text("黑铁矿", colour::limeGreen, 118, 516));
  UI_WIDGET(ccui_Label_11_1, ccui_win, text("今日挖矿次数：", colour::wordGold, 379, 40));
  UI_WIDGET(ccui_surplusNum, ccui_win, text("1/3", colour::tipText, 493, 40));
  UI_WIDGET(ccui_tips2, ccui_win, text("每日0点重置", colour::brightGreen, 67, 40));
  UI_WIDGET(ccui_whyBtn, ccui_win, appButton(look::help).at(91, 112));
  // The left, the centre and the right holder
  UI_WIDGET(ccui_model2, ccui_win, model(179, 309));
  UI_WIDGET(ccui_model1, ccui_win, model(457, 381));
  UI_WIDGET(ccui_model3, ccui_win, model(765, 299));
  UI_WIDGET(ccui_Label_11_0, ccui_win, text("下级矿产：", hang_up::noteGrey, 385, 516));
  UI_WIDGET(ccui_areaLv2, ccui_win, text("银矿矿区", colour::levelYellow, 464, 516));
  UI_WIDGET(ccui_condition, ccui_win, text("主装强化总等级90解锁", hang_up::noteGrey, 529, 516));
  UI_WIDGET(ccui_condition_0, ccui_win, text("（当前强化总等级75级）", colour::limeGreen, 693, 516));
  // The countdown ends where its caption begins, and grows leftwards.
  UI_WIDGET(ccui_time, ccui_win, text("30：00后可奖励1次挖矿", colour::limeGreen, 471, 90).anchored(anchor::right));
  UI_WIDGET(ccui_time_Label, ccui_win, text("后自动获取1次挖矿", colour::attributeName, 473, 90));
  UI_WIDGET(ccui_startBtn, ccui_win, appButton(look::second, "开始挖矿").at(451, 106).hidden());

  // The income, whose timer lies outside the layer at the bottom right
  UI_WIDGET(ccui_Layer1, ccui_win, panel(200, 100).at(365, 55));
  UI_WIDGET(ccui_Label_11_2_3_4, ccui_Layer1, label("累计挖矿收益：", 18, colour::body).at(22, 87, anchor::left));
  UI_WIDGET(ccui_goodsitem1, ccui_Layer1, image(frame::itemSlot).at(42, 35));
  UI_WIDGET(ccui_goodsitem1_0, ccui_Layer1, image(frame::itemSlot).at(132, 35));
  UI_WIDGET(ccui_time2, ccui_Layer1, text("00：30：00", colour::value, 397, -15).anchored(anchor::right));
  UI_WIDGET(ccui_time2_0, ccui_Layer1, text("后领取收益", colour::attributeName, 400, -15));

  // The claim, with the cost of the double claim just below the layer
  UI_WIDGET(ccui_Layer2, ccui_win, panel(250, 100).at(624, 51));
  UI_WIDGET(ccui_btn_get1, ccui_Layer2,
            appButton({"com_118_btn4.png", "com_118_btn5.png", "com_118_btn3.png", 20, colour::captionPeach}, "双倍领取").at(180, 1));
  UI_WIDGET(ccui_btn_get2, ccui_Layer2,
            appButton({"com_118_btn1.png", "com_118_btn2.png", "com_118_btn3.png", 20, colour::captionYellow}, "领取").at(180, 62));
  UI_WIDGET(ccui_costicon, ccui_Layer2, hang_up::ingot(70, -3));
  UI_WIDGET(ccui_nextLv_3_0, ccui_Layer2, text("消耗：", colour::body, 8, -3));
  UI_WIDGET(ccui_costNum, ccui_Layer2, text("100", {255, 217, 0}, 86, -3));

  UI_WIDGET(ccui_icon, ccui_win, image(frame::itemSlot).at(407, 90));
  UI_WIDGET(ccui_icon_exp, ccui_win, image(frame::itemSlot).at(497, 89));
  UI_WIDGET(ccui_icon_1, ccui_win, hang_up::ingot(107, 258));
  UI_WIDGET(ccui_icon_3, ccui_win, hang_up::ingot(356, 300));
  UI_WIDGET(ccui_icon_2, ccui_win, hang_up::ingot(236, 296));
  UI_WIDGET(ccui_icon_4, ccui_win, hang_up::ingot(487, 270));
  UI_WIDGET(ccui_icon_5, ccui_win, hang_up::ingot(609, 253));
  UI_WIDGET(ccui_icon_6, ccui_win, hang_up::ingot(707, 247));
  UI_WIDGET(ccui_encourage, ccui_win, label("真棒，勤劳度超过100%的玩家", 16, colour::lightGold).at(458, 89).hidden());

  // The mine tabs
  UI_WIDGET(ccui_LabelBtn1, ccui_win, mineTab("金矿", 463));
  UI_WIDGET(ccui_LabelBtn2, ccui_win, mineTab("魂矿", 395));
  UI_WIDGET(ccui_LabelBtn3, ccui_win, mineTab("龙矿", 327));
  UI_WIDGET(ccui_LabelBtn4, ccui_win, mineTab("暗矿", 259));
};

}  // namespace ccs_ui

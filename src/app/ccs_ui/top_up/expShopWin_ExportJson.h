/*
 * Builds the refining page from fixed captions with separate number labels between or beside them,
 * so the owner can change the countdown, level, remaining count and cost without rewriting a
 * sentence. The widgets hang side by side on `ccui_win`, so showing or hiding one leaves the rest
 * as they are. Each carries its own tag, rising in declaration order with gaps; keep a new tag
 * distinct from these.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// Experience refining, a page of the event hall: the level that can be bought at once, the refinings left, and their cost.
class expShopWin_ExportJson final : public ReportingLayout {
  static constexpr ButtonLook refine{"com_btnStyle2N.png", {}, "expShopWin_btn.png", 24, colour::white};
  static constexpr Colour green{23, 196, 5};
  static constexpr Colour costGold{248, 182, 40};
  static constexpr LabelDesign words(Literal text, float x, float y) { return label(text, 20, {255, 252, 175}).at(x, y); }
  static constexpr LabelDesign condition(Literal text, float x, float y) { return label(text, 18, green).at(x, y, anchor::left); }

 public:
  // Repeats the class's own name, so a rename has to reach this line too.
  UI_REPORTING(expShopWin_ExportJson, "commonUI0", "expShopWin0");

  UI_TOP(ccui_root, panel(660, 445).tag(3));
  UI_WIDGET(ccui_win, ccui_root, panel(660, 445).tag(4));
  UI_WIDGET(ccui_mainBg, ccui_win, image("expShopWin_bg.png").lateSize(672, 444).at(332, 220).tag(6));
  UI_WIDGET(ccui_Label_8, ccui_win, label("活动倒计时：", 20, {189, 162, 106}).at(75, 419).tag(11));
  UI_WIDGET(ccui_timing, ccui_win, label("07:56:00", 20, green).at(133, 419, anchor::left).tag(13));

  // Two sentences, each with a number in it
  UI_WIDGET(ccui_Label_11, ccui_win, words("可立即提升至", 301, 217).tag(14));
  UI_WIDGET(ccui_Label_11_0, ccui_win, words("级", 414, 217).tag(16));
  // Sits by hand in the gap between the words at 301 and 414. The sentence does not reflow, so a
  // longer number grows towards its neighbours.
  UI_WIDGET(ccui_lvLabel, ccui_win, label("55", 20, green).at(382, 217).tag(18));
  UI_WIDGET(ccui_Label_11_2, ccui_win, words("剩余可炼制", 304, 114).tag(22));
  UI_WIDGET(ccui_times, ccui_win, label("55", 20, green).at(369, 114).tag(24));
  UI_WIDGET(ccui_Label_11_0_1, ccui_win, words("次", 394, 114).tag(26));

  UI_WIDGET(ccui_buyBtn, ccui_win, pushButton(refine, "立即炼制").nineSliced(190, 50).at(329, 69).tag(27));
  UI_WIDGET(ccui_coinLabel, ccui_win, label("花费元宝：", 18, costGold).at(280, 25).tag(29));
  UI_WIDGET(ccui_costLabel, ccui_win, label("18888", 18, costGold).at(370, 25, anchor::left).tag(31));
  // Centred on 348 and 36 wide, the icon covers 330 to 366 and leaves 4 points before the cost at
  // 370. The cost is anchored on its left, so extra digits grow away from the icon.
  UI_WIDGET(ccui_coinIcon, ccui_win, image("com_coin2.png").lateSize(36, 22).at(348, 24).tag(32));

  // Conditions. The hidden level requirement lies on the line of the last.
  UI_WIDGET(ccui_Label_11_2_3_0, ccui_win, condition("需要等级>", 18, 386).hidden().tag(34));
  // The number and its caption are siblings, each hidden on its own, so both have to be shown
  // together. `ccui_Label_22_0` at 389 has to be hidden then, or the texts overlap.
  UI_WIDGET(ccui_limitLv, ccui_win, condition("40", 106, 385).hidden().tag(36));
  UI_WIDGET(ccui_Label_22, ccui_win, condition("首充后才可使用经验炼制！", 15, 362).tag(37));
  UI_WIDGET(ccui_Label_22_0, ccui_win, condition("36级后才可使用经验炼制！", 15, 389).tag(39));
};

}  // namespace ccs_ui

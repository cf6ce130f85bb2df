#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The rebate on growth offers, a page of the event hall with `ccui_Layer` for its tier rows. The layout measures only 660 by 120
/// and the page hangs below it, so the owner places it 385 points above the foot of the page area.
class excessValueBagFanLiWin_ExportJson final : public EagerLayout {
  static constexpr Literal buyPicture = "excessValueBagFanLiWin_cc_btn.png";
  static constexpr LabelDesign caption(Literal text, float y) { return label(text, 16, colour::lightGold).at(9, y, anchor::left); }
  static constexpr LabelDesign line(Literal text, float x, float y) { return label(text, 16, {18, 255, 51}).at(x, y, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(660, 120));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(670, 505).at(0, -385));
  UI_WIDGET(ccui_bg3, ccui_win, nineSlice(frame::innerPanel, 671, 510).at(336, 259));
  UI_WIDGET(ccui_bg1, ccui_win, image("excessValueBagFanLiWin_dk.png").at(338, 450));

  UI_WIDGET(ccui_Label_4, ccui_win, caption("活动时间：", 489));
  UI_WIDGET(ccui_time, ccui_win, line("0000000", 98, 489));
  UI_WIDGET(ccui_Label_4_0, ccui_win, caption("活动规则：", 463));
  UI_WIDGET(ccui_text1, ccui_win, line("1.活动期间每天购买成长特惠达到一定额度，返利海量钻石", 9, 436));
  UI_WIDGET(ccui_text2, ccui_win, line("2. 购买其它成长特惠不计入消费额度，活动每天0点重置", 9, 411));
  UI_WIDGET(ccui_buyBtn, ccui_win, appButton({buyPicture, buyPicture, buyPicture}).at(550, 451));

  UI_WIDGET(ccui_Layer, ccui_win, panel(386, 380).at(280, 3));
  UI_WIDGET(ccui_bg2, ccui_win, image("excessValueBagFanLiWin_lj_dk.png").at(138, 195));
  UI_WIDGET(ccui_gold, ccui_win, image("excessValueBagFanLiWin_word1.png").at(167, 37));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/designs/lucky_wheel_parts.h"

namespace ccs_ui {

/// The wheel that is staged by top-up, a page that covers the lucky wheel window: ten prizes round a start button, and the record
/// of draws beside them.
class dailyLuckySpecialWin_main_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(960, 546));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(960, 546));
  UI_WIDGET(ccui_bg, ccui_win, image("new_bg2.png").at(473, 274));

  UI_WIDGET(ccui_startBtn, ccui_win, appButton({"new_gobutton2.png", "new_gobutton2.png", "new_gobutton2.png"}).at(253, 241));
  UI_WIDGET(ccui_chargeBtn, ccui_win, appButton(lucky_wheel::topUp).at(880, 290));
  UI_WIDGET(ccui_Label_6, ccui_win, label("剩余抽奖次数：", 18, colour::white).at(557, 256, anchor::left).hidden());
  UI_WIDGET(ccui_textLayer, ccui_win, panel(370, 150).at(535, 102));  // holds five record lines

  UI_WIDGET(ccui_goods1, ccui_win, lucky_wheel::prizeSlot(43, 208));
  UI_WIDGET(ccui_goods2, ccui_win, lucky_wheel::prizeSlot(80, 313));
  UI_WIDGET(ccui_goods3, ccui_win, lucky_wheel::prizeSlot(171, 376));
  UI_WIDGET(ccui_goods4, ccui_win, lucky_wheel::prizeSlot(272, 377));
  UI_WIDGET(ccui_goods5, ccui_win, lucky_wheel::prizeSlot(361, 313));
  UI_WIDGET(ccui_goods6, ccui_win, lucky_wheel::prizeSlot(397, 209));
  UI_WIDGET(ccui_goods7, ccui_win, lucky_wheel::prizeSlot(361, 106));
  UI_WIDGET(ccui_goods8, ccui_win, lucky_wheel::prizeSlot(272, 48));
  UI_WIDGET(ccui_goods9, ccui_win, lucky_wheel::prizeSlot(172, 47));

  UI_WIDGET(ccui_arrow, ccui_win, lucky_wheel::pointer("new_zhizhen2.png", 254, 245));
  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::closeInAllStates).at(940, 416));
  UI_WIDGET(ccui_number, ccui_win, panel(30, 30).at(707, 290, anchor::left));  // for the count of draws left
  UI_WIDGET(ccui_name, ccui_win, image("dailyLuckyWin_name1.png").at(292, 497).hidden());
  UI_WIDGET(ccui_goods10, ccui_win, lucky_wheel::prizeSlot(81, 106));  // over the pointer, unlike the other nine
  UI_WIDGET(ccui_198yuan, ccui_win, image("dailyLuckyWin_198yuan.png").at(585, 337).hidden());
  UI_WIDGET(ccui_tipsWay, ccui_win, image("dailyLuckyWin_word5.png").at(785, 70));
};

}  // namespace ccs_ui

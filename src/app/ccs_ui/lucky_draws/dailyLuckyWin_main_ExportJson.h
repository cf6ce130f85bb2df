/*
 * Places the wheel on the left half of the page and the top-up button, the draw count and the
 * record on the right. The prize slots, the record area and the count are empty panels that get
 * their content at run time, while the pictures and buttons are complete here.
 */
#pragma once

#include "ccs_ui/designs/lucky_wheel_parts.h"

namespace ccs_ui {

/// The daily wheel, a page that covers the lucky wheel window: ten prizes round a start button, and the record of draws beside them.
class dailyLuckyWin_main_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(960, 546));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(960, 546));
  UI_WIDGET(ccui_bg, ccui_win, image("new_bg1.png").at(477, 276));

  // One picture serves all three states, so a press doesn't change the button's look.
  UI_WIDGET(ccui_startBtn, ccui_win, appButton({"new_gobutton1.png", "new_gobutton1.png", "new_gobutton1.png"}).at(257, 245));
  UI_WIDGET(ccui_chargeBtn, ccui_win, appButton(lucky_wheel::topUp).at(880, 292));
  UI_WIDGET(ccui_Label_6, ccui_win, label("剩余抽奖次数：", 18, colour::white).at(557, 307, anchor::left).hidden());
  UI_WIDGET(ccui_textLayer, ccui_win, panel(350, 180).at(544, 76));  // holds six record lines

  // The slots run clockwise from the left. Their coordinates centre on (224, 214), not on the
  // pointer's (254, 248), so don't line them up with the pointer by equal numbers.
  UI_WIDGET(ccui_goods1, ccui_win, lucky_wheel::prizeSlot(46, 211));
  UI_WIDGET(ccui_goods2, ccui_win, lucky_wheel::prizeSlot(85, 315));
  UI_WIDGET(ccui_goods3, ccui_win, lucky_wheel::prizeSlot(175, 378));
  UI_WIDGET(ccui_goods4, ccui_win, lucky_wheel::prizeSlot(276, 378));
  UI_WIDGET(ccui_goods5, ccui_win, lucky_wheel::prizeSlot(365, 315));
  UI_WIDGET(ccui_goods6, ccui_win, lucky_wheel::prizeSlot(402, 211));
  UI_WIDGET(ccui_goods7, ccui_win, lucky_wheel::prizeSlot(364, 107));
  UI_WIDGET(ccui_goods8, ccui_win, lucky_wheel::prizeSlot(276, 50));
  UI_WIDGET(ccui_goods9, ccui_win, lucky_wheel::prizeSlot(176, 50));
  UI_WIDGET(ccui_goods10, ccui_win, lucky_wheel::prizeSlot(85, 108));

  UI_WIDGET(ccui_getBtn, ccui_win, appButton({"dailyLuckyWin_btn5.png", "dailyLuckyWin_btn6.png", "dailyLuckyWin_btn6.png"}).at(254, 151));
  // The angle is a full turn and a bit: -360.665527 looks the same as about -0.67 degrees.
  UI_WIDGET(ccui_arrow, ccui_win, lucky_wheel::pointer("new_zhizhen.png", 254, 248).rotated(-360.665527));
  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::closeInAllStates).at(941, 421));
  UI_WIDGET(ccui_number, ccui_win, panel(30, 30).at(679, 291, anchor::left));  // for the count of draws left
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The lucky-draw page of an event, for the older event halls: ten prize slots in a ring round an arrow, the draw-once and
/// draw-ten buttons with their costs, the daily limit, and on the right the time, the rules and an area for the record lines.
class commonActivityluckyWin_ExportJson final : public EagerLayout {
  static constexpr ImageDesign prizeSlot(float x, float y) { return image(frame::itemSlot).at(x, y); }

 public:
  UI_TOP(ccui_root, panel(669, 499));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(669, 499));
  UI_WIDGET(ccui_bg, ccui_win, image(frame::placeholder).at(337, 249));  // a placeholder
  UI_WIDGET(ccui_Image_5, ccui_win, image("commonActivityWin_luckyBg2.png").at(556, 251));
  UI_WIDGET(ccui_Image_6, ccui_win, image("commonActivityWin_luckyWord2.png").at(556, 285));
  UI_WIDGET(ccui_time, ccui_win, label("Text Label", 20, colour::brightGreen).at(556, 442));
  UI_WIDGET(ccui_Layer, ccui_win, panel(200, 250).at(459, 10));

  UI_WIDGET(ccui_oneBtn, ccui_win, appButton(look::second137, "抽奖1次").at(86, 53));
  UI_WIDGET(ccui_tenBtn, ccui_win, appButton(look::second137, "抽奖10次").at(360, 53));
  UI_WIDGET(ccui_oneNum, ccui_win, label("20", 18, colour::value).at(90, 16, anchor::left));
  UI_WIDGET(ccui_gold1, ccui_win, image(frame::ingot).at(71, 16));
  UI_WIDGET(ccui_tenNum, ccui_win, label("180", 18, colour::value).at(368, 16, anchor::left));
  UI_WIDGET(ccui_gold2, ccui_win, image(frame::ingot).at(349, 16));

  // The ring
  UI_WIDGET(ccui_goods1, ccui_win, prizeSlot(232, 428));
  UI_WIDGET(ccui_goods2, ccui_win, prizeSlot(325, 396));
  UI_WIDGET(ccui_goods3, ccui_win, prizeSlot(378, 321));
  UI_WIDGET(ccui_goods4, ccui_win, prizeSlot(378, 232));
  UI_WIDGET(ccui_goods5, ccui_win, prizeSlot(322, 156));
  UI_WIDGET(ccui_goods6, ccui_win, prizeSlot(232, 126));
  UI_WIDGET(ccui_goods7, ccui_win, prizeSlot(144, 156));
  UI_WIDGET(ccui_goods8, ccui_win, prizeSlot(86, 232));
  UI_WIDGET(ccui_goods9, ccui_win, prizeSlot(84, 321));
  UI_WIDGET(ccui_goods10, ccui_win, prizeSlot(144, 396));
  UI_WIDGET(ccui_choose, ccui_win, image("com_item_choose1.png").at(232, 428));
  UI_WIDGET(ccui_arrow, ccui_win, image("commonActivityWin_luckyArrow1.png").at(234, 278, Vec2{0.5, 0.15}));
  UI_WIDGET(ccui_Image_3, ccui_win, image("commonActivityWin_luckyDragon1.png").at(233, 276));

  UI_WIDGET(ccui_time_0, ccui_win, label("活动时间", 20, colour::body).at(556, 481));
  UI_WIDGET(ccui_text, ccui_win, label("活动时间", 18, colour::body).wrapped(200, 110).at(459, 420, anchor::topLeft));
  UI_WIDGET(ccui_Image_20, ccui_win, image("commonActivityWin_luckyBg_wordBg.png").at(90, 477));
  UI_WIDGET(ccui_time_0_1, ccui_win, label("每日限抽：", 16, colour::body).at(52, 477));
  UI_WIDGET(ccui_number_limit, ccui_win, label("1000", 16, colour::brightGreen).at(90, 477, anchor::left));
};

}  // namespace ccs_ui

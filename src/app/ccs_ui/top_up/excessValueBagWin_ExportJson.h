#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The super-value packs, a page of the event hall: a strip of three pack cells, and below it the chosen pack with its buy button.
class excessValueBagWin_ExportJson final : public EagerLayout {
  static constexpr Literal textGround = "excessValueBagWin_timeBg.png";
  static constexpr Colour green{34, 255, 0};
  static constexpr LabelDesign line(Literal text, float x, float y) { return label(text, 16, green).at(x, y, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(669, 499));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(669, 499));
  UI_WIDGET(ccui_model, ccui_win, image(textGround).at(334, 192));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(658, 120).at(6, 380));  // the strip
  UI_WIDGET(ccui_itemLayer, ccui_win, panel(240, 180).at(388, 183));
  UI_WIDGET(ccui_buyBtn, ccui_win, appButton(look::second, "购 买").at(509, 135));
  UI_WIDGET(ccui_tips, ccui_win, image("excessValueBagWin_word1.png").at(508, 144).hidden());
  UI_WIDGET(ccui_timeBg, ccui_win, image(textGround).at(506, 347));
  UI_WIDGET(ccui_price, ccui_win, image(frame::placeholder).at(335, 64));  // a placeholder
  UI_WIDGET(ccui_timeBg_0, ccui_win, image(textGround).at(509, 178));

  // The texts of a pack that is reset daily
  UI_WIDGET(ccui_Layer, ccui_win, panel(200, 100).at(420, 158).hidden());
  UI_WIDGET(ccui_Label_10_0, ccui_Layer, line("每日可买次数：", 13, 20).hidden());
  UI_WIDGET(ccui_timeLabel2, ccui_Layer, line("10/10", 123, 20));
  UI_WIDGET(ccui_timeLabel_0, ccui_Layer, label("礼包每日0点重置", 16, green).at(93, 189));
  UI_WIDGET(ccui_Label_10_0_0_1, ccui_Layer, line("每日可买次数：", 13, 20));

  // In the same places, those of a pack that lasts as long as the event
  UI_WIDGET(ccui_Layer2, ccui_win, panel(200, 200).at(419, 166));
  UI_WIDGET(ccui_Label_10, ccui_Layer2, line("剩余时间：", 11, 181));
  UI_WIDGET(ccui_timeLabel, ccui_Layer2, line("00:00:00", 87, 181));
  UI_WIDGET(ccui_Label_10_0_0, ccui_Layer2, line("活动期间内可买次数：", 4, 12));
  UI_WIDGET(ccui_buyTime, ccui_Layer2, line("1", 163, 12));
};

}  // namespace ccs_ui

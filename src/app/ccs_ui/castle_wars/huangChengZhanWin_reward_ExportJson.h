#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The cross-server imperial city war's rewards for the winner, for its body's page area: areas for a title, a model and ingots
/// under three title pictures, and below them the city lord's rewards on five slots.
class huangChengZhanWin_reward_ExportJson final : public EagerLayout {
  static constexpr ImageDesign slot(float x) { return image(frame::itemSlot).at(x, 87); }
  static constexpr LabelDesign slotName(float x) { return label("Text Label", 16, colour::white).at(x, 41); }

 public:
  UI_TOP(ccui_root, panel(888, 460));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(888, 460).at(-1, 1));
  UI_WIDGET(ccui_bg, ccui_win, emptyImage().at(443, 234));
  UI_WIDGET(ccui_modelLayer, ccui_win, panel(200, 200).at(341, 168));
  UI_WIDGET(ccui_titleLayer, ccui_win, panel(200, 200).at(73, 168));
  UI_WIDGET(ccui_goldLayer, ccui_win, panel(200, 200).at(611, 163));

  // The city lord's rewards
  UI_WIDGET(ccui_goods1, ccui_win, slot(250));
  UI_WIDGET(ccui_goods2, ccui_win, slot(346));
  UI_WIDGET(ccui_goods3, ccui_win, slot(443));
  UI_WIDGET(ccui_goods4, ccui_win, slot(540));
  UI_WIDGET(ccui_goods5, ccui_win, slot(637));
  UI_WIDGET(ccui_Label_1, ccui_win, label("城主奖励：", 20, colour::brightGreen).at(151, 77));
  UI_WIDGET(ccui_reward, ccui_win, image("huangChengZhanWin_word13.png").at(757, 77));
  UI_WIDGET(ccui_goodsName1, ccui_win, slotName(250));
  UI_WIDGET(ccui_goodsName2, ccui_win, slotName(346));
  UI_WIDGET(ccui_goodsName3, ccui_win, slotName(443));
  UI_WIDGET(ccui_goodsName4, ccui_win, slotName(540));
  UI_WIDGET(ccui_goodsName5, ccui_win, slotName(637));

  // Over the three areas
  UI_WIDGET(ccui_Image_16, ccui_win, image("huangChengZhanWin_title3.png").at(446, 410));
  UI_WIDGET(ccui_Image_16_0, ccui_win, image("huangChengZhanWin_title4.png").at(200, 361));
  UI_WIDGET(ccui_Image_16_0_1, ccui_win, image("huangChengZhanWin_title5.png").at(699, 361));
};

}  // namespace ccs_ui

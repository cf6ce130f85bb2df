#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The magic array page of the card book: eight card slots in a ring round the array, and on the right the combat power, a holder
/// for the attribute lines, the array's skill now and next, its cost in magic cores and the upgrade button.
class bookWin_main2_ExportJson final : public EagerLayout {
  static constexpr ImageDesign headingBar(float width, float x, float y) { return stretched(frame::tipTitleBar, width, 32).at(x, y); }
  static constexpr LabelDesign heading(Literal text, float x, float y) { return label(text, 20, colour::lightGold).at(x, y); }
  static constexpr LabelDesign skillName(float x) { return label("魔力之心1级", 18, colour::columnHeading).at(x, 114); }
  static constexpr PanelDesign cardSlot(float x, float y) { return panel(68, 68).at(x, y); }
  static constexpr ImageDesign slotState(float x, float y) { return image("bookWin_text1.png").at(x, y); }

 public:
  UI_TOP(ccui_root, panel(890, 520));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(890, 520));
  UI_WIDGET(ccui_bg, ccui_win, image(frame::placeholder).at(293, 261));
  UI_WIDGET(ccui_Image_3, ccui_win, image("com_battleBg1.png").at(735, 483));
  UI_WIDGET(ccui_battle, ccui_win, image("com_battle1.png").at(639, 483));

  UI_WIDGET(ccui_title1, ccui_win, headingBar(150, 659, 429));
  UI_WIDGET(ccui_Label_7, ccui_win, heading("基本属性", 659, 430));
  UI_WIDGET(ccui_title2, ccui_win, headingBar(150, 812, 429));
  UI_WIDGET(ccui_Label_7_0, ccui_win, heading("卡片加成", 812, 430));
  UI_WIDGET(ccui_title3, ccui_win, headingBar(300, 737, 230));
  UI_WIDGET(ccui_Label_7_1, ccui_win, heading("魔阵技能", 737, 230));
  UI_WIDGET(ccui_propertyLayer, ccui_win, panel(300, 166).at(585, 247));

  UI_WIDGET(ccui_Image_18, ccui_win, nineSlice(frame::innerPanel, 300, 120).at(737, 156));
  UI_WIDGET(ccui_goods1, ccui_win, image(frame::itemSlot).at(661, 167));
  UI_WIDGET(ccui_goods2, ccui_win, image(frame::itemSlot).at(814, 167));
  UI_WIDGET(ccui_arrow, ccui_win, image("com_arrow2.png").at(738, 167));
  UI_WIDGET(ccui_name1, ccui_win, skillName(660));
  UI_WIDGET(ccui_name2, ccui_win, skillName(815));

  UI_WIDGET(ccui_name1_0, ccui_win, label("消耗魔核：", 18, colour::columnHeading).at(677, 78));
  UI_WIDGET(ccui_Image_29, ccui_win, nineSlice(frame::amountField, 120, 26).at(777, 78));
  UI_WIDGET(ccui_number, ccui_win, label("10000", 18, colour::brightGreen).at(778, 78));
  UI_WIDGET(ccui_upBtn, ccui_win, appButton(look::second, "升级").at(746, 31));

  // The ring of card slots
  UI_WIDGET(ccui_Layer1, ccui_win, cardSlot(50, 221));
  UI_WIDGET(ccui_Layer2, ccui_win, cardSlot(110, 72));
  UI_WIDGET(ccui_Layer3, ccui_win, cardSlot(264, 19));
  UI_WIDGET(ccui_Layer4, ccui_win, cardSlot(414, 72));
  UI_WIDGET(ccui_Layer5, ccui_win, cardSlot(475, 223));
  UI_WIDGET(ccui_Layer6, ccui_win, cardSlot(421, 370));
  UI_WIDGET(ccui_Layer7, ccui_win, cardSlot(262, 431));
  UI_WIDGET(ccui_Layer8, ccui_win, cardSlot(101, 370));

  UI_WIDGET(ccui_state1, ccui_win, slotState(84, 257));
  UI_WIDGET(ccui_state2, ccui_win, slotState(142, 106));
  UI_WIDGET(ccui_state3, ccui_win, slotState(298, 55));
  UI_WIDGET(ccui_state4, ccui_win, slotState(447, 107));
  UI_WIDGET(ccui_state5, ccui_win, slotState(509, 259));
  UI_WIDGET(ccui_state6, ccui_win, slotState(454, 406));
  UI_WIDGET(ccui_state7, ccui_win, slotState(296, 466));
  UI_WIDGET(ccui_state8, ccui_win, slotState(135, 406));

  UI_WIDGET(ccui_Image_65, ccui_win, image("bookWin_zhen.png").at(295, 259));
  UI_WIDGET(ccui_putBtn, ccui_win, appButton(look::second137, "一键加入", 20, {5, 255, 1}).at(299, 260));
};

}  // namespace ccs_ui

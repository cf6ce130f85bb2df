/*
 * Stacks eleven reward rows from the top down in a panel 450 high, letting the later ones run into
 * negative y. Each row is a panel of its own with a background, a caption and two reward slots at
 * fixed places, so moving or hiding the row's panel takes its contents along. The first five
 * captions are pictures and the rest are text. The names tie a row's parts together by number, as
 * in Layer6, word6 and goods6_1.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The arena's reward tiers, for the holder of the rules page: a row for each band of places, with its caption and two reward
/// slots. Only the first five rows lie inside the list; the owner brings the others into view.
class arenaWin_ruleItem_ExportJson final : public EagerLayout {
  // Takes the row's lower edge. Rows are 86 high and 87 to 89 apart, which leaves a gap of one to
  // three units: row one spans 360 to 446 and row two 272 to 358.
  static constexpr PanelDesign tier(float y) { return panel(410, 86).at(-2, y); }
  // The middle of the row, half of 410 by 86, so the card covers its panel exactly; a change to
  // the row's size has to be made here too.
  static constexpr ImageDesign background() { return nineSlice(frame::itemCard, 410, 86).at(205, 43); }
  static constexpr ImageDesign picture(Literal frame, float x, float y) { return image(frame).at(x, y); }
  static constexpr LabelDesign places(Literal text, float x, float y) { return label(text, 20, colour::white).at(x, y); }
  static constexpr ImageDesign reward(float x) { return image(frame::itemSlot).at(x, 43); }

 public:
  UI_TOP(ccui_root, panel(410, 450));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(410, 450));

  UI_WIDGET(ccui_Layer1, ccui_win, tier(360));
  UI_WIDGET(ccui_item1, ccui_Layer1, background());
  // The caption pictures are numbered 11, 10, 7, 8 and 9 from the first row to the fifth, so a
  // frame name cannot be worked out from the row number.
  UI_WIDGET(ccui_word1, ccui_Layer1, picture("arenaWin_word11.png", 52, 43));
  UI_WIDGET(ccui_goods1_1, ccui_Layer1, reward(166));
  UI_WIDGET(ccui_goods1_2, ccui_Layer1, reward(264));

  UI_WIDGET(ccui_Layer2, ccui_win, tier(272));
  UI_WIDGET(ccui_item2, ccui_Layer2, background());
  UI_WIDGET(ccui_word2, ccui_Layer2, picture("arenaWin_word10.png", 52, 43));
  UI_WIDGET(ccui_goods2_1, ccui_Layer2, reward(166));
  UI_WIDGET(ccui_goods2_2, ccui_Layer2, reward(264));

  UI_WIDGET(ccui_Layer3, ccui_win, tier(184));
  UI_WIDGET(ccui_item3, ccui_Layer3, background());
  UI_WIDGET(ccui_word3, ccui_Layer3, picture("arenaWin_word7.png", 57, 43));
  UI_WIDGET(ccui_goods3_1, ccui_Layer3, reward(166));
  UI_WIDGET(ccui_goods3_2, ccui_Layer3, reward(264));

  UI_WIDGET(ccui_Layer4, ccui_win, tier(95));
  UI_WIDGET(ccui_item4, ccui_Layer4, background());
  UI_WIDGET(ccui_word4, ccui_Layer4, picture("arenaWin_word8.png", 57, 43));
  UI_WIDGET(ccui_goods4_1, ccui_Layer4, reward(166));
  UI_WIDGET(ccui_goods4_2, ccui_Layer4, reward(264));

  UI_WIDGET(ccui_Layer5, ccui_win, tier(7));
  UI_WIDGET(ccui_item5, ccui_Layer5, background());
  UI_WIDGET(ccui_word5, ccui_Layer5, picture("arenaWin_word9.png", 57, 42));
  UI_WIDGET(ccui_goods5_1, ccui_Layer5, reward(166));
  UI_WIDGET(ccui_goods5_2, ccui_Layer5, reward(264));

  // Below the list's area
  UI_WIDGET(ccui_Layer6, ccui_win, tier(-80));
  // This row reaches from -80 to 6, so at rest only its top six units are within the panel.
  UI_WIDGET(ccui_item6, ccui_Layer6, background());
  UI_WIDGET(ccui_word6, ccui_Layer6, places("第4-10名", 61, 42));
  UI_WIDGET(ccui_goods6_1, ccui_Layer6, reward(166));
  UI_WIDGET(ccui_goods6_2, ccui_Layer6, reward(264));

  UI_WIDGET(ccui_Layer7, ccui_win, tier(-168));
  UI_WIDGET(ccui_item7, ccui_Layer7, background());
  UI_WIDGET(ccui_word7, ccui_Layer7, places("第11-20名", 67, 43));
  UI_WIDGET(ccui_goods7_1, ccui_Layer7, reward(166));
  UI_WIDGET(ccui_goods7_2, ccui_Layer7, reward(264));

  UI_WIDGET(ccui_Layer8, ccui_win, tier(-256));
  UI_WIDGET(ccui_item8, ccui_Layer8, background());
  UI_WIDGET(ccui_word8, ccui_Layer8, places("第21-50名", 67, 43));
  UI_WIDGET(ccui_goods8_1, ccui_Layer8, reward(166));
  UI_WIDGET(ccui_goods8_2, ccui_Layer8, reward(264));

  // The lowest row that starts visible: the list has to move up by 345 to bring its lower edge to
  // the panel's. With both spare rows shown the distance grows to 522.
  UI_WIDGET(ccui_Layer9, ccui_win, tier(-345));
  UI_WIDGET(ccui_item9, ccui_Layer9, background());
  UI_WIDGET(ccui_word9, ccui_Layer9, places("50名以后", 61, 42));
  UI_WIDGET(ccui_goods9_1, ccui_Layer9, reward(166));
  UI_WIDGET(ccui_goods9_2, ccui_Layer9, reward(264));

  // Two spare tiers for the owner to show
  UI_WIDGET(ccui_Layer10, ccui_win, tier(-433).hidden());
  UI_WIDGET(ccui_item10, ccui_Layer10, background());
  // The spare rows carry the same captions as rows eight and nine, so showing them without new
  // texts would name two bands twice.
  UI_WIDGET(ccui_word10, ccui_Layer10, places("第21-50名", 69, 43));
  UI_WIDGET(ccui_goods10_1, ccui_Layer10, reward(166));
  UI_WIDGET(ccui_goods10_2, ccui_Layer10, reward(264));

  // Hidden through its panel alone; the children are not hidden themselves, so showing the panel
  // is enough to bring up the whole row.
  UI_WIDGET(ccui_Layer11, ccui_win, tier(-522).hidden());
  UI_WIDGET(ccui_item11, ccui_Layer11, background());
  UI_WIDGET(ccui_word11, ccui_Layer11, places("50名以后", 62, 43));
  UI_WIDGET(ccui_goods11_1, ccui_Layer11, reward(166));
  UI_WIDGET(ccui_goods11_2, ccui_Layer11, reward(264));
};

}  // namespace ccs_ui

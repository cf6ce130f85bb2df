#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The choice of a buff before an arena fight: four cards, each with its icon, picture and seconds left, under a title and over a
/// note that one is chosen by itself after five seconds. The selection marks and name pictures are for the owner to show.
class arenaWin_buff_ExportJson final : public AnnotatedLayout {
  static constexpr ImageDesign choiceFrame(float x, float y) { return image("areaWin_choice2.png").at(x, y); }
  static constexpr ImageDesign selectionMark(float x, float y) { return image("arenaWin_choose1.png").at(x, y).hidden(); }
  static constexpr LabelDesign timer(float x) { return label("5秒", 24, colour::body).at(x, 153); }

  // A card; the places inside it differ by a point from card to card.
  static constexpr PanelDesign card(float x) { return panel(130, 190).at(x, 64); }
  static constexpr ImageDesign cardBackground(float x) { return image("areaWin_bg11.png").at(x, 116); }
  static constexpr ImageDesign icon(float x) { return image(frame::itemSlot).at(x, 116); }
  static constexpr ImageDesign slotFrame() { return image(frame::itemSlot).at(67, 116); }
  static constexpr ImageDesign buff(Literal frame, float x) { return image(frame).at(x, 17); }

 public:
  UI_TOP(ccui_root, panel(825, 280));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(825, 280));
  UI_WIDGET(ccui_Image_2, ccui_win, looseImage("ui/arena/areaWin_bg7.png").at(414, 150));

  UI_WIDGET(ccui_chocie1, ccui_win, choiceFrame(191, 159));
  UI_WIDGET(ccui_chocie2, ccui_win, choiceFrame(347, 159));
  UI_WIDGET(ccui_chocie3, ccui_win, choiceFrame(503, 160));
  UI_WIDGET(ccui_chocie4, ccui_win, choiceFrame(660, 159));

  UI_WIDGET(ccui_Layer1, ccui_win, card(125));
  UI_WIDGET(ccui_icon1_0, ccui_Layer1, cardBackground(65));
  UI_WIDGET(ccui_icon1, ccui_Layer1, icon(66));
  UI_WIDGET(ccui_itemFrame1, ccui_Layer1, slotFrame());
  UI_WIDGET(ccui_buff1, ccui_Layer1, buff("arenaWin_buff5122.png", 66));

  UI_WIDGET(ccui_Layer2, ccui_win, card(282));
  UI_WIDGET(ccui_icon2_0, ccui_Layer2, cardBackground(67));
  UI_WIDGET(ccui_icon2, ccui_Layer2, icon(67));
  UI_WIDGET(ccui_itemFrame2, ccui_Layer2, slotFrame());
  UI_WIDGET(ccui_buff2, ccui_Layer2, buff("arenaWin_buff5123.png", 67));

  UI_WIDGET(ccui_Layer3, ccui_win, card(439));
  UI_WIDGET(ccui_icon3_0, ccui_Layer3, cardBackground(66));
  UI_WIDGET(ccui_icon3, ccui_Layer3, icon(66));
  UI_WIDGET(ccui_itemFrame3, ccui_Layer3, slotFrame());
  UI_WIDGET(ccui_buff3, ccui_Layer3, buff("arenaWin_buff5124.png", 65));

  UI_WIDGET(ccui_Layer4, ccui_win, card(595));
  UI_WIDGET(ccui_icon4_0, ccui_Layer4, cardBackground(65));
  UI_WIDGET(ccui_icon4, ccui_Layer4, icon(65));
  UI_WIDGET(ccui_itemFrame4, ccui_Layer4, slotFrame());
  UI_WIDGET(ccui_buff4, ccui_Layer4, buff("arenaWin_buff5136.png", 66));

  // The edges and the title, above the top edge
  UI_WIDGET(ccui_Image_2_0, ccui_win, image("com_pic1.png").at(414, 343));
  UI_WIDGET(ccui_Image_2_1, ccui_win, image("com_pic2.png").at(414, 10));
  UI_WIDGET(ccui_Image_2_0_1, ccui_win, image("arenaWin_title5.png").at(414, 318));

  UI_WIDGET(ccui_choose1, ccui_win, selectionMark(191, 159));
  UI_WIDGET(ccui_choose2, ccui_win, selectionMark(347, 159));
  UI_WIDGET(ccui_choose3, ccui_win, selectionMark(503, 160));
  UI_WIDGET(ccui_choose4, ccui_win, selectionMark(660, 159));
  UI_WIDGET(ccui_Label_16, ccui_win, label("5秒后会自动帮玩家选择挑战buff", 18, colour::body).at(423, 37));
  UI_WIDGET(ccui_text1, ccui_win, timer(191));
  UI_WIDGET(ccui_text2, ccui_win, timer(347));
  UI_WIDGET(ccui_text3, ccui_win, timer(503));
  UI_WIDGET(ccui_text4, ccui_win, timer(660));
  UI_WIDGET(ccui_name1, ccui_win, image("arenaWin_property1.png").at(191, 228).hidden());
  UI_WIDGET(ccui_name2, ccui_win, image("arenaWin_property2.png").at(347, 228).hidden());
  UI_WIDGET(ccui_name3, ccui_win, image("arenaWin_property3.png").at(503, 228).hidden());
  UI_WIDGET(ccui_name4, ccui_win, image("arenaWin_property4.png").at(660, 228).hidden());
};

}  // namespace ccs_ui

/*
 * Lays out a fixed-size panel of eight check boxes whose captions are separate labels. Two
 * constexpr helpers hold the shared look, so the widget lines give only text and position. Boxes 1
 * to 4 belong to the title bar at y 365, boxes 5 to 8 to the one at y 175, and a box and its
 * caption share a number.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The chat settings: two groups of four channel switches, world, guild, team and private chat, each group under a title bar
/// whose caption is a picture. The captions are labels beside their boxes.
class chatWin_auto_ExportJson final : public EagerLayout {
  static constexpr CheckBoxDesign box(float x, float y) { return checkBox(look::tick).at(x, y); }
  // The left anchor starts the text at x whatever its length: box 1 is centred at 114 and its
  // caption starts at 133, 19 further right.
  static constexpr LabelDesign caption(Literal text, float x, float y) { return label(text, 18, colour::body).at(x, y, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(485, 385));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(485, 385));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::tip, 488, 385).at(248, 196));
  UI_WIDGET(ccui_Image_3, ccui_win, stretched(frame::tipTitleBar, 480, 32).at(248, 365));
  UI_WIDGET(ccui_Image_4, ccui_win, image("chatWin_word1.png").at(248, 367));
  UI_WIDGET(ccui_Image_3_0, ccui_win, stretched(frame::tipTitleBar, 480, 32).at(248, 175));
  UI_WIDGET(ccui_Image_4_0, ccui_win, image("chatWin_word2.png").at(248, 176));

  UI_WIDGET(ccui_CheckBox1, ccui_win, box(114, 310));
  UI_WIDGET(ccui_CheckBox2, ccui_win, box(330, 310));
  UI_WIDGET(ccui_CheckBox3, ccui_win, box(113, 242));
  UI_WIDGET(ccui_CheckBox4, ccui_win, box(329, 242));
  UI_WIDGET(ccui_Label1, ccui_win, caption("世界", 133, 311));
  UI_WIDGET(ccui_Label2, ccui_win, caption("行会", 349, 311));
  UI_WIDGET(ccui_Label3, ccui_win, caption("组队", 133, 242));
  UI_WIDGET(ccui_Label4, ccui_win, caption("私聊", 349, 242));

  // This group repeats the upper one 188 units lower (310 - 188 = 122, 242 - 188 = 54) with the
  // same four words, so only the number tells the two world switches apart.
  UI_WIDGET(ccui_CheckBox5, ccui_win, box(114, 122));
  UI_WIDGET(ccui_CheckBox6, ccui_win, box(330, 122));
  UI_WIDGET(ccui_CheckBox7, ccui_win, box(113, 54));
  UI_WIDGET(ccui_CheckBox8, ccui_win, box(329, 54));
  UI_WIDGET(ccui_Label5, ccui_win, caption("世界", 133, 123));
  UI_WIDGET(ccui_Label6, ccui_win, caption("行会", 349, 123));
  UI_WIDGET(ccui_Label7, ccui_win, caption("组队", 133, 54));
  UI_WIDGET(ccui_Label8, ccui_win, caption("私聊", 349, 54));

  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::close).at(480, 367));
};

}  // namespace ccs_ui

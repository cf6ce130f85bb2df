/*
 * Builds the form from pairs: a drawn field and, over it, an empty panel for the input. The two
 * are siblings and are placed differently, the field by its centre and the panel by its lower left
 * corner, so moving one leaves the other behind.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The dialog that sends a red packet to the guild: how many, how much and a message. The owner puts a text input into each of
/// `ccui_input1` to `ccui_input3`.
class guildmoney_3_ExportJson final : public ReportingLayout {
  // The height is fixed at 34, so callers choose only the width and the centre.
  static constexpr ImageDesign field(float width, float x, float y) {
    return nineSlice("com_listbg28.png", {10, 10, 1, 1}, width, 34).at(x, y);
  }
  static constexpr LabelDesign caption(Literal text, float y) { return label(text, 20, colour::white).at(50, y, anchor::left); }

 public:
  UI_REPORTING(guildmoney_3_ExportJson, "commonUI0");

  UI_TOP(ccui_root, panel(435, 350).tag(26));
  UI_WIDGET(ccui_win, ccui_root, panel(435, 350).tag(27));
  UI_WIDGET(ccui_Image_2, ccui_win, image("com_listbg26.png").lateSize(395, 291).at(200, 148).tag(28));
  UI_WIDGET(ccui_close, ccui_win, pushButton({"com_listbg25.png"}).at(413, 316).tag(30));

  // Count and amount
  UI_WIDGET(ccui_Image_13, ccui_win, field(152, 208, 229).tag(39));
  UI_WIDGET(ccui_Image_14, ccui_win, field(152, 208, 163).tag(40));
  UI_WIDGET(ccui_Label_15, ccui_win, label("个", 20, colour::white).at(297, 230).tag(41));
  UI_WIDGET(ccui_Label_16, ccui_win, label("元宝", 20, colour::white).at(286, 163, anchor::left).tag(42));
  // The caption "留言" below takes over this name, so no member reaches "红包个数".
  UI_SHADOWED(ccui_Label_8, ccui_win, caption("红包个数", 230).tag(34));
  UI_WIDGET(ccui_Label_10, ccui_win, label("行会人数：", 18, {251, 202, 166}).at(50, 199, anchor::left).tag(36));
  UI_WIDGET(ccui_number, ccui_win, label("60", 18, {251, 202, 166}).at(141, 199, anchor::left).tag(37));
  UI_WIDGET(ccui_sendbtn, ccui_win, pushButton({"com_listbg23.png", "com_listbg24.png"}).at(199, 49).tag(88));
  UI_WIDGET(ccui_title, ccui_win, image("com_listbg27.png").lateSize(396, 72).at(201, 314).tag(179));
  UI_WIDGET(ccui_type, ccui_win, caption("总金额", 163).tag(181));
  // Covers its field: from 133, 214 the 150 by 30 panel has its centre at 208, 229, just where
  // `ccui_Image_13` is centred.
  UI_WIDGET(ccui_input1, ccui_win, panel(150, 30).at(133, 214).tag(184));
  UI_WIDGET(ccui_input2, ccui_win, panel(150, 30).at(133, 149).tag(186));

  // Message
  UI_WIDGET(ccui_Label_8, ccui_win, caption("留言", 114).tag(195));
  UI_WIDGET(ccui_Image_9, ccui_win, field(250, 257, 114).tag(196));
  // Matches `ccui_Image_9` in size, and its centre, 132 + 125 and 97 + 17, is the field's 257,
  // 114.
  UI_WIDGET(ccui_input3, ccui_win, panel(250, 34).at(132, 97).tag(197));
};

}  // namespace ccs_ui

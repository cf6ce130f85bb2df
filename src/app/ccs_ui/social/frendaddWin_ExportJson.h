#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The window that finds a player by name and adds the player as a friend. Its search panel and its result panel share the middle
/// of one background: the owner shows one of them. The buttons and the search image take a frame of the common sheet, which the
/// window does not request.
class frendaddWin_ExportJson final : public ReportingLayout {
  static constexpr ButtonLook pressed{"com_btnStyle1P.png"};

  static constexpr LabelDesign caption(Literal text, float y) { return label(text, 18, colour::headingAmber).at(431, y); }
  static constexpr LabelDesign value(float y) { return label("", 18, colour::white).at(524, y); }
  static constexpr LabelDesign onButton(Literal text) { return label(text, 18, colour::white).at(48, 21); }

 public:
  UI_REPORTING(frendaddWin_ExportJson, "friendUI");

  UI_TOP(ccui_root, panel(960, 640).tag(163));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(960, 640).tag(164));
  UI_WIDGET(ccui_Bg, ccui_win, image("friend_bg2.png").lateSize(415, 264).at(480, 320).tag(165));
  UI_WIDGET(ccui_title, ccui_win, label("添加好友", 20, colour::headingAmber).at(479, 417).tag(166));

  // The player found
  UI_WIDGET(ccui_win2, ccui_root, panel(960, 640).tag(173));
  UI_WIDGET(ccui_Buttonadd, ccui_win2, pushButton(pressed).at(401, 240).tag(174));
  UI_WIDGET(ccui_Label_12, ccui_Buttonadd, onButton("确定添加").tag(176));
  UI_WIDGET(ccui_Buttoncancel, ccui_win2, pushButton(pressed).at(579, 240).tag(175));
  UI_WIDGET(ccui_Label_13, ccui_Buttoncancel, onButton("取消添加").tag(177));
  UI_WIDGET(ccui_Label_14, ccui_win2, caption("名字：", 370).tag(178));
  UI_WIDGET(ccui_Label_15, ccui_win2, caption("等级：", 331).tag(179));
  UI_WIDGET(ccui_Label_16, ccui_win2, caption("职业：", 293).tag(180));
  UI_WIDGET(ccui_name, ccui_win2, value(368).tag(181));
  UI_WIDGET(ccui_lv, ccui_win2, value(330).tag(182));
  UI_WIDGET(ccui_career, ccui_win2, value(291).tag(183));

  // The search
  UI_WIDGET(ccui_win3, ccui_root, panel(960, 640).tag(185));
  UI_WIDGET(ccui_textfieldBg, ccui_win3, nineSlice("friend_ipBg.png", {40, 40, 1, 1}, 260, 50).at(491, 322).tag(169));
  UI_WIDGET(ccui_inputtext, ccui_win3, textField("点击输入玩家名字", 20, 256, 27).at(490, 322).tag(164));
  UI_WIDGET(ccui_Btn_search, ccui_win3, image("com_btnStyle1P.png").lateSize(96, 40).at(490, 241).tag(170));  // an image, not a button
  UI_WIDGET(ccui_Label, ccui_Btn_search, label("搜索", 18, colour::white).at(48, 20).tag(171));
};

}  // namespace ccs_ui

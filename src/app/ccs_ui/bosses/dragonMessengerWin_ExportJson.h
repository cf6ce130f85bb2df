#pragma once

#include "ccs_ui/designs/boss_parts.h"

namespace ccs_ui {

/// The dragon messenger's dialog, through which the player spends dragon island passes on the five floors of the dragon island:
/// the passes owned, the uses left today and a button for each floor.
class dragonMessengerWin_ExportJson final : public EagerLayout {
  static constexpr LabelDesign count(Literal text, Colour colour, float x, float y) {
    return label(text, 18, colour).at(x, y, anchor::left);
  }
  static constexpr AppButtonDesign floor(Literal caption, float x, float y) { return appButton(boss::messengerFloor, caption).at(x, y); }

 public:
  UI_TOP(ccui_root, panel(696, 446));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(696, 446).at(-2, 1));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::dialog, 696, 416).at(348, 208));
  UI_WIDGET(ccui_Image_4, ccui_win, image("com_title4.png").at(348, 430));
  UI_WIDGET(ccui_Label_5, ccui_win, label("神龙密使", 22, colour::listHeading).at(348, 424));
  UI_WIDGET(ccui_Image_6, ccui_win, image("dragonMessengerWin_bg1.png").at(348, 279));
  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::close).at(675, 392));

  UI_WIDGET(ccui_Label_11_0_0_1_2, ccui_win, count("当前拥有神龙岛密令：", colour::body, 26, 213));
  UI_WIDGET(ccui_Label_11_0_0_1_2_3, ccui_win, count("每日可使用次数：", colour::body, 26, 180));
  UI_WIDGET(ccui_number, ccui_win, count("100", colour::lightGold, 202, 213));
  UI_WIDGET(ccui_limitTime, ccui_win, count("2/2", colour::brightGreen, 169, 180));

  UI_WIDGET(ccui_btn1, ccui_win, floor("神龙峡谷（1层）", 129, 120));
  UI_WIDGET(ccui_btn2, ccui_win, floor("神龙沼泽（2层）", 349, 120));
  UI_WIDGET(ccui_btn3, ccui_win, floor("神龙祭坛（3层）", 570, 120));
  UI_WIDGET(ccui_btn4, ccui_win, floor("神龙巢穴（4层）", 129, 54));
  UI_WIDGET(ccui_btn5, ccui_win, floor("神龙神殿（5层）", 349, 54));

  UI_WIDGET(ccui_whyBtn, ccui_win, appButton(look::help).at(44, 373));
  UI_WIDGET(ccui_tips, ccui_win, count("中途退出，密令时间清空！", colour::brightGreen, 460, 180));
};

}  // namespace ccs_ui

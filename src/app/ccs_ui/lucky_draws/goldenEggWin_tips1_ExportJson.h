/*
 * Builds a small dialog with a title, cancel and confirm buttons, and a message put together from
 * separate labels and icons, since the pictures stand in the middle of the sentences. The gaps for
 * the icons depend on the lengths of the texts.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The prompt to buy the hammers that the player lacks for smashing golden eggs.
class goldenEggWin_tips1_ExportJson final : public EagerLayout {
  // Centred on x, so a changed text grows both ways. The first has nine characters of 18, about
  // 162 wide, and ends near 177; the text after the icon starts near 205.
  static constexpr LabelDesign words(Literal text, float x, float y) { return label(text, 18, colour::white).at(x, y); }

 public:
  UI_TOP(ccui_root, panel(328, 278));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(328, 278));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tip, 328, 278).at(163, 138));
  UI_WIDGET(ccui_titleBg, ccui_win, stretched(frame::tipTitleBar, 320, 32).at(163, 253));
  UI_WIDGET(ccui_Image_6, ccui_win, nineSlice(frame::tipPanel, 306, 160).at(164, 157));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::close).at(314, 255));
  UI_WIDGET(ccui_cancelBtn, ccui_win, pushButton(look::standard, "取消").at(89, 41));
  UI_WIDGET(ccui_sureBtn, ccui_win, pushButton(look::second, "确定", 20, colour::captionGold).at(238, 41));
  UI_WIDGET(ccui_titleLabel, ccui_win, label("提示", 22, colour::tipTitle).at(162, 255));

  // Two sentences, each with an icon in it
  UI_WIDGET(ccui_Label_13, ccui_win, words("道具不足，是否购买", 96, 190));
  UI_WIDGET(ccui_icon, ccui_win, image("goldenEggWin_icon1.png").scaled(0.8).at(192, 190));
  UI_WIDGET(ccui_Label_13_0, ccui_win, words("小金锤并使用", 259, 190));
  UI_WIDGET(ccui_Label_13_0_1, ccui_win, words("需花费", 130, 158));
  UI_WIDGET(ccui_gold, ccui_win, image(frame::ingot).scaled(0.8).at(172, 159));
  // Anchored at the left, so a longer cost grows away from the ingot.
  UI_WIDGET(ccui_number, ccui_win, label("1000", 18, colour::white).at(187, 158, anchor::left));
};

}  // namespace ccs_ui

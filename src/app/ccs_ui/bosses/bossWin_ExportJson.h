#pragma once

#include "ccs_ui/designs/boss_parts.h"

namespace ccs_ui {

/// The boss window: a tab for each boss kind and one for the kill record down the left edge, outside the frame; the list area for
/// the boss cells, two to a line; the page area for one boss detail page; and over both the kill record layer with its filters
/// "全部" and "我的", which shows until the owner hides it.
class bossWin_ExportJson final : public EagerLayout {
  static constexpr AppButtonDesign tab(Literal caption, float x, float y) { return appButton(boss::tab, caption).at(x, y); }
  static constexpr AppButtonDesign filter(float x) { return appButton(look::third).at(x, 481); }
  static constexpr LabelDesign filterCaption(Literal text, float x) { return label(text, 20, colour::captionGold).at(x, 477); }

 public:
  UI_TOP(ccui_root, panel(960, 640));
  UI_WIDGET(ccui_win, ccui_root, panel(960, 640));
  // The window frame; the record frame below takes its name.
  UI_SHADOWED(ccui_bg1, ccui_win, nineSlice(frame::window, 916, 560).at(487, 309));
  UI_WIDGET(ccui_titleBg1, ccui_win, image(frame::titlePlate).at(515, 601));
  UI_WIDGET(ccui_title1, ccui_win, image("bossWin_title.png").at(514, 591));

  UI_WIDGET(ccui_btn1, ccui_win, tab("世界", -2, 523));
  UI_WIDGET(ccui_btn6, ccui_win, tab("野外", -2, 396));
  UI_WIDGET(ccui_btn2, ccui_win, tab("VIP", -3, 333));
  UI_WIDGET(ccui_btn3, ccui_win, tab("周常", -2, 207));
  UI_WIDGET(ccui_btn4, ccui_win, tab("个人", -2, 270));
  UI_WIDGET(ccui_btn5, ccui_win, tab("记录", -2, 82));
  UI_WIDGET(ccui_btn7, ccui_win, tab("等级", -2, 459));
  UI_WIDGET(ccui_btn8, ccui_win, tab("皇城", -2, 144));

  UI_WIDGET(ccui_leftLayer1, ccui_win, panel(593, 515).at(48, 44));
  UI_WIDGET(ccui_bg2, ccui_leftLayer1, nineSlice(frame::innerPanel, 593, 515).at(295, 257));
  UI_WIDGET(ccui_listLayer, ccui_leftLayer1, panel(593, 515).at(2, 1));  // the boss cells

  UI_WIDGET(ccui_rightLayer1, ccui_win, panel(280, 515).at(647, 44));
  UI_WIDGET(ccui_bg3_0, ccui_rightLayer1, nineSlice(frame::windowPanel, 280, 515).at(140, 256));  // under the detail page

  UI_WIDGET(ccui_recordLayer, ccui_win, panel(872, 503).at(52, 50));
  UI_WIDGET(ccui_bg1, ccui_recordLayer, nineSlice(frame::windowPanel, 880, 520).at(435, 252));
  UI_WIDGET(ccui_Image_27, ccui_recordLayer, nineSlice(frame::innerPanel, 866, 460).at(435, 229));
  UI_WIDGET(ccui_mainLayer, ccui_recordLayer, panel(866, 460));  // the kill records
  UI_WIDGET(ccui_choice1, ccui_recordLayer, filter(60));
  UI_WIDGET(ccui_Label_31, ccui_recordLayer, filterCaption("全部", 59));
  UI_WIDGET(ccui_choice2, ccui_recordLayer, filter(175));
  UI_WIDGET(ccui_Label_32, ccui_recordLayer, filterCaption("我的", 175));

  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::closeInAllStates).at(937, 588));
  UI_WIDGET(ccui_btn9, ccui_win, tab("行会", -2, 143));  // one point under "皇城", drawn over it
};

}  // namespace ccs_ui

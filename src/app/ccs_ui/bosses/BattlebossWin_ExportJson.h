#pragma once

#include "ccs_ui/designs/boss_parts.h"

namespace ccs_ui {

/// The older personal boss window, without tabs: an empty list area for the owner's boss rows at the left, and at the right the
/// chosen boss's place, entry condition and scroll count over its drops and the enter button.
class BattlebossWin_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(960, 640));
  UI_WIDGET(ccui_win, ccui_root, panel(960, 640));
  UI_WIDGET(ccui_bg1, ccui_win, nineSlice(frame::window, 916, 560).at(487, 309));
  UI_WIDGET(ccui_titleBg1, ccui_win, image(frame::titlePlate).at(515, 601));
  UI_WIDGET(ccui_title1, ccui_win, image("bossWin_title.png").at(514, 591));

  UI_WIDGET(ccui_leftLayer1, ccui_win, panel(593, 515).at(48, 44));
  UI_WIDGET(ccui_bg2, ccui_leftLayer1, nineSlice(frame::innerPanel, 593, 515).at(295, 257));
  UI_WIDGET(ccui_listLayer, ccui_leftLayer1, panel(593, 515).at(2, 1));  // the boss rows

  UI_WIDGET(ccui_rightLayer4, ccui_win, panel(280, 515).at(652, 44));
  UI_WIDGET(ccui_bg3, ccui_rightLayer4, nineSlice(frame::windowPanel, 280, 515).at(134, 255));
  UI_WIDGET(ccui_titleBg2, ccui_rightLayer4, boss::infoBar());
  UI_WIDGET(ccui_title2, ccui_rightLayer4, boss::infoTitle());
  UI_WIDGET(ccui_label1, ccui_rightLayer4, boss::caption("刷新地点：", 77, 440));
  UI_WIDGET(ccui_label2, ccui_rightLayer4, boss::caption("进入条件：", 77, 402));
  UI_WIDGET(ccui_Label3, ccui_rightLayer4, boss::caption("个人BOSS卷轴：", 100, 364));
  UI_WIDGET(ccui_value1, ccui_rightLayer4, boss::greyValue("zu魔宫一层", 122, 440));
  UI_WIDGET(ccui_value2, ccui_rightLayer4, boss::greyValue("99转999级", 122, 402));
  UI_WIDGET(ccui_value3, ccui_rightLayer4, boss::greyValue("50/2", 169, 364));
  UI_WIDGET(ccui_titleBg3, ccui_rightLayer4, boss::dropsBar());
  UI_WIDGET(ccui_title3, ccui_rightLayer4, boss::dropsTitle());
  UI_WIDGET(ccui_enterBtn, ccui_rightLayer4, appButton(boss::enterPressedAsDisabled, "进入副本").at(131, 37));
  UI_WIDGET(ccui_item1, ccui_rightLayer4, boss::dropSlot(52, 219));
  UI_WIDGET(ccui_item2, ccui_rightLayer4, boss::dropSlot(137, 219));
  UI_WIDGET(ccui_item3, ccui_rightLayer4, boss::dropSlot(219, 219));
  UI_WIDGET(ccui_item4, ccui_rightLayer4, boss::dropSlot(52, 126));
  UI_WIDGET(ccui_item5, ccui_rightLayer4, boss::dropSlot(137, 126));
  UI_WIDGET(ccui_item6, ccui_rightLayer4, boss::dropSlot(219, 126));

  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::closeInAllStates).at(937, 588));
};

}  // namespace ccs_ui

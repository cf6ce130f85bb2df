#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The end of the flag war: the personal and the guild rankings side by side, each with a line of its own under it, and the
/// rewards below them.
class flagWarWin_account_ExportJson final : public EagerLayout {
  static constexpr LabelDesign head(Literal text, float x) { return label(text, 18, colour::body).at(x, 488); }

 public:
  UI_TOP(ccui_root, panel(1136, 640));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(1136, 640));
  UI_WIDGET(ccui_big_bg, ccui_win, image("flagWarWin_bg1.png").at(566, 316));
  UI_WIDGET(ccui_getBtn, ccui_win, pushButton(look::second, "领取").at(571, 90).hidden());
  UI_WIDGET(ccui_goodsLayer1, ccui_win, panel(330, 86).at(180, 140));
  UI_WIDGET(ccui_goodsLayer2, ccui_win, panel(330, 86).at(626, 139));

  UI_WIDGET(ccui_Label_7, ccui_win, head("排名", 230));
  UI_WIDGET(ccui_Label_7_0, ccui_win, head("角色名", 362));
  UI_WIDGET(ccui_Label_7_0_1, ccui_win, head("积分", 505));
  UI_WIDGET(ccui_Label_7_1, ccui_win, head("排名", 617));
  UI_WIDGET(ccui_Label_7_0_2, ccui_win, head("行会名", 749));
  UI_WIDGET(ccui_Label_7_0_1_2, ccui_win, head("旗子数", 892));
  UI_WIDGET(ccui_rankLayer1, ccui_win, panel(380, 160).at(184, 315));
  UI_WIDGET(ccui_rankLayer1_1, ccui_win, panel(380, 46).at(184, 266));
  UI_WIDGET(ccui_rankLayer2, ccui_win, panel(380, 160).at(572, 315));
  UI_WIDGET(ccui_rankLayer2_1, ccui_win, panel(380, 46).at(572, 266));

  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::darkClose).scaled(1.5F).at(1047, 525));
};

}  // namespace ccs_ui

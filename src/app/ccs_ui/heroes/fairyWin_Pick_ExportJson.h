#pragma once

#include "ccs_ui/designs/hero_parts.h"

namespace ccs_ui {

/// The pickup page of the sprite companion window: the kinds of loot the companion picks up by itself, in a free tier and, under the
/// divider, three paid tiers with their get buttons. Each kind has a mark, its name and "自动".
class fairyWin_Pick_ExportJson final : public EagerLayout {
  static constexpr ImageDesign mark(float x, float y) { return image("fairyWin_chooseBtn1.png").at(x, y); }
  static constexpr LabelDesign kind(Literal name, float y) { return hero::caption(name, 16).at(162, y, anchor::left); }
  static constexpr LabelDesign automatic(float y) { return label("自动", 16, colour::wordGold).at(285, y); }
  static constexpr AppButtonDesign get(float y) {
    return appButton({"fairyWin_get.png", "fairyWin_get.png", "fairyWin_get.png"}).at(58, y);
  }
  static constexpr LabelDesign tier(Literal caption, Colour ink, float x, float y) { return label(caption, 18, ink).at(x, y); }

 public:
  UI_TOP(ccui_root, panel(888, 516));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(888, 516));
  UI_WIDGET(ccui_bg, ccui_win, image("fairyWin_pickBg.png").at(444, 257));

  // The marks, names and words of the first nine kinds; the tenth comes last
  UI_WIDGET(ccui_pick1mark1, ccui_win, mark(128, 482));
  UI_WIDGET(ccui_pick1mark2, ccui_win, mark(128, 436));
  UI_WIDGET(ccui_pick2mark1, ccui_win, mark(128, 389));
  UI_WIDGET(ccui_pick2mark2, ccui_win, mark(128, 339));
  UI_WIDGET(ccui_pick3mark1, ccui_win, mark(128, 269));
  UI_WIDGET(ccui_pick3mark2, ccui_win, mark(128, 223));
  UI_WIDGET(ccui_pick4mark1, ccui_win, mark(128, 173));
  UI_WIDGET(ccui_pick4mark2, ccui_win, mark(128, 123));
  UI_WIDGET(ccui_pick4mark3, ccui_win, mark(128, 75));
  UI_WIDGET(ccui_pick1mark1Name, ccui_win, kind("金币", 489));
  UI_WIDGET(ccui_pick1mark2Name, ccui_win, kind("低级装备", 438));
  UI_WIDGET(ccui_pick2mark1Name, ccui_win, kind("绑元", 388));
  UI_WIDGET(ccui_pick2mark2Name, ccui_win, kind("适用药水", 337));
  UI_WIDGET(ccui_pick3mark1Name, ccui_win, kind("图腾碎片", 272));
  UI_WIDGET(ccui_pick3mark2Name, ccui_win, kind("神炉碎片", 223));
  UI_WIDGET(ccui_pick4mark1Name, ccui_win, kind("卷轴碎片", 174));
  UI_WIDGET(ccui_pick4mark2Name, ccui_win, kind("通行证", 123));
  UI_WIDGET(ccui_pick4mark3Name, ccui_win, kind("各种丹药", 74));
  UI_WIDGET(ccui_pick1mark1Str, ccui_win, automatic(488));
  UI_WIDGET(ccui_pick1mark2Str, ccui_win, automatic(437));
  UI_WIDGET(ccui_pick2mark1Str, ccui_win, automatic(387));
  UI_WIDGET(ccui_pick2mark2Str, ccui_win, automatic(336));
  UI_WIDGET(ccui_pick3mark1Str, ccui_win, automatic(273));
  UI_WIDGET(ccui_pick3mark2Str, ccui_win, automatic(225));
  UI_WIDGET(ccui_pick4mark1Str, ccui_win, automatic(175));
  UI_WIDGET(ccui_pick4mark2Str, ccui_win, automatic(123));
  UI_WIDGET(ccui_pick4mark3Str, ccui_win, automatic(75));

  // The paid tiers' get buttons, and the free tier's word
  UI_WIDGET(ccui_btn2, ccui_win, get(248));
  UI_WIDGET(ccui_btn3, ccui_win, get(151));
  UI_WIDGET(ccui_btn4, ccui_win, get(56));
  UI_WIDGET(ccui_Label_11, ccui_win, label("（免费）", 16, colour::wordGold).at(58, 457));

  UI_WIDGET(ccui_fengeImg, ccui_win, image("fairyWin_fenge.png").at(444, 304));
  UI_WIDGET(ccui_fengeLb, ccui_win, hero::caption("以下高级拾取，需开通月卡", 16).at(442, 307));

  UI_WIDGET(ccui_pickTitle1, ccui_win, tier("【基础】", colour::tipText, 57, 481));
  UI_WIDGET(ccui_pickTitle2, ccui_win, tier("【月卡】", colour::levelYellow, 56, 275));
  UI_WIDGET(ccui_pickTitle3, ccui_win, tier("【季卡】", colour::levelYellow, 56, 178));
  UI_WIDGET(ccui_pickTitle4, ccui_win, tier("【终身】", colour::levelYellow, 56, 82));

  UI_WIDGET(ccui_pick4mark4, ccui_win, mark(127, 27));
  UI_WIDGET(ccui_pick4mark4Name, ccui_win, kind("系统材料", 25));
  UI_WIDGET(ccui_pick4mark4Str, ccui_win, automatic(27));
};

}  // namespace ccs_ui

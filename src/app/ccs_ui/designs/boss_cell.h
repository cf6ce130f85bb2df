#pragma once

#include "ccs_ui/designs/boss_parts.h"

namespace ccs_ui::design {

/// A boss on the world-boss frame, two of which stand side by side in the list area of the boss window: the portrait that the
/// owner sets, the name, the level and the refresh state, under a selection frame and a hidden lock. The cells differ in where
/// the level caption stands and in their lock.
class BossCell : public EagerLayout {
 protected:
  struct Variant {
    LabelDesign levelCaption;
    ImageDesign lock;
  };

 private:
  static constexpr LabelDesign column(Literal text, float fontSize, Colour colour, float y) {
    return label(text, fontSize, colour).at(132, y, anchor::left);
  }

  const Variant variant_;

 public:
  UI_TOP(ccui_root, panel(295, 123));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(295, 123));
  UI_WIDGET(ccui_bg1, ccui_win, image("bossWin_worldBoss.png").at(148, 63));
  UI_WIDGET(ccui_headPic, ccui_win, emptyImage().at(63, 64));

  UI_WIDGET(ccui_name, ccui_win, column("狂暴野猪怪啊啊", 20, colour::columnHeading, 93));
  UI_WIDGET(ccui_label1, ccui_win, LabelDesign(variant_.levelCaption));
  UI_WIDGET(ccui_lv, ccui_win, label("99转999级", 18, boss::levelGold).at(189, 61, anchor::left));
  UI_WIDGET(ccui_state, ccui_win, column("已刷新", 20, colour::greenValue, 29));

  UI_WIDGET(ccui_chosen, ccui_win, nineSlice("bossWin_chosen.png", {29, 23, 1, 1}, 295, 123).at(147, 63));
  UI_WIDGET(ccui_lock, ccui_win, ImageDesign(variant_.lock).hidden());

 protected:
  explicit BossCell(const Variant& variant) : variant_(variant) {}
};

}  // namespace ccs_ui::design

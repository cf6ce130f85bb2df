#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One place of the festival tree ranking, as wide as its list layer: the medal or the number of the place, the player, what the
/// place takes and four reward slots.
class festivalTreeWin_rankItem_ExportJson final : public EagerLayout {
  static constexpr ImageDesign rewardSlot(float x) { return image(frame::itemSlot).at(x, 47); }

 public:
  UI_TOP(ccui_root, panel(680, 95));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(680, 95));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::itemCard, 680, 95).at(342, 47));
  UI_WIDGET(ccui_rank, ccui_win, image("com_rank1.png").at(64, 47));
  UI_WIDGET(ccui_rankLabel, ccui_win, label("4", 20, colour::body).at(64, 44));
  UI_WIDGET(ccui_name, ccui_win, label("玩家名字六个", 18, colour::body).at(208, 59));
  UI_WIDGET(ccui_goods1, ccui_win, rewardSlot(377));
  UI_WIDGET(ccui_goods2, ccui_win, rewardSlot(457));
  UI_WIDGET(ccui_goods3, ccui_win, rewardSlot(538));
  UI_WIDGET(ccui_condition, ccui_win, label("玩家名字六个", 16, colour::body).at(208, 22));
  UI_WIDGET(ccui_goods4, ccui_win, rewardSlot(619));
};

}  // namespace ccs_ui

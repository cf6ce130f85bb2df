#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// A guild in the list of the other guilds' rewards: its medal, name and guild points, four rewards on a plate and a fifth for its
/// members.
class huangChengZhanWin_guildPointItem_ExportJson final : public EagerLayout {
  static constexpr ImageDesign slot(float x) { return image(frame::itemSlot).at(x, 66); }

 public:
  UI_TOP(ccui_root, panel(865, 116));
  UI_WIDGET(ccui_win, ccui_root, panel(865, 116));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::itemCard, 865, 116).at(432, 56));
  UI_WIDGET(ccui_rank, ccui_win, image("com_rank1.png").at(73, 56));
  UI_WIDGET(ccui_name, ccui_win, label("Text Label", 20, colour::body).at(240, 56));
  UI_WIDGET(ccui_number, ccui_win, label("Text Label", 20, colour::body).at(404, 56));
  UI_WIDGET(ccui_Image_14, ccui_win, stretched("huangChengZhanWin_bg9.png", 320, 80).at(621, 65));
  UI_WIDGET(ccui_Image_14_0, ccui_win, image("huangChengZhanWin_word12.png").at(624, 13));
  UI_WIDGET(ccui_memberReward, ccui_win, image("huangChengZhanWin_word11.png").at(816, 14));
  UI_WIDGET(ccui_goods1, ccui_win, slot(510));
  UI_WIDGET(ccui_goods2, ccui_win, slot(585));
  UI_WIDGET(ccui_goods3, ccui_win, slot(660));
  UI_WIDGET(ccui_goods4, ccui_win, slot(735));
  UI_WIDGET(ccui_goods5, ccui_win, slot(820));  // off the plate, for the members
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/designs/activity_parts.h"

namespace ccs_ui {

/// The end of a winner-is-king match: the player's name on a banner, the survival reward, an area for the owner's information, and
/// along the foot the player's points rank, points and points reward.
class activityWin_szwwpop_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(843, 535));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(843, 535));
  UI_COLOUR_LAYER(ccui_win);
  UI_WIDGET(ccui_Image_BG, ccui_win, image("szww_pop_BG.png").at(422, 268));
  UI_WIDGET(ccui_Image_titlebg, ccui_win, image("szww_pop_endlive.png").at(423, 346));
  UI_WIDGET(ccui_Label_myname, ccui_win, label("玩家名字名字", 25, colour::tipText).at(468, 342));
  UI_WIDGET(ccui_Image_5, ccui_win, image("szww_pop_livereward.png").at(342, 282));
  UI_WIDGET(ccui_goods1, ccui_win, activity::smallSlot(405, 282));
  UI_WIDGET(ccui_goods2, ccui_win, activity::smallSlot(459, 282));
  UI_WIDGET(ccui_Image_title2, ccui_win, image("szww_pop_title.png").at(430, 226));

  // Along the foot
  UI_WIDGET(ccui_Image_11, ccui_win, image("szww_pop_myscore.png").at(219, 44));
  UI_WIDGET(ccui_Image_12, ccui_win, image("szww_pop_reward.png").at(461, 44));
  UI_WIDGET(ccui_goods1_1, ccui_win, activity::smallSlot(524, 44));
  UI_WIDGET(ccui_goods2_1, ccui_win, activity::smallSlot(578, 44));
  UI_WIDGET(ccui_layer_info, ccui_win, panel(400, 130).at(236, 80).scaled(1.00131571F, 1));
  UI_COLOUR_LAYER(ccui_layer_info);
  UI_WIDGET(ccui_Label_19, ccui_win, label("您的积分排名为：", 16, colour::white).at(313, 55));
  UI_WIDGET(ccui_Label_rank, ccui_win, label("第1名", 16, colour::tipText).at(378, 55, anchor::left));
  UI_WIDGET(ccui_Label_21, ccui_win, label("共有500积分", 16, colour::tipText).at(295, 32));
  UI_WIDGET(ccui_Image_close, ccui_win, image(frame::close).at(806, 397).z(1));  // an image, not a button
};

}  // namespace ccs_ui

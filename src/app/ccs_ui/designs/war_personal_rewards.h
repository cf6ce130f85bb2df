#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui::design {

/// A war's page of personal rewards: a row of five column heads over an empty list that takes one row per ranked player.
class WarPersonalRewardsPage : public EagerLayout {
 protected:
  struct Variant {
    Size size;
    Vec2 window;
    Literal background;
    Vec2 backgroundCentre;
    float rankWidth;
    /// The centres of the cells: rank, role name, guild, personal points, reward.
    float rank, name, guild, points, reward;
    float headY;
    Vec2 list;
  };

 private:
  const Variant variant_;

  static constexpr ImageDesign cell(float width, float x, float y) { return nineSlice(frame::columnHeader, width, 30).at(x, y); }
  static constexpr LabelDesign head(Literal text, float cellWidth) { return label(text, 20, colour::body).at(cellWidth / 2, 15); }

 public:
  UI_TOP(ccui_root, panel(variant_.size.width, variant_.size.height));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(variant_.size.width, variant_.size.height).at(variant_.window.x, variant_.window.y));
  UI_WIDGET(ccui_big_bg, ccui_win, image(variant_.background).at(variant_.backgroundCentre.x, variant_.backgroundCentre.y));

  // The heads. Two pairs share a name: the members hold the later ones, each cell's `subChildren` its own.
  UI_WIDGET(ccui_Image_3, ccui_win, cell(variant_.rankWidth, variant_.rank, variant_.headY));
  UI_SHADOWED(ccui_Label_4, ccui_Image_3, head("排名", variant_.rankWidth));
  UI_WIDGET(ccui_Image_3_0, ccui_win, cell(150, variant_.name, variant_.headY));
  UI_WIDGET(ccui_Label_4, ccui_Image_3_0, head("角色名字", 150));
  UI_WIDGET(ccui_Image_3_0_1, ccui_win, cell(150, variant_.guild, variant_.headY));
  UI_WIDGET(ccui_Label_42, ccui_Image_3_0_1, head("所属行会", 150));
  UI_WIDGET(ccui_Image_3_0_1_2, ccui_win, cell(320, variant_.reward, variant_.headY));  // made before the points cell on its left
  UI_SHADOWED(ccui_Label_423, ccui_Image_3_0_1_2, head("奖励", 320));
  UI_WIDGET(ccui_Image_3_0_1_2_3, ccui_win, cell(150, variant_.points, variant_.headY));
  UI_WIDGET(ccui_Label_423, ccui_Image_3_0_1_2_3, head("个人积分", 150));

  UI_WIDGET(ccui_Layer, ccui_win, panel(870, 410).at(variant_.list.x, variant_.list.y));  // takes four rows

 protected:
  explicit WarPersonalRewardsPage(const Variant& variant) : variant_(variant) {}
};

/// One ranked player on a war's page of personal rewards: the place as a number and as a medal, the player, the guild, the points
/// and the rewards of the place.
class WarPersonalRewardsRow : public EagerLayout {
  const Literal background_;

  static constexpr LabelDesign value(float x) { return label("Text Label", 20, colour::white).at(x, 49); }

 public:
  UI_TOP(ccui_root, panel(870, 100));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(870, 100));
  UI_WIDGET(ccui_bg, ccui_win, stretched(background_, 870, 100).at(435, 50));
  UI_WIDGET(ccui_rank, ccui_win, value(51));  // over the medal; the owner hides one
  UI_WIDGET(ccui_rank_icon, ccui_win, image("com_rank1.png").at(50, 50));
  UI_WIDGET(ccui_name, ccui_win, value(175));
  UI_WIDGET(ccui_guild, ccui_win, value(325));
  UI_WIDGET(ccui_number, ccui_win, value(475));
  UI_WIDGET(ccui_goodsLayer, ccui_win, panel(250, 80).at(581, 12));

 protected:
  explicit WarPersonalRewardsRow(Literal background) : background_(background) {}
};

}  // namespace ccs_ui::design

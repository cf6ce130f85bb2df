#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The arena's overall ranking: six column heads over a holder for the ranking rows, and the player's own rank at the foot. It
/// fills the arena window's page holder.
class arenaWin_rank_ExportJson final : public AnnotatedLayout {
  static constexpr ImageDesign cell(float width, float x) { return nineSlice(frame::columnHeader, width, 40).at(x, 502); }
  static constexpr LabelDesign heading(Literal text, float x) { return label(text, 20, colour::columnHeading).at(x, 502); }
  static constexpr LabelDesign own(Literal text, float x, float y) { return label(text, 20, colour::white).at(x, y, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(900, 530));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(900, 530));
  UI_WIDGET(ccui_Image_7, ccui_win, nineSlice(frame::innerPanel, 890, 520).at(451, 266));

  UI_WIDGET(ccui_Image_4, ccui_win, cell(120, 77));
  UI_WIDGET(ccui_Image_4_0, ccui_win, cell(150, 211));
  UI_WIDGET(ccui_Image_4_0_1, ccui_win, cell(120, 345));
  UI_WIDGET(ccui_Image_4_0_1_2, ccui_win, cell(120, 464));
  UI_WIDGET(ccui_Image_4_0_1_2_3, ccui_win, cell(180, 613));
  UI_WIDGET(ccui_Image_4_0_1_2_3_4, ccui_win, cell(180, 793));
  UI_WIDGET(ccui_line, ccui_win, stretched(frame::line, 880, 2).at(451, 84));
  UI_WIDGET(ccui_Label_5, ccui_win, heading("排名", 77));
  UI_WIDGET(ccui_Label_50, ccui_win, heading("角色名", 211));
  UI_WIDGET(ccui_Label_51, ccui_win, heading("等级", 345));
  UI_WIDGET(ccui_Label_52, ccui_win, heading("职业", 464));
  UI_WIDGET(ccui_Label_53, ccui_win, heading("所属行会", 613));
  UI_WIDGET(ccui_Label_4, ccui_win, heading("所属服务器", 793));

  // The zone, over the own rank, for the owner to show in its place
  UI_WIDGET(ccui_Label_27, ccui_win, own("我的赛区：", 22, 40).hidden());
  UI_WIDGET(ccui_area, ccui_win, own("一级青铜赛区", 122, 40).hidden());
  UI_WIDGET(ccui_Label_27_1, ccui_win, label("每天22点结算排名奖励", 20, colour::columnHeading).at(650, 43, anchor::left));

  UI_WIDGET(ccui_Panel_32, ccui_win, panel(880, 390).at(13, 90));
  UI_WIDGET(ccui_Label_27_2, ccui_win, own("我的排名：", 24, 43));
  UI_WIDGET(ccui_rank, ccui_win, own("50名", 123, 43));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One threshold of a cumulative top-up event where the player picks a reward: the threshold on a title bar, an area for the item
/// slots beside a claim button, and an area for the reward choice cells under a prompt. It is wider than the 656-wide list areas
/// and fits the page area of the newer event hall.
class jingcaiCountItem2_ExportJson final : public ReportingLayout {
  /// The editor's default button, which no sheet holds: only the caption shows.
  static constexpr ButtonLook claim{"GUI/button.png", {}, {}, 20, colour::captionLight};

 public:
  UI_REPORTING(jingcaiCountItem2_ExportJson, "commonUI0", "jingcaihuodongWin0");

  UI_TOP(ccui_root, panel(680, 265).tag(1062));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(680, 265).at(1, -1).tag(1063));
  UI_WIDGET(ccui_Image_2, ccui_win, image("jchd_title.png").lateSize(676, 45).at(340, 243).tag(1064));
  UI_WIDGET(ccui_titleLabel, ccui_win, label("活动期间累计充值达到500元宝", 20, colour::headingCream).at(3, 243, anchor::left).tag(1065));
  UI_WIDGET(ccui_getBtn, ccui_win, pushButton(claim, "领取").at(584, 125).tag(1068));
  UI_WIDGET(ccui_itemLayer, ccui_win, panel(500, 92).at(1, 127).tag(1069));
  UI_WIDGET(ccui_name, ccui_win, label("Text Label", 22, colour::rankingName).at(577, 239).hidden().tag(1158));
  UI_WIDGET(ccui_chooseLayer, ccui_win, panel(500, 92).at(5, 3).tag(18834));
  UI_WIDGET(ccui_line, ccui_win, nineSlice("GUI/image.png", {8, 2, 1, 1}, 500, 2).at(252, 125).tag(18835));  // the editor's default image
  UI_WIDGET(ccui_Label_4, ccui_win, label("请选择您所需的奖励", 18, {255, 170, 5}).at(84, 110).tag(24752));
  UI_WIDGET(ccui_Label_5, ccui_win, label("（请在物品右侧勾选框内打“√”）", 16, colour::eventText).at(290, 109).tag(24753));
};

}  // namespace ccs_ui

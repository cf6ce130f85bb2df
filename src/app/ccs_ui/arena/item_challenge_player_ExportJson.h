#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// A ranked-match opponent in a row: an avatar frame at the left, the name and career on a title bar, combat power and rank below,
/// and a "挑 战" button at the right. Its common frames come with the common sheet, which it does not request.
class item_challenge_player_ExportJson final : public ReportingLayout {
  static constexpr Colour tan{192, 163, 117};

  static constexpr LabelDesign text(Literal text, float size, Colour ink, float x, float y) {
    return label(text, size, ink).at(x, y, anchor::left);
  }

 public:
  UI_REPORTING(item_challenge_player_ExportJson, "qualifyingWin0");

  UI_TOP(ccui_item, panel(570, 100).tag(143));
  UI_WIDGET(ccui_img_item_bg, ccui_item, nineSlice("img_challenge_item_bg.png", {31, 23, 1, 1}, 514, 80).at(312, 50).tag(144));
  UI_WIDGET(ccui_img_title_bar, ccui_item, stretched("com_tipsTitleBg.png", 450, 38).at(78, 68, anchor::left).tag(146));
  UI_WIDGET(ccui_img_avatar_border, ccui_item, image("img_avatar_border.png").lateSize(101, 101).at(50, 50).tag(148));

  UI_WIDGET(ccui_lbl_player_name, ccui_item, text("排位赛玩家", 20, tan, 104, 67).tag(150));
  UI_WIDGET(ccui_lbl_fight_value_title, ccui_item, text("战斗力:", 18, tan, 104, 33).tag(152));
  UI_WIDGET(ccui_lbl_fight_value, ccui_item, text("999999", 18, {209, 117, 116}, 163, 33).tag(154));
  UI_WIDGET(ccui_lbl_rank_title, ccui_item, text("排名:", 18, tan, 337, 33).tag(157));
  UI_WIDGET(ccui_lbl_rank, ccui_item, text("999999", 18, {232, 228, 94}, 378, 33).tag(158));
  UI_WIDGET(ccui_lbl_career, ccui_item, text("战士", 20, tan, 378, 67).tag(160));
  UI_WIDGET(ccui_btn_challenge, ccui_item, pushButton(look::plain, "挑 战").at(505, 50).tag(161));
};

}  // namespace ccs_ui

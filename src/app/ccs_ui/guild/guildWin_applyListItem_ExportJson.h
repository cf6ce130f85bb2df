#pragma once

#include "ccs_ui/designs/guild_parts.h"

namespace ccs_ui {

/// One applicant in the list of applications, with a button to accept and one to refuse.
class guildWin_applyListItem_ExportJson final : public ReportingLayout {
  static constexpr LabelDesign column(Literal sample, float x) { return guild::rowValue(sample).at(x, 23); }

 public:
  UI_REPORTING(guildWin_applyListItem_ExportJson, "commonUI0", "guildWin0");

  UI_TOP(ccui_root, panel(682, 44).tag(272));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(682, 44).tag(275));
  UI_WIDGET(ccui_bg, ccui_win, stretched("com_rank_item1.png", 682, 44).at(341, 22).tag(276));

  UI_WIDGET(ccui_name, ccui_win, column("玩家的名字", 73).tag(277));
  UI_WIDGET(ccui_lv, ccui_win, column("100", 188).tag(279));
  UI_WIDGET(ccui_career, ccui_win, column("战士", 277).tag(282));
  UI_WIDGET(ccui_battle, ccui_win, column("100000", 381).tag(284));
  UI_WIDGET(ccui_state, ccui_win, label("在线", 20, colour::greenValue).at(485, 23).tag(286));

  UI_WIDGET(ccui_correctBtn, ccui_win, pushButton({"guildWin_agree.png"}).at(639, 20).tag(308));
  UI_WIDGET(ccui_cancelBtn, ccui_win, pushButton({"guildWin_delete.png"}).at(569, 20).tag(310));
};

}  // namespace ccs_ui

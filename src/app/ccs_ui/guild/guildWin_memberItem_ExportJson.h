#pragma once

#include "ccs_ui/designs/guild_parts.h"

namespace ccs_ui {

/// One member in the list of the member page.
class guildWin_memberItem_ExportJson final : public AnnotatedLayout {
  static constexpr LabelDesign column(Literal sample, float x) { return guild::rowValue(sample).at(x, 22); }

 public:
  UI_TOP(ccui_root, panel(696, 44));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(696, 44));
  UI_WIDGET(ccui_bg, ccui_win, stretched("com_rank_item1.png", 696, 44).at(348, 22));

  UI_WIDGET(ccui_name, ccui_win, column("这是一个名字", 76));
  UI_WIDGET(ccui_lv, ccui_win, column("100(10转)", 196));
  UI_WIDGET(ccui_career, ccui_win, column("战士", 282));
  UI_WIDGET(ccui_post, ccui_win, column("副会长", 364));
  UI_WIDGET(ccui_contribution, ccui_win, guild::rowValue("88888888").at(472, 23));
  UI_WIDGET(ccui_state, ccui_win, label("在线", 20, colour::greenValue).at(615, 22));

  UI_WIDGET(ccui_choose, ccui_win, nineSlice("com_item_choose2.png", {32, 32, 1, 20}, 696, 44).at(348, 22).hidden());
};

}  // namespace ccs_ui

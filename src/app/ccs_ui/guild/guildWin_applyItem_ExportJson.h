#pragma once

#include "ccs_ui/designs/guild_parts.h"

namespace ccs_ui {

/// One guild of the guild list. Five fit the list area of the guild list page.
class guildWin_applyItem_ExportJson final : public AnnotatedLayout {
  static constexpr LabelDesign column(Literal sample, float x) { return guild::rowValue(sample).at(x, 31); }

 public:
  UI_TOP(ccui_root, panel(856, 66));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(856, 66));
  UI_WIDGET(ccui_bg, ccui_win, stretched("com_rank_item1.png", 856, 66).at(428, 33));

  UI_WIDGET(ccui_rank, ccui_win, column("1", 46));
  UI_WIDGET(ccui_lv, ccui_win, column("1", 147));
  UI_WIDGET(ccui_guild_name, ccui_win, column("行会的名字啊", 271));
  UI_WIDGET(ccui_guild_people, ccui_win, column("行会的会长啊", 422));  // the leader
  UI_WIDGET(ccui_number, ccui_win, column("100", 545));
  UI_WIDGET(ccui_battle, ccui_win, column("800000", 654));  // the combat power required
  UI_WIDGET(ccui_applyBtn, ccui_win, pushButton(look::button106, "申请").at(789, 32));
};

}  // namespace ccs_ui

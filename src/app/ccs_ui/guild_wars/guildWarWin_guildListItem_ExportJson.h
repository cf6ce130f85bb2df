#pragma once

#include "ccs_ui/designs/guild_parts.h"

namespace ccs_ui {

/// One guild on which war can be declared. Six fill the list area of the war target page.
class guildWarWin_guildListItem_ExportJson final : public EagerLayout {
  static constexpr LabelDesign column(Literal sample, float x) { return guild::rowValue(sample).at(x, 26); }

 public:
  UI_TOP(ccui_root, panel(856, 60));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(856, 60));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::rankRow, 856, 60).at(427, 30));

  UI_WIDGET(ccui_rank, ccui_win, column("1", 36));
  UI_WIDGET(ccui_lv, ccui_win, column("1", 102));
  UI_WIDGET(ccui_guild_name, ccui_win, column("行会的名字啊", 409));
  UI_WIDGET(ccui_guild_people, ccui_win, column("行会的会长啊", 554));  // the leader
  UI_WIDGET(ccui_fuwuqi, ccui_win, column("100", 676));                 // the server
  UI_WIDGET(ccui_history, ccui_win, column("800000", 272));             // the record of seven days
  UI_WIDGET(ccui_applyBtn, ccui_win, appButton(look::button106, "宣战").at(798, 27));
  UI_WIDGET(ccui_choose, ccui_win, nineSlice("com_item_choose1.png", {41, 41, 1, 20}, 876, 62).at(427, 28).hidden());
  UI_WIDGET(ccui_point, ccui_win, guild::rowValue("1").at(173, 25));
};

}  // namespace ccs_ui

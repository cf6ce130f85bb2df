#pragma once

#include "ccs_ui/designs/guild_parts.h"

namespace ccs_ui {

/// The pop-up that destroys the warehouse's equipment by level. `ccui_layer` takes a row for each level. The window hangs 18 points
/// below the layout.
class guildWin_delete_ExportJson final : public AnnotatedLayout {
 public:
  UI_TOP(ccui_root, panel(300, 368));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(300, 386).at(0, -18));
  UI_WIDGET(ccui_Image_5, ccui_win, nineSlice(frame::tip, 300, 386).at(150, 193));
  UI_WIDGET(ccui_Image_6, ccui_win, guild::titleBar(290).at(150, 361));
  UI_WIDGET(ccui_Label_7, ccui_win, label("装备批量销毁", 20, colour::tipTitle).at(150, 362));

  UI_WIDGET(ccui_Image_8, ccui_win, nineSlice(frame::tipPanel, 290, 265).at(151, 215));
  UI_WIDGET(ccui_deleteBtn, ccui_win, pushButton(look::second, "确认销毁").at(150, 41));
  UI_WIDGET(ccui_layer, ccui_win, panel(290, 265).at(4, 79));
};

}  // namespace ccs_ui

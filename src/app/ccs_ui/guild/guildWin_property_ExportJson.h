#pragma once

#include "ccs_ui/designs/guild_parts.h"

namespace ccs_ui {

/// The tip that lists the guild's attributes, as rows in `ccui_propertyLayer`.
class guildWin_property_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(300, 264));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(300, 264));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tip, 300, 264).at(154, 132));
  UI_WIDGET(ccui_Image_4_0_1_2_1, ccui_win, guild::titleBar(296).at(154, 239));
  UI_WIDGET(ccui_Image_9_0_1, ccui_win, image("guildWin_word1.png").at(157, 240));
  UI_WIDGET(ccui_propertyLayer, ccui_win, panel(290, 208).at(10, 13));
};

}  // namespace ccs_ui

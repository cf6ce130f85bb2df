#pragma once

#include "ccs_ui/designs/guild_parts.h"

namespace ccs_ui {

/// The pop-up that sets the lowest main gear and soul gear that members may donate. The window hangs 18 points below the layout.
class guildWin_sys_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(300, 368));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(300, 386).at(0, -18));
  UI_WIDGET(ccui_Image_5, ccui_win, nineSlice(frame::tip, 300, 386).at(150, 193));
  UI_WIDGET(ccui_Image_6, ccui_win, guild::titleBar(290).at(150, 361));
  UI_WIDGET(ccui_Label_7, ccui_win, label("装备捐献设置", 20, colour::tipTitle).at(150, 362));
  UI_WIDGET(ccui_Image_8, ccui_win, nineSlice(frame::tipPanel, 290, 270).at(151, 211));
  UI_WIDGET(ccui_deleteBtn, ccui_win, appButton(look::second, "确认设置").at(150, 41));

  // Main gear
  UI_WIDGET(ccui_Label_10, ccui_win, label("主装最低捐献条件：", 20, colour::body).at(28, 310, anchor::left));
  UI_WIDGET(ccui_Image_59_1, ccui_win, nineSlice(frame::valueField, 80, 40).at(66, 266));
  UI_WIDGET(ccui_number1, ccui_win, guild::choice().at(48, 268));
  UI_WIDGET(ccui_up1, ccui_win, appButton(guild::dropDown).at(86, 267));

  // Soul gear
  UI_WIDGET(ccui_Label_10_0, ccui_win, label("魂装最低捐献条件：", 20, colour::body).at(28, 202, anchor::left));
  UI_WIDGET(ccui_Image_59_1_2, ccui_win, nineSlice(frame::valueField, 80, 40).at(66, 158));
  UI_WIDGET(ccui_number2, ccui_win, guild::choice().at(48, 160));
  UI_WIDGET(ccui_up2, ccui_win, appButton(guild::dropDown).at(86, 159));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/designs/guild_parts.h"

namespace ccs_ui {

/// The window of the guild's war flag: the flag on the left, its skill and its attributes on the right.
class guildWin_flag_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(675, 498));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(675, 498));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::dialog, 675, 498).at(335, 254));
  UI_WIDGET(ccui_Image_5, ccui_win, nineSlice(frame::innerPanel, 300, 436).at(502, 245));
  UI_WIDGET(ccui_titleBg, ccui_win, nineSlice(frame::dialogTitleBar, 670, 45).at(335, 488));
  UI_WIDGET(ccui_Label_4, ccui_win, label("战力排行榜", 22, colour::windowTitle).at(335, 486));  // the owner sets the real title
  UI_WIDGET(ccui_Image_29, ccui_win, looseImage("ui/guild/guildWin_bg4.png").at(180, 245));

  // Section titles
  UI_WIDGET(ccui_Image_30, ccui_win, guild::titleBar(295).at(502, 444));
  UI_WIDGET(ccui_Image_30_0, ccui_win, image("guildWin_word10.png").at(502, 444));
  UI_WIDGET(ccui_Image_30_1, ccui_win, guild::titleBar(295).at(502, 243));
  UI_WIDGET(ccui_Image_30_0_1, ccui_win, image("guildWin_word11.png").at(502, 243));

  // The skill and the attributes
  UI_WIDGET(ccui_skill, ccui_win, image(frame::itemSlot).at(401, 383));
  UI_WIDGET(ccui_name, ccui_win, label("提升士气", 20, {255, 255, 3}).at(451, 404, anchor::left));
  UI_WIDGET(ccui_lv, ccui_win, label("1阶", 20, {109, 255, 3}).at(451, 364, anchor::left));
  UI_WIDGET(ccui_Label_41, ccui_win,
            label("会长持有行会战旗下，攻击的时候概率触发提升士气buff，可以给予全屏内行会玩家伤害追加提升。", 16, colour::body)
                .wrapped(264, 81)
                .at(370, 338, anchor::topLeft));
  UI_WIDGET(ccui_propertyLayer, ccui_win, panel(280, 190).at(360, 34));

  // The flag. Its name is `ccui_flagName_0`; `ccui_flagName` is the note under it.
  UI_WIDGET(ccui_flagName, ccui_win, label("tips：行会等级越高，行会战旗也越高", 16, {60, 255, 0}).at(180, 47));
  UI_WIDGET(ccui_flagName_0, ccui_win, label("行会战旗·一阶", 20, colour::white).at(179, 439));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::close).at(649, 486));
  UI_WIDGET(ccui_flag_show, ccui_win, image("agree.png").at(180, 273));
};

}  // namespace ccs_ui

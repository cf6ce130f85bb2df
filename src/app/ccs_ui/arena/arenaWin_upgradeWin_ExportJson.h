#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The notice that the player has moved up to a new arena zone, with a "确定" button. The owner puts the player's name in the place
/// of "一二三四五六".
class arenaWin_upgradeWin_ExportJson final : public AnnotatedLayout {
 public:
  UI_TOP(ccui_root, panel(825, 320));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(825, 320));
  UI_WIDGET(ccui_bg, ccui_win, looseImage("ui/arena/areaWin_bg12.png").at(412, 168));
  UI_WIDGET(ccui_Image_4, ccui_win, looseImage("ui/arena/arenaWin_word12.png").at(406, 315));
  UI_WIDGET(ccui_text, ccui_win, label("恭喜一二三四五六，经过不懈努力，成功晋升到", 20, colour::body).at(412, 209));
  UI_WIDGET(ccui_Label_6, ccui_win, label("第二赛区（4-7转）", 24, colour::pureGreen).at(412, 134));
  UI_WIDGET(ccui_Button_9, ccui_win, pushButton(look::second, "确定").at(412, 50));
};

}  // namespace ccs_ui

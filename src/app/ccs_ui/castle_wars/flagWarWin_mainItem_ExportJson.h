#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// A guild in the column of the flag war's field: its place picture, its name, a title and a person's name, or a picture that says
/// the place is empty. Three fit the column.
class flagWarWin_mainItem_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(322, 131));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(322, 131));
  UI_WIDGET(ccui_rank, ccui_win, image("flagWarWin_rank1.png").at(164, 69));
  UI_WIDGET(ccui_Layer1, ccui_win, panel(200, 120).at(119, 10));
  UI_WIDGET(ccui_guildNameBg, ccui_Layer1, image("flagWarWin_bg1.png").at(110, 89));
  UI_WIDGET(ccui_guildName, ccui_Layer1, label("Text Label", 18, colour::white).at(110, 85));
  UI_WIDGET(ccui_titleLayer, ccui_Layer1, panel(100, 40).at(104, 47, anchor::centre));  // takes the title picture
  UI_WIDGET(ccui_peopleName, ccui_Layer1, label("Text Label", 16, colour::white).at(108, 14));
  UI_WIDGET(ccui_none, ccui_win, image("flagWarWin_word1.png").at(231, 68));  // over the entry; the owner shows one of the two
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The boss page of the guild body: the difficulty, the bosses, the rules and the rewards, over a picture that the owner sets.
class guildWin_guildBoss_ExportJson final : public EagerLayout {
  static constexpr LabelDesign rule(Literal text, float fontSize, float x, float y) {
    return label(text, fontSize, colour::brightGreen).at(x, y, anchor::topLeft);
  }

 public:
  UI_TOP(ccui_root, panel(708, 508));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(708, 508));
  UI_WIDGET(ccui_bg, ccui_win, emptyImage().at(354, 250));

  UI_WIDGET(ccui_Label_57_0, ccui_win, label("1.当前难度等级：", 18, colour::body).at(129, 423));
  UI_WIDGET(ccui_lv2, ccui_win, label("1-3转", 18, colour::brightGreen).at(201, 423, anchor::left));
  UI_WIDGET(ccui_Label_57_0_1, ccui_win, label("2.可挑战的boss有：", 18, colour::body).at(139, 394));
  UI_WIDGET(ccui_boss_list, ccui_win, label("1-3转", 20, colour::pureRed).wrapped(600, 60).at(60, 378, anchor::topLeft));
  UI_WIDGET(ccui_goodsLayer, ccui_win, panel(600, 90).at(59, 90));
  UI_WIDGET(ccui_goBtn, ccui_win, appButton(look::button137, "前往激战boss", 18, colour::captionGold).at(354, 38));

  // Rules
  UI_WIDGET(ccui_boss_list_3, ccui_win, rule("玩法说明：", 20, 61, 309));
  UI_WIDGET(ccui_boss_list_3_4, ccui_win, rule("1、行会boss等级跟行会等级挂钩，行会boss等级也会随之提升", 18, 60, 278));
  UI_WIDGET(ccui_boss_list_3_4_5, ccui_win, rule("2、高级行会boss副本会有更强的boss和更丰厚的产出", 20, 59, 250));

  UI_WIDGET(ccui_Image_16, ccui_win, image("guildWin_word12.png").at(130, 202));
  UI_WIDGET(ccui_lv, ccui_win, panel(50, 50).at(495, 472, anchor::centre));
};

}  // namespace ccs_ui

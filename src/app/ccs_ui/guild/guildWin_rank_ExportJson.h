#pragma once

#include "ccs_ui/designs/guild_parts.h"

namespace ccs_ui {

/// The members' ranking by combat power, with career tabs down its left side and the player's own row at its foot. It has no close
/// button.
class guildWin_rank_ExportJson final : public EagerLayout {
  static constexpr PushButtonDesign tab(Literal career, float y) { return pushButton(look::tab, career).at(-35, y); }
  static constexpr ImageDesign cell(float width, float x) { return guild::headerCell(width).at(x, 443); }
  static constexpr LabelDesign heading(Literal text, float x) { return guild::heading(text).at(x, 443); }
  static constexpr LabelDesign own(Literal sample, float x) { return label(sample, 18, colour::body).at(x, 37); }

 public:
  UI_TOP(ccui_root, panel(675, 498));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(675, 498));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::dialog, 675, 498).at(335, 247));
  UI_WIDGET(ccui_Image_5, ccui_win, nineSlice(frame::innerPanel, 644, 460).at(335, 251));

  UI_WIDGET(ccui_btn1, ccui_win, tab("全部", 422));
  UI_WIDGET(ccui_btn2, ccui_win, tab("战士", 355));
  UI_WIDGET(ccui_btn3, ccui_win, tab("法师", 288));
  UI_WIDGET(ccui_btn4, ccui_win, tab("道士", 222));

  // Column heads, and the ground of the own row
  UI_WIDGET(ccui_item1, ccui_win, cell(108, 72));
  UI_WIDGET(ccui_item2, ccui_win, cell(128, 190));
  UI_WIDGET(ccui_item3, ccui_win, cell(98, 303));
  UI_WIDGET(ccui_item4, ccui_win, cell(170, 437));
  UI_WIDGET(ccui_item5, ccui_win, cell(128, 587));
  UI_WIDGET(ccui_personal, ccui_win, nineSlice(frame::itemCard, 650, 54).at(335, 37));
  UI_WIDGET(ccui_label1, ccui_win, heading("排名", 72));
  UI_WIDGET(ccui_label2, ccui_win, heading("角色名", 190));
  UI_WIDGET(ccui_label3, ccui_win, heading("职业", 303));
  UI_WIDGET(ccui_label4, ccui_win, heading("战力", 437));
  UI_WIDGET(ccui_label5, ccui_win, heading("称号", 587));

  // The own row. The place is there as a number and as a medal; the owner hides one.
  UI_WIDGET(ccui_rank, ccui_win, own("10", 71));
  UI_WIDGET(ccui_icon, ccui_win, image("com_rank1.png").at(72, 37));
  UI_WIDGET(ccui_name, ccui_win, own("这是角色名字", 190));
  UI_WIDGET(ccui_career, ccui_win, image("com_carrer_1000.png").at(303, 37));
  UI_WIDGET(ccui_number, ccui_win, own("10000000", 437));
  UI_WIDGET(ccui_title, ccui_win, own("称号", 587));

  UI_WIDGET(ccui_mainLayer, ccui_win, panel(638, 354).at(15, 66));
  UI_WIDGET(ccui_titleBg, ccui_win, nineSlice(frame::dialogTitleBar, 670, 45).at(335, 488));
  UI_WIDGET(ccui_Label_4, ccui_win, label("战力排行榜", 22, colour::windowTitle).at(335, 486));
};

}  // namespace ccs_ui

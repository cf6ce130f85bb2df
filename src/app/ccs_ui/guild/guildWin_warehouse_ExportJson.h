/*
 * Builds a fixed page from member declarations: the static helpers make designs that differ only
 * in text or place, and each widget hangs from a parent declared above it. Positions count from
 * the parent's lower left corner with y upwards, so the plate texts use small coordinates of their
 * own while the grids and filters use those of the 708 by 508 panel. The numbers and conditions in
 * the labels are only their first text.
 */
#pragma once

#include "ccs_ui/designs/guild_parts.h"

namespace ccs_ui {

/// The warehouse page of the guild body: the player's bag and the guild's warehouse side by side, over the filters and settings.
class guildWin_warehouse_ExportJson final : public EagerLayout {
  static constexpr ImageDesign plate(float x) { return image("guildWin_bg2.png").at(x, 472); }
  static constexpr LabelDesign plateText(Literal words) { return label(words, 20, colour::tipTitle).at(64.5, 13.5); }
  static constexpr LabelDesign text(Literal words, float x, float y) { return label(words, 18, colour::body).at(x, y); }
  // The left anchor keeps the start of the line at x 159 when a condition of another length is
  // set.
  static constexpr LabelDesign condition(float y) { return label("70级以上非绑定装备", 16, colour::body).at(159, y, anchor::left); }
  static constexpr CheckBoxDesign box(float x, float y) { return checkBox(look::tick).nineSliced(40, 40).at(x, y); }

 public:
  UI_TOP(ccui_root, panel(708, 508));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(708, 508));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::innerPanel, 708, 508).at(354, 254));

  // The two grids
  UI_WIDGET(ccui_Image_5, ccui_win, plate(136));
  // The right plate's text takes over this name, so `ccui_Label_6` reaches "行会仓库" and no member
  // reaches this label.
  UI_SHADOWED(ccui_Label_6, ccui_Image_5, plateText("我的背包"));
  UI_WIDGET(ccui_Image_5_0, ccui_win, plate(506));
  UI_WIDGET(ccui_Label_6, ccui_Image_5_0, plateText("行会仓库"));
  // Placed by its lower left corner: this grid spans x 28 to 319 and the other 392 to 683. The
  // arrows at 355 stand in the gap between them, and the page numbers at 173 and 537 lie on the
  // grids' middle lines, so all of these have to move together.
  UI_WIDGET(ccui_leftLayer, ccui_win, panel(291, 284).at(28, 165));
  UI_WIDGET(ccui_rightLayer, ccui_win, panel(291, 284).at(392, 165));
  UI_WIDGET(ccui_Image_14, ccui_win, image("guildWin_arrow.png").at(355, 358));
  UI_WIDGET(ccui_Image_14_0, ccui_win, image("guildWin_arrow.png").flippedX().at(355, 265));

  UI_WIDGET(ccui_Label_18, ccui_win, text("当前装备兑换点数：", 125, 138));
  // Grows to the right from x 206, so more digits do not run back into the caption.
  UI_WIDGET(ccui_changeNum, ccui_win, label("10000", 18, colour::pureYellow).at(206, 138, anchor::left));
  UI_WIDGET(ccui_destroyBtn, ccui_win, appButton(look::standard, "装备销毁").at(99, 61));
  UI_WIDGET(ccui_condition1, ccui_win, condition(495));

  UI_WIDGET(ccui_CheckBox1, ccui_win, box(408, 138));
  UI_WIDGET(ccui_Label_18_1, ccui_win, text("显示可兑换", 473, 138));
  UI_WIDGET(ccui_CheckBox2, ccui_win, box(408, 82));
  UI_WIDGET(ccui_Label_18_1_2, ccui_win, text("显示本职业", 474, 82));

  // The grids' page numbers
  UI_WIDGET(ccui_leftLabel, ccui_win, label("1/10", 16, colour::white).at(173, 179));
  UI_WIDGET(ccui_rightLabel, ccui_win, label("1/10", 16, colour::white).at(537, 179));

  // The equipment filter
  UI_WIDGET(ccui_Image_59, ccui_win, nineSlice(frame::valueField, 80, 40).at(616, 138));
  // The row reads "显示", choice, "装备". The 80-wide field centred on 616 spans 576 to 656 and holds
  // both this value and the drop-down button at 636. The soul gear row repeats these x positions
  // 56 points lower.
  UI_WIDGET(ccui_number, ccui_win, guild::choice().at(598, 138));
  UI_WIDGET(ccui_Label_18_1_0_1, ccui_win, text("装备", 675, 138));
  UI_WIDGET(ccui_up, ccui_win, appButton(guild::dropDown).at(636, 138));
  UI_WIDGET(ccui_Label_18_1_0_0, ccui_win, text("显示", 556, 138));

  // The soul gear filter
  UI_WIDGET(ccui_Image_59_0, ccui_win, nineSlice(frame::valueField, 80, 40).at(616, 82));
  UI_WIDGET(ccui_number2, ccui_win, guild::choice().at(598, 82));
  UI_WIDGET(ccui_Label_18_1_0_1_0, ccui_win, text("魂装", 675, 82));
  UI_WIDGET(ccui_up2, ccui_win, appButton(guild::dropDown).at(636, 82));
  UI_WIDGET(ccui_Label_18_1_0_0_0, ccui_win, text("显示", 556, 82));

  UI_WIDGET(ccui_sysBtn, ccui_win, appButton(look::second, "捐献设置").at(251, 61));
  UI_WIDGET(ccui_condition2, ccui_win, condition(472));
  UI_WIDGET(ccui_CheckBox3, ccui_win, box(409, 28));
  UI_WIDGET(ccui_Label_18_1_2_0, ccui_win, text("自动销毁行会仓库最低级装备", 550, 28));
};

}  // namespace ccs_ui

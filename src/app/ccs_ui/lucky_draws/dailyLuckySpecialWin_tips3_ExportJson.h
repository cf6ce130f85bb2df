/*
 * Lays out a fixed grid of four columns, one for each stage, with y counted upwards. A column
 * reads from the top down: the stage's name, the top-up that opens it, then ten draw prices. The
 * texts hang directly from `ccui_win` at absolute positions, so rows and columns exist only in the
 * coordinates, and moving one means editing each of its labels. The column pictures are declared
 * before the texts and no z order is given here, so the declaration order keeps the texts on top.
 */
#pragma once

#include "ccs_ui/designs/lucky_wheel_parts.h"

namespace ccs_ui {

/// The rules of the staged wheel with four stages: a pop-up table of the top-up that each stage and each draw asks for.
/// Every text is final, and it has no close button.
class dailyLuckySpecialWin_tips3_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(820, 459));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(820, 459));
  UI_WIDGET(ccui_bg1, ccui_win, image(lucky_wheel::outerColumn).at(107, 229));
  UI_WIDGET(ccui_bg2, ccui_win, image(lucky_wheel::innerColumn).at(310, 229));
  // The right half reuses the two pictures of the left half, mirrored, in the order outer, inner,
  // inner, outer. New art for either picture therefore changes two columns at once.
  UI_WIDGET(ccui_bg3, ccui_win, image(lucky_wheel::innerColumn).flippedX().at(504, 229));
  UI_WIDGET(ccui_bg4, ccui_win, image(lucky_wheel::outerColumn).flippedX().at(706, 229));

  // The first three stages and what opens them
  UI_WIDGET(ccui_title1, ccui_win, label("第一阶段（超级轮盘）", 18, {0, 255, 5}).at(120, 418));
  UI_WIDGET(ccui_title2, ccui_win, label("第二阶段（豪华轮盘）", 18, {0, 129, 255}).at(311, 418));
  UI_WIDGET(ccui_title3, ccui_win, label("第三阶段（尊贵轮盘）", 18, colour::ruleHeading).at(503, 418));
  // The suffix after the stage number only counts up here (`1_0`, `2_1`, `3_2`) and is no draw
  // number. These three are the opening top-ups, one row below the names.
  UI_WIDGET(ccui_title1_0, ccui_win, lucky_wheel::threshold("充25元", 120, 377));
  UI_WIDGET(ccui_title2_1, ccui_win, lucky_wheel::threshold("充68元", 311, 377));
  UI_WIDGET(ccui_title3_2, ccui_win, lucky_wheel::threshold("充98元", 503, 377));

  // Their draws, row by row
  UI_WIDGET(ccui_number1_1, ccui_win, lucky_wheel::drawPrice("充6元", 120, 344));
  // In `ccui_numberS_D`, S is the stage and D the draw, so this is the first draw of stage two.
  // The price is the same in all ten rows of a stage: stage two opens at 68 and then asks 25 for
  // each draw. A changed price has to be written into ten labels.
  UI_WIDGET(ccui_number2_1, ccui_win, lucky_wheel::drawPrice("充25元", 311, 344));
  UI_WIDGET(ccui_number3_1, ccui_win, lucky_wheel::drawPrice("充98元", 503, 344));
  UI_WIDGET(ccui_number1_2, ccui_win, lucky_wheel::drawPrice("充6元", 120, 311));
  UI_WIDGET(ccui_number2_2, ccui_win, lucky_wheel::drawPrice("充25元", 311, 311));
  UI_WIDGET(ccui_number3_2, ccui_win, lucky_wheel::drawPrice("充98元", 503, 311));
  UI_WIDGET(ccui_number1_3, ccui_win, lucky_wheel::drawPrice("充6元", 120, 279));
  UI_WIDGET(ccui_number2_3, ccui_win, lucky_wheel::drawPrice("充25元", 311, 279));
  UI_WIDGET(ccui_number3_3, ccui_win, lucky_wheel::drawPrice("充98元", 503, 279));
  UI_WIDGET(ccui_number1_4, ccui_win, lucky_wheel::drawPrice("充6元", 120, 245));
  // From this row down the second column stands at x 312 instead of 311. Rows are 32 to 34 apart,
  // so positions can't be worked out from one fixed step.
  UI_WIDGET(ccui_number2_4, ccui_win, lucky_wheel::drawPrice("充25元", 312, 245));
  UI_WIDGET(ccui_number3_4, ccui_win, lucky_wheel::drawPrice("充98元", 503, 245));
  UI_WIDGET(ccui_number1_5, ccui_win, lucky_wheel::drawPrice("充6元", 120, 211));
  UI_WIDGET(ccui_number2_5, ccui_win, lucky_wheel::drawPrice("充25元", 312, 211));
  UI_WIDGET(ccui_number3_5, ccui_win, lucky_wheel::drawPrice("充98元", 503, 211));
  UI_WIDGET(ccui_number1_6, ccui_win, lucky_wheel::drawPrice("充6元", 120, 177));
  UI_WIDGET(ccui_number2_6, ccui_win, lucky_wheel::drawPrice("充25元", 312, 177));
  UI_WIDGET(ccui_number3_6, ccui_win, lucky_wheel::drawPrice("充98元", 503, 177));
  UI_WIDGET(ccui_number1_7, ccui_win, lucky_wheel::drawPrice("充6元", 120, 144));
  UI_WIDGET(ccui_number2_7, ccui_win, lucky_wheel::drawPrice("充25元", 312, 144));
  UI_WIDGET(ccui_number3_7, ccui_win, lucky_wheel::drawPrice("充98元", 503, 144));
  UI_WIDGET(ccui_number1_8, ccui_win, lucky_wheel::drawPrice("充6元", 120, 111));
  UI_WIDGET(ccui_number2_8, ccui_win, lucky_wheel::drawPrice("充25元", 312, 111));
  UI_WIDGET(ccui_number3_8, ccui_win, lucky_wheel::drawPrice("充98元", 503, 111));
  UI_WIDGET(ccui_number1_9, ccui_win, lucky_wheel::drawPrice("充6元", 120, 78));
  UI_WIDGET(ccui_number2_9, ccui_win, lucky_wheel::drawPrice("充25元", 312, 78));
  UI_WIDGET(ccui_number3_9, ccui_win, lucky_wheel::drawPrice("充98元", 503, 78));
  UI_WIDGET(ccui_number1_10, ccui_win, lucky_wheel::drawPrice("充6元", 120, 44));
  UI_WIDGET(ccui_number2_10, ccui_win, lucky_wheel::drawPrice("充25元", 312, 44));
  UI_WIDGET(ccui_number3_10, ccui_win, lucky_wheel::drawPrice("充98元", 503, 44));

  // The fourth stage
  UI_WIDGET(ccui_title3_0, ccui_win, label("第四阶段（至尊轮盘）", 18, colour::pureRed).at(697, 417));
  // This is the opening top-up of stage four, not its name: the name is in `ccui_title3_0`. Stages
  // three and four both ask 98 for a draw and differ in what opens them, 98 against 198.
  UI_WIDGET(ccui_title4, ccui_win, lucky_wheel::threshold("充198元", 694, 376));
  UI_WIDGET(ccui_number4_1, ccui_win, lucky_wheel::drawPrice("充98元", 694, 343));
  UI_WIDGET(ccui_number4_2, ccui_win, lucky_wheel::drawPrice("充98元", 694, 310));
  UI_WIDGET(ccui_number4_3, ccui_win, lucky_wheel::drawPrice("充98元", 694, 279));
  UI_WIDGET(ccui_number4_4, ccui_win, lucky_wheel::drawPrice("充98元", 694, 245));
  UI_WIDGET(ccui_number4_5, ccui_win, lucky_wheel::drawPrice("充98元", 694, 211));
  UI_WIDGET(ccui_number4_6, ccui_win, lucky_wheel::drawPrice("充98元", 694, 177));
  UI_WIDGET(ccui_number4_7, ccui_win, lucky_wheel::drawPrice("充98元", 694, 144));
  UI_WIDGET(ccui_number4_8, ccui_win, lucky_wheel::drawPrice("充98元", 694, 111));
  UI_WIDGET(ccui_number4_9, ccui_win, lucky_wheel::drawPrice("充98元", 694, 77));
  UI_WIDGET(ccui_number4_10, ccui_win, lucky_wheel::drawPrice("充98元", 694, 43));
};

}  // namespace ccs_ui

/*
 * Lays out the festival tree window as fixed data, with nearly everything hanging directly from
 * ccui_win. Two columns on the right share the same rows, one for the present attributes and one
 * for the next level. At the start their lines are hidden and a notice shows in each column, so
 * the owner has to switch between the two. The model, item and box layers are empty panels here.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The festival tree window: the tree's title, bar and today's points on the left, the attributes it gives now and at the next
/// level on the right over a layer for the exchange rows. The attribute lines start hidden.
class festivalTreeWin_ExportJson final : public EagerLayout {
  // Hides each line on its own, so a caption and its value must both be shown. Values sit 52 right
  // of their captions, and the second column repeats the first 253 further right.
  static constexpr LabelDesign attribute(Literal text, float x, float y) {
    return label(text, 18, colour::white).at(x, y, anchor::left).hidden();
  }

 public:
  UI_TOP(ccui_root, panel(916, 580));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(916, 580));
  UI_WIDGET(ccui_bg, ccui_win, image("com_106_btn1.png").at(472, 305));  // the window's background, at the frame's own size
  UI_WIDGET(ccui_modelLayer, ccui_win, panel(100, 100).at(227, 260, anchor::centre));
  UI_WIDGET(ccui_word1, ccui_win, image("festivalTreeWin_word1.png").at(536, 497));
  UI_WIDGET(ccui_word2, ccui_win, image("festivalTreeWin_word5.png").at(788, 497));
  // Centred on its point, it covers y 42 to 342 and so stays below the lowest attribute row at
  // 356. Three exchange rows of 93 take 279 of its 300.
  UI_WIDGET(ccui_itemLayer, ccui_win, panel(517, 300).at(645, 192, anchor::centre));
  UI_WIDGET(ccui_timeLabel, ccui_win, label("20:00:00", 22, colour::pureRed).at(250, 69, anchor::left).hidden());

  // The attributes now and at the next level
  UI_WIDGET(ccui_property2, ccui_win, attribute("魔法：", 467, 444));
  UI_WIDGET(ccui_property3, ccui_win, attribute("物攻：", 467, 415));
  UI_WIDGET(ccui_property4, ccui_win, attribute("物防：", 467, 385));
  UI_WIDGET(ccui_property5, ccui_win, attribute("魔防：", 467, 356));
  UI_WIDGET(ccui_value1, ccui_win, attribute("Text Label", 519, 474));
  UI_WIDGET(ccui_value2, ccui_win, attribute("Text Label", 519, 444));
  UI_WIDGET(ccui_value3, ccui_win, attribute("Text Label", 519, 415));
  UI_WIDGET(ccui_value4, ccui_win, attribute("Text Label", 519, 385));
  UI_WIDGET(ccui_value5, ccui_win, attribute("Text Label", 519, 356));
  UI_WIDGET(ccui_property2_1, ccui_win, attribute("魔法：", 720, 444));
  UI_WIDGET(ccui_property3_1, ccui_win, attribute("物攻：", 720, 415));
  UI_WIDGET(ccui_property4_1, ccui_win, attribute("物防：", 720, 385));
  UI_WIDGET(ccui_property5_1, ccui_win, attribute("魔防：", 720, 356));
  UI_WIDGET(ccui_value1_1, ccui_win, attribute("Text Label", 772, 474));
  UI_WIDGET(ccui_value2_1, ccui_win, attribute("Text Label", 772, 444));
  UI_WIDGET(ccui_value3_1, ccui_win, attribute("Text Label", 772, 415));
  UI_WIDGET(ccui_value4_1, ccui_win, attribute("Text Label", 772, 385));
  UI_WIDGET(ccui_value5_1, ccui_win, attribute("Text Label", 772, 356));

  UI_WIDGET(ccui_barBg, ccui_win, image("festivalTreeWin_barBg.png").at(214, 462));
  // Shares its centre with the track ccui_barBg, so the two have to move together.
  UI_WIDGET(ccui_bar, ccui_win, loadingBar("festivalTreeWin_bar.png", 335, 12).at(214, 462));
  UI_WIDGET(ccui_barLabel, ccui_win, label("Text Label", 16, colour::white).at(218, 462));
  // On the row of ccui_timeLabel and hidden like it. Its centre lies inside the points field,
  // which spans x 58 to 208 and y 46 to 76, so the two overlap when both show.
  UI_WIDGET(ccui_title1_0, ccui_win, image("festivalTreeWin_word3.png").at(175, 68).hidden());
  UI_WIDGET(ccui_rank, ccui_win, image("festivalTreeWin_word2.png").at(336, 62));
  UI_WIDGET(ccui_title, ccui_win, image("festivalTreeWin_title1.png").at(217, 497));
  UI_WIDGET(ccui_boxLayer, ccui_win, panel(50, 50).at(85, 406, anchor::centre));
  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::close).at(935, 556));
  UI_WIDGET(ccui_whyBtn, ccui_win, appButton(look::help).at(888, 523));
  // Visible from the start, in the space of the hidden attribute lines: at y 410 it would run into
  // the row at 415, so hide it before showing them. The same goes for ccui_state2 in the other
  // column.
  UI_WIDGET(ccui_state1, ccui_win, label("暂无加成", 20, colour::white).at(536, 410));
  UI_WIDGET(ccui_state2, ccui_win, label("已满级", 20, colour::white).at(788, 410));
  UI_WIDGET(ccui_Image_10, ccui_win, nineSlice(frame::valueField, 150, 30).at(133, 61));
  UI_WIDGET(ccui_Label_jifen, ccui_win, label("当天积分：", 18, colour::lightGold).at(110, 62));
  UI_WIDGET(ccui_Label_shu, ccui_win, label("1800", 18, colour::lightGold).at(152, 62, anchor::left));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/designs/war_parts.h"

namespace ccs_ui {

/// The entry page of the imperial city flag capture: the guild that holds the city, the next match, a podium of three players,
/// and the rules, enter and exchange-shop buttons.
class huangchengGVGWin_ExportJson final : public StreamedLayout {
  static constexpr ImageDesign plate(float x) { return image("grk_tipBg.png").lateSize(140, 85).at(x, 481); }
  static constexpr ImageDesign shadow(float x, float y) { return image("grk_shadowPic.png").lateSize(137, 55).at(x, y); }
  static constexpr LabelDesign player(float x, float y) { return label("玩家名字", 20, colour::pureGreen).at(x, y); }
  static constexpr ButtonLook bigButton{"grk_bigBtn.png", "grk_bigBtn.png", {}, 20, colour::captionLight};

 public:
  UI_STREAMED(huangchengGVGWin_ExportJson, "battleWin0", "commonUI0", "huangchengGVGWin0");

  UI_TOP(ccui_root, panel(906, 532).tag(1));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(906, 532).tag(2));
  UI_WIDGET(ccui_bg1, ccui_win, image("huangcheng_bg.png").lateSize(906, 465).at(458, 298).tag(3));
  UI_WIDGET(ccui_enterBtn, ccui_win, pushButton({"enterBtn.png", "enterBtn.png", "enterBtn.png"}).at(456, 37).tag(4));

  // The guild that holds the city, and the next match, on plates in the top corners
  UI_WIDGET(ccui_Image_4, ccui_win, plate(85).tag(5));
  UI_WIDGET(ccui_Label_5, ccui_win, label("占领行会", 20, colour::captionTan).at(81, 502).tag(6));
  UI_WIDGET(ccui_nameLabel, ccui_win, label("行会名字", 20, war::daysYellow).at(82, 466).tag(7));
  UI_WIDGET(ccui_Image_10, ccui_win, plate(831).tag(11));
  UI_WIDGET(ccui_Label_11, ccui_win, label("下次比赛时间", 18, colour::captionTan).at(834, 502).tag(12));
  UI_WIDGET(ccui_Label_date, ccui_win, label("08月04日", 18, colour::pureGreen).at(831, 474).tag(13));
  UI_WIDGET(ccui_Label_time, ccui_win, label("18:00", 16, colour::pureGreen).at(831, 455).tag(14));

  UI_WIDGET(ccui_Btn_rule, ccui_win, pushButton(bigButton, "规则").at(135, 35).tag(15));
  UI_WIDGET(ccui_Btn_shop, ccui_win, pushButton(bigButton, "兑换商店").at(786, 35).tag(17));

  // The podium: the first in the middle and raised, the second on the left, the third on the right
  UI_WIDGET(ccui_shadow2, ccui_win, shadow(177, 136).tag(19));
  UI_WIDGET(ccui_shadow3, ccui_win, shadow(748, 135).tag(21));
  UI_WIDGET(ccui_shadow1, ccui_win, shadow(453, 218).tag(23));
  UI_WIDGET(ccui_nameLabel_1, ccui_win, player(458, 437).tag(24));
  UI_WIDGET(ccui_nameLabel_2, ccui_win, player(176, 333).tag(26));
  UI_WIDGET(ccui_nameLabel_3, ccui_win, player(743, 337).tag(27));
};

}  // namespace ccs_ui

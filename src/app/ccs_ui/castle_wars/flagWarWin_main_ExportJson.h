#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The flag war's field, for its body's page area: nine war flags laid out like a map, each under a plate with the name of the
/// guild that holds it, and a column on the right for the guild entries.
class flagWarWin_main_ExportJson final : public EagerLayout {
  static constexpr ImageDesign flag(float x, float y) { return image("flagWarWin_flag1.png").at(x, y); }
  /// The plate stands 46 above its flag.
  static constexpr ImageDesign plate(float x, float flagY) { return image("flagWarWin_bg3.png").at(x, flagY + 46); }
  static constexpr LabelDesign guild(Literal sample) { return label(sample, 16, {99, 255, 4}).at(52, 10.5F); }

 public:
  UI_TOP(ccui_root, panel(870, 450));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(870, 450));
  UI_WIDGET(ccui_bg, ccui_win, image(frame::line).at(268, 226));
  UI_WIDGET(ccui_Layer1, ccui_win, panel(530, 440).at(4, 6));
  UI_WIDGET(ccui_Layer2, ccui_win, panel(326, 430).at(541, 11));  // takes the guild entries

  // The flags, numbered line by line down to the left
  UI_WIDGET(ccui_flag1, ccui_win, flag(253, 375));
  UI_WIDGET(ccui_flag2, ccui_win, flag(158, 319));
  UI_WIDGET(ccui_flag3, ccui_win, flag(57, 264));
  UI_WIDGET(ccui_flag4, ccui_win, flag(366, 308));
  UI_WIDGET(ccui_flag5, ccui_win, flag(269, 257));
  UI_WIDGET(ccui_flag6, ccui_win, flag(171, 197));
  UI_WIDGET(ccui_flag7, ccui_win, flag(490, 237));
  UI_WIDGET(ccui_flag8, ccui_win, flag(393, 186));
  UI_WIDGET(ccui_flag9, ccui_win, flag(295, 126));

  // Their plates. The plates' names follow no rule.
  UI_WIDGET(ccui_flag1_1, ccui_win, plate(253, 375));
  UI_WIDGET(ccui_name1, ccui_flag1_1, guild("行会名字"));
  UI_WIDGET(ccui_flag2_0, ccui_win, plate(158, 319));
  UI_WIDGET(ccui_name2, ccui_flag2_0, guild("Text Label"));
  UI_WIDGET(ccui_flag3_1, ccui_win, plate(57, 264));
  UI_WIDGET(ccui_name3, ccui_flag3_1, guild("Text Label"));
  UI_WIDGET(ccui_flag4_2, ccui_win, plate(366, 308));
  UI_WIDGET(ccui_name4, ccui_flag4_2, guild("Text Label"));
  UI_WIDGET(ccui_flag5_1, ccui_win, plate(269, 257));
  UI_WIDGET(ccui_name5, ccui_flag5_1, guild("Text Label"));
  UI_WIDGET(ccui_flag6_2, ccui_win, plate(171, 197));
  UI_WIDGET(ccui_name6, ccui_flag6_2, guild("Text Label"));
  UI_WIDGET(ccui_flag7_3, ccui_win, plate(490, 237));
  UI_WIDGET(ccui_name7, ccui_flag7_3, guild("Text Label"));
  UI_WIDGET(ccui_flag8_2, ccui_win, plate(393, 186));
  UI_WIDGET(ccui_name8, ccui_flag8_2, guild("Text Label"));
  UI_WIDGET(ccui_flag9_3, ccui_win, plate(295, 126));
  UI_WIDGET(ccui_name9, ccui_flag9_3, guild("Text Label"));
};

}  // namespace ccs_ui

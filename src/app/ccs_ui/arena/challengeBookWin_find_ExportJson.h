/*
 * Stacks the search window from top to bottom: title bar, input field with its button, column
 * heads, result area and confirm button, all hung on `ccui_win`. The two helpers keep the column
 * heads on one line. The result area starts empty and the note lies over it, so the owner must
 * switch between rows and note.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The search for a player to challenge: a field for the owner's text input with "搜索", a holder for the result rows under four
/// column heads, a note on whom the search finds, and "确定".
class challengeBookWin_find_ExportJson final : public EagerLayout {
  // The four cells join into one strip: widths 130, 100, 90 and 90 around 77, 191, 286 and 375
  // cover 12 to 142, 141 to 241, 241 to 331 and 330 to 420. Changing one width means moving its
  // neighbours, and the heading with the same x.
  static constexpr ImageDesign cell(float width, float x) { return nineSlice(frame::columnHeader, width, 32).at(x, 393); }
  static constexpr LabelDesign heading(Literal text, float x) { return label(text, 18, colour::captionGold).at(x, 393); }

 public:
  UI_TOP(ccui_root, panel(430, 520));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(430, 520));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::tip, 430, 520).at(217, 260));
  UI_WIDGET(ccui_textBg, ccui_win, nineSlice(frame::amountField, 200, 40).at(127, 446));
  UI_WIDGET(ccui_findBtn, ccui_win, appButton(look::second106, "搜索").at(283, 445));
  UI_WIDGET(ccui_Image_9, ccui_win, nineSlice(frame::tipPanel, 410, 340).at(217, 241));

  UI_WIDGET(ccui_Image_10_2, ccui_win, cell(130, 77));
  UI_WIDGET(ccui_Image_10_0, ccui_win, cell(100, 191));
  UI_WIDGET(ccui_Image_10_0_1, ccui_win, cell(90, 286));
  UI_WIDGET(ccui_Image_10_0_1_2, ccui_win, cell(90, 375));
  UI_WIDGET(ccui_Label_20, ccui_win, heading("名字", 77));
  UI_WIDGET(ccui_Label_20_0, ccui_win, heading("等级", 191));
  UI_WIDGET(ccui_Label_20_0_1, ccui_win, heading("职业", 286));
  UI_WIDGET(ccui_Label_20_0_1_2, ccui_win, heading("服务器", 375));

  UI_WIDGET(ccui_sureBtn, ccui_win, appButton(look::standard, "确定").at(217, 41));
  // Reaches from y 75 to 375, just under the column heads, which begin at 377. Rows 38 high fit
  // seven times in full.
  UI_WIDGET(ccui_Layer, ccui_win, panel(410, 300).at(13, 75));
  UI_WIDGET(ccui_Image_8, ccui_win, stretched(frame::tipTitleBar, 420, 32).at(217, 496));
  UI_WIDGET(ccui_Label_20_1, ccui_win, label("玩家搜索", 22, colour::captionGold).at(217, 498));
  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::close).at(405, 497));
  // Centred on `ccui_Layer`: 13 + 410 / 2 = 218 and 75 + 300 / 2 = 225. It starts visible, so it
  // has to be hidden when result rows fill the same space.
  UI_WIDGET(ccui_tips, ccui_win,
            label("搜索范围必须是当前可挑战的服务器范围，并且等级差距在5级以内，同时也必须在线", 18, colour::white)
                .wrapped(400, 80)
                .at(218, 225));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The donation window: three tiers side by side, each with its cost, a holder for a picture, its yields and a button.
class guildWin_sign_ExportJson final : public AnnotatedLayout {
  static constexpr LabelDesign cost(float x) { return label("100000", 20, colour::value).at(x, 341, anchor::left); }
  static constexpr LabelDesign caption(Literal text, float x, float y) { return label(text, 18, colour::attributeName).at(x, y); }
  static constexpr LabelDesign yield(Literal sample, float x, float y) { return label(sample, 18, colour::value).at(x, y, anchor::left); }
  static constexpr PushButtonDesign donate(float x) { return pushButton(look::button106, "捐献").at(x, 76); }

 public:
  UI_TOP(ccui_root, panel(724, 503));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(724, 503));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::dialog, 724, 458).at(365, 236));
  UI_WIDGET(ccui_Image_2_0, ccui_win, nineSlice(frame::dialogTitleBar, 718, 45).at(364, 478));
  UI_WIDGET(ccui_Label_16_1_4_6, ccui_win, label("行会捐献", 20, colour::listHeading).at(364, 476));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::close).at(712, 477));
  UI_WIDGET(ccui_Image_24, ccui_win, looseImage("ui/guild/guildWin_bg1.png").at(365, 236));

  // Costs and holders
  UI_WIDGET(ccui_gold1, ccui_win, image(frame::goldCoin).at(93, 341));
  UI_WIDGET(ccui_gold2, ccui_win, image(frame::ingot).at(319, 341));
  UI_WIDGET(ccui_gold3, ccui_win, image(frame::ingot).at(550, 341));
  UI_WIDGET(ccui_number1, ccui_win, cost(111));
  UI_WIDGET(ccui_number2, ccui_win, cost(340));
  UI_WIDGET(ccui_number3, ccui_win, cost(572));
  UI_WIDGET(ccui_Layer1, ccui_win, panel(50, 50).at(128, 235, anchor::centre));
  UI_WIDGET(ccui_Layer2, ccui_win, panel(50, 50).at(339, 237, anchor::centre));
  UI_WIDGET(ccui_Layer3, ccui_win, panel(50, 50).at(563, 232, anchor::centre));

  // The yields, tier by tier. Each value starts as a copy of its caption.
  UI_WIDGET(ccui_Label_38, ccui_win, caption("个人贡献：", 97, 199));
  UI_WIDGET(ccui_Label_38_0, ccui_win, caption("行会经验：", 97, 163));
  UI_WIDGET(ccui_Label_38_1, ccui_win, caption("行会资金：", 97, 127));
  UI_WIDGET(ccui_reward1_1, ccui_win, yield("个人贡献：", 142, 199));
  UI_WIDGET(ccui_reward1_2, ccui_win, yield("行会经验：", 142, 163));
  UI_WIDGET(ccui_reward1_3, ccui_win, yield("行会资金：", 142, 127));

  UI_WIDGET(ccui_Label_38_2, ccui_win, caption("个人贡献：", 318, 199));
  UI_WIDGET(ccui_Label_38_0_1, ccui_win, caption("行会经验：", 318, 163));
  UI_WIDGET(ccui_Label_38_1_2, ccui_win, caption("行会资金：", 318, 127));
  UI_WIDGET(ccui_reward2_1, ccui_win, yield("个人贡献：", 363, 199));
  UI_WIDGET(ccui_reward2_2, ccui_win, yield("行会经验：", 363, 163));
  UI_WIDGET(ccui_reward2_3, ccui_win, yield("行会资金：", 363, 127));

  UI_WIDGET(ccui_Label_38_2_3, ccui_win, caption("个人贡献：", 540, 199));
  UI_WIDGET(ccui_Label_38_0_1_2, ccui_win, caption("行会经验：", 540, 163));
  UI_WIDGET(ccui_Label_38_1_2_3, ccui_win, caption("行会资金：", 540, 127));
  UI_WIDGET(ccui_reward3_1, ccui_win, yield("个人贡献：", 585, 199));
  UI_WIDGET(ccui_reward3_2, ccui_win, yield("行会经验：", 585, 163));
  UI_WIDGET(ccui_reward3_3, ccui_win, yield("行会资金：", 585, 127));

  UI_WIDGET(ccui_signBtn1, ccui_win, donate(147));
  UI_WIDGET(ccui_signBtn2, ccui_win, donate(371));
  UI_WIDGET(ccui_signBtn3, ccui_win, donate(592));
};

}  // namespace ccs_ui

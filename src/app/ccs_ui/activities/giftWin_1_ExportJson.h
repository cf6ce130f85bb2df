#pragma once

#include "ccs_ui/designs/activity_parts.h"

namespace ccs_ui {

/// A free gift: a line of word pictures with two slots in it, an area for the gift's items, the claim button and the time left.
class giftWin_1_ExportJson final : public AnnotatedLayout {
  static constexpr ImageDesign word(Literal frame, float x) { return image(frame).at(x, 278); }

 public:
  UI_TOP(ccui_root, panel(728, 385));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(728, 385));
  UI_WIDGET(ccui_bg, ccui_win, image("giftWin_bg1.png").at(362, 192));
  UI_WIDGET(ccui_word1, ccui_win, word("giftWin_word1.png", 180));
  UI_WIDGET(ccui_word2, ccui_win, word("giftWin_word2.png", 497));
  UI_WIDGET(ccui_word3, ccui_win, word("giftWin_word3.png", 354));
  UI_WIDGET(ccui_word4, ccui_win, word("giftWin_word4.png", 517));
  UI_WIDGET(ccui_Layer1, ccui_win, panel(50, 50).at(273, 288, anchor::centre));  // a slot on the line, placed by its centre
  UI_WIDGET(ccui_Layer2, ccui_win, panel(50, 50).at(487, 288, anchor::centre));
  UI_WIDGET(ccui_goodsLayer, ccui_win, panel(500, 160).at(117, 94));
  UI_WIDGET(ccui_btn, ccui_win, pushButton(activity::giftClaim, "免费领取").at(353, 47));
  UI_WIDGET(ccui_time, ccui_win, label("剩余时间：00：00", 18, {33, 245, 2}).at(528, 47, anchor::left));
  UI_WIDGET(ccui_word5, ccui_win, word("giftWin_word5.png", 340).hidden());
};

}  // namespace ccs_ui

/*
 * Lays out a fixed 450 by 540 window as a tree of named widgets: the root holds `ccui_win`, and
 * nearly all the others hang from that. Four helpers keep the style and one shared coordinate of
 * the repeated parts, so calls pass little more than a position. The value labels start with
 * sample text and the item panels empty, for the owner to fill.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The gift window for returning players: a picture, the attributes of the gift's title, four reward slots and the claim
/// button.
class comeBackWin_ExportJson final : public EagerLayout {
  static constexpr LabelDesign goodsName(float x) { return label("道具", 16, colour::brightGreen).at(x, 107); }
  static constexpr LabelDesign attribute(Literal text, float x, float y, Colour colour) {
    return label(text, 16, colour).at(x, y, anchor::left);
  }
  static constexpr ImageDesign rewardSlot(float x) { return image("com_item2.png").at(x, 163); }
  // Placed by its lower left corner, while the slot is placed by its centre, so the x passed is
  // about 30 less: 29 + 60 / 2 = 59 and 133 + 60 / 2 = 163, the middle of the first slot.
  static constexpr PanelDesign rewardItem(float x) { return panel(60, 60).at(x, 133); }

 public:
  UI_TOP(ccui_root, panel(450, 540));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(450, 540).at(-1, -2));
  UI_WIDGET(ccui_bg, ccui_win, image("comeBackWin_bg.png").at(186, 284));
  UI_WIDGET(ccui_title, ccui_win, panel(0, 0).at(103, 319));
  // No position is given, so the picture stays at the origin of the zero-sized `ccui_title`; move
  // that panel to move the title.
  UI_WIDGET(ccui_titleImg, ccui_title, image("comeBackWin_title.png").scaled(0.9));
  UI_WIDGET(ccui_battle, ccui_win, image("com_battle1.png").at(262, 377));
  UI_WIDGET(ccui_line, ccui_win, stretched(frame::line, 190, 2).at(312, 350));
  UI_WIDGET(ccui_getBtn, ccui_win, appButton({"comeBackWin_btn2.png", "comeBackWin_btn2.png", "comeBackWin_btn2.png"}).at(217, 63));
  UI_WIDGET(ccui_Label_12, ccui_win, label("注：一个账号只能领取1次。", 14, colour::brightGreen).at(-9, 33, anchor::left));
  UI_WIDGET(ccui_goodsName1, ccui_win, goodsName(59));
  UI_WIDGET(ccui_goodsName2, ccui_win, goodsName(147));
  UI_WIDGET(ccui_goodsName3, ccui_win, goodsName(286));
  UI_WIDGET(ccui_goodsName4, ccui_win, goodsName(374));
  UI_WIDGET(ccui_close, ccui_win, image("comeBackWin_close.png").at(457, 525));  // an image, not a button

  UI_WIDGET(ccui_property1, ccui_win, attribute("生命值：", 220, 333, colour::attributeName));
  UI_WIDGET(ccui_property2, ccui_win, attribute("物理攻击：", 220, 308, colour::attributeName));
  UI_WIDGET(ccui_property3, ccui_win, attribute("追加伤害：", 220, 283, colour::attributeName));
  UI_WIDGET(ccui_property4, ccui_win, attribute("对怪伤害百分比：", 220, 257, colour::brightGreen));
  UI_WIDGET(ccui_value1, ccui_win, attribute("生命值：", 282, 333, colour::value));
  // Starts further right than `ccui_value1` because its caption has five characters of size 16,
  // not four. A longer caption needs its value moved too.
  UI_WIDGET(ccui_value2, ccui_win, attribute("物理攻击：", 297, 308, colour::value));
  UI_WIDGET(ccui_value3, ccui_win, attribute("追加伤害：", 297, 283, colour::value));
  UI_WIDGET(ccui_value4, ccui_win, attribute("10%", 344, 257, colour::brightGreen));

  // The rewards, in two pairs
  UI_WIDGET(ccui_Image_20, ccui_win, rewardSlot(59));
  UI_WIDGET(ccui_Image_20_0, ccui_win, rewardSlot(147));
  UI_WIDGET(ccui_itemLayer1, ccui_win, rewardItem(29));
  UI_WIDGET(ccui_itemLayer2, ccui_win, rewardItem(117));
  UI_WIDGET(ccui_mark1, ccui_win, image("comeBackWin_mark2.png").at(30, 178));  // mark 2 on the first pair
  UI_WIDGET(ccui_Image_20_1, ccui_win, rewardSlot(285));
  UI_WIDGET(ccui_Image_20_0_1, ccui_win, rewardSlot(373));
  UI_WIDGET(ccui_itemLayer3, ccui_win, rewardItem(256));
  UI_WIDGET(ccui_itemLayer4, ccui_win, rewardItem(344));
  // The picture numbers run against the field numbers, so pairing them by number would swap the
  // marks of the two pairs.
  UI_WIDGET(ccui_mark2, ccui_win, image("comeBackWin_mark1.png").at(253, 178));
};

}  // namespace ccs_ui

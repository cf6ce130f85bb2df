#pragma once

#include "ccs_ui/designs/goal_parts.h"

namespace ccs_ui {

/// The tip of one card of the card book: the card face, its star levels with the attributes they give, an activate button and the
/// cost. Of the two star layers the owner shows one: a single column (hidden at first) or the level now beside the next.
class bookWin_tips1_ExportJson final : public EagerLayout {
  static constexpr ImageDesign captionPlate(float x) { return image("bookWin_btn2.png").at(x, 198); }
  static constexpr LabelDesign stars(Colour colour, float x) { return label("1星", 18, colour).at(x, 198); }
  static constexpr AppButtonDesign activate() { return appButton(look::second, "激活").at(173, 25); }
  static constexpr ImageDesign way() { return image("bookWin_way1.png").at(300, 13); }

 public:
  UI_TOP(ccui_root, panel(360, 490));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(360, 490));
  UI_SHADOWED(ccui_bg, ccui_win, nineSlice(frame::window, 360, 490).at(179, 243));
  UI_WIDGET(ccui_bg_0, ccui_win, image("bookWin_bg3.png").at(179, 489));
  UI_WIDGET(ccui_bg_1, ccui_win, nineSlice(frame::windowPanel, 358, 460).at(179, 233));
  UI_WIDGET(ccui_Image_9, ccui_win, image(frame::placeholder).at(180, 335));  // a placeholder

  // The card face
  UI_WIDGET(ccui_cardLayer, ccui_win, panel(160, 220).at(94, 234));
  UI_WIDGET(ccui_bg, ccui_cardLayer, image(frame::placeholder).at(80, 108));  // a placeholder
  UI_WIDGET(ccui_name, ccui_cardLayer, label("炎魔领主", 18, colour::white).at(101, 184));
  UI_WIDGET(ccui_star1, ccui_cardLayer, goal::cardStar(34));
  UI_WIDGET(ccui_star2, ccui_cardLayer, goal::cardStar(59));
  UI_WIDGET(ccui_star3, ccui_cardLayer, goal::cardStar(84));
  UI_WIDGET(ccui_star4, ccui_cardLayer, goal::cardStar(109));
  UI_WIDGET(ccui_star5, ccui_cardLayer, goal::cardStar(134));
  UI_WIDGET(ccui_NumLayer, ccui_cardLayer, panel(100, 25).at(51, 36));
  UI_WIDGET(ccui_picLayer, ccui_cardLayer, panel(50, 50).at(61, 87));
  UI_WIDGET(ccui_type, ccui_cardLayer, image("bookWin_property1.png").at(31, 181));

  UI_WIDGET(ccui_Label_8, ccui_win, label("卡片详情", 20, colour::windowTitle).at(181, 484));
  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::close).at(341, 485));
  UI_WIDGET(ccui_line, ccui_win, stretched(frame::line, 350, 2).at(179, 91));

  // One star level
  UI_WIDGET(ccui_layer1, ccui_win, panel(350, 200).at(6, 10).hidden());
  UI_SHADOWED(ccui_Image_57, ccui_layer1, captionPlate(174));
  UI_WIDGET(ccui_starNum1, ccui_layer1, stars({255, 9, 9}, 173));
  UI_WIDGET(ccui_btn1, ccui_layer1, activate());
  UI_WIDGET(ccui_way1, ccui_layer1, way());
  UI_WIDGET(ccui_propertyLayer1, ccui_layer1, panel(200, 100).at(75, 84));

  // The level now and the next
  UI_WIDGET(ccui_layer2, ccui_win, panel(350, 200).at(6, 10));
  UI_WIDGET(ccui_Image_57, ccui_layer2, captionPlate(97));
  UI_WIDGET(ccui_starNum2, ccui_layer2, stars(colour::brightGreen, 96));
  UI_WIDGET(ccui_btn2, ccui_layer2, activate());
  UI_WIDGET(ccui_way2, ccui_layer2, way());
  UI_WIDGET(ccui_propertyLayer2, ccui_layer2, panel(160, 100).at(4, 84));
  UI_WIDGET(ccui_Image_57_0, ccui_layer2, captionPlate(246));
  UI_WIDGET(ccui_starNum3, ccui_layer2, stars(colour::brightGreen, 245));
  UI_WIDGET(ccui_propertyLayer3, ccui_layer2, panel(160, 100).at(184, 84));
  UI_WIDGET(ccui_Image_57_1, ccui_layer2, image("com_arrow2.png").at(172, 134));

  // The cost
  UI_WIDGET(ccui_goodsLayer, ccui_win, panel(150, 50).at(103, 61));
  UI_WIDGET(ccui_Label_62, ccui_goodsLayer, label("需要：", 16, colour::attributeName).at(24, 14));
  UI_WIDGET(ccui_Image_65, ccui_goodsLayer, nineSlice(frame::amountField, 100, 20).at(99, 13));
  UI_WIDGET(ccui_number, ccui_goodsLayer, label("1000", 16, {74, 109, 255}).at(53, 14, anchor::left));
};

}  // namespace ccs_ui

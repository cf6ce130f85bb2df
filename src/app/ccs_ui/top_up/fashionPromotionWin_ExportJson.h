#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The promotion of fashions and treasures, a page of the event hall: tabs above, the chosen goods on the left, and `ccui_Layer` for
/// the cards on the right.
class fashionPromotionWin_ExportJson final : public EagerLayout {
  static constexpr ButtonLook tab{"fashionPromotionWin_btn1.png", "fashionPromotionWin_btn2.png", "fashionPromotionWin_btn2.png"};
  static constexpr PanelDesign tabLayer(float x, float y) { return panel(100, 40).at(x, y); }
  static constexpr LabelDesign tabText(Literal caption, float x, float y) { return label(caption, 20, colour::captionGold).at(x, y); }

 public:
  UI_TOP(ccui_root, panel(669, 509));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(669, 509).at(0, 7));

  // Each tab is a layer with a button and a label.
  UI_WIDGET(ccui_Layer1, ccui_win, tabLayer(444, 467));
  UI_WIDGET(ccui_btn1, ccui_Layer1, appButton(tab).at(46, 22));
  UI_WIDGET(ccui_Label_9, ccui_Layer1, tabText("时装", 46, 13));
  UI_WIDGET(ccui_Layer2, ccui_win, tabLayer(129, 453).hidden());
  UI_WIDGET(ccui_btn2, ccui_Layer2, appButton(tab).at(49, 23));
  UI_WIDGET(ccui_Label_9_0, ccui_Layer2, tabText("宝物", 48, 14));
  UI_WIDGET(ccui_Layer3, ccui_win, tabLayer(552, 465));
  UI_WIDGET(ccui_btn3, ccui_Layer3, appButton(tab).at(51, 24));
  UI_WIDGET(ccui_Label_9_1, ccui_Layer3, tabText("宝物", 50, 15));

  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::innerPanel, 666, 458).at(337, 232));
  UI_WIDGET(ccui_bg_0, ccui_win, nineSlice("fashionPromotionWin_bg2.png", {46, 39, 1, 1}, 668, 464).at(335, 234));
  UI_WIDGET(ccui_whyBtn, ccui_win, appButton(look::help).at(642, 475).hidden());

  // A fashion's model and properties
  UI_WIDGET(ccui_fashionLayer, ccui_win, panel(390, 450).at(0, 8));
  UI_WIDGET(ccui_Image_16, ccui_fashionLayer, image("fashionPromotionWin_bg11.png").at(175, 224));
  UI_WIDGET(ccui_fashionModel, ccui_fashionLayer, panel(50, 50).at(150, 260));
  UI_WIDGET(ccui_propertyLayer1, ccui_fashionLayer, panel(330, 130).at(7, -1));

  // In the same place, a treasure's
  UI_WIDGET(ccui_treasureLayer, ccui_win, panel(390, 450).at(0, 8).hidden());
  UI_WIDGET(ccui_Image_17, ccui_treasureLayer, image("fashionPromotionWin_bg12.png").at(175, 224));
  UI_WIDGET(ccui_treasureModel, ccui_treasureLayer, panel(320, 310).at(14, 134));
  UI_WIDGET(ccui_propertyLayer2, ccui_treasureLayer, panel(330, 130).at(7, 0));

  UI_WIDGET(ccui_Layer, ccui_win, panel(310, 450).at(350, 5));
};

}  // namespace ccs_ui

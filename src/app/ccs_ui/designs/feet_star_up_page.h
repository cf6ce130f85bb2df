#pragma once

#include "ccs_ui/designs/star_up_attributes.h"

namespace ccs_ui::design {

/// The first run of a feet star-up page: the picture area, the help button, the right-hand inner panel and its attribute rows now,
/// the cost and the two buttons. The page goes on with its model area and the rest of the column.
class FeetStarUpPage : public StarUpAttributes {
 protected:
  struct Variant {
    /// The caption of the check box `ccui_CheckBox2`, which only one of the two pages shows.
    LabelDesign autoBuyCaption;
    CheckBoxDesign autoBuyBox;
    Literal costIcon;
  };

  /// The caption that ends just left of the auto-buy check box under the cost row.
  static constexpr LabelDesign autoBuyLeftOfBox(Colour ink) {
    return label("道具不足自动购买", 16, ink).aligned(HAlign::right).at(752, 79, anchor::right);
  }

 private:
  const Variant variant_;

 public:
  UI_TOP(ccui_root, panel(890, 520));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(890, 520));
  UI_WIDGET(ccui_bg2, ccui_win, image(frame::placeholder).at(347, 254));
  UI_WIDGET(ccui_helpBtn, ccui_win, appButton(look::help).at(502, 484));
  UI_WIDGET(ccui_bg3, ccui_win, nineSlice(frame::windowPanel, 355, 524).at(709, 253));
  UI_WIDGET(ccui_fightingLayer, ccui_win, panel(200, 66).at(239, 444));

  // The attributes now
  UI_WIDGET(ccui_Image1, ccui_win, nowField(455));
  UI_WIDGET(ccui_Image2, ccui_win, nowField(426));
  UI_WIDGET(ccui_Image3, ccui_win, nowField(397));
  UI_WIDGET(ccui_Image4, ccui_win, nowField(368));
  UI_WIDGET(ccui_Image5, ccui_win, nowField(339));
  UI_WIDGET(ccui_Image6, ccui_win, nowField(310));
  UI_WIDGET(ccui_Label1, ccui_win, name(appearance::hp, 455));
  UI_WIDGET(ccui_Label2, ccui_win, name(appearance::mp, 426));
  UI_WIDGET(ccui_Label3, ccui_win, name(appearance::attack, 397));
  UI_WIDGET(ccui_Label4, ccui_win, name(appearance::defence, 368));
  UI_WIDGET(ccui_Label5, ccui_win, name(appearance::magicDefence, 339));
  UI_WIDGET(ccui_Label6, ccui_win, name(appearance::extraDamage, 310));
  UI_WIDGET(ccui_value1, ccui_win, now(455));
  UI_WIDGET(ccui_value2, ccui_win, now(426));
  UI_WIDGET(ccui_value3, ccui_win, now(397));
  UI_WIDGET(ccui_value4, ccui_win, now(368));
  UI_WIDGET(ccui_value5, ccui_win, now(339));
  UI_WIDGET(ccui_value6, ccui_win, now(310));

  // The cost and the buttons
  UI_WIDGET(ccui_Label98, ccui_win, LabelDesign(variant_.autoBuyCaption));
  UI_WIDGET(ccui_Image100, ccui_win, nineSlice(frame::amountField, 150, 26).at(729, 116));
  UI_WIDGET(ccui_Image99, ccui_win, image(variant_.costIcon).at(665, 116));
  UI_WIDGET(ccui_cost1, ccui_win, heading("40/75", 737, 116));
  UI_WIDGET(ccui_Label97, ccui_win, heading("消耗道具：", 597, 116));
  UI_WIDGET(ccui_CheckBox2, ccui_win, CheckBoxDesign(variant_.autoBuyBox));
  UI_WIDGET(ccui_upgradeBtn, ccui_win, appButton(look::second, "升星").at(778, 28));
  UI_WIDGET(ccui_quickBtn, ccui_win, appButton(look::standard, "一键提升").at(631, 28));

 protected:
  explicit FeetStarUpPage(const Variant& variant) : variant_(variant) {}
};

}  // namespace ccs_ui::design

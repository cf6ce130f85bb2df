#pragma once

#include "ccs_ui/designs/trading_parts.h"

namespace ccs_ui {

/// The exchange house's sell page, for the tab "出售": the bag on the left, and on the right the sale form with the item, the
/// price that the player types, the reference price, the amount and the listing time, over "重 置" and "上 架". It is laid out on
/// a screen of its own; the owner lays it over the window.
class exchangeSellWin_ExportJson final : public EagerLayout {
  static constexpr ImageDesign section(float x) { return nineSlice(frame::innerPanel, 428, 440).at(x, 354); }
  static constexpr ImageDesign titleBar(float width, float x) { return stretched(frame::tipTitleBar, width, 32).at(x, 556); }
  static constexpr LabelDesign title(Literal text, float x) { return label(text, 20, colour::tipTitle).at(x, 557); }
  static constexpr LabelDesign caption(Literal text, float y) { return label(text, 20, colour::body).at(80, y, anchor::left); }
  static constexpr LabelDesign value(Literal sample, float x, float y) { return label(sample, 20, colour::value).at(x, y, anchor::left); }
  static constexpr CheckBoxDesign hours(float x) { return checkBox(look::tick).nineSliced(40, 40).at(x, 175); }
  /// Right of its box, in the box's own space.
  static constexpr LabelDesign hoursCaption(Literal text) { return label(text, 20, colour::body).at(46, 20, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(960, 640));
  UI_WIDGET(ccui_win, ccui_root, panel(960, 640));

  // The sale
  UI_WIDGET(ccui_rightLayer, ccui_win, panel(500, 579).at(460, 0));
  UI_SHADOWED(ccui_layerBg, ccui_rightLayer, section(246));
  UI_SHADOWED(ccui_titleBg, ccui_rightLayer, titleBar(415, 246));
  UI_SHADOWED(ccui_Label_17, ccui_rightLayer, title("出售信息", 246));
  UI_WIDGET(ccui_tipsLabel, ccui_rightLayer, label("请放入要出售的物品", 20, colour::ruleHeading).at(246, 415));
  UI_WIDGET(ccui_resetBtn, ccui_rightLayer, appButton(look::standard, "重 置").at(150, 90));
  UI_WIDGET(ccui_putawayBtn, ccui_rightLayer, appButton(look::second, "上 架").at(340, 90));

  UI_WIDGET(ccui_informationLayer, ccui_rightLayer, panel(500, 579));
  UI_WIDGET(ccui_itemName, ccui_informationLayer, value("装备名称(小)", 160, 490));
  UI_WIDGET(ccui_item, ccui_informationLayer, image(frame::itemSlot).at(110, 490));
  UI_WIDGET(ccui_titleLabel, ccui_informationLayer, title("出售信息", 246).hidden());
  UI_WIDGET(ccui_textLabel1, ccui_informationLayer, label("建议价格:", 20, colour::body).at(160, 468, anchor::left).hidden());
  UI_WIDGET(ccui_coinIcon1, ccui_informationLayer, image(frame::goldCoin).at(268, 468).hidden());
  UI_WIDGET(ccui_suggestPriceLabel, ccui_informationLayer, value("900", 288, 468).hidden());
  UI_WIDGET(ccui_textLabel2, ccui_informationLayer, caption("总价", 375));
  UI_WIDGET(ccui_coinIcon2, ccui_informationLayer, image(frame::diamond).at(180, 375));
  UI_WIDGET(ccui_priceTextField, ccui_informationLayer, textField("输入价格", 18, 84, 28).maxLength(10).at(250, 375));
  UI_WIDGET(ccui_inputField, ccui_informationLayer, image(trading::writeField).at(250, 375));  // drawn over the field
  UI_WIDGET(ccui_textLabel3, ccui_informationLayer, caption("出售数量", 275));
  UI_WIDGET(ccui_amountLabel, ccui_informationLayer, value("99", 180, 275));
  UI_WIDGET(ccui_textLabel4, ccui_informationLayer, label("个", 20, colour::body).at(208, 275, anchor::left));
  UI_WIDGET(ccui_textLabel5, ccui_informationLayer, label("出售时间", 20, colour::ruleHeading).at(80, 220, anchor::left));
  UI_WIDGET(ccui_lineImg2, ccui_informationLayer, stretched(frame::line, 378, 2).at(246, 440));
  UI_WIDGET(ccui_lineImg3, ccui_informationLayer, stretched(frame::line, 378, 2).at(246, 245));
  UI_WIDGET(ccui_selectBtn1, ccui_informationLayer, hours(95));
  UI_WIDGET(ccui_timeLabel1, ccui_selectBtn1, hoursCaption("12小时"));
  UI_WIDGET(ccui_selectBtn2, ccui_informationLayer, hours(215));
  UI_WIDGET(ccui_timeLabel2, ccui_selectBtn2, hoursCaption("24小时"));
  UI_WIDGET(ccui_selectBtn3, ccui_informationLayer, hours(335));
  UI_WIDGET(ccui_timeLabel3, ccui_selectBtn3, hoursCaption("48小时"));
  UI_WIDGET(ccui_textLabel3_0, ccui_informationLayer, caption("单价参考", 325));
  UI_WIDGET(ccui_reference_price, ccui_informationLayer, value("99", 200, 325));
  UI_WIDGET(ccui_coinIcon3, ccui_informationLayer, image(frame::diamond).at(180, 325));

  UI_WIDGET(ccui_helpBtn, ccui_win, image(trading::helpImage).at(80, 90));  // an image, not a button

  // The bag
  UI_WIDGET(ccui_layerBg, ccui_win, section(267));
  UI_WIDGET(ccui_titleBg, ccui_win, titleBar(423, 267));
  UI_WIDGET(ccui_Label_17, ccui_win, title("背包信息", 267));
  UI_WIDGET(ccui_leftLayer, ccui_win, panel(428, 404).at(53, 134));
  UI_WIDGET(ccui_itemCountLabel, ccui_win, label("40/50", 20, colour::value).at(470, 152, anchor::right).z(1));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The exchange house: four tabs down the outside of its left edge ("购买", "出售", "货架", "取物") and a holder for the page of the
/// chosen tab. Two currency displays along the foot are for the owner to show. Tabs and close are images, not buttons.
class exchangeBg_ExportJson final : public ReportingLayout {
  static constexpr Colour amountText{226, 206, 198};

  static constexpr ImageDesign tab(float y) { return image("com_label2.png").lateSize(79, 55).at(-28, y); }
  /// Over the tab; the owner shows it on the chosen one.
  static constexpr ImageDesign chosen(float x, float y) { return image("com_label1.png").lateSize(79, 55).at(x, y).hidden(); }
  static constexpr LabelDesign tabCaption(Literal text, float x, float y) { return label(text, 21, colour::captionTan).at(x, y); }

  static constexpr ImageDesign field(float width, float x, float y) { return nineSlice(frame::amountField, width, 26).at(x, y).hidden(); }
  static constexpr ImageDesign icon(Literal frame, float x, float y) { return image(frame).lateSize(36, 26).at(x, y).hidden(); }
  static constexpr ImageDesign plus(float x, float y) { return image("com_addBtn2.png").lateSize(35, 38).at(x, y).hidden(); }
  static constexpr LabelDesign amount(float x, float y) { return label("99999", 18, amountText).at(x, y, anchor::left).z(1).hidden(); }

 public:
  UI_REPORTING(exchangeBg_ExportJson, "commonUI0", "exchangeWin0");

  UI_TOP(ccui__root, panel(920, 565).tag(464));
  UI_WIDGET(ccui_win, ccui__root, panel(920, 565).tag(505));
  UI_WIDGET(ccui_mainBg, ccui_win, nineSlice(frame::window, 916, 560).at(461, 284).tag(506));
  UI_WIDGET(ccui_titleBg, ccui_win, nineSlice(frame::wideTitlePlate, 480, 58).at(466, 571).tag(510));

  // The ingots, right, and the gold coins, left; the plus signs are images
  UI_WIDGET(ccui_Image_14, ccui_win, field(120, 366, 54).tag(1648));
  UI_WIDGET(ccui_iconImg2, ccui_win, icon(frame::ingot, 297, 53).tag(512));
  UI_WIDGET(ccui_coin1, ccui_win, plus(436, 53).z(1).tag(511));
  UI_WIDGET(ccui_value1, ccui_win, amount(322, 54).tag(513));
  UI_WIDGET(ccui_Image_14_0, ccui_win, field(110, 175, 56).tag(1650));
  UI_WIDGET(ccui_iconImg, ccui_win, icon(frame::goldCoin, 115, 54).tag(515));
  UI_WIDGET(ccui_coin2, ccui_win, plus(242, 54).tag(514));
  UI_WIDGET(ccui_value2, ccui_win, amount(133, 55).tag(516));

  UI_WIDGET(ccui_buyTag, ccui_win, tab(493).tag(517));
  UI_SHADOWED(ccui_selected, ccui_buyTag, chosen(36.5, 27.5).tag(518));
  UI_WIDGET(ccui_buyLabel, ccui_buyTag, tabCaption("购买", 43.5, 30.5).tag(519));
  UI_WIDGET(ccui_sellTag, ccui_win, tab(423).tag(520));
  UI_SHADOWED(ccui_selected, ccui_sellTag, chosen(39.5, 29.5).tag(521));
  UI_WIDGET(ccui_sellLabel, ccui_sellTag, tabCaption("出售", 39.5, 26.5).tag(522));
  UI_WIDGET(ccui_shelfTag, ccui_win, tab(343).tag(523));
  UI_SHADOWED(ccui_selected, ccui_shelfTag, chosen(39.5, 29.5).tag(524));
  UI_WIDGET(ccui_shelfLabel, ccui_shelfTag, tabCaption("货架", 39.5, 26.5).tag(525));
  UI_WIDGET(ccui_getTag, ccui_win, tab(262).tag(526));
  UI_WIDGET(ccui_selected, ccui_getTag, chosen(39.5, 29.5).tag(527));
  UI_WIDGET(ccui_getLabel, ccui_getTag, tabCaption("取物", 39.5, 26.5).tag(528));

  UI_WIDGET(ccui_closeBtn, ccui_win, image(frame::close).lateSize(45, 45).at(901, 564).tag(529));  // an image, not a button
  UI_WIDGET(ccui_title, ccui_win, label("交易所", 24, colour::windowTitle).at(468, 561).tag(1647));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(875, 465).at(25, 70).tag(1946));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// A goods cell of the ranked-match store: the goods' slot, its name, the fame it costs, the daily limit and a "购 买" button. Its
/// common frames come with the common sheet, which it does not request.
class item_qualifying_store_goods_ExportJson final : public ReportingLayout {
  static constexpr LabelDesign text(Literal text, float x, float y) { return label(text, 18, colour::black).at(x, y, anchor::left); }

 public:
  UI_REPORTING(item_qualifying_store_goods_ExportJson, "qualifyingStoreWin0");

  UI_TOP(ccui_item, panel(251, 164).tag(11));
  UI_WIDGET(ccui_img_bg, ccui_item, image("img_goods_item_bg.png").lateSize(251, 164).at(125, 82).tag(12));
  UI_WIDGET(ccui_container_item, ccui_item, panel(80, 80).at(54, 74, anchor::centre).tag(13));
  UI_BACKGROUND(ccui_container_item, "com_bagItemBg.png");

  UI_WIDGET(ccui_lbl_goods_name, ccui_item, label("魔力药水", 20, colour::white).at(17, 138, anchor::left).tag(14));
  UI_WIDGET(ccui_lbl_consume_fame_title, ccui_item, text("所需声望:", 99, 99).tag(15));
  UI_WIDGET(ccui_lbl_consume_fame_value, ccui_item, text("9999", 176, 99).tag(18));
  UI_WIDGET(ccui_lbl_buy_limit_title, ccui_item, text("每日限购:", 99, 74).tag(21));
  UI_WIDGET(ccui_lbl_buy_limit_value, ccui_item, text("9999", 176, 74).tag(22));
  UI_WIDGET(ccui_btn_buy, ccui_item, pushButton(look::plain, "购 买").at(164, 36).tag(23));
};

}  // namespace ccs_ui

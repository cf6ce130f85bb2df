/*
 * Lays out the tip from top to bottom: name and binding, a dividing line, the item slot with three
 * facts beside it, the detail area and two buttons. Everything hangs on `ccui_win`, with the
 * frames made first so that the rest is drawn over them. The texts are only initial contents,
 * which the owner replaces for each item.
 */
#pragma once

#include "ccs_ui/designs/tip_card.h"

namespace ccs_ui {

/// The tip of an item in the bag, with sell and use buttons. The owner puts the item's detail lines into `ccui_itemLayer`.
class bagWin_item_information2_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(bagWin_item_information2_ExportJson, "commonUI0", "bagWin0");

  UI_TOP(ccui_root, panel(328, 498).tag(1560));
  UI_WIDGET(ccui_win, ccui_root, panel(328, 498).tag(1561));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tip, 304, 490).at(164, 249).tag(1562));
  UI_WIDGET(ccui_bg2, ccui_win, nineSlice(frame::innerPanel, 280, 230).at(164, 215).tag(1571));
  UI_WIDGET(ccui_bg_item, ccui_win, image(frame::itemSlot).lateSize(70, 70).at(61, 390).tag(1566));

  UI_WIDGET(ccui_btn_share, ccui_win, pushButton({"com_shareBtn1.png", "com_shareBtn2.png", "com_shareBtn3.png"}).at(236, 404).tag(1567));
  UI_WIDGET(ccui_btn_find, ccui_win, pushButton({"com_findBtn1.png", "com_findBtn2.png", "com_findBtn3.png"}).at(282, 404).tag(1568));
  UI_WIDGET(ccui_btn_sale, ccui_win, pushButton(look::standard, "出 售", 20, colour::captionIvory).at(92, 55).tag(1569));
  UI_WIDGET(ccui_btn_equ, ccui_win, pushButton(look::second, "使 用", 20, colour::captionIvory).at(236, 55).tag(1570));

  UI_WIDGET(ccui_Label_itemName, ccui_win, label("zu", 16, colour::white).at(28, 466, anchor::left).tag(1572));
  // Starts visible, so for an item that is not bound the owner has to change or hide it.
  UI_WIDGET(ccui_Label_itemBinding, ccui_win, label("已绑定", 16, colour::greenValue).at(276, 466).tag(1575));
  UI_WIDGET(ccui_Label_16, ccui_win, tip_card::caption("类型：", 130, 414).tag(1576));
  UI_WIDGET(ccui_Label_16_0, ccui_win, tip_card::caption("等级：", 130, 390).tag(1578));
  UI_WIDGET(ccui_Label_16_1, ccui_win, tip_card::caption("叠加：", 130, 366).tag(1580));
  // Pair values with captions by their y, not by name: 414 is the type, 390 the level and 366 the
  // stack. Writing the item's type to `ccui_Label_itemType` would put it on the level row.
  UI_WIDGET(ccui_Label_itemJob, ccui_win, tip_card::value("其他", 154, 414, colour::white).tag(1581));       // the type
  UI_WIDGET(ccui_Label_itemType, ccui_win, tip_card::value("99", 154, 390, colour::white).tag(1583));        // the level
  UI_WIDGET(ccui_Label_itemFight, ccui_win, tip_card::value("123456", 154, 366, {243, 145, 24}).tag(1585));  // the stack

  // As wide as the inner panel (24 to 304). It spans y 110 to 320 inside the panel's 100 to 330,
  // which keeps 10 units free above and below.
  UI_WIDGET(ccui_itemLayer, ccui_win, panel(280, 210).at(24, 110).tag(1586));
  UI_WIDGET(ccui_Image_13, ccui_win, nineSlice(frame::slicedLine, 280, 2).at(164, 446).tag(1573));
};

}  // namespace ccs_ui

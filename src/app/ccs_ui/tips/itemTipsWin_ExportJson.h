/*
 * Shows one item on a window centred in a 1136 by 640 screen: a title bar with name, level and
 * binding, then the slot and type, the description, and the two action buttons. The title texts
 * are children of the bar and move with it; the other parts are placed in the window itself. The
 * texts are samples or captions, and the location row starts hidden.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The tip of one item, with its sell and use buttons, in the middle of a full screen. Its texts are dark on a light background.
class itemTipsWin_ExportJson final : public ReportingLayout {
  static constexpr ButtonLook action{"com_btnStyle2N.png", {}, {}, 20, colour::white};

 public:
  UI_REPORTING(itemTipsWin_ExportJson, "itemTipsWin0");

  UI_TOP(ccui_root, panel(1136, 640).tag(3));
  UI_COLOUR_LAYER(ccui_root);
  // The position is the lower left corner that centres the window: (1136 - 419) / 2 = 358.5 and
  // (640 - 399) / 2 = 120.5. A new size needs a new position.
  UI_WIDGET(ccui_win, ccui_root, panel(419, 399).at(358.5, 120.5).tag(4));
  UI_WIDGET(ccui_bg, ccui_win, image("equipTipsWin_bg.png").lateSize(380, 420).at(209.5, 199.5).tag(5));

  UI_WIDGET(ccui_titleBg, ccui_win, image("com_tipsTitleBg.png").lateSize(313, 38).at(32, 377, anchor::left).tag(6));
  UI_WIDGET(ccui_labName, ccui_titleBg, label("装备名称", 20, colour::tipItemName).at(18, 19, anchor::left).tag(13));
  UI_WIDGET(ccui_labLevel, ccui_titleBg, label("LV.90", 20, colour::tipLevel).at(156, 19, anchor::left).tag(14));
  UI_WIDGET(ccui_labBind, ccui_titleBg, label("(绑定)", 20, colour::boundRed).at(232, 19, anchor::left).tag(15));

  UI_WIDGET(ccui_itemBg, ccui_win, image("com_itemBg.png").lateSize(72, 72).at(77, 309).tag(7));
  UI_WIDGET(ccui_line, ccui_win, image("com_tipsWinLine.png").lateSize(337, 4).at(209.5, 260).tag(8));
  UI_WIDGET(ccui_labType, ccui_win, label("类型:", 20, colour::darkInk).at(128, 326, anchor::left).tag(16));
  UI_WIDGET(ccui_labTypeValue, ccui_win, label("宝箱", 20, colour::darkInk).at(182, 326, anchor::left).tag(20));

  UI_WIDGET(ccui_Label_28, ccui_win, label("物品描述", 19, colour::darkInk).at(34, 238, anchor::left).tag(31));
  UI_WIDGET(ccui_btnUse, ccui_win, pushButton(action, "使用").at(299, 34).tag(70));
  // The top left anchor keeps the first line in place whatever the length of the text. The box is
  // 140 high and reaches from y 219 down to 79, above the buttons at y 34; a line of 355 holds 17
  // full-width characters of 20.
  UI_WIDGET(ccui_labContent, ccui_win,
            label("这是一个宝箱啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦"
                  "啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦"
                  "啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦啦",
                  20, colour::darkInk)
                .wrapped(355, 140)
                .at(34, 219, anchor::topLeft)
                .tag(255));
  UI_WIDGET(ccui_btnSell, ccui_win, pushButton(action, "出售").at(120, 34).tag(312));
  UI_WIDGET(ccui_btnClose, ccui_win, pushButton(look::close).scaled(0.8).at(371, 377).tag(313));

  // Caption and value of the location are hidden separately, so both must be shown for an item
  // that has one. They use the columns of the type row above, x 128 and 182.
  UI_WIDGET(ccui_labLacol, ccui_win, label("坐标:", 20, colour::black).at(128, 292, anchor::left).hidden().tag(314));
  UI_WIDGET(ccui_location, ccui_win, label("", 20, colour::highlightGreen).at(182, 292, anchor::left).hidden().tag(316));
};

}  // namespace ccs_ui

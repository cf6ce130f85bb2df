#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui::design {

/// A material that can be bought for ingots on the spot, for a list in the forge window's right-hand column: its slot, its name, its
/// price beside the ingot icon and the button "购买". The tabs differ in their third sheet and in where the parts stand.
class ForgeBuyRow : public ReportingLayout {
 protected:
  struct Variant {
    Literal sheet;
    float slotX;
    float nameX;
    float holderX;
    float ingotX;
    float priceX;
    Vec2 button;
  };

 private:
  const Variant variant_;

 public:
  UI_TOP(ccui_root, panel(252, 88).tag(128));
  UI_WIDGET(ccui_win, ccui_root, panel(252, 88).tag(129));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::itemRow, 252, 88).at(126, 44).tag(130));
  UI_WIDGET(ccui_bg_item, ccui_win, nineSlice(frame::itemSlot, {35, 35, 1, 1}, 56, 56).at(variant_.slotX, 44).tag(131));
  UI_WIDGET(ccui_Label_item, ccui_win, label("ravo", 18, colour::value).at(variant_.nameX, 60, anchor::left).tag(132));
  UI_WIDGET(ccui_itemLayer, ccui_win, panel(56, 56).at(variant_.holderX, 15).tag(133));
  UI_WIDGET(ccui_Image, ccui_win, image(frame::ingot).lateSize(36, 26).at(variant_.ingotX, 28).tag(134));
  UI_WIDGET(ccui_Label_cost, ccui_win, label("123456", 16, colour::white).at(variant_.priceX, 29, anchor::left).tag(135));
  UI_WIDGET(ccui_btn, ccui_win,
            pushButton(look::button82, "购买", 18, colour::listHeading).at(variant_.button.x, variant_.button.y).tag(136));

 protected:
  ForgeBuyRow(const Variant& variant, CompleteHandler handler)
      : ReportingLayout({"commonUI0", "equipsCommon0", variant.sheet}, std::move(handler)), variant_(variant) {}
};

}  // namespace ccs_ui::design

#pragma once

#include "ccs_ui/designs/forge_parts.h"

namespace ccs_ui::design {

/// The soul-casting tab's slot chooser: the category buttons "主装" and "特装" above the panel's top edge, over ten slot holders,
/// slots 1 to 5 down the left column and 6 to 10 down the right. The two choosers differ in their background, in the buttons'
/// height and disabled picture, and in where the right column stands.
class SoulCastingChooser : public ReportingLayout {
 protected:
  struct Variant {
    Literal background;
    Literal disabled;
    float buttonY;
    float rightColumnX;
  };

 private:
  static constexpr PanelDesign holder(float x, float y) { return panel(65, 65).at(x, y); }

  static constexpr PushButtonDesign category(const Variant& variant, Literal caption, float x) {
    return pushButton({forge::choice.normal, forge::choice.pressed, variant.disabled, 22, colour::listHeading}, caption)
        .at(x, variant.buttonY);
  }

  const Variant variant_;

 public:
  UI_TOP(ccui_root, panel(243, 387).tag(102));
  UI_WIDGET(ccui_win, ccui_root, panel(243, 387).tag(103));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(variant_.background, {32, 32, 1, 1}, 243, 387).at(122, 197).tag(105));
  UI_WIDGET(ccui_btn_normal, ccui_win, category(variant_, "主装", 62).tag(125));
  UI_WIDGET(ccui_btn_special, ccui_win, category(variant_, "特装", 183).tag(127));

  UI_WIDGET(ccui_itemLayer1, ccui_win, holder(28, 318).tag(159));
  UI_WIDGET(ccui_itemLayer2, ccui_win, holder(28, 241).tag(161));
  UI_WIDGET(ccui_itemLayer3, ccui_win, holder(28, 165).tag(162));
  UI_WIDGET(ccui_itemLayer4, ccui_win, holder(28, 89).tag(163));
  UI_WIDGET(ccui_itemLayer5, ccui_win, holder(28, 12).tag(164));
  UI_WIDGET(ccui_itemLayer6, ccui_win, holder(variant_.rightColumnX, 318).tag(165));
  UI_WIDGET(ccui_itemLayer7, ccui_win, holder(variant_.rightColumnX, 241).tag(166));
  UI_WIDGET(ccui_itemLayer8, ccui_win, holder(variant_.rightColumnX, 165).tag(167));
  UI_WIDGET(ccui_itemLayer9, ccui_win, holder(variant_.rightColumnX, 89).tag(168));
  UI_WIDGET(ccui_itemLayer10, ccui_win, holder(variant_.rightColumnX, 12).tag(169));

 protected:
  SoulCastingChooser(const Variant& variant, CompleteHandler handler)
      : ReportingLayout({"commonUI0", "equipCreateWin0", "equipCreateWin_castsoul0"}, std::move(handler)), variant_(variant) {}
};

}  // namespace ccs_ui::design

#pragma once

#include "ccs_ui/designs/forge_parts.h"

namespace ccs_ui {

/// The page that makes equipment from pieces, for the forge window's page area: the piece on its platform with its count and name,
/// a bar up to the product's name plate and slot, the hint and the button "打 造". The owner places both icons itself.
class equipCreateWin_pieceWin_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(625, 530));
  UI_WIDGET(ccui_win, ccui_root, panel(625, 530));
  UI_WIDGET(ccui_Bg, ccui_win, image(frame::placeholder).at(312, 267));
  UI_WIDGET(ccui_Bg6, ccui_win, image("equipCreate_itemBG2.png").at(318, 434));
  UI_WIDGET(ccui_Layer1, ccui_win, panel(200, 200).at(218, 166));
  UI_WIDGET(ccui_Bg2, ccui_Layer1, image(forge::materialBase).at(98, 101));
  UI_WIDGET(ccui_BgItem1, ccui_Layer1, image(forge::slotFrame).at(99, 89));
  UI_WIDGET(ccui_Label_item1, ccui_Layer1, label("道具名字", 18, colour::body).at(99, 8));
  UI_WIDGET(ccui_Label_count1, ccui_Layer1, label("999/999", 16, colour::white).aligned(HAlign::right).at(99, 37));
  UI_WIDGET(ccui_btn_help, ccui_win, appButton(look::help).at(594, 495));
  UI_WIDGET(ccui_Bg2_0, ccui_win, nineSlice(frame::materialLink, 22, 58).at(316, 345));
  UI_WIDGET(ccui_Bg2_0_0, ccui_win, image(forge::namePlate).at(318, 369));
  UI_WIDGET(ccui_Label_item4, ccui_win, label("道具名字", 16, colour::body).at(318, 369));
  UI_WIDGET(ccui_Bg2_1, ccui_win, image("composeyl.png").at(314, 499));
  UI_WIDGET(ccui_btn_sure, ccui_win, appButton(look::standard, "打 造").at(313, 52));
  UI_WIDGET(ccui_resonateBtn, ccui_win,
            appButton({"equipCreateWin_synthesis_resonateBtn1.png", "equipCreateWin_synthesis_resonateBtn1.png",
                       "equipCreateWin_synthesis_resonateBtn1.png"})
                .at(40, 486));
  UI_WIDGET(ccui_tips, ccui_win, label("打造出来的装备可能会产出极品属性", 18, colour::body).at(317, 127));
  UI_WIDGET(ccui_way, ccui_win, image("com_ItemWay2.png").at(449, 55));  // an image, not a button
  UI_WIDGET(ccui_resonateBtn2, ccui_win,
            appButton({"equipCreateWin_synthesis_resonateBtn2.png", "equipCreateWin_synthesis_resonateBtn2.png",
                       "equipCreateWin_synthesis_resonateBtn2.png"})
                .at(97, 486));
};

}  // namespace ccs_ui

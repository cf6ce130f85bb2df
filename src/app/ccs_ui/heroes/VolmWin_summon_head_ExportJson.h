#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One companion on the summon page of the Volm window: its head and name pictures in a head frame, the chosen frame, the summoned
/// badge and the free-claim hint. The head starts with a line in place of a picture.
class VolmWin_summon_head_ExportJson final : public StreamedLayout {
 public:
  UI_STREAMED(VolmWin_summon_head_ExportJson, "commonUI0", "VolmWin0");

  UI_TOP(ccui_root, panel(180, 120).tag(1096));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(120, 120).tag(1113));
  UI_WIDGET(ccui_headBg, ccui_win, image("VolmWin_GodHeadFrame.png").lateSize(102, 84).at(89, 66).tag(1109));
  UI_WIDGET(ccui_headLayer, ccui_win, panel(110, 90).at(36, 24).tag(1480));
  UI_WIDGET(ccui_head, ccui_headLayer, image(frame::line).lateSize(10, 2).rotated(180).at(59, 61).tag(1112));
  UI_WIDGET(ccui_name, ccui_headLayer, image("VolmWin_God1.png").lateSize(83, 20).at(55, 10).z(1).tag(1111));
  UI_WIDGET(ccui_chosen, ccui_win, image("VolmWin_GodHeadChosen.png").lateSize(113, 97).at(90, 65).z(1).tag(1110));
  UI_WIDGET(ccui_summoned, ccui_win, image("VolmWin_summoned_Label.png").lateSize(53, 49).at(64, 99).z(1).tag(1437));
  UI_WIDGET(ccui_tips_Label, ccui_win, label("登录3天或VIP2免费领取", 16, colour::body).at(89, 15).tag(1438));
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// A ranked-match fight in the record: how long ago, defeat or victory (the owner hides one), a holder for the details and a
/// "反 击" button, over a line along the bottom edge. Its common frames come with the common sheet, which it does not request.
class item_challenge_record_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(item_challenge_record_ExportJson, "qualifyingWin0");

  UI_TOP(ccui_item, panel(575, 76).tag(162));
  UI_COLOUR_LAYER(ccui_item);
  UI_WIDGET(ccui_img_outline, ccui_item, image("com_tipsWinLine.png").scaled(1.5, 1).lateSize(505.5, 4).at(287, 0).tag(163));
  UI_WIDGET(ccui_lbl_record_time, ccui_item, label("1分钟前", 20, {213, 151, 56}).at(20, 38, anchor::left).tag(164));
  UI_WIDGET(ccui_lbl_result_failed, ccui_item, label("失败", 20, {236, 72, 79}).at(132, 38).tag(165));
  UI_WIDGET(ccui_lbl_result_win, ccui_item, label("胜利", 20, {44, 149, 64}).at(132, 38).tag(168));
  UI_WIDGET(ccui_container_info, ccui_item, panel(260, 1).at(178, 60).tag(169));
  UI_WIDGET(ccui_btn_counterattack, ccui_item, pushButton(look::plain, "反 击", 20, {254, 202, 159}).at(508, 38).tag(170));
};

}  // namespace ccs_ui

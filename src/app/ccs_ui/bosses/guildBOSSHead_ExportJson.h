#pragma once

#include "ccs_ui/designs/boss_cell.h"

namespace ccs_ui {

/// A guild boss in the list area of the boss window, two cells to a line. Its level caption is centred, so it grows both ways.
class guildBOSSHead_ExportJson final : public design::BossCell {
  static constexpr Variant variant{
      .levelCaption = label("等级：", 18, colour::paleValue).at(159, 61),
      .lock = image("bossWin_close.png").at(155, 62),
  };

 public:
  guildBOSSHead_ExportJson() : BossCell(variant) {}
};

}  // namespace ccs_ui

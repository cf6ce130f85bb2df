#pragma once

#include "ccs_ui/designs/boss_cell.h"

namespace ccs_ui {

/// A wild boss in the list area of the boss window, two cells to a line.
class WildBossHead_ExportJson final : public design::BossCell {
  static constexpr Variant variant{
      .levelCaption = label("等级：", 18, colour::paleValue).at(132, 61, anchor::left),
      .lock = image("bossWin_lock.png").at(143, 61),
  };

 public:
  WildBossHead_ExportJson() : BossCell(variant) {}
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/designs/synthesis_rows.h"

namespace ccs_ui {

/// A piece of equipment in the 310-wide lists of the material list columns; its background is stretched to the width.
class equipCreateWin_synthesis_goodstips_ts_ExportJson final : public design::SynthesisPickRow {
 public:
  equipCreateWin_synthesis_goodstips_ts_ExportJson()
      : SynthesisPickRow(310, nineSlice("equipgoodsbg.png", {150, 66, 1, 1}, 310, 132).at(155, 66), "jic.png", 180) {}
};

}  // namespace ccs_ui

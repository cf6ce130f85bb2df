#pragma once

#include "ccs_ui/designs/synthesis_rows.h"

namespace ccs_ui {

/// A piece of equipment in the list of the equipment pick pop-up.
class equipCreateWin_synthesis_goodstips_ExportJson final : public design::SynthesisPickRow {
 public:
  equipCreateWin_synthesis_goodstips_ExportJson() : SynthesisPickRow(301, image("equipgoodsbg.png").at(150.5, 66), "zhu.png", 190) {}
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/designs/synthesis_rows.h"

namespace ccs_ui {

/// A group header for the 306-wide list layers of the synthesis list columns.
class equipCreateWin_synthesis_label4_ExportJson final : public design::SynthesisGroupHeader {
 public:
  equipCreateWin_synthesis_label4_ExportJson() : SynthesisGroupHeader(290) {}
};

}  // namespace ccs_ui

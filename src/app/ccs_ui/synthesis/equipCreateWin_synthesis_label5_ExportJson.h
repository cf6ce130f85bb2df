#pragma once

#include "ccs_ui/designs/synthesis_rows.h"

namespace ccs_ui {

/// A group header for the 350-wide list layer of the category column.
class equipCreateWin_synthesis_label5_ExportJson final : public design::SynthesisGroupHeader {
 public:
  equipCreateWin_synthesis_label5_ExportJson() : SynthesisGroupHeader(330) {}
};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/designs/recover_banner.h"

namespace ccs_ui {

/// The bag's recover banner.
class bagWin_recover_ExportJson final : public design::RecoverBanner {};

}  // namespace ccs_ui

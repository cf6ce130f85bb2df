#pragma once

#include "ccs_ui/designs/recover_banner.h"

namespace ccs_ui {

/// The bag's recover banner for a VIP.
class bagWin_recover_vip_ExportJson final : public design::RecoverBanner {};

}  // namespace ccs_ui

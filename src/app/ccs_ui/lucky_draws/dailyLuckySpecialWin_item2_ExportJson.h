#pragma once

#include "ccs_ui/designs/wheel_record_line.h"

namespace ccs_ui {

/// One line in the record area of the staged wheel.
class dailyLuckySpecialWin_item2_ExportJson final : public design::WheelRecordLine {};

}  // namespace ccs_ui

#pragma once

#include "ccs_ui/designs/wheel_record_line.h"

namespace ccs_ui {

/// One line in the record area of the daily wheel.
class dailyLuckyWin_item1_ExportJson final : public design::WheelRecordLine {};

}  // namespace ccs_ui

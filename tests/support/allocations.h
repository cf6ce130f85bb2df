#pragma once

#include <cstddef>

namespace support {

/// How often this thread has called `operator new`. Linking allocations.cpp replaces that operator.
std::size_t allocationCount();

}  // namespace support

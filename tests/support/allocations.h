#pragma once

#include <cstddef>
#include <optional>

namespace support {

/// How often this thread has called `operator new`. Linking allocations.cpp replaces that operator.
std::size_t allocationCount();
/// The heap that this thread has taken through `operator new` and not given back, each block's header included. Only the difference
/// between two readings means anything, and only while the thread frees no block that another one took.
std::size_t heapInUse();
/// Lets so many more allocations of this thread succeed, and has the next one throw `std::bad_alloc`; with none, lets all succeed.
void failAllocationAfter(std::optional<std::size_t> succeeding);
/// Whether the allocation set to fail has not been asked for yet.
bool allocationFailurePending();

}  // namespace support

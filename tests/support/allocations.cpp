#include "support/allocations.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t count = 0;
thread_local std::size_t heap = 0;
/// The allocations left before one fails.
thread_local std::optional<std::size_t> failIn;

/// What a block costs the heap: the part that can be used and the word in front of it, in the heap's steps of 16 bytes and at least
/// 32. The system's heap hands out no other sizes; an allocator that gives exactly what was asked, as a sanitizer's does, is counted
/// as the system's would be for that request.
std::size_t blockSize(void* memory) {
  if (!memory) return 0;
  return std::max<std::size_t>(32, (malloc_usable_size(memory) + sizeof(std::size_t) + 15) / 16 * 16);
}

}  // namespace

std::size_t support::allocationCount() { return count; }
std::size_t support::heapInUse() { return heap; }
void support::failAllocationAfter(std::optional<std::size_t> succeeding) { failIn = succeeding; }
bool support::allocationFailurePending() { return failIn.has_value(); }

void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
  ++count;
  void* const memory = std::malloc(bytes);
  heap += blockSize(memory);
  return memory;
}
void* operator new(std::size_t bytes) {
  if (failIn && (*failIn)-- == 0) {
    failIn.reset();
    throw std::bad_alloc();
  }
  if (void* const memory = operator new(bytes, std::nothrow)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
  heap -= blockSize(memory);
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }

// The clocks that the benchmarks of layout-bench time single operations by, where the bench library's mean of many would spread a
// cost that comes once over all the others.

#pragma once

#include <chrono>
#include <ctime>

namespace bench {

/// The processor time that the thread has taken, which a page fault that it takes counts in, and waiting for the processor does not.
inline double threadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The seconds that an operation took.
template <class Operation>
double secondsOf(const Operation& operation) {
  const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  operation();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The processor time that an operation took on this thread, in seconds, which waiting for the processor does not count in: for an
/// operation long enough that the system shares its core with another process within it, in every run alike.
template <class Operation>
double processorSecondsOf(const Operation& operation) {
  const double start = threadSeconds();
  operation();
  return threadSeconds() - start;
}

}  // namespace bench

// A line that standard output lost is found, with its cause, however the write that lost it came about: at the flush that follows it,
// or in a write of its own, as when a line longer than the buffer goes out at once.

#include <gmock/gmock.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "output.h"

namespace bench {
namespace {

/// Writes so many bytes to standard output made a full device, then says what the flush found, and exits with 1 where it threw.
[[noreturn]] void writeToAFullDevice(std::size_t bytes) {
  if (std::freopen("/dev/full", "w", stdout) == nullptr) std::exit(3);
  errno = 0;
  const std::string line(bytes, 'x');
  std::fputs(line.c_str(), stdout);
  try {
    flushStandardOutput();
  } catch (const LostOutput& error) {
    std::fprintf(stderr, "%s\n", error.what());
    std::exit(1);
  }
  std::exit(0);
}

TEST(StandardOutput, ALostWriteIsFoundWithItsCauseWhereverItFailed) {
  const std::string said = std::string("^cannot write to standard output: ") + std::strerror(ENOSPC) + "\n$";
  for (const std::size_t bytes : {std::size_t{10}, std::size_t{1} << 16}) {
    SCOPED_TRACE(bytes);
    EXPECT_EXIT(writeToAFullDevice(bytes), ::testing::ExitedWithCode(1), said);
  }
}

}  // namespace
}  // namespace bench

// Standard output of the bench's programs, held to what it took: a line that it lost is a failure, said in one line with its cause,
// never a run that ends well with its figures gone.

#pragma once

#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <system_error>

namespace bench {

/// Standard output lost a write.
class LostOutput : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Writes out what standard output holds, and throws LostOutput where it lost a write since `errno` was last made 0: the
/// cause is that of the write that failed, which a flush with nothing left to write does not change.
inline void flushStandardOutput() {
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return;
  const int cause = errno;
  throw LostOutput("cannot write to standard output" + (cause == 0 ? "" : ": " + std::generic_category().message(cause)));
}

}  // namespace bench

#pragma once

#include <cerrno>
#include <ostream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace viewer {

/// Runs `write` on standard output, and throws if the stream did not take it: what it failed to take is lost, and so is the rest.
void print(std::ostream& out, const auto& write) {
  errno = 0;
  write();
  if (out) return;
  const int cause = errno;
  throw std::runtime_error("cannot write to standard output" + (cause == 0 ? "" : ": " + std::generic_category().message(cause)));
}

}  // namespace viewer

#pragma once

#include <cstdint>

// An engine, its frame cache and its scene belong to the thread that made them, as does each node made under an engine. These are
// the checks that hold them to it.

namespace engine::threads {

/// The calling thread's number, 0 until it is first asked for.
extern constinit thread_local std::uint64_t number;
/// Gives the calling thread its number.
std::uint64_t numberThisThread() noexcept;

/// The calling thread's number: never 0, and never given to another thread of the process, even once this one has ended.
inline std::uint64_t here() noexcept {
  const std::uint64_t known = number;
  return known != 0 ? known : numberThisThread();
}

/// Throws `std::logic_error`, saying that the call was made on a thread other than the one that made the object named.
[[noreturn]] void refuse(const char* call, const char* owner);

/// The one check of the thread, which every call that the engine's header says is refused makes before it changes anything: it
/// refuses the call, naming it and the object that it reaches (the engine, its frame cache or its scene), unless it is made on the
/// thread with that number. A thread that has no number yet has made nothing.
inline void check(std::uint64_t thread, const char* call, const char* owner) {
  if (number != thread) refuse(call, owner);
}

/// Ends the process with one line on the standard error, for a destructor, which cannot throw, called on the wrong thread.
[[noreturn]] void abandon(const char* destroyed) noexcept;

}  // namespace engine::threads

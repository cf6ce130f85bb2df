#pragma once

#include <exception>
#include <utility>

namespace engine {

/// Tells everyone, whatever one of them throws: each step runs, and the first exception goes on once all have run. Those after it
/// never replace it.
class FirstFailure {
 public:
  /// Runs the step, and keeps what it throws if nothing was kept before.
  template <class Step>
  void run(Step&& step) noexcept {
    try {
      std::forward<Step>(step)();
    } catch (...) {
      keep();
    }
  }

  /// Inside a handler: keeps the exception being handled if nothing was kept before.
  void keep() noexcept {
    if (!failure_) failure_ = std::current_exception();
  }

  explicit operator bool() const noexcept { return static_cast<bool>(failure_); }

  /// Throws the first exception kept, if any, and forgets it.
  void rethrow() {
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  }

 private:
  std::exception_ptr failure_;
};

}  // namespace engine

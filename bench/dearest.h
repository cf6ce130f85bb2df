// The dearest single call of a sequence, measured so that a call that waited for its core does not stand for what it costs.

#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace bench {

/// The dearest of the calls of a sequence that is run several times alike, each call's cost the least that it took in any of the
/// runs. A call that the system preempted, or that waited while another process held the core, took longer in that run alone; one
/// that costs much costs it in every run, at its place in the sequence. Sequences of their own, such as those of other seeds, are
/// each run alike several times and give the dearest of all of them.
class DearestCall {
 public:
  using Clock = std::chrono::steady_clock;

  /// Starts a run of the sequence: the calls timed after it are its first, its second, and so on.
  void startRun() {
    next_ = 0;
    running_ = true;
  }
  /// Starts another sequence, whose calls are not those of the sequence before, and whose first run is started next.
  void startSequence() {
    dearest_ = std::max(dearest_, dearestOfThis());
    least_.clear();
    next_ = 0;
    running_ = false;
  }

  /// Times one call of the run.
  template <class Call>
  void time(const Call& call) {
    const Clock::time_point start = Clock::now();
    call();
    add(std::chrono::duration<double>(Clock::now() - start).count());
  }
  /// The next call of the run took so many seconds. Throws std::logic_error where no run was started, as the calls of every run
  /// would then be taken for further calls of one.
  void add(double seconds) {
    if (!running_) throw std::logic_error("a call was timed before its run was started");
    if (next_ < least_.size()) {
      least_[next_] = std::min(least_[next_], seconds);
    } else {
      least_.push_back(seconds);
    }
    ++next_;
  }

  /// The dearest call, in seconds: of every call of every sequence, the least that it took in its runs.
  double dearest() const { return std::max(dearest_, dearestOfThis()); }

 private:
  double dearestOfThis() const { return least_.empty() ? 0 : *std::ranges::max_element(least_); }

  std::vector<double> least_;
  std::size_t next_ = 0;
  bool running_ = false;
  double dearest_ = 0;
};

}  // namespace bench

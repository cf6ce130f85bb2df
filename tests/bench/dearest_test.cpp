// The dearest call of a sequence run alike several times: a call that waited for its core in one run does not stand for its cost,
// and a call that is dear in every run does.

#include "dearest.h"

#include <gmock/gmock.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "bounds.h"

namespace bench {
namespace {

// Each case: the seconds that each call took, a run to a row, and sequences apart where a row is empty.
TEST(DearestCall, TakesEachCallAtTheLeastOfItsRunsAndTheDearestOfThose) {
  const struct {
    const char* what;
    std::vector<std::vector<double>> runs;
    double dearest;
  } cases[] = {
      {"one run", {{1, 5, 2}}, 5},
      {"a call preempted in each run at another place", {{9, 1, 1}, {1, 8, 1}, {1, 1, 7}}, 1},
      {"a dear call at one place in every run", {{1, 6, 1}, {1, 7, 1}, {9, 6, 1}}, 6},
      {"a run that goes further than the first", {{1, 1}, {2, 1, 3}}, 3},
      {"sequences apart: the dearest of either", {{1, 4}, {1, 9}, {}, {2, 1}, {3, 1}}, 4},
      {"sequences apart: a later one dear where the one before was cheap", {{1, 1}, {2, 1}, {}, {9, 9}, {8, 9}}, 9},
      {"no call", {}, 0},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    DearestCall calls;
    for (const auto& run : each.runs) {
      if (run.empty()) {
        calls.startSequence();
        continue;
      }
      calls.startRun();
      for (const double seconds : run) calls.add(seconds);
    }
    EXPECT_EQ(calls.dearest(), each.dearest);
  }
  // A call timed outside a run would be taken for one more call of the run before.
  DearestCall calls;
  EXPECT_THROW(calls.add(1), std::logic_error);
  calls.startRun();
  calls.add(1);
  calls.startSequence();
  EXPECT_THROW(calls.add(1), std::logic_error);
}

// Timed as the bench times its calls: in each of 5 runs one call waits 30 ms at a place of its own, as one that the system
// preempted, which holds a bound of 1 ms; a call that spins for 3 ms at the same place in every run misses it.
TEST(DearestCall, HoldsABoundThatAPreemptedCallWouldMissAndMissesItForATrueSpike) {
  using namespace std::chrono_literals;
  for (const bool spike : {false, true}) {
    SCOPED_TRACE(spike ? "a dear call in every run" : "preempted calls alone");
    DearestCall calls;
    for (int run = 0; run < 5; ++run) {
      calls.startRun();
      for (int call = 0; call < 8; ++call) {
        calls.time([&] {
          if (call == run) std::this_thread::sleep_for(30ms);
          if (spike && call == 6) {
            const auto until = std::chrono::steady_clock::now() + 3ms;
            while (std::chrono::steady_clock::now() < until) {
            }
          }
        });
      }
    }
    const char* what = "Dearest call (ms)";
    EXPECT_EQ(calls.dearest() * unitsOf(what) > 1, spike) << calls.dearest();
  }
}

}  // namespace
}  // namespace bench

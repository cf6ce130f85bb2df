// What the soak follows of the heap that the process holds: each part on its own, so that one that gave memory back cannot hide
// one that took more.

#pragma once

#include <algorithm>

namespace bench {

/// A part of what the process holds: as it was at the start, as it is, the most that it grew by from the start, the most that it shrank
/// by, and the most that it rose by from where it lay lowest before, at any report.
struct Part {
  double start = 0;
  double now = 0;
  double grown = 0;
  double shrunk = 0;
  double rise = 0;

  void report(double bytes) {
    now = bytes;
    grown = std::max(grown, now - start);
    shrunk = std::max(shrunk, start - now);
    rise = std::max(rise, now - (start - shrunk));
  }
};

/// What the heap holds over its start that the parts counted do not: each part that shrank counts as it is, and cannot hide the
/// growth of the rest.
inline double restOf(const Part& heap, const Part& texts, const Part& glyphs, const Part& fonts) {
  return heap.now - (texts.now - texts.start) - (glyphs.now - glyphs.start) - (fonts.now - fonts.start);
}

}  // namespace bench

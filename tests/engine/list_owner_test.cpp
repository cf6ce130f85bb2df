// Lists that an owner changes at random show what a list that places every row eagerly shows: the same places, content size and
// scroll, the same row under each tap and the same rows drawn, after every step. LIST_OWNER_SEED runs that seed alone in each
// case, and LIST_OWNER_STEPS gives a longer run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>

#include "list_owner.h"

namespace list_owner {
namespace {

unsigned long setting(const char* name, unsigned long usual) {
  const char* value = std::getenv(name);
  return value ? std::stoul(value) : usual;
}

struct Case {
  const char* name;
  Options options;
  std::vector<std::uint32_t> seeds;
  unsigned long steps = 300;
};

void PrintTo(const Case& test, std::ostream* out) { *out << test.name; }

class RandomListOwner : public testing::TestWithParam<Case> {};

TEST_P(RandomListOwner, SeesWhatAnEagerListShows) {
  std::vector<std::uint32_t> seeds = GetParam().seeds;
  if (std::getenv("LIST_OWNER_SEED")) seeds = {static_cast<std::uint32_t>(setting("LIST_OWNER_SEED", 0))};
  const unsigned long steps = setting("LIST_OWNER_STEPS", GetParam().steps);
  for (const std::uint32_t seed : seeds) {
    ListOwner owner(seed, GetParam().options);
    std::deque<std::string> recent;
    for (unsigned long step = 0; step < steps; ++step) {
      recent.push_back(owner.step());
      if (recent.size() > 6) recent.pop_front();
      const Look look = owner.look();
      if (look.differences.empty()) continue;
      std::string message = "seed " + std::to_string(seed) + ", after step " + std::to_string(step) + ", the last of:\n";
      for (const std::string& done : recent) message += "  " + done + '\n';
      // The first few are enough to tell the fault; the rest mostly follow from them.
      for (std::size_t line = 0; line < std::min<std::size_t>(look.differences.size(), 12); ++line)
        message += look.differences[line] + '\n';
      if (look.differences.size() > 12) message += "and " + std::to_string(look.differences.size() - 12) + " more\n";
      FAIL() << message;
    }
  }
}

std::string nameOf(const testing::TestParamInfo<Case>& test) { return test.param.name; }

// Seed 331 adds rows after a row that its owner moved past the end of the list, which the rows' order must not hide.
const Case inListsOfFixedSize{"QuarterPointsInListsOfFixedSize", {.fractions = false, .resizesLists = false}, {1, 2, 3, 331}};
const Case inListsArrangedWhenResized{
    "QuarterPointsInListsArrangedWhenResized", {.fractions = false, .arrangesResizedLists = true}, {1, 2, 3}};
// Taking a row out of a list that its owner has resized places the rows for its new size, and a place that the owner sets on a row
// reads back as it was set, with moves of any fraction.
const Case inResizedLists{"QuarterPointsInResizedLists", {.fractions = false}, {1, 2, 3}};
const Case withOtherFractions{"OtherFractions", {}, {1, 2, 3}};
const Case withOtherFractionsInListsOfFixedSize{"OtherFractionsInListsOfFixedSize", {.resizesLists = false}, {5, 9, 16}};
// Lists of up to several thousand rows, past one array of children and a group of blocks, with fewer steps as each look reads them
// all.
const Case inLongLists{"LongLists", {.longLists = true}, {1, 2}, 150};
INSTANTIATE_TEST_SUITE_P(Cases, RandomListOwner,
                         testing::Values(inListsOfFixedSize, inListsArrangedWhenResized, inResizedLists, withOtherFractions,
                                         withOtherFractionsInListsOfFixedSize, inLongLists),
                         nameOf);

}  // namespace
}  // namespace list_owner

// A paged array holds what a vector would, as it grows from its first page to many and shrinks again, and growing is all or nothing.

#include "engine/paged_array.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/allocations.h"

namespace engine {
namespace {

using Array = PagedArray<std::uint32_t>;
constexpr std::size_t page = Array::pageSize;

/// The array against a vector, value by value, and room for what it holds.
void expectHolds(const Array& array, const std::vector<std::uint32_t>& expected) {
  ASSERT_EQ(array.size(), expected.size());
  ASSERT_GE(array.capacity(), array.size());
  for (std::size_t at = 0; at < expected.size(); ++at) ASSERT_EQ(array[at], expected[at]) << "at " << at;
}

struct Step {
  enum class Kind : std::uint8_t { assign, push, truncate, shrink } kind;
  std::size_t size;
};

struct Case {
  const char* name;
  std::vector<Step> steps;
};

void PrintTo(const Case& test, std::ostream* out) { *out << test.name; }

class PagedArrayHolding : public testing::TestWithParam<Case> {};

TEST_P(PagedArrayHolding, AsAVectorWould) {
  Array array;
  std::vector<std::uint32_t> expected;
  std::uint32_t next = 1;
  for (const Step& step : GetParam().steps) {
    switch (step.kind) {
      case Step::Kind::assign:
        array.assign(step.size, next);
        expected.assign(step.size, next++);
        break;
      case Step::Kind::push:
        for (std::size_t pushed = 0; pushed < step.size; ++pushed, ++next) {
          array.reserve(array.size() + 1);
          array.push_back(next);
          expected.push_back(next);
        }
        break;
      case Step::Kind::truncate:
        array.truncate(step.size);
        expected.resize(std::min(expected.size(), step.size));
        break;
      case Step::Kind::shrink:
        array.shrink(step.size);
        expected.resize(std::min(expected.size(), step.size));
        // The pages that the rest does not take are given back; the first stays, as it is, for any rest.
        if (step.size == 0) {
          EXPECT_EQ(array.capacity(), 0U);
        } else if (step.size > page) {
          EXPECT_EQ(array.capacity(), (step.size + page - 1) / page * page);
        }
        break;
    }
    expectHolds(array, expected);
  }
}

using Kind = Step::Kind;
INSTANTIATE_TEST_SUITE_P(
    Cases, PagedArrayHolding,
    testing::Values(Case{"AFirstPageThatIsNotFullBeforeMorePages", {{Kind::assign, 10}, {Kind::assign, 20'000}}},
                    Case{"AFirstPageThatIsNotFullPushedPastIt", {{Kind::push, 100}, {Kind::push, page}}},
                    Case{"ManyPagesAtOnce", {{Kind::assign, 3 * page + 5}, {Kind::push, 10}}},
                    Case{"ShrunkToPartOfAPageAndGrownAgain",
                         {{Kind::assign, 3 * page}, {Kind::shrink, 100}, {Kind::assign, 2 * page + 1}, {Kind::push, 3}}},
                    Case{"ShrunkToPagesAndGrownAgain", {{Kind::assign, 4 * page}, {Kind::shrink, page + 1}, {Kind::push, page}}},
                    Case{"EmptiedAndFilledAgain",
                         {{Kind::assign, 2 * page}, {Kind::shrink, 0}, {Kind::push, 20}, {Kind::assign, page + 1}}},
                    Case{"TruncatedKeepsItsRoom", {{Kind::assign, 2 * page}, {Kind::truncate, 5}, {Kind::push, page}}}),
    [](const auto& test) { return std::string(test.param.name); });

// Growing that finds no memory for a page leaves the values as they were.
TEST(PagedArrayWithoutMemory, StaysAsItWas) {
  for (const std::size_t from : {std::size_t{10}, page, 2 * page}) {
    for (std::size_t allocations = 0;; ++allocations) {
      Array array;
      array.assign(from, 7);
      support::failAllocationAfter(allocations);
      bool grown = true;
      try {
        array.assign(3 * page + 1, 9);
      } catch (const std::bad_alloc&) {
        grown = false;
      }
      support::failAllocationAfter(std::nullopt);
      expectHolds(array, std::vector<std::uint32_t>(grown ? 3 * page + 1 : from, grown ? 9 : 7));
      if (grown) break;
    }
  }
}

}  // namespace
}  // namespace engine

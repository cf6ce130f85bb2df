// The closing lines of the bench and the soak: each figure beside the bound that it is held to, and a run that fails where one is
// missed.

#include <gmock/gmock.h>

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "arrival.h"
#include "bounds.h"
#include "parts.h"

namespace bench {
namespace {

using ::testing::HasSubstr;

/// Bounds made from these arguments, the program's name first, which print into a string.
class Printed {
 public:
  explicit Printed(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {
    arguments_.insert(arguments_.begin(), "program");
    for (std::string& argument : arguments_) pointers_.push_back(argument.data());
    pointers_.push_back(nullptr);
    argc_ = static_cast<int>(arguments_.size());
    out_ = open_memstream(&text_, &size_);
    // Bounds that refuse their arguments are not made, and neither is this: the stream goes with them.
    try {
      bounds_.emplace(argc_, pointers_.data(), out_);
    } catch (...) {
      std::fclose(out_);
      std::free(text_);
      throw;
    }
  }
  Printed(const Printed&) = delete;
  Printed& operator=(const Printed&) = delete;
  ~Printed() {
    std::fclose(out_);
    std::free(text_);
  }

  Bounds& bounds() { return *bounds_; }
  std::string text() {
    std::fflush(out_);
    return {text_, size_};
  }
  std::vector<std::string> left() const { return {pointers_.begin() + 1, pointers_.begin() + argc_}; }

 private:
  std::vector<std::string> arguments_;
  std::vector<char*> pointers_;
  int argc_ = 0;
  char* text_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* out_ = nullptr;
  std::optional<Bounds> bounds_;
};

// A figure is held where it is at most its bound times the factor; one beyond it, or not a number, is missed; the line gives the
// bound as held, and a figure under 1 with three digits of its own.
TEST(Bounds, HoldAFigureToItsBoundTimesTheFactor) {
  const struct {
    std::vector<std::string> arguments;
    double measured;
    double bound;
    bool missed;
    const char* line;
  } cases[] = {
      {{}, 2, 2, false, "      2.00         2\n"},
      {{}, 2.01, 2, true, "      2.01         2  missed\n"},
      {{}, NAN, 2, true, "missed\n"},
      {{}, INFINITY, 2, true, "missed\n"},
      {{"--bounds-scaled-by=1000"}, 1500, 2, false, "   1500.00      2000\n"},
      {{"--bounds-scaled-by=0.5"}, 1.5, 2, true, "      1.50         1  missed\n"},
      {{"--bounds-scaled-by=0"}, 0, 2, false, "      0.00         0\n"},
      {{}, 0.0523, 0.5, false, "    0.0523       0.5\n"},
      {{}, 0.00821, 16, false, "   0.00821        16\n"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.measured);
    Printed printed(each.arguments);
    printed.bounds().print("A figure", each.measured, each.bound);
    EXPECT_THAT(printed.text(), ::testing::EndsWith(each.line));
    EXPECT_EQ(printed.bounds().missed(), each.missed ? 1 : 0);
    EXPECT_EQ(printed.bounds().verdict("program"), each.missed ? EXIT_FAILURE : EXIT_SUCCESS);
  }
}

// The factor is taken out of the arguments wherever it stands, the others kept in their order; one that is not wholly a number of at
// least 0 is refused, naming it.
TEST(Bounds, TakeTheFactorOutOfTheArgumentsAndRefuseAWrongOne) {
  Printed printed({"--first", "--bounds-scaled-by=2", "10"});
  EXPECT_EQ(printed.left(), (std::vector<std::string>{"--first", "10"}));
  printed.bounds().print("A figure", 3, 2);
  EXPECT_EQ(printed.bounds().missed(), 0);
  for (const char* factor : {"0.1x", "", "x", "-1", "-0.5", "inf", "nan", "1e999", "2 "}) {
    SCOPED_TRACE(factor);
    try {
      Printed refused({std::string("--bounds-scaled-by=") + factor});
      ADD_FAILURE() << "taken";
    } catch (const std::invalid_argument& error) {
      EXPECT_THAT(error.what(), HasSubstr(std::string("--bounds-scaled-by=") + factor + ": "));
    }
  }
}

// A figure is given in the unit that its name ends with, from the seconds or bytes that it was measured in; a unit that no figure is
// given in is refused, where it would be printed as measured.
TEST(Bounds, GiveAFigureInTheUnitThatItsNameEndsWith) {
  const struct {
    const char* what;
    double units;
  } cases[] = {
      {"Drawing (ms)", 1e3},          {"Measuring (us)", 1e6}, {"Heap kept (MB)", 1e-6},
      {"Heap per widget (bytes)", 1}, {"A ratio", 1},          {"Allocations", 1},
      {"A tap (at 1,000 levels)", 0}, {"Drawing (s)", 0},      {"Drawing (ms", 1},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    if (each.units == 0) {
      EXPECT_THROW(unitsOf(each.what), std::invalid_argument);
    } else {
      EXPECT_EQ(unitsOf(each.what), each.units);
    }
  }
}

// Each part of the heap at its most over its start, at its most under it, and risen from its lowest; the rest is what the heap grew
// by that no part counts, each part's change taken out.
TEST(SoakParts, FollowEachPartAtItsMostAndTheRestFromItsLowest) {
  const struct {
    const char* what;
    std::vector<double> reports;
    double grown;
    double shrunk;
    double rise;
  } cases[] = {
      {"grown, then given back", {15, 12, 11}, 5, 0, 5},
      {"shrunk, then grown past its start", {7, 4, 12}, 2, 6, 8},
      {"only shrunk", {9, 6}, 0, 4, 0},
      {"steady", {10, 10}, 0, 0, 0},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    Part part{10};
    for (const double bytes : each.reports) part.report(bytes);
    EXPECT_EQ(part.now, each.reports.back());
    EXPECT_EQ(part.grown, each.grown);
    EXPECT_EQ(part.shrunk, each.shrunk);
    EXPECT_EQ(part.rise, each.rise);
  }
  Part heap, texts{100}, glyphs{50}, fonts{20};
  heap.report(40);
  texts.report(110);
  glyphs.report(45);
  fonts.report(32);
  EXPECT_EQ(restOf(heap, texts, glyphs, fonts), 40 - 10 + 5 - 12);
}

}  // namespace
}  // namespace bench

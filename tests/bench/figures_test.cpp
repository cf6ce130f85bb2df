// The bench's closing figures against the times that it printed for their benchmarks in the same run: a time in its unit, a ratio
// of the benchmark that its name gives first against the one that it is compared with, and a bound that allows a figure of a longer
// list at least what it allows one of a shorter against the same, and less than a walk of the rows would cost. The run itself ends
// well, every benchmark run to its end.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

/// The bounds of the run, so many times what they are: room for a short run on a machine busy on every core, and none for a figure
/// given a thousand times over, as in another unit.
constexpr double boundsScaledBy = 100;

/// What a run of the bench printed: each benchmark's processor time and the time that it gave, in seconds, and its counters, by
/// name; each figure with its bound as the bench gives it, unscaled; how it ended, and what it said of its own.
struct Printed {
  std::map<std::string, double> seconds;
  std::map<std::string, double> timed;
  std::map<std::string, std::map<std::string, double>> counters;
  struct Figure {
    double measured;
    double bound;
  };
  std::map<std::string, Figure> figures;
  int status = -1;
  std::vector<std::string> said;
};

/// Whether this is a build with the sanitizers, whose bench runs the lists of 300,000 rows many times slower: the figures are held
/// in the builds that the bench is run from, and the sanitizers' build of the bench's code by the tests of its bounds.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif
#else
constexpr bool sanitized = false;
#endif
#define SKIP_WHERE_SANITIZED() \
  if (sanitized) GTEST_SKIP() << "the bench's short run takes minutes with the sanitizers"

/// A short run of the bench over the benchmarks that `filter` names.
Printed runBench(const std::string& filter) {
  const std::string command = std::string(LAYOUT_BENCH) + " '--benchmark_filter=" + filter +
                              "' --benchmark_min_time=0.01 --bounds-scaled-by=" + std::to_string(boundsScaledBy) + " 2>&1";
  Printed printed;
  std::FILE* const pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("cannot run " + command);
  std::string out;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, got);
  printed.status = pclose(pipe);
  static const std::regex timed(R"(^(\S+?)(/iterations:\d+)?(/manual_time)? +([0-9.]+) (ns|us|ms|s) +([0-9.]+) (ns|us|ms|s) +\d+)");
  static const std::regex counter(R"( (\w+)=([0-9.]+)([kMGnum]?))");
  const std::map<std::string, double> prefix{{"", 1}, {"k", 1e3}, {"M", 1e6}, {"G", 1e9}, {"m", 1e-3}, {"u", 1e-6}, {"n", 1e-9}};
  static const std::regex figure(R"(^(.*\S) +(-?[0-9.]+|-?nan|-?inf) +([0-9.e+-]+)(  missed)?$)");
  const std::map<std::string, double> perSecond{{"ns", 1e9}, {"us", 1e6}, {"ms", 1e3}, {"s", 1}};
  bool figures = false;
  std::size_t start = 0;
  for (std::size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = out.substr(start, end - start);
    std::smatch match;
    if (line.starts_with("layout-bench: ")) {
      printed.said.push_back(line);
    } else if (line.starts_with("Figure ")) {
      figures = true;
    } else if (figures && std::regex_match(line, match, figure)) {
      printed.figures[match[1]] = {std::stod(match[2]), std::stod(match[3]) / boundsScaledBy};
    } else if (!figures && std::regex_search(line, match, timed)) {
      const std::string name = match[1];
      printed.timed[name] = std::stod(match[4]) / perSecond.at(match[5]);
      printed.seconds[name] = std::stod(match[6]) / perSecond.at(match[7]);
      for (auto found = std::sregex_iterator(line.begin(), line.end(), counter); found != std::sregex_iterator(); ++found)
        printed.counters[name][(*found)[1]] = std::stod((*found)[2]) * prefix.at((*found)[3]);
    }
  }
  return printed;
}

/// The one run that the tests read, of benchmarks that take little time.
const Printed& printed() {
  static const Printed run = runBench(
      "^(BuildAll|BareNodes|DrawBagInSoftware|OwnerSetters/.*|GuildRows/.*|TapOnLongList/.*|FrameOfLongList/.*|PaintOutsideTheScene/.*|"
      "TakeRowOutOfLongList/.*|FrameOfARefilledView/.*|FrameAfterAFarRowLeft/.*|MeasureWrappedLabel/.*|ArrivalSharedByButtons/.*|"
      "ArrangeAfterAShrink/.*|FrameAfterAShrink/.*|ListOfReachingRows/.*|RowsThatReach/.*|RowsThatReachEmptied/.*|RemovalsAfterAddedRows/(none|added)/10000/.*|"
      "(FrameWithAPulsingRow|RemovalAfterAPulse)/(100|10000)/.*|RemovalsFromTheMiddle/.*|RemovalAfterAChange/(100|10000)/.*|"
      "ANodeGrowingAndShrinking/100/.*|FirstLinesAddedToAChat/100000/.*|TapOverNestedNodes/.*)$");
  return run;
}

/// A figure that the run printed, or a failure that names it.
double figureOf(const std::string& what) {
  const auto found = printed().figures.find(what);
  if (found == printed().figures.end()) {
    ADD_FAILURE() << "no figure \"" << what << "\"";
    return NAN;
  }
  return found->second.measured;
}
/// The processor time of a benchmark, "cpu"; the time that it gave, "timed"; or one of its counters.
double measureOf(const std::string& benchmark, const std::string& measure = "cpu") {
  const auto& times = measure == "timed" ? printed().timed : printed().seconds;
  if (measure == "cpu" || measure == "timed") {
    const auto found = times.find(benchmark);
    if (found != times.end()) return found->second;
  } else if (printed().counters.contains(benchmark) && printed().counters.at(benchmark).contains(measure)) {
    return printed().counters.at(benchmark).at(measure);
  }
  ADD_FAILURE() << "no " << measure << " of " << benchmark;
  return NAN;
}

/// Within the digits that the figures and the times are printed with; nothing is near a measure that was not printed.
::testing::Matcher<double> near(double expected) {
  return ::testing::DoubleNear(expected, std::isfinite(expected) ? std::fabs(expected) * 0.02 : 0);
}

// The run ends well and says nothing of its own: every benchmark ran to its end, and every figure held a hundred times its bound, as
// none given in another unit would.
TEST(BenchFigures, RunEachBenchmarkToItsEndWithinItsBounds) {
  SKIP_WHERE_SANITIZED();
  EXPECT_EQ(printed().status, 0);
  EXPECT_THAT(printed().said, ::testing::IsEmpty());
  EXPECT_GT(printed().figures.size(), 40u);
}

// Of processor times, of the times that benchmarks gave, and of counters of seconds and bytes.
TEST(BenchFigures, GiveATimeOrAnAmountInTheUnitOfItsName) {
  SKIP_WHERE_SANITIZED();
  const struct {
    const char* figure;
    const char* benchmark;
    double units;
    const char* measure;
  } cases[] = {
      {"Drawing the bag window in software (ms)", "DrawBagInSoftware", 1e3, "cpu"},
      {"Filling a list with 10,000 guild rows again (ms)", "GuildRows/10000", 1e3, "cpu"},
      {"Measuring and wrapping a label of a 100 kB chat history (us)", "MeasureWrappedLabel/100000", 1e6, "cpu"},
      {"The arrival of a pressed picture that 10,000 buttons of two looks share (ms)", "ArrivalSharedByButtons/10000", 1e3, "cpu"},
      {"A line added to a 100 kB chat just drawn, the first 4 (ms)", "FirstLinesAddedToAChat/100000", 1e3, "timed"},
      {"A line added to a 100 kB chat just drawn, the 8th to 37th (ms)", "FirstLinesAddedToAChat/100000", 1e3, "later"},
      {"Dearest addition to a node growing from 100 children (ms)", "ANodeGrowingAndShrinking/100", 1e3, "addition"},
      {"Heap that the first frame of a list of 10,000 rows that all reach past their boxes holds (MB)", "ListOfReachingRows/10000", 1e-6,
       "heap"},
      {"Heap that the first frame of a list of 300,000 rows that reach past their boxes each otherwise holds (MB)",
       "RowsThatReach/different/300000", 1e-6, "heap"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.figure);
    EXPECT_THAT(figureOf(each.figure), near(measureOf(each.benchmark, each.measure) * each.units));
  }
  // What the list of 10 rows left holds over a list that always had 10.
  EXPECT_THAT(figureOf("Heap of 10 rows left of 10,000 rows over a list of 10 (MB)"),
              near((measureOf("ArrangeAfterAShrink/10000", "heap") - measureOf("ArrangeAfterAShrink/10", "heap")) * 1e-6));
}

// The benchmark that a ratio's name gives before "against" is the one measured: a slowdown of it raises the figure. Of processor
// times, of the times that benchmarks gave, and of counters.
TEST(BenchFigures, GiveARatioOfTheBenchmarkNamedFirstAgainstTheOther) {
  SKIP_WHERE_SANITIZED();
  const struct {
    const char* figure;
    const char* measured;
    const char* baseline;
    double timesTheWork;
    const char* measure;
  } cases[] = {
      {"A widget against a bare node", "BuildAll", "BareNodes", 1, "cpu"},
      {"Setters of nodes in no scene against plain stores", "OwnerSetters/0", "OwnerSetters/2", 1, "cpu"},
      {"Setters of a running scene's nodes against plain stores", "OwnerSetters/1", "OwnerSetters/2", 1, "cpu"},
      {"A row among 10,000 against one among 100", "GuildRows/10000", "GuildRows/100", 100, "cpu"},
      {"A tap on a list of 10,000 rows against 100", "TapOnLongList/10000", "TapOnLongList/100", 1, "cpu"},
      {"A tap on a list of 100,000 rows against 10,000", "TapOnLongList/100000", "TapOnLongList/10000", 1, "cpu"},
      {"A frame of a list of 100,000 rows against 100", "FrameOfLongList/100000", "FrameOfLongList/100", 1, "cpu"},
      {"A paint outside the scene of a list of 100,000 rows against 100", "PaintOutsideTheScene/100000", "PaintOutsideTheScene/100", 1,
       "cpu"},
      {"Taking a row out of 100,000 rows against 100", "TakeRowOutOfLongList/100000", "TakeRowOutOfLongList/100", 1, "cpu"},
      {"A frame of a scroll view emptied one row at a time and filled again, against one filled once", "FrameOfARefilledView/1",
       "FrameOfARefilledView/0", 1, "cpu"},
      {"Steady frame after the far row of 100,000 left, against fresh", "FrameAfterAFarRowLeft/1", "FrameAfterAFarRowLeft/0", 1, "timed"},
      {"First frame after it left, against one that measures all rows", "FrameAfterAFarRowLeft/2", "FrameAfterAFarRowLeft/5", 1, "timed"},
      {"Next arrange() of 10 rows left of 10,000 rows against a list of 10", "ArrangeAfterAShrink/10000", "ArrangeAfterAShrink/10", 1,
       "again"},
      {"First frame of 10 rows left of a scroll view of 300,000 rows against a view of 10", "FrameAfterAShrink/300000",
       "FrameAfterAShrink/10", 1, "first"},
      {"First frame of 300,000 rows that reach past their boxes against 10,000", "ListOfReachingRows/300000", "ListOfReachingRows/10000", 1,
       "first"},
      {"First frame of 300,000 rows that reach past their boxes, above, below or within them, against 10,000", "RowsThatReach/mixed/300000",
       "RowsThatReach/mixed/10000", 1, "first"},
      {"A removal and frame emptying 10,000 rows that reach past their boxes, each otherwise, against 1,000",
       "RowsThatReachEmptied/different/10000", "RowsThatReachEmptied/different/1000", 1, "removal"},
      {"Dearest removal after n/32 rows added against none of 10,000 rows", "RemovalsAfterAddedRows/added/10000",
       "RemovalsAfterAddedRows/none/10000", 1, "dearest"},
      {"Dearest removal after a pulse of 10,000 rows against 100", "RemovalAfterAPulse/10000", "RemovalAfterAPulse/100", 1, "dearest"},
      {"Dearest of 20 removals of 10,000 rows against 1,000", "RemovalsFromTheMiddle/10000", "RemovalsFromTheMiddle/1000", 1, "dearest"},
      {"Median first removal after a change of 10,000 rows against 100", "RemovalAfterAChange/10000", "RemovalAfterAChange/100", 1,
       "median"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.figure);
    EXPECT_THAT(figureOf(each.figure),
                near(measureOf(each.measured, each.measure) / measureOf(each.baseline, each.measure) / each.timesTheWork));
  }
}

// Figures alike but for the length of the list that they measure, against the same, allow the longer at least what they allow the
// shorter: what a list costs does not fall as it grows.
TEST(BenchFigures, AllowALongerListAtLeastWhatTheyAllowAShorterOne) {
  SKIP_WHERE_SANITIZED();
  static const std::regex number(R"([0-9][0-9,]*)");
  std::map<std::string, std::vector<std::pair<double, double>>> alike;  // by the name with its numbers left out: length, bound
  for (const auto& [what, figure] : printed().figures) {
    const std::size_t against = what.find(" against ");
    if (against == std::string::npos) continue;
    const std::string measured = what.substr(0, against);
    double longest = 0;
    for (auto found = std::sregex_iterator(measured.begin(), measured.end(), number); found != std::sregex_iterator(); ++found) {
      std::string digits = found->str();
      std::erase(digits, ',');
      longest = std::max(longest, std::stod(digits));
    }
    if (longest > 0) alike[std::regex_replace(measured, number, "N") + what.substr(against)].emplace_back(longest, figure.bound);
  }
  EXPECT_EQ(alike["First arrange() of N rows left of N rows against a list of 10"].size(), 2u);
  for (auto& [what, figures] : alike) {
    SCOPED_TRACE(what);
    std::ranges::sort(figures);
    for (std::size_t at = 1; at < figures.size(); ++at) EXPECT_GE(figures[at].second, figures[at - 1].second) << figures[at].first;
  }
}

// A figure of a cost on a long list against the same on a short one is bound below what a walk of the rows would make of it: for an
// operation on one row, the ratio of the rows; for one whose cost grows with the rows, a walk of them for each row, its square. Of
// figures alike but for the length of the list, the longest is held so.
TEST(BenchFigures, BoundBelowWhatAWalkOfTheRowsWouldCost) {
  SKIP_WHERE_SANITIZED();
  static const std::regex against(R"(^(.*) against (?:a list of |a view of |one among )?([0-9][0-9,]*)(?=$|[ ,]))");
  static const std::regex number(R"([0-9][0-9,]*)");
  // What costs as much more as there are rows or levels: the first frame that measures every row, a tap that goes through each level.
  static const std::regex growing(R"(^First frame of .* rows that reach past their boxes|^A tap .* under .* nested )");
  const auto count = [](std::string digits) {
    std::erase(digits, ',');
    return std::stod(digits);
  };
  struct Longest {
    std::string what;
    double rows = 0;
    double walk = 0;
    double bound = 0;
  };
  std::map<std::string, Longest> longest;  // by the name with the numbers of what is measured left out
  for (const auto& [what, figure] : printed().figures) {
    std::smatch match;
    if (!std::regex_search(what, match, against)) continue;
    const std::string measured = match[1];
    double rows = 0;
    for (auto found = std::sregex_iterator(measured.begin(), measured.end(), number); found != std::sregex_iterator(); ++found)
      rows = std::max(rows, count(found->str()));
    const double times = rows / count(match[2]);
    if (times <= 1) continue;
    Longest& kept = longest[std::regex_replace(measured, number, "N") + what.substr(measured.size())];
    if (rows > kept.rows) kept = {what, rows, std::regex_search(what, growing) ? times * times : times, figure.bound};
  }
  for (const char* kind : {"", ", of N kinds,", ", each otherwise,", ", below them, each otherwise,", ", above, below or within them,"})
    EXPECT_TRUE(longest.contains("First frame of N rows that reach past their boxes" + std::string(kind) + " against 10,000")) << kind;
  EXPECT_TRUE(longest.contains("A removal and frame emptying N rows that reach past their boxes, each otherwise, against 1,000"));
  EXPECT_GE(longest.size(), 28u);
  for (const auto& [alike, figure] : longest) {
    SCOPED_TRACE(figure.what);
    EXPECT_LT(figure.bound, figure.walk);
  }
}

}  // namespace

// The bench's closing figures against the times that it printed for their benchmarks in the same run: a time in its unit, a ratio
// of the benchmark that its name gives first against the one that it is compared with, and a bound that allows a figure of a longer
// list at least what it allows one of a shorter against the same.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

/// What a run of the bench printed: the processor time of each benchmark, in seconds, and each figure with its bound.
struct Printed {
  std::map<std::string, double> seconds;
  struct Figure {
    double measured;
    double bound;
  };
  std::map<std::string, Figure> figures;
};

/// A short run of the bench over the benchmarks that `filter` names.
Printed runBench(const std::string& filter) {
  const std::string command = std::string(LAYOUT_BENCH) + " '--benchmark_filter=" + filter + "' --benchmark_min_time=0.01 2>&1";
  std::FILE* const pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("cannot run " + command);
  std::string out;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, got);
  pclose(pipe);
  static const std::regex timed(R"(^(\S+?)(/iterations:\d+)?(/manual_time)? +[0-9.]+ (ns|us|ms|s) +([0-9.]+) (ns|us|ms|s) +\d+)");
  static const std::regex figure(R"(^(.*\S) +(-?[0-9.]+|-?nan|-?inf) +([0-9.e+-]+)(  missed)?$)");
  const std::map<std::string, double> perSecond{{"ns", 1e9}, {"us", 1e6}, {"ms", 1e3}, {"s", 1}};
  Printed printed;
  bool figures = false;
  std::size_t start = 0;
  for (std::size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = out.substr(start, end - start);
    std::smatch match;
    if (line.starts_with("Figure ")) {
      figures = true;
    } else if (figures && std::regex_match(line, match, figure)) {
      printed.figures[match[1]] = {std::stod(match[2]), std::stod(match[3])};
    } else if (!figures && std::regex_search(line, match, timed)) {
      printed.seconds[match[1]] = std::stod(match[5]) / perSecond.at(match[6]);
    }
  }
  return printed;
}

/// The one run that the tests read, of benchmarks that take little time.
const Printed& printed() {
  static const Printed run = runBench(
      "^(BuildAll|BareNodes|DrawBagInSoftware|OwnerSetters/[02]|GuildRows/.*|TapOnLongList/.*|PaintOutsideTheScene/.*|"
      "MeasureWrappedLabel/.*|ArrivalSharedByButtons/.*|ArrangeAfterAShrink/.*|FrameAfterAShrink/.*)$");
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
double secondsOf(const std::string& benchmark) {
  const auto found = printed().seconds.find(benchmark);
  if (found == printed().seconds.end()) {
    ADD_FAILURE() << "no time of " << benchmark;
    return NAN;
  }
  return found->second;
}

/// Within the digits that the figures and the times are printed with.
::testing::Matcher<double> near(double expected) { return ::testing::DoubleNear(expected, std::fabs(expected) * 0.02); }

TEST(BenchFigures, GiveATimeInTheUnitOfItsName) {
  const struct {
    const char* figure;
    const char* benchmark;
    double units;
  } cases[] = {
      {"Drawing the bag window in software (ms)", "DrawBagInSoftware", 1e3},
      {"Filling a list with 10,000 guild rows again (ms)", "GuildRows/10000", 1e3},
      {"Measuring and wrapping a label of a 100 kB chat history (us)", "MeasureWrappedLabel/100000", 1e6},
      {"The arrival of a pressed picture that 10,000 buttons of two looks share (ms)", "ArrivalSharedByButtons/10000", 1e3},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.figure);
    EXPECT_THAT(figureOf(each.figure), near(secondsOf(each.benchmark) * each.units));
  }
}

// The benchmark that a ratio's name gives before "against" is the one measured: a slowdown of it raises the figure.
TEST(BenchFigures, GiveARatioOfTheBenchmarkNamedFirstAgainstTheOther) {
  const struct {
    const char* figure;
    const char* measured;
    const char* baseline;
    double timesTheWork;
  } cases[] = {
      {"A widget against a bare node", "BuildAll", "BareNodes", 1},
      {"Setters of nodes in no scene against plain stores", "OwnerSetters/0", "OwnerSetters/2", 1},
      {"A row among 10,000 against one among 100", "GuildRows/10000", "GuildRows/100", 100},
      {"A tap on a list of 10,000 rows against 100", "TapOnLongList/10000", "TapOnLongList/100", 1},
      {"A tap on a list of 100,000 rows against 100", "TapOnLongList/100000", "TapOnLongList/100", 1},
      {"A tap on a list of 100,000 rows against 10,000", "TapOnLongList/100000", "TapOnLongList/10000", 1},
      {"A paint outside the scene of a list of 100,000 rows against 100", "PaintOutsideTheScene/100000", "PaintOutsideTheScene/100", 1},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.figure);
    EXPECT_THAT(figureOf(each.figure), near(secondsOf(each.measured) / secondsOf(each.baseline) / each.timesTheWork));
  }
}

// Figures alike but for the length of the list that they measure, against the same, allow the longer at least what they allow the
// shorter: what a list costs does not fall as it grows.
TEST(BenchFigures, AllowALongerListAtLeastWhatTheyAllowAShorterOne) {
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

}  // namespace

#include "figures.h"

#include <cstdio>
#include <string_view>

#include "output.h"

namespace bench {
namespace {

/// A run's name without the iterations that it was told to run or the clock that it was timed by, which the figures do not depend
/// on.
std::string nameOf(const Run& run) {
  std::string name = run.run_name.str();
  for (const std::string_view part : {"/manual_time", "/iterations:"}) {
    const std::size_t at = name.find(part);
    if (at != std::string::npos) name.erase(at, name.find('/', at + 1) - at);
  }
  return name;
}

/// The processor time of an iteration, in seconds.
double seconds(const Run& run) { return run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit); }
/// The time of an iteration that the benchmark timed itself, in seconds.
double timedSeconds(const Run& run) { return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit); }

}  // namespace

void Figures::keep(const Run& run) { runs_.insert_or_assign(nameOf(run), run); }

const Run* Figures::find(const std::string& name) const {
  const auto found = runs_.find(name);
  return found == runs_.end() ? nullptr : &found->second;
}

void Figures::time(const std::string& what, const std::string& name, double bound) const {
  if (const Run* run = find(name)) print(what.c_str(), seconds(*run) * unitsOf(what), bound);
}

void Figures::timed(const std::string& what, const std::string& name, double bound) const {
  if (const Run* run = find(name)) print(what.c_str(), timedSeconds(*run) * unitsOf(what), bound);
}

void Figures::ratio(const char* what, const std::string& measured, const std::string& baseline, double timesTheWork, double bound) const {
  const Run* const run = find(measured);
  const Run* const base = find(baseline);
  if (run && base) print(what, seconds(*run) / seconds(*base) / timesTheWork, bound);
}

void Figures::timedRatio(const std::string& what, const std::string& measured, const std::string& baseline, double bound) const {
  const Run* const run = find(measured);
  const Run* const base = find(baseline);
  if (run && base) print(what.c_str(), timedSeconds(*run) / timedSeconds(*base), bound);
}

void Figures::dearest(const std::string& what, const std::string& name, const std::string& rows, double bound,
                      const std::string& baseRows) const {
  counterRatio(what, name, rows, baseRows, "dearest", bound);
}

void Figures::counter(const std::string& what, const std::string& name, const std::string& counter, double bound) const {
  const Run* const run = find(name);
  if (run && run->counters.contains(counter)) print(what.c_str(), run->counters.at(counter).value * unitsOf(what), bound);
}

void Figures::counterRatio(const std::string& what, const std::string& name, const std::string& rows, const std::string& base,
                           const std::string& counter, double bound) const {
  const Run* const run = find(name + "/" + rows);
  std::string baseName = name + "/" + base;
  if (base.starts_with("../")) baseName = name.substr(0, name.rfind('/')) + "/" + base.substr(3);
  const Run* const other = find(baseName);
  if (run && other && run->counters.contains(counter) && other->counters.contains(counter))
    print(what.c_str(), run->counters.at(counter).value / other->counters.at(counter).value, bound);
}

FigureRows::FigureRows(Rows rows) { all().push_back(rows); }

void FigureRows::giveAll(const Figures& figures) {
  for (const Rows rows : all()) rows(figures);
}

std::vector<FigureRows::Rows>& FigureRows::all() {
  static std::vector<Rows> rows;
  return rows;
}

void FigureReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  // A run whose lines are lost goes no further: the rest of it would be lost too.
  flushStandardOutput();
  // With repetitions, the median comes last of those kept.
  for (const Run& run : runs) {
    if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") figures_.keep(run);
  }
}

void FigureReporter::Finalize() {
  std::printf("\n%-64s %9s %9s\n", "Figure", "measured", "bound");
  FigureRows::giveAll(figures_);
}

}  // namespace bench

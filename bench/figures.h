// The closing table of layout-bench: each figure that matters beside its bound, made of the runs of the benchmarks that it names.
// Each file of benchmarks gives its own rows, beside the benchmarks that they are figures of, through a `FigureRows` of its own.

#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "bounds.h"

namespace bench {

using Run = benchmark::BenchmarkReporter::Run;

/// The runs of the bench by name, and the figures made of them, each printed beside its bound. A figure of a benchmark that did not
/// run, as one that a filter left out, is not printed.
class Figures {
 public:
  explicit Figures(Bounds& bounds) : bounds_(bounds) {}

  /// Keeps `run` under its name; a later run of the same name takes its place.
  void keep(const Run& run);
  /// The run of that name, or nullptr.
  const Run* find(const std::string& name) const;

  /// The time of an iteration of a benchmark, in the unit that `what` ends with, against a bound in that unit.
  void time(const std::string& what, const std::string& name, double bound) const;
  /// The same of a benchmark that times its operations itself.
  void timed(const std::string& what, const std::string& name, double bound) const;
  /// The time per iteration of one benchmark against that of another that does `timesTheWork` times less.
  void ratio(const char* what, const std::string& measured, const std::string& baseline, double timesTheWork, double bound) const;
  /// The same for benchmarks that time their operations themselves, and leave out what they do between them.
  void timedRatio(const std::string& what, const std::string& measured, const std::string& baseline, double bound) const;
  /// The dearest single operation on a list of so many rows against that on a list of 100.
  void dearest(const std::string& what, const std::string& name, const std::string& rows, double bound,
               const std::string& baseRows = "100") const;
  /// A counter, of seconds, bytes or a count, in the unit that `what` ends with, against a bound in that unit.
  void counter(const std::string& what, const std::string& name, const std::string& counter, double bound) const;
  /// A counter of a benchmark at one argument against the same at another; `base` is found from `name/rows`.
  void counterRatio(const std::string& what, const std::string& name, const std::string& rows, const std::string& base,
                    const std::string& counter, double bound) const;
  /// A figure made otherwise, in the unit that `what` ends with, against a bound in that unit.
  void print(const char* what, double measured, double bound) const { bounds_.print(what, measured, bound); }

 private:
  Bounds& bounds_;
  std::map<std::string, Run> runs_;
};

/// Rows of the closing table: made once, beside the benchmarks that they are figures of, they give theirs after those of the files
/// linked before, as the benchmarks run.
class FigureRows {
 public:
  using Rows = void (*)(const Figures&);
  explicit FigureRows(Rows rows);

  /// Gives the rows of every file, in order.
  static void giveAll(const Figures& figures);

 private:
  static std::vector<Rows>& all();
};

/// Closes the run with each figure that matters beside its bound.
class FigureReporter final : public benchmark::ConsoleReporter {
 public:
  explicit FigureReporter(Bounds& bounds) : ConsoleReporter(OO_None), figures_(bounds) {}

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  Figures figures_;
};

}  // namespace bench

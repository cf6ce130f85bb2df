// What layouts cost to build, to keep and to draw. The closing lines give each figure that matters beside its bound, times as ratios
// within the run where the bound is one.
//
// Each kind of work has a file of its own, which holds its benchmarks and the rows of the closing table that are figures of them:
// building and frames, lists and their reaches, text and chats. The bench's own options, and the closing table that the rows are
// printed in, have theirs.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "bounds.h"
#include "figures.h"
#include "options.h"
#include "output.h"

namespace {

using bench::ownHelp;
using bench::refusalOf;
using bench::valueOf;

int runBench(int argc, char** argv) {
  const auto arguments = std::span(argv + 1, static_cast<std::size_t>(argc - 1));
  if (std::ranges::any_of(arguments, [](std::string_view argument) { return valueOf(argument, "help").has_value(); })) {
    std::fputs(ownHelp, stdout);
    benchmark::PrintDefaultHelp();
    bench::flushStandardOutput();
    return EXIT_SUCCESS;
  }
  bench::Bounds bounds(argc, argv);
  for (const std::string_view argument : std::span(argv + 1, static_cast<std::size_t>(argc - 1))) {
    if (const auto refusal = refusalOf(argument)) throw std::invalid_argument(std::string(argument) + ": " + *refusal);
  }
  benchmark::SetDefaultTimeUnit(benchmark::kMicrosecond);
  // The library says on std::cerr why it did not take an option's value, and leaves the option; that is said here with it.
  std::ostringstream notTaken;
  std::streambuf* const errors = std::cerr.rdbuf(notTaken.rdbuf());
  benchmark::Initialize(&argc, argv);
  std::cerr.rdbuf(errors);
  std::string why = notTaken.str();
  if (argc > 1) {
    why = why.substr(0, why.find('\n'));
    if (!why.empty()) why[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(why[0])));
    throw std::invalid_argument(std::string(argv[1]) + ": " + (why.empty() ? "no such argument; --help tells which there are" : why));
  }
  std::cerr << why;
  bench::FigureReporter reporter(bounds);
  bench::LibraryErrors libraryErrors;
  std::ostream libraryErrorStream(&libraryErrors);
  reporter.SetErrorStream(&libraryErrorStream);
  errno = 0;
  const std::size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
  // What the library left without its line's end.
  libraryErrorStream.flush();
  if (ran == 0) throw std::invalid_argument(bench::noBenchmark(libraryErrors.refusal()));
  // The figures are all that a run is for.
  bench::flushStandardOutput();
  return bounds.verdict("layout-bench");
}

}  // namespace

// With `--bounds-scaled-by=FACTOR`, every bound is so many times what it is. Exits with 0 where every figure held its bound; with 1
// where one was missed, where an argument is wrong or where a line of standard output was lost, each said in one line; --help
// tells the bench's options and the bench library's.
int main(int argc, char** argv) {
  // A standard output that no one reads any more, or a file past the size that the process may write, fails the write that meets
  // it, which is said in one line, where the signal would end the bench unheard.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  errno = 0;
  try {
    return runBench(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "layout-bench: %s\n", error.what());
    return EXIT_FAILURE;
  }
}

/*
 * Tests one argument at a time against the values that the bench library takes, and turns the
 * library's complaint about a filter into one line. refusalOf reads options through valueOf and
 * returns the first fault it finds, or nothing. LibraryErrors gathers characters into lines, sends
 * them on to stderr and keeps the filter complaints, whose text noBenchmark then reads to choose
 * its cause.
 */
#include "options.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <initializer_list>
#include <system_error>

namespace bench {

const char* const ownHelp =
    "Usage: layout-bench [--bounds-scaled-by=FACTOR] [the bench library's options]\n"
    "Times what layouts cost to build, to keep and to draw, and closes with each figure that matters beside its bound.\n"
    "  --bounds-scaled-by=FACTOR   holds each figure to FACTOR times its bound: a number, 0 or more (0 tries that a missed bound\n"
    "                              fails)\n"
    "Exits with 0 where every figure held its bound; with 1 where one was missed, where an argument is wrong or where a line of\n"
    "standard output was lost, each said in one line.\n"
    "\n"
    "The bench library's options:\n";

// The name must end where the argument does or at an equals sign: asked for benchmark_out,
// "--benchmark_out_format=json" leaves "_format=json" and gives nothing. The result views the
// argument's own characters, so it must not outlive them.
std::optional<std::string_view> valueOf(std::string_view argument, std::string_view name) {
  if (!argument.starts_with('-')) return std::nullopt;
  argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
  if (!argument.starts_with(name)) return std::nullopt;
  argument.remove_prefix(name.size());
  if (argument.empty()) return argument;
  if (!argument.starts_with('=')) return std::nullopt;
  return argument.substr(1);
}

std::optional<std::string> refusalOf(std::string_view argument) {
  const auto oneOf = [](std::string_view value, std::initializer_list<std::string_view> kinds) {
    return std::ranges::find(kinds, value) != kinds.end();
  };
  for (const char* const name : {"benchmark_format", "benchmark_out_format"}) {
    // A bare "--benchmark_format" has an empty value, which is none of the three, and is refused
    // too.
    if (const auto value = valueOf(argument, name); value && !oneOf(*value, {"console", "json", "csv"}))
      return "a format is console, json or csv";
  }
  if (const auto unit = valueOf(argument, "benchmark_time_unit"); unit && !oneOf(*unit, {"ns", "us", "ms", "s"}))
    return "a unit of time is ns, us, ms or s";
  if (const auto colour = valueOf(argument, "benchmark_color"); colour && colour->empty()) return "say auto, true or false";
  if (const auto file = valueOf(argument, "benchmark_out"); file && !file->empty()) {
    // Cleared so that the message below cannot carry the cause of an earlier failure. Opening to
    // append also creates the file where there is none.
    errno = 0;
    // Opened to append, so that a file that holds something is left as it is until the library opens it to write.
    std::FILE* const out = std::fopen(std::string(*file).c_str(), "a");
    if (out == nullptr) return "cannot be written: " + std::generic_category().message(errno);
    std::fclose(out);
  }
  return std::nullopt;
}

LibraryErrors::int_type LibraryErrors::overflow(int_type character) {
  // End of file brings no character to store; not_eof gives a value that does not read as failure.
  if (traits_type::eq_int_type(character, traits_type::eof())) return traits_type::not_eof(character);
  line_ += traits_type::to_char_type(character);
  // No put area is ever set, so each character comes through here and a line is judged only once
  // whole.
  if (line_.back() == '\n') pass();
  return character;
}

int LibraryErrors::sync() {
  // A flush passes on an unfinished line as it stands, judged by what it holds so far.
  pass();
  return std::fflush(stderr) == 0 ? 0 : -1;
}

void LibraryErrors::pass() {
  if (line_.starts_with("Failed to match any benchmarks") || line_.starts_with("Could not compile benchmark re: ")) {
    refusal_ += line_;
  } else {
    std::fputs(line_.c_str(), stderr);
  }
  line_.clear();
}

std::string noBenchmark(const std::string& refusal) {
  constexpr std::string_view unreadable = "Could not compile benchmark re: ";
  std::string cause = "no benchmark's name matches it; --benchmark_list_tests=true names them";
  // "Could not compile benchmark re: X" and its newline become "not a regular expression: X"; any
  // other text, empty included, keeps the cause above.
  if (refusal.starts_with(unreadable)) {
    cause = "not a regular expression: " + refusal.substr(unreadable.size());
    while (!cause.empty() && (cause.back() == '\n' || cause.back() == ' ')) cause.pop_back();
  }
  return "--benchmark_filter=" + benchmark::GetBenchmarkFilter() + ": " + cause;
}

}  // namespace bench

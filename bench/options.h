// The options of layout-bench: its own, which it says in its help before the bench library's, and those of the library that the
// library would refuse in its own way, which the bench refuses first, in one line that names the program.

#pragma once

#include <optional>
#include <streambuf>
#include <string>
#include <string_view>

namespace bench {

/// What the bench takes of its own, which its help gives before the bench library's.
extern const char* const ownHelp;

/// The value of the bench library's option `name` where `argument` is it, given as the library takes it: "--name=value", or with one
/// dash, or "--name" alone, whose value is then empty.
std::optional<std::string_view> valueOf(std::string_view argument, std::string_view name);

/// Why the bench library would refuse `argument`, or nothing. It refuses these by printing its help and ending well, or with a line
/// that names no program, so the bench says them first, as it says its own.
std::optional<std::string> refusalOf(std::string_view argument);

/// The bench library's standard error, but for the line with which it refuses a filter that it cannot read or that no benchmark
/// matches, which is kept for the bench to say in its own words.
class LibraryErrors final : public std::streambuf {
 public:
  const std::string& refusal() const { return refusal_; }

 private:
  int_type overflow(int_type character) override;
  int sync() override;
  void pass();

  std::string line_;
  std::string refusal_;
};

/// The one line that says why no benchmark ran: the filter given, and what the library found wrong with it.
std::string noBenchmark(const std::string& refusal);

}  // namespace bench

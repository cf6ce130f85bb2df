// Compares two folders of pictures, such as the viewer renders, pixel by pixel. Exits with 0 where none differs beyond what is allowed
// and none is missing; with 1 where one does or is, or where a line of standard output was lost; with 2 for a wrong argument or a
// picture that cannot be read; each failure said in one line.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "platform/sdl/art_files.h"

namespace {

namespace fs = std::filesystem;

struct Difference {
  std::string name;
  long long pixels = 0;
  long long of = 0;

  double percent() const { return 100.0 * static_cast<double>(pixels) / static_cast<double>(of); }
};

/// The pixels in which two pictures differ; all of the larger one's if their sizes do.
Difference compare(const std::string& name, const sdl::Image& expected, const sdl::Image& actual) {
  Difference difference{name, 0, static_cast<long long>(expected.width()) * expected.height()};
  if (expected.width() != actual.width() || expected.height() != actual.height()) {
    difference.of = std::max(difference.of, static_cast<long long>(actual.width()) * actual.height());
    difference.pixels = difference.of;
    return difference;
  }
  for (int y = 0; y < expected.height(); ++y) {
    const auto left = expected.row(y);
    const auto right = actual.row(y);
    for (std::size_t x = 0; x < left.size(); ++x) difference.pixels += left[x] != right[x];
  }
  return difference;
}

/// Standard output lost a line.
class LostOutput : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Throws LostOutput where standard output lost a write since `errno` was last made 0, with the cause of the write that failed.
void writtenOut() {
  if (std::cout.flush() && std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return;
  const int cause = errno;
  throw LostOutput("cannot write to standard output" + (cause == 0 ? "" : ": " + std::generic_category().message(cause)));
}

/// Nothing where `text` is a percentage, a number from 0 to 100; otherwise what it is not.
std::string percentage(const std::string& text) {
  char* end = nullptr;
  const double value = text.empty() ? NAN : std::strtod(text.c_str(), &end);
  if (end == text.c_str() + text.size() && value >= 0 && value <= 100) return "";
  return text + " is not a percentage, a number from 0 to 100";
}

}  // namespace

int main(int argc, char** argv) try {
  // Standard output that no one reads any more, or a file past the size that the process may write, fails its writes, which the
  // check below says, where the signal would end the program unheard.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  errno = 0;
  std::string expectedFolder;
  std::string actualFolder;
  double within = 0;
  CLI::App app("Compares the PNG pictures of two folders, pixel by pixel, and lists those that differ, most first.");
  // What is required is asked for after the parse: the library checks it before it looks for arguments that it does not know, and
  // a mistyped option would go unsaid behind "expected is required".
  CLI::Option* const required[] = {
      app.add_option("expected", expectedFolder, "The pictures to hold the others to (required)")->check(CLI::ExistingDirectory),
      app.add_option("actual", actualFolder, "Pictures of the same names (required)")->check(CLI::ExistingDirectory),
  };
  app.add_option("--within", within, "Fail only if a picture differs in more than this percentage of its pixels (default: 0)")
      ->type_name("PERCENT")
      ->check(percentage);
  try {
    app.parse(argc, argv);
    for (const CLI::Option* const option : required) {
      if (option->count() == 0) throw CLI::RequiredError(option->get_name());
    }
  } catch (const CLI::ParseError& error) {
    // Help is asked for; a wrong argument is one line, as every other failure is.
    if (error.get_exit_code() != static_cast<int>(CLI::ExitCodes::Success)) {
      std::cerr << "picture-diff: " << error.what() << "; --help tells more\n";
      return 2;
    }
    errno = 0;
    app.exit(error);
    writtenOut();
    return 0;
  }

  std::vector<std::string> names;
  for (const auto& file : fs::directory_iterator(expectedFolder)) {
    if (file.path().extension() == ".png") names.push_back(file.path().filename().string());
  }
  std::ranges::sort(names);

  std::vector<Difference> differences;
  std::size_t missing = 0;
  for (const std::string& name : names) {
    if (!fs::exists(fs::path(actualFolder) / name)) {
      std::cout << name << ": missing from " << actualFolder << '\n';
      ++missing;
      continue;
    }
    const auto expected = sdl::readImage((fs::path(expectedFolder) / name).string());
    const auto actual = sdl::readImage((fs::path(actualFolder) / name).string());
    if (Difference difference = compare(name, *expected, *actual); difference.pixels > 0) differences.push_back(std::move(difference));
  }
  std::ranges::sort(differences, [](const Difference& a, const Difference& b) { return a.percent() > b.percent(); });
  for (const Difference& difference : differences) {
    std::printf("%s: %lld of %lld pixels (%.3f%%)\n", difference.name.c_str(), difference.pixels, difference.of, difference.percent());
  }
  const auto beyond = std::ranges::count_if(differences, [within](const Difference& each) { return each.percent() > within; });
  std::printf("%zu pictures: %zu pixel-identical, %zu differ, %td of them in more than %g%% of their pixels%s\n", names.size(),
              names.size() - missing - differences.size(), differences.size(), beyond, within,
              missing > 0 ? (", " + std::to_string(missing) + " missing").c_str() : "");
  writtenOut();
  return beyond > 0 || missing > 0 ? 1 : 0;
} catch (const LostOutput& error) {
  std::cerr << "picture-diff: " << error.what() << '\n';
  return 1;
} catch (const std::exception& error) {
  std::cerr << "picture-diff: " << error.what() << '\n';
  return 2;
}

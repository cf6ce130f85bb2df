#include <CLI/CLI.hpp>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <system_error>

#include "art_packer/packer.h"

namespace {

/// The widest border that a sheet's pictures take.
constexpr int widestBorder = 64;

/// Nothing where `text` is a border's width, a whole number of pixels from 0 to `widestBorder`; otherwise what it is not.
std::string borderWidth(const std::string& text) {
  int width = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), width);
  if (error == std::errc() && end == text.data() + text.size() && width >= 0 && width <= widestBorder) return "";
  return text + " is not a whole number of pixels from 0 to " + std::to_string(widestBorder);
}

}  // namespace

int main(int argc, char** argv) try {
  // Standard output that no one reads any more fails the help's write, and a file past the size that the process may write fails
  // a sheet's, which is said, where the signal would end the packer unheard.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  art::Job job;
  CLI::App app("Paints the stand-in art and packs it into sprite sheets.");
  // What is required is asked for after the parse: the library checks it before it looks for arguments that it does not know, and
  // a mistyped option would go unsaid behind "tables is required".
  CLI::Option* const required[] = {
      app.add_option("tables", job.tables, "The frame tables (.tsv) (required)")->check(CLI::ExistingFile),
      app.add_option("--styles", job.styles, "The folder of the styles (.svg) (required)")->check(CLI::ExistingDirectory),
      app.add_option("--out", job.output, "The folder to write into (required)"),
  };
  app.add_option("--sheets", job.sheetList, "A list of sheets to write even if they hold no frame")->check(CLI::ExistingFile);
  // As other packers write sheets, to try the platform on.
  app.add_option("--border", job.form.border, "Wholly transparent pixels to put around each picture of a sheet")
      ->type_name("PIXELS")
      ->check(borderWidth)
      ->group("Other forms");
  app.add_flag("--trimmed", job.form.trimmed, "Trim each frame's transparent margin off in the frame lists")->group("Other forms");
  app.add_flag("--turned", job.form.turned, "Turn each picture of a sheet a quarter clockwise")->group("Other forms");
  app.add_flag("--whole-offsets", job.form.wholeOffsets,
               "Cut each offset to whole pixels, and say where the kept part lies in \"sourceColorRect\"")
      ->group("Other forms");
  app.add_flag("--clear", job.form.clear, "Make wholly transparent pixels black")->group("Other forms");
  try {
    app.parse(argc, argv);
    for (const CLI::Option* const option : required) {
      if (option->count() == 0) throw CLI::RequiredError(option->get_name());
    }
  } catch (const CLI::ParseError& error) {
    // Help is asked for; a wrong argument is one line, as every other failure is.
    if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
      errno = 0;
      app.exit(error);
      if (std::cout.flush() && std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return 0;
      const int cause = errno;
      std::cerr << "art-packer: cannot write to standard output" << (cause == 0 ? "" : ": " + std::generic_category().message(cause))
                << '\n';
      return 1;
    }
    std::cerr << "art-packer: " << error.what() << "; --help tells more\n";
    return 1;
  }

  art::pack(job);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "art-packer: " << error.what() << '\n';
  return 1;
}

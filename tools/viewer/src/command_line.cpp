#include "viewer/command_line.h"

#include <CLI/CLI.hpp>
#include <optional>
#include <set>
#include <utility>

#include "output.h"
#include "platform/sdl/errors.h"
#include "viewer/dump.h"
#include "viewer/failures.h"
#include "viewer/picture.h"
#include "viewer/show.h"

namespace viewer {
namespace {

namespace fs = std::filesystem;

struct Options {
  std::string verb;
  std::vector<std::string> names;
  std::string artFolder;
  /// Whether --art was given, where `list`, which reads no art, still refuses a folder that holds none.
  bool artGiven = false;
  std::string outFolder;
  bool late = false;
};

std::string artBesideProgram() {
  const sdl::Handle<char, SDL_free> folder(SDL_GetBasePath());
  return (fs::path(folder ? folder.get() : "") / "art").string();
}

/// Each command with what it takes, as the help shows it.
constexpr std::string_view commands =
    "Commands:\n"
    "  list   [FEATURE|CLASS]...             each layout's feature and class\n"
    "  show   [FEATURE|CLASS]...             a window; keys step through the layouts\n"
    "  render [FEATURE|CLASS]... --out DIR   DIR/<Class>.png, no display needed\n"
    "  dump   [FEATURE|CLASS]...             the widgets as JSON\n"
    "No FEATURE or CLASS means all. --art and --late go before or after the command.";

void declare(CLI::App& app, Options& options) {
  app.require_subcommand(0, 1)->fallthrough();
  app.add_option("--art", options.artFolder, "The folder of sheets and loose files (default: the stand-in art)")
      ->type_name("DIR")
      ->each([&options](const std::string&) { options.artGiven = true; });
  app.add_flag("--late", options.late, "Build streamed layouts before their sheets arrive");
  const auto verb = [&](const std::string& name, const std::string& description) {
    // The commands' list in the footer says what each takes.
    CLI::App* const command = app.add_subcommand(name, description)->group("")->callback([&options, name] { options.verb = name; });
    command->add_option("names", options.names, "Features and classes (default: all)")->type_name("FEATURE|CLASS");
    return command;
  };
  verb("list", "Print each layout's feature and class");
  verb("show", "Open a window; keys step through the layouts")->footer(std::string(showKeys));
  // Not marked required: the library checks that before it looks for arguments that it does not know, which a mistyped option then
  // goes unsaid behind. `perform` asks for it.
  verb("render", "Write DIR/<Class>.png; needs no display")
      ->add_option("--out", options.outFolder, "Made if need be (required)")
      ->type_name("DIR");
  verb("dump", "Print the layouts' widgets as JSON");
  // After the commands, which would take it over as their own.
  app.footer(std::string(commands));
}

/// The text with each run of line breaks made a space.
std::string oneLine(std::string_view text) {
  std::string line;
  for (const char each : text) {
    if (each != '\n' && each != '\r') {
      line += each;
    } else if (!line.empty() && line.back() != ' ') {
      line += ' ';
    }
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

/// A layout that cannot be built is named on `err` and left out.
void printDump(Owner& owner, const Selection& layouts, Timing timing, std::ostream& out, Failures& failures) {
  print(out, [&] { out << '['; });
  bool first = true;
  for (const catalogue::Entry* entry : layouts) {
    std::optional<Json> json;
    failures.attempt(*entry, [&] { json = dump(*entry, owner.build(*entry, timing)); });
    if (json) print(out, [&] { out << (std::exchange(first, false) ? "\n" : ",\n") << *json; });
  }
  print(out, [&] { out << "\n]\n" << std::flush; });
}

void noteUnresolvedFrames(const catalogue::Entry& entry, const ui::ExportJsonLayout& layout, std::ostream& err) {
  const std::vector<std::string_view> unresolved = layout.unresolvedFrames();
  if (unresolved.empty()) return;
  err << entry.name << ": not in the art:";
  for (const std::string_view frame : unresolved) err << ' ' << frame;
  err << '\n';
}

/// A layout that cannot be drawn is named on `err`, and the others are drawn all the same. A picture that cannot be written ends it.
void render(Owner& owner, const Selection& layouts, Timing timing, const fs::path& folder, std::ostream& out, std::ostream& err,
            Failures& failures) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw std::runtime_error("cannot make the folder " + sdl::quote(folder.string()) + ": " + error.message());

  std::size_t done = 0;
  for (std::size_t index = 0; index < layouts.size(); ++index) {
    const catalogue::Entry& entry = *layouts[index];
    const fs::path file = folder / (std::string(entry.name) + ".png");
    const ui::ExportJsonLayout* layout = nullptr;
    std::optional<sdl::Canvas> drawn;
    if (!failures.attempt(entry, [&] { drawn.emplace(picture(owner.platform(), *(layout = &owner.build(entry, timing)))); })) {
      // A picture from an earlier run would pass for this one.
      if (fs::is_regular_file(file, error)) fs::remove(file, error);
      continue;
    }
    drawn->savePng(file);
    print(out, [&] { out << '[' << index + 1 << '/' << layouts.size() << "] " << entry.name << std::endl; });
    ++done;
    noteUnresolvedFrames(entry, *layout, err);
  }
  print(out, [&] { out << done << (done == 1 ? " picture is in " : " pictures are in ") << sdl::quote(folder.string()) << '\n'; });
}

/// "1 of the sheets could not be read; 2 of the layouts could not be drawn", or nothing if all went well.
std::string whatFailed(const Art& art, const Failures& failures, std::string_view verb) {
  std::string summary;
  const auto add = [&summary](std::size_t count, std::string_view what) {
    if (count == 0) return;
    if (!summary.empty()) summary += "; ";
    summary += std::to_string(count) + " of the ";
    summary += what;
  };
  add(art.badSheetCount(), "sheets could not be read");
  add(art.badLooseFileCount(), "loose files could not be read");
  add(failures.count(), verb == "dump"   ? "layouts could not be dumped"
                        : verb == "show" ? "layouts could not be shown"
                                         : "layouts could not be drawn");
  return summary;
}

void perform(const Options& options, std::ostream& out, std::ostream& err) {
  if (options.verb.empty()) throw std::runtime_error("say list, show, render or dump; --help tells more");
  if (options.verb == "render" && options.outFolder.empty()) throw std::runtime_error("render needs --out DIR; --help tells more");
  const Selection layouts = select(options.names);
  if (options.verb == "list") {
    if (options.artGiven) Art::holdsSheets(options.artFolder);
    for (const catalogue::Entry* entry : layouts) print(out, [&] { out << entry->feature << '\t' << entry->name << '\n'; });
    return;
  }

  std::set<std::string> said;
  Art art(options.artFolder, [&](const std::string& line) {
    if (said.insert(line).second) err << line << '\n';
  });
  Owner owner(art);
  Failures failures(err);
  const Timing timing = options.late ? Timing::late : Timing::early;
  if (options.verb == "dump") {
    printDump(owner, layouts, timing, out, failures);
  } else if (options.verb == "render") {
    render(owner, layouts, timing, options.outFolder, out, err, failures);
  } else {
    show(owner, layouts, timing, failures, out);
  }
  if (const std::string failed = whatFailed(art, failures, options.verb); !failed.empty()) throw std::runtime_error(failed);
}

/// The help asked for, on `out`; one line on `err` where `out` does not take it, as for every command.
int help(const CLI::App& app, const CLI::ParseError& asked, std::ostream& out, std::ostream& err) {
  try {
    print(out, [&] {
      app.exit(asked, out, err);
      out.flush();
    });
  } catch (const std::runtime_error& error) {
    err << "layout-viewer: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

}  // namespace

int run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  CLI::App app("Shows the screen layouts.", "layout-viewer");
  Options options{.artFolder = artBesideProgram()};
  try {
    declare(app, options);
    app.parse(std::vector(arguments.rbegin(), arguments.rend()));
    perform(options, out, err);
    print(out, [&] { out.flush(); });
    return EXIT_SUCCESS;
  } catch (const CLI::ParseError& error) {
    // Help is asked for; anything else is one line, as every other failure is.
    if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return help(app, error, out, err);
    err << "layout-viewer: " << oneLine(error.what()) << "; --help tells more\n";
    return EXIT_FAILURE;
  } catch (const std::exception& error) {
    err << "layout-viewer: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}

}  // namespace viewer

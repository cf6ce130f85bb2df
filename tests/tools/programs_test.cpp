// Every program of the project, and the example games, as a shell runs them: a line of standard output that one cannot write, to a
// full device, a pipe whose reader has gone or a terminal that has gone, ends it with failure and one line that says why; a wrong
// argument is one line that names the program.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/art_folder.h"
#include "support/pipe_left.h"

namespace test {
namespace {

namespace fs = std::filesystem;

/// The program, its standard output what `giveOutput` makes it: how it ends and what it says on its standard error. One that runs on
/// past a minute is stopped, and said to.
template <class GiveOutput>
std::pair<std::string, std::string> runWith(const char* program, const std::vector<std::string>& arguments, const GiveOutput& giveOutput) {
  int said[2];
  if (::pipe2(said, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  giveOutput(actions);
  posix_spawn_file_actions_adddup2(&actions, said[1], STDERR_FILENO);
  std::vector<char*> argv{const_cast<char*>(program)};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, program, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(said[1]);
  std::string line;
  char block[256];
  bool late = false;
  for (ssize_t taken = 1; spawned == 0 && taken > 0;) {
    pollfd waiting{.fd = said[0], .events = POLLIN, .revents = 0};
    if (::poll(&waiting, 1, 60'000) == 0) {
      late = true;
      ::kill(child, SIGKILL);
      break;
    }
    if ((taken = ::read(said[0], block, sizeof block)) > 0) line.append(block, static_cast<std::size_t>(taken));
  }
  ::close(said[0]);
  if (spawned != 0) return {"not started: " + std::string(std::strerror(spawned)), ""};
  int status = 0;
  ::waitpid(child, &status, 0);
  if (late) return {"still running after a minute", line};
  if (WIFSIGNALED(status)) return {"ended by signal " + std::to_string(WTERMSIG(status)), line};
  return {"exited with " + std::to_string(WEXITSTATUS(status)), line};
}

/// The same, its standard output the file at `output`, made if need be.
std::pair<std::string, std::string> runTo(const char* program, const std::vector<std::string>& arguments, const char* output) {
  return runWith(program, arguments, [output](posix_spawn_file_actions_t& actions) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  });
}

/// The same, its standard output a terminal that has gone, whose other end, that a terminal's window reads, is closed: each line
/// written to it is written as it ends, and fails.
std::pair<std::string, std::string> runToATerminalGone(const char* program, const std::vector<std::string>& arguments) {
  const int window = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (window < 0 || ::grantpt(window) != 0 || ::unlockpt(window) != 0) throw std::runtime_error("cannot make a terminal");
  const int terminal = ::open(::ptsname(window), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  ::close(window);
  if (terminal < 0) throw std::runtime_error("cannot open a terminal");
  const auto ended = runWith(program, arguments, [terminal](posix_spawn_file_actions_t& actions) {
    posix_spawn_file_actions_adddup2(&actions, terminal, STDOUT_FILENO);
  });
  ::close(terminal);
  return ended;
}

/// What a program says on its standard error, without the lines of the bench library's banner.
std::string saidOf(const std::string& said) {
  static const std::regex banner(R"(\d{4}-\d\d-\d\dT.*|Running .*|Run on .*|CPU Caches:|  .*|Load Average: .*|\*\*\*WARNING\*\*\* .*)");
  std::string kept;
  std::istringstream lines(said);
  for (std::string line; std::getline(lines, line);)
    if (!std::regex_match(line, banner)) kept += line + '\n';
  return kept;
}

/// The arguments of prlimit that run `program` with `arguments`, the files that it writes held to `bytes`.
std::vector<std::string> withSizeLimit(std::size_t bytes, const char* program, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), {"--fsize=" + std::to_string(bytes), program});
  return arguments;
}

struct Program {
  const char* name;
  const char* path;
  /// A short run that writes to standard output. The bench's row runs for the library's own time: a shorter one is written
  /// otherwise by each version of the library, and the others warn of the form they do not take.
  std::vector<std::string> run;
  /// Whether it is a game, which takes the path of a picture to save after the rest: one that is not there yet, for each run.
  bool savesAPicture = false;
};

class Programs : public ::testing::Test {
 protected:
  const ArtFolder folder;
  const std::string a = folder / "a";
  const std::string b = folder / "b";
  const std::vector<Program> writing{
      {"layout-viewer", LAYOUT_VIEWER, {"list"}},
      {"art-packer", ART_PACKER, {"--help"}},
      {"picture-diff", PICTURE_DIFF, {a, b}},
      {"layout-bench", LAYOUT_BENCH, {"--benchmark_filter=^OwnerSetters/2$"}},
      {"layout-soak", LAYOUT_SOAK, {"20", "10", "--undrawn"}},
      {"my-game", README_GAME, {STAND_IN_ART}, true},
      {"guild-list-example", GUILD_LIST_EXAMPLE, {STAND_IN_ART}, true},
      {"my-game", CONSUMER_GAME, {STAND_IN_ART}, true},
      // Help is output as any other is.
      {"layout-viewer", LAYOUT_VIEWER, {"--help"}},
      {"picture-diff", PICTURE_DIFF, {"--help"}},
      {"layout-bench", LAYOUT_BENCH, {"--help"}},
      {"layout-soak", LAYOUT_SOAK, {"--help"}},
      {"layout-instructions", LAYOUT_INSTRUCTIONS, {"--help"}},
  };

  const std::string unreadable = folder / "unreadable";

  Programs() {
    fs::create_directories(a);
    fs::create_directories(b);
    fs::create_directories(unreadable);
    folder.write("unreadable/x.png", "not a picture");
  }
};

// A full device, a pipe whose reader has gone and a terminal that has gone: exit 1 and the line with the cause, where the signal
// would end it unheard. A terminal takes each line as it ends, so that the first fails long before the program does, and the calls
// of the libraries after it leave errno as they will: the cause said is still that write's.
TEST_F(Programs, ALostLineOfOutputIsAFailureInOneLine) {
  int pictures = 0;
  for (const Program& program : writing) {
    SCOPED_TRACE(program.path);
    const auto run = [&] {
      std::vector<std::string> arguments = program.run;
      if (program.savesAPicture) arguments.push_back(folder / (std::to_string(++pictures) + ".png"));
      return arguments;
    };
    const std::string said = std::string(program.name) + ": cannot write to standard output: ";
    const auto [full, line] = runTo(program.path, run(), "/dev/full");
    EXPECT_EQ(full, "exited with 1");
    EXPECT_EQ(saidOf(line), said + std::strerror(ENOSPC) + "\n");
    const auto [left, lineLeft] = support::runToAPipeLeft(program.path, run());
    EXPECT_EQ(left, "exited with 1");
    EXPECT_EQ(saidOf(lineLeft), said + std::strerror(EPIPE) + "\n");
    const auto [gone, lineGone] = runToATerminalGone(program.path, run());
    EXPECT_EQ(gone, "exited with 1");
    EXPECT_EQ(saidOf(lineGone), said + std::strerror(EIO) + "\n");
    const auto [limited, lineLimited] = runTo(PRLIMIT, withSizeLimit(0, program.path, run()), (folder / "limited").c_str());
    EXPECT_EQ(limited, "exited with 1");
    EXPECT_EQ(saidOf(lineLimited), said + std::strerror(EFBIG) + "\n");
  }
}

// A file that reaches the size that the process may write takes what came before and fails the rest: the closing lines, each
// figure beside its bound, are lost as any other, not left unsaid behind a run that ended well.
TEST_F(Programs, TheClosingLinesCutShortByAFileSizeLimitAreAFailure) {
  const struct {
    const char* name;
    const char* path;
    std::vector<std::string> run;
    /// What begins the closing lines.
    std::string closing;
  } cases[] = {
      {"layout-soak", LAYOUT_SOAK, {"50", "10", "--undrawn"}, "Heap over the start"},
      {"layout-bench", LAYOUT_BENCH, {"--benchmark_filter=^OwnerSetters/2$"}, "\nFigure"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.path);
    ASSERT_EQ(runTo(each.path, each.run, (folder / "whole").c_str()).first, "exited with 0");
    const std::string written = folder.read("whole");
    const std::size_t closing = written.find(each.closing);
    ASSERT_NE(closing, std::string::npos) << written;
    // Past the last line before them by a little, so that a run whose lines are a little longer still writes those whole.
    const auto [end, line] = runTo(PRLIMIT, withSizeLimit(closing + 40, each.path, each.run), (folder / "cut").c_str());
    EXPECT_EQ(end, "exited with 1");
    EXPECT_EQ(saidOf(line), std::string(each.name) + ": cannot write to standard output: " + std::strerror(EFBIG) + "\n");
  }
}

// Each wrong argument is one line that names the program and the argument, and an exit code that the documentation gives.
TEST_F(Programs, AWrongArgumentIsOneLineThatNamesTheProgram) {
  const struct {
    const char* path;
    std::vector<std::string> arguments;
    const char* exit;
    const char* line;
  } cases[] = {
      {LAYOUT_VIEWER, {"list", "--nope"}, "exited with 1", "layout-viewer: .*--nope.*"},
      // An unknown option is said before an argument that is required and missing.
      {LAYOUT_VIEWER, {"render", "--nope"}, "exited with 1", "layout-viewer: .*--nope.*"},
      {LAYOUT_VIEWER, {"render"}, "exited with 1", "layout-viewer: render needs --out DIR; --help tells more"},
      {ART_PACKER, {"--nope"}, "exited with 1", "art-packer: .*--nope.*; --help tells more"},
      {ART_PACKER, {"--styles", a, "--out", b}, "exited with 1", "art-packer: tables is required; --help tells more"},
      {ART_PACKER,
       {"--border", "x"},
       "exited with 1",
       "art-packer: --border: x is not a whole number of pixels from 0 to 64; --help tells more"},
      {ART_PACKER,
       {"--border", "65"},
       "exited with 1",
       "art-packer: --border: 65 is not a whole number of pixels from 0 to 64; --help tells more"},
      {ART_PACKER,
       {"--border", "-1"},
       "exited with 1",
       "art-packer: --border: -1 is not a whole number of pixels from 0 to 64; --help tells more"},
      {ART_PACKER,
       {"--border", "2x"},
       "exited with 1",
       "art-packer: --border: 2x is not a whole number of pixels from 0 to 64; --help tells more"},
      {PICTURE_DIFF, {a, b, "--nope"}, "exited with 2", "picture-diff: .*--nope.*; --help tells more"},
      {PICTURE_DIFF, {"--nope"}, "exited with 2", "picture-diff: .*--nope.*; --help tells more"},
      {PICTURE_DIFF, {a}, "exited with 2", "picture-diff: actual is required; --help tells more"},
      {PICTURE_DIFF,
       {"--within", "101", a, b},
       "exited with 2",
       "picture-diff: --within: 101 is not a percentage, a number from 0 to 100.*"},
      {PICTURE_DIFF, {a, b, "--within", "x"}, "exited with 2", "picture-diff: --within: x is not a percentage, a number from 0 to 100.*"},
      {PICTURE_DIFF, {unreadable, unreadable}, "exited with 2", "picture-diff: \".*/unreadable/x.png\": not a PNG"},
      {LAYOUT_BENCH, {"--bounds-scaled-by=0.1x"}, "exited with 1", "layout-bench: --bounds-scaled-by=0.1x: .*"},
      {LAYOUT_BENCH, {"--bounds-scaled-by=-1"}, "exited with 1", "layout-bench: --bounds-scaled-by=-1: .*"},
      {LAYOUT_BENCH, {"--benchmark_filter=^None$", "--nope"}, "exited with 1", "layout-bench: --nope: no such argument.*"},
      // What the bench library refuses by printing its help and ending well, by a line of its own that names no program, or by
      // running nothing.
      {LAYOUT_BENCH,
       {"--benchmark_filter=NoSuchBench"},
       "exited with 1",
       "layout-bench: --benchmark_filter=NoSuchBench: no benchmark's name matches it; --benchmark_list_tests=true names them"},
      {LAYOUT_BENCH, {"--benchmark_filter=("}, "exited with 1", "layout-bench: --benchmark_filter=\\(: not a regular expression: .+"},
      {LAYOUT_BENCH,
       {"--benchmark_format=bogus"},
       "exited with 1",
       "layout-bench: --benchmark_format=bogus: a format is console, json or csv"},
      {LAYOUT_BENCH,
       {"--benchmark_out_format=bogus"},
       "exited with 1",
       "layout-bench: --benchmark_out_format=bogus: a format is console, json or csv"},
      {LAYOUT_BENCH, {"--benchmark_time_unit=x"}, "exited with 1", "layout-bench: --benchmark_time_unit=x: a unit of time is .*"},
      {LAYOUT_BENCH, {"--benchmark_color="}, "exited with 1", "layout-bench: --benchmark_color=: say auto, true or false"},
      {LAYOUT_BENCH,
       {"--benchmark_repetitions=x"},
       "exited with 1",
       "layout-bench: --benchmark_repetitions=x: the value of flag --benchmark_repetitions is expected to be .*"},
      {LAYOUT_BENCH,
       {"--benchmark_out=" + folder / "none/x", "--benchmark_filter=^None$"},
       "exited with 1",
       "layout-bench: --benchmark_out=.*/none/x: cannot be written: No such file or directory"},
      {LAYOUT_SOAK, {"10", "0"}, "exited with 2", "layout-soak: 0: a count of frames is a whole number from 1 to 1000000000000"},
      {LAYOUT_SOAK, {"0"}, "exited with 2", "layout-soak: 0: .*"},
      {LAYOUT_SOAK, {"10x"}, "exited with 2", "layout-soak: 10x: .*"},
      {LAYOUT_SOAK,
       {"1000000000001"},
       "exited with 2",
       "layout-soak: 1000000000001: a count of frames is a whole number from 1 to 1000000000000"},
      {LAYOUT_SOAK,
       {"99999999999999999999999"},
       "exited with 2",
       "layout-soak: 99999999999999999999999: a count of frames is a whole number from 1 to 1000000000000"},
      {LAYOUT_SOAK, {"-5"}, "exited with 2", "layout-soak: -5: the arguments are .*"},
      {LAYOUT_SOAK, {"1", "2", "3"}, "exited with 2", "layout-soak: 3: the arguments are .*"},
      {LAYOUT_SOAK, {"10", "--bounds-scaled-by=x"}, "exited with 2", "layout-soak: --bounds-scaled-by=x: .*"},
      {LAYOUT_INSTRUCTIONS, {"nope"}, "exited with 1", "layout-instructions: nope: no such operation; the operations are .*"},
      {LAYOUT_INSTRUCTIONS, {}, "exited with 1", "layout-instructions: one operation is named; .*"},
      {LAYOUT_INSTRUCTIONS, {"list-taps-x"}, "exited with 1", "layout-instructions: list-taps-x: .*"},
      {LAYOUT_INSTRUCTIONS, {"far-list-frames-101"}, "exited with 1", "layout-instructions: far-list-frames-101: .*"},
      {LAYOUT_INSTRUCTIONS,
       {"reaching-list-4"},
       "exited with 1",
       "layout-instructions: reaching-list-4: it ends in a whole number from 5 to 1000000"},
      {LAYOUT_INSTRUCTIONS, {"--nope"}, "exited with 1", "layout-instructions: --nope: no such option; the operations are .*"},
      {LAYOUT_INSTRUCTIONS, {"list-taps", "list-frames"}, "exited with 1", "layout-instructions: one operation is named; .*"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(std::string(each.path) + " " + (each.arguments.empty() ? "" : each.arguments.back()));
    const auto [end, line] = runTo(each.path, each.arguments, "/dev/null");
    EXPECT_EQ(end, each.exit);
    EXPECT_THAT(saidOf(line), ::testing::MatchesRegex(std::string(each.line) + "\n"));
  }
  // The ends of a range are within it.
  std::vector<std::pair<const char*, std::vector<std::string>>> taken{
      {PICTURE_DIFF, {a, b, "--within", "0"}},
      {PICTURE_DIFF, {a, b, "--within", "100"}},
      {LAYOUT_SOAK, {"1", "1", "--undrawn"}},
      {LAYOUT_SOAK, {"1", "1000000000000", "--undrawn"}},
      // The packer checks its options before it gives its help.
      {ART_PACKER, {"--border", "0", "--help"}},
      {ART_PACKER, {"--border", "64", "--help"}},
      {LAYOUT_SOAK, {"0", "--help"}},
  };
  // Every value that the bench's refusals name is taken. Listed, the benchmarks are not run.
  for (const char* value :
       {"--benchmark_time_unit=ns", "--benchmark_time_unit=us", "--benchmark_time_unit=ms", "--benchmark_time_unit=s",
        "--benchmark_format=console", "--benchmark_format=json", "--benchmark_format=csv", "--benchmark_out_format=json",
        "--benchmark_out_format=csv", "--benchmark_color=auto", "--benchmark_color=true", "--benchmark_color=false"})
    taken.push_back({LAYOUT_BENCH, {"--benchmark_list_tests", value}});
  for (const auto& [path, arguments] : taken) {
    SCOPED_TRACE(std::string(path) + " " + arguments.back());
    const auto [end, line] = runTo(path, arguments, "/dev/null");
    EXPECT_EQ(end, "exited with 0");
    EXPECT_EQ(saidOf(line), "");
  }
}

// Help, asked for, names the program's own options, and the bench's those of the bench library after its own.
TEST_F(Programs, HelpNamesEachOption) {
  const struct {
    const char* path;
    std::vector<std::string> options;
  } cases[] = {
      {LAYOUT_VIEWER, {"--art", "--late", "render"}},
      {ART_PACKER, {"--styles", "--out", "--border"}},
      {PICTURE_DIFF, {"--within"}},
      {LAYOUT_BENCH, {"--bounds-scaled-by=FACTOR", "--benchmark_filter"}},
      {LAYOUT_SOAK, {"--undrawn", "--bounds-scaled-by=FACTOR"}},
      {LAYOUT_INSTRUCTIONS, {"OPERATION", "|list-taps-ROWS|", "|chat-zoom"}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.path);
    const auto [end, said] = runTo(each.path, {"--help"}, (folder / "help").c_str());
    EXPECT_EQ(end, "exited with 0");
    EXPECT_EQ(said, "");
    const std::string help = folder.read("help");
    for (const std::string& option : each.options) EXPECT_THAT(help, ::testing::HasSubstr(option));
  }
}

// A program of the bench away from the art that the build puts beside it says where it looked, and ends; what it does not take it
// refuses before it looks, and its help it gives.
TEST_F(Programs, WithoutTheArtBesideItABenchProgramSaysWhere) {
  const std::string lone = folder / "lone";
  fs::create_directories(lone);
  fs::copy_file(LAYOUT_INSTRUCTIONS, lone + "/layout-instructions");
  const std::string program = lone + "/layout-instructions";
  const auto [end, line] = runTo(program.c_str(), {"list-taps"}, "/dev/null");
  EXPECT_EQ(end, "exited with 1");
  EXPECT_EQ(line, "layout-instructions: no art in \"" + lone + "/art\": No such file or directory\n");
  EXPECT_THAT(runTo(program.c_str(), {"list-taps-0"}, "/dev/null").second, ::testing::StartsWith("layout-instructions: list-taps-0: "));
  const auto [help, saidOnHelp] = runTo(program.c_str(), {"-h"}, "/dev/null");
  EXPECT_EQ(help, "exited with 0");
  EXPECT_EQ(saidOnHelp, "");
}

}  // namespace
}  // namespace test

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

/// The same, its standard output the file at `output`.
std::pair<std::string, std::string> runTo(const char* program, const std::vector<std::string>& arguments, const char* output) {
  return runWith(program, arguments, [output](posix_spawn_file_actions_t& actions) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output, O_WRONLY, 0);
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
  };

  Programs() {
    fs::create_directories(a);
    fs::create_directories(b);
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
      {ART_PACKER, {"--nope"}, "exited with 1", "art-packer: .*"},
      {PICTURE_DIFF, {a, b, "--nope"}, "exited with 2", "picture-diff: .*--nope.*; --help tells more"},
      {PICTURE_DIFF, {a}, "exited with 2", "picture-diff: actual is required; --help tells more"},
      {PICTURE_DIFF, {"--within", "101", a, b}, "exited with 2", "picture-diff: --within: .*101.*"},
      {LAYOUT_BENCH, {"--bounds-scaled-by=0.1x"}, "exited with 1", "layout-bench: --bounds-scaled-by=0.1x: .*"},
      {LAYOUT_BENCH, {"--bounds-scaled-by=-1"}, "exited with 1", "layout-bench: --bounds-scaled-by=-1: .*"},
      {LAYOUT_BENCH, {"--benchmark_filter=^None$", "--nope"}, "exited with 1", "layout-bench: --nope: no such argument.*"},
      {LAYOUT_SOAK, {"10", "0"}, "exited with 2", "layout-soak: 0: a count of frames is a whole number, 1 or more"},
      {LAYOUT_SOAK, {"0"}, "exited with 2", "layout-soak: 0: .*"},
      {LAYOUT_SOAK, {"10x"}, "exited with 2", "layout-soak: 10x: .*"},
      {LAYOUT_SOAK, {"99999999999999999999"}, "exited with 2", "layout-soak: 99999999999999999999: .*"},
      {LAYOUT_SOAK, {"-5"}, "exited with 2", "layout-soak: -5: the arguments are .*"},
      {LAYOUT_SOAK, {"1", "2", "3"}, "exited with 2", "layout-soak: 3: the arguments are .*"},
      {LAYOUT_SOAK, {"10", "--bounds-scaled-by=x"}, "exited with 2", "layout-soak: --bounds-scaled-by=x: .*"},
      {LAYOUT_INSTRUCTIONS, {"nope"}, "exited with 1", "layout-instructions: nope: no such operation; the operations are .*"},
      {LAYOUT_INSTRUCTIONS, {}, "exited with 1", "layout-instructions: one operation is named; .*"},
      {LAYOUT_INSTRUCTIONS, {"list-taps-x"}, "exited with 1", "layout-instructions: list-taps-x: .*"},
      {LAYOUT_INSTRUCTIONS, {"far-list-frames-101"}, "exited with 1", "layout-instructions: far-list-frames-101: .*"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(std::string(each.path) + " " + (each.arguments.empty() ? "" : each.arguments.back()));
    const auto [end, line] = runTo(each.path, each.arguments, "/dev/null");
    EXPECT_EQ(end, each.exit);
    EXPECT_THAT(saidOf(line), ::testing::MatchesRegex(std::string(each.line) + "\n"));
  }
}

}  // namespace
}  // namespace test

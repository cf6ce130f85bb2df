/*
 * Checks the layout viewer at two levels. The Viewer tests build two sample layouts, one eager and
 * one streamed, from a small art folder, and look at the JSON dump, the drawn pixels, and the
 * frames and sheets that a build gets. The CommandLine tests hand argument lists and two string
 * streams to viewer::run and check its status, its lines and the files it makes; the test of a
 * closed pipe starts the program itself. Both fixtures make a new art folder for each test, so a
 * test may damage its own.
 */
#include <SDL.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

#include "support/art_folder.h"
#include "support/failing_place.h"
#include "support/pipe_left.h"
#include "viewer/command_line.h"
#include "viewer/dump.h"
#include "viewer/owner.h"
#include "viewer/picture.h"

namespace test {
namespace {

using namespace ui;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using viewer::Json;
using viewer::Timing;

// The dump lists widgets in the order of declaration here, so one that is added, removed or moved
// needs the same change in the array that DumpsEveryKindOfWidget expects. The dimmer makes no
// entry: the top panel and the 14 widgets give the 15 entries.
class EveryKind final : public EagerLayout {
 public:
  UI_TOP(root, panel(100, 50));
  UI_TINTED_LAYER(root, {1, 2, 3}, 4);
  // Though 900 by 900, this panel must not widen the extent that the picture test expects, which
  // is 138 by 55. Its position and scale carry over to its child.
  UI_WIDGET(inner, root, panel(900, 900).at(10, 20).scaled(0.8f));
  UI_DIMMER(dimmer, inner);
  // The 4x2 frame is stretched to 20x10, hence a scale of 5 both ways. Within inner, its centre
  // falls at x = 10 + 0.8 * -50 = -30 and y = 20, and its size becomes 16x8, so its box runs from
  // -38 to -22 and from 16 to 24. That puts it left of the top panel.
  UI_WIDGET(outside, inner, stretched("red.png", 20, 10).at(-50, 0).flippedX());
  // Hidden and far away: if it counted, the extent would reach past 500.
  UI_WIDGET(unseen, root, image("red.png").at(500, 500).hidden());
  // Centred on (50, 50) and 10 high, it reaches up to 55, above the 50 of root, and so sets the
  // top of the extent.
  UI_WIDGET(sliced, root, nineSlice("red.png", {1, 0, 2, 1}, 10, 10).at(50, 50));
  UI_WIDGET(loose, root, looseImage("sheet.png").at(9, 9));
  UI_WIDGET(empty, root, emptyImage());
  UI_WIDGET(text, root, label("行", 18, {5, 6, 7}).wrapped(40, 30).aligned(HAlign::right, VAlign::centre).at(50, 25));
  // The empty second frame is dumped as null, so the third keeps its place in the list.
  UI_WIDGET(push, root, pushButton({"red.png", {}, "off.png"}, "会").at(9, 9));
  UI_WIDGET(app, root, appButton({"red.png"}).at(9, 9));
  UI_WIDGET(box, root, checkBox({"red.png", "mark.png"}).at(9, 9));
  UI_WIDGET(bar, root, loadingBar("red.png", 8, 8).percent(30).at(9, 9));
  UI_WIDGET(field, root, textField("名", 16, 8, 8).at(9, 9));
  UI_WIDGET(list, root, listView(8, 8));
  UI_WIDGET(scroll, root, scrollView());
};

class Streamed final : public ReportingLayout {
 public:
  UI_REPORTING(Streamed, "sheet");
  UI_TOP(root, panel(10, 10));
  // The frame is 4x2, so a late size of 8x2 means a horizontal scale of 2. The tests read that
  // scale to tell whether the layout was built before its sheet arrived.
  UI_WIDGET(own, root, image("red.png").lateSize(8, 2).tag(7));
  // This frame lies in a sheet that the layout does not request, and the tests expect it to be
  // resolved all the same.
  UI_WIDGET(borrowed, root, image("other.png"));
};

// An eager layout has no use for the completion handler, so the function drops it. The name also
// ties the layout to a sheet of its own, layouts/EveryKind.plist.
constexpr catalogue::Entry everyKind{"EveryKind", "sample",
                                     [](CompleteHandler) -> std::unique_ptr<ExportJsonLayout> { return std::make_unique<EveryKind>(); }};
// The handler must reach the layout, or the owner's report count would stay at 0.
constexpr catalogue::Entry streamed{"Streamed", "sample", [](CompleteHandler handler) -> std::unique_ptr<ExportJsonLayout> {
                                      return std::make_unique<Streamed>(std::move(handler));
                                    }};

// Two sheets of one 4x2 frame each. Streamed requests the first by name; the second is there for
// its borrowed image.
struct SmallArt : ArtFolder {
  SmallArt() {
    // The first pair spells out its type because the loop takes the element type from it; the
    // second, a bare brace list, could not supply one.
    for (const auto& [sheet, frame] : {std::pair<std::string, std::string>{"sheet", "red.png"}, {"unrequested", "other.png"}}) {
      write(sheet + ".plist", frameList(plistDict(frame, plistEntry("frame", "{{0,0},{4,2}}"))));
      writePng(sheet + ".png", {"rrrr", "rrrr"});
    }
  }
};

// Members are built in the order declared and destroyed in reverse: the folder must be filled
// before the art is made from it, and the art must exist before the owner.
struct Viewer : testing::Test {
  SmallArt folder;
  viewer::Art art{folder.path()};
  viewer::Owner owner{art};
};

TEST_F(Viewer, DumpsEveryKindOfWidget) {
  // Each entry gives just the keys that matter for its widget; others in the dump are not
  // compared. Parents are indices into this same array, with -1 for the top, and align holds the
  // horizontal value before the vertical one.
  const Json expected = Json::parse(R"([
    {"name": "root", "parent": -1, "kind": "panel", "colourLayer": [1, 2, 3, 4]},
    {"name": "inner", "parent": 0, "scale": [0.8, 0.8], "colourLayer": null},
    {"parent": 1, "kind": "customSize", "size": [4, 2], "scale": [5, 5], "flip": [true, false], "box": [-38, 16, -22, 24]},
    {"kind": "naturalSize", "visible": false, "frames": ["red.png"]},
    {"kind": "nineSlice", "insets": [1, 0, 2, 1]},
    {"kind": "looseImage", "frames": ["sheet.png"]},
    {"kind": "emptyImage", "frames": []},
    {"kind": "label", "text": "行", "fontSize": 18, "colour": [5, 6, 7], "wrap": [40, 30], "align": [2, 1], "z": 10},
    {"kind": "pushButton", "frames": ["red.png", null, "off.png"], "text": "会"},
    {"kind": "appButton", "text": ""},
    {"kind": "checkBox", "frames": ["red.png", "mark.png"]},
    {"kind": "loadingBar", "percent": 30},
    {"kind": "textField", "placeholder": "名", "text": ""},
    {"kind": "listView"},
    {"kind": "scrollView"}])");
  const Json widgets = viewer::dump(everyKind, owner.build(everyKind))["widgets"];
  // The loop below indexes expected by the position in widgets, so a difference in size has to
  // stop the test here.
  ASSERT_EQ(widgets.size(), expected.size());
  for (std::size_t i = 0; i < widgets.size(); ++i) {
    // Comparing the written form tells 5 from 5.0, which compare equal as JSON numbers. A key that
    // the dump lacks makes at() throw, which fails the test.
    for (const auto& [key, value] : expected[i].items()) EXPECT_EQ(widgets[i].at(key).dump(), value.dump()) << i << ' ' << key;
  }
}

TEST_F(Viewer, APictureTakesInWhatShowsOutsideTheTopPanel) {
  const ExportJsonLayout& layout = owner.build(everyKind);
  // From -38, the left edge of the flipped image, to 100, the right edge of root, is 138; from 0
  // to the top of the sliced image is 55.
  EXPECT_EQ(viewer::extentOf(layout), (Rect{-38, 0, 138, 55}));
  const sdl::Canvas canvas = viewer::picture(owner.platform(), layout);
  // The picture has the same margin on each side of the extent.
  const int margin = (canvas.width() - 138) / 2;
  // Rows count downwards from the top at 55, so 35 rows down is a height of 20, the middle of the
  // flipped image. This column is its leftmost, and the one before it already belongs to the
  // margin.
  EXPECT_GT(canvas.pixel(margin, margin + 35).r, 240);
  EXPECT_LT(canvas.pixel(margin - 1, margin + 35).r, 60);
}

TEST_F(Viewer, LateBuildsOnlyStreamedLayoutsBeforeTheirSheetsAndReadsNothingAgain) {
  // The fixture's art and owner exist by now, so a build that went back to the disk for this sheet
  // would leave red.png unresolved.
  std::filesystem::remove(folder / "sheet.plist");
  // Late comes both first and again after an early build, so that neither timing can leak into the
  // next build.
  for (const Timing timing : {Timing::late, Timing::early, Timing::late}) {
    const auto& layout = dynamic_cast<const Streamed&>(owner.build(streamed, timing));
    // Built late, the image takes its late size, 8 / 4 = 2; built early, its frame is already
    // there and the scale stays 1.
    EXPECT_EQ(layout.own->scale().x, timing == Timing::late ? 2 : 1);
    EXPECT_TRUE(layout.unresolvedFrames().empty());
    // The count is 1 in all three rounds, so it belongs to the latest build and does not add up.
    EXPECT_EQ(owner.reportCount(), 1);
  }
  // An eager layout does not wait for sheets, so it must have its pictures even where late timing
  // is asked for.
  EXPECT_TRUE(owner.build(everyKind, Timing::late).find<engine::ImageView>("outside")->hasPicture());
}

TEST_F(Viewer, GivesALayoutTheFramesOfItsOwnSheetAndNoOtherLayoutThem) {
  std::filesystem::create_directory(folder.path() / "layouts");
  // The same frame name as in the shared sheet but a different size, 2x2 against 4x2, so the size
  // of a widget tells which sheet its frame came from.
  folder.write("layouts/EveryKind.plist", frameList(plistDict("red.png", plistEntry("frame", "{{0,0},{2,2}}"))));
  folder.writePng("layouts/EveryKind.png", {"gg", "gg"});
  // The fixture's art was made before these files were written, hence a second one. Any message
  // that it gives fails the test.
  viewer::Art withOwnSheet(folder.path(), [](const std::string& message) { ADD_FAILURE() << message; });
  viewer::Owner player(withOwnSheet);

  // Each in either timing, after a layout that had frames of its own and after one that had none.
  for (const Timing timing : {Timing::early, Timing::late}) {
    EXPECT_EQ(player.build(everyKind, timing).find("unseen")->size(), (Size{2, 2}));
    EXPECT_EQ(player.build(streamed, timing).find("own")->size(), (Size{4, 2}));
    EXPECT_EQ(player.build(everyKind, timing).find("unseen")->size(), (Size{2, 2}));
  }
}

struct CommandLine : testing::Test {
  // Both streams are emptied first, so what a test reads afterwards comes from the latest run
  // alone.
  int run(const std::vector<std::string>& arguments) {
    out.str("");
    err.str("");
    return viewer::run(arguments, out, err);
  }

  /// Gives the art an empty sheet for each that the first layout requests.
  CommandLine() {
    // The first layout's own sheets are not there yet, so whatever the art has to say is dropped.
    viewer::Art sheets(art.path(), [](const std::string&) {});
    viewer::Owner owner(sheets);
    // Wrapping the result in Json makes the array an object that lives as long as the loop; a
    // plain reference into a temporary dump would dangle.
    for (const std::string sheet : Json(viewer::dump(first, owner.build(first))["sheets"])) {
      // With no frames in these sheets, the layout finds its sheets but not its frames, which
      // ListsDumpsAndRenders counts on for its "not in the art" line.
      art.write(sheet + ".plist", frameList(""));
      art.writePng(sheet + ".png", {"r"});
    }
  }

  // These members are declared below the constructor but initialised before its body, which needs
  // art and first.
  SmallArt art;
  const catalogue::Entry& first = catalogue::all().front();
  const std::string name{first.name};
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(CommandLine, ListsDumpsAndRenders) {
  ASSERT_EQ(run({"list"}), 0);
  // One line for each catalogue entry; ssize gives a signed number to match that of count.
  EXPECT_EQ(std::ranges::count(out.str(), '\n'), std::ssize(catalogue::all()));
  ASSERT_EQ(run({"list", name, "--art", art.path()}), 0) << err.str();
  EXPECT_EQ(out.str(), std::string(first.feature) + '\t' + name + '\n');

  // An option may stand before the command, and a layout named twice is dumped once.
  ASSERT_EQ(run({"--late", "dump", name, name, "--art", art.path()}), 0) << err.str();
  const Json dump = Json::parse(out.str());
  ASSERT_EQ(dump.size(), 1);
  EXPECT_EQ(dump[0]["name"], name);

  ASSERT_EQ(run({"render", name, "--art", art.path(), "--out", art / "new/folder"}), 0) << err.str();
  EXPECT_TRUE(std::filesystem::exists(art / ("new/folder/" + name + ".png")));
  EXPECT_THAT(out.str(), HasSubstr("[1/1] " + name));
  // Frames missing from the art are told on the error stream, yet the picture is drawn and the
  // status stays 0.
  EXPECT_THAT(err.str(), HasSubstr(name + ": not in the art: "));
}

// Without a display, or with one named that does not answer, `show` says so in its own one line, naming what it tried, and no
// library's line comes before it.
TEST_F(CommandLine, ShowsWithoutADisplayInOneLine) {
  const char* const variables[] = {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER", "DBUS_SESSION_BUS_ADDRESS"};
  // An empty optional marks a variable that was not set, which differs from one set to an empty
  // string when it is put back.
  std::map<std::string, std::optional<std::string>> kept;
  for (const char* variable : variables) {
    const char* const value = std::getenv(variable);
    // The value is copied, as the pointer from getenv may not outlast the changes to the
    // environment below.
    kept[variable] = value ? std::optional<std::string>(value) : std::nullopt;
  }
  // No X server listens on so high a display, and the runtime folder holds no Wayland socket.
  const std::string runtime = art / "runtime";
  std::filesystem::create_directories(runtime);
  // Each case names the whole environment of its run. A Wayland display given as an absolute path
  // needs no runtime folder, so that case expects no word about XDG_RUNTIME_DIR. Where the driver
  // is wayland and no display is named, the message names the default, wayland-0.
  const struct {
    std::map<std::string, std::string> environment;
    std::string said;
  } cases[] = {
      {{}, "cannot open a window: there is no display"},
      // A Wayland display named, as a desktop's environment may hold, with no runtime folder to find it in.
      {{{"WAYLAND_DISPLAY", "wayland-0"}},
       "cannot open a window: XDG_RUNTIME_DIR, which holds the socket of the Wayland display \"wayland-0\", is not set"},
      {{{"DISPLAY", ":9876"}}, "cannot open a window on the X display \":9876\""},
      {{{"DISPLAY", ":9876"}, {"WAYLAND_DISPLAY", "wayland-0"}},
       "cannot open a window on the X display \":9876\"; XDG_RUNTIME_DIR, which holds the socket of the Wayland display "
       "\"wayland-0\", is not set"},
      {{{"DISPLAY", ":9876"}, {"XDG_RUNTIME_DIR", runtime}},
       "cannot open a window on the X display \":9876\" or the Wayland display \"wayland-0\""},
      {{{"WAYLAND_DISPLAY", runtime + "/w"}}, "cannot open a window on the Wayland display " + sdl::quote(runtime + "/w")},
      // A driver that the user names, but for Wayland's where it cannot be reached, is SDL's to try.
      {{{"SDL_VIDEODRIVER", "wayland"}},
       "cannot open a window with the video driver \"wayland\": XDG_RUNTIME_DIR, which holds the socket of the Wayland display "
       "\"wayland-0\", is not set"},
      {{{"SDL_VIDEODRIVER", "Wayland,"}, {"WAYLAND_DISPLAY", "w-1"}},
       "cannot open a window with the video driver \"Wayland,\": XDG_RUNTIME_DIR, which holds the socket of the Wayland display "
       "\"w-1\", is not set"},
      {{{"SDL_VIDEODRIVER", "wayland,x11"}, {"DISPLAY", ":9876"}}, "cannot open a window: x11 not available"},
      {{{"SDL_VIDEODRIVER", "wayland"}, {"XDG_RUNTIME_DIR", runtime}}, "cannot open a window: wayland not available"},
  };
  for (const auto& [environment, said] : cases) {
    SCOPED_TRACE(said);
    // Starting from nothing keeps the variables of the case before, and those of the machine's own
    // session, out of this one.
    for (const char* variable : variables) unsetenv(variable);
    // Nor is there a session bus, which the video library asks for: without its address, D-Bus would start one for the X display.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + runtime + "/bus").c_str(), 1);
    for (const auto& [variable, value] : environment) setenv(variable.c_str(), value.c_str(), 1);
    // This catches what libraries write straight to the process's standard error; the viewer's own
    // line goes to err and is checked apart.
    testing::internal::CaptureStderr();
    EXPECT_EQ(run({"show", name, "--art", art.path()}), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(err.str(), "layout-viewer: " + said + "\n");
  }
  for (const auto& [variable, value] : kept) {
    if (value) {
      setenv(variable.c_str(), value->c_str(), 1);
    } else {
      unsetenv(variable.c_str());
    }
  }
  // A hint lasts for the whole process, so a driver hint set during a run would reach later tests.
  // The highest priority is needed because SDL refuses to change a hint at a lower priority than
  // it was set with.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, nullptr, SDL_HINT_OVERRIDE);
}

TEST_F(CommandLine, FailsWithAClearMessage) {
  const SmallArt broken;
  broken.write("sheet.png", "");
  // A folder stands where the picture would go, so writing it must fail. The same folder holds no
  // .plist and thus serves as an art folder without sheets too.
  std::filesystem::create_directories(art / ("taken/" + name + ".png"));
  // The arguments, then a part of the message they must bring. A path below sheet.png cannot be
  // made into a folder, as sheet.png is a regular file. The near miss cuts the name at its last
  // underscore, so the first catalogue name must have one.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{}, "list, show, render or dump"},
      {{"paint"}, "paint"},
      {{"render", name}, "render needs --out DIR"},
      // An option that is not known is said, not the missing one behind it.
      {{"render", name, "--bogus"}, "--bogus"},
      {{"list", "--bogus"}, "--bogus"},
      {{"dump", "--art"}, "--art"},
      {{"show", name, "--out", "elsewhere"}, "--out"},
      {{"dump", name, "nonsense"}, "\"nonsense\" is neither a feature nor a class"},
      // A name or folder that holds a line break is quoted, so that the line stays one.
      {{"dump", "two\nlines"}, "\"two\\nlines\" is neither a feature nor a class"},
      {{"dump", "--art", art / "new\nline"}, "no art in " + sdl::quote(art / "new\nline")},
      {{"render", name, "--art", art.path(), "--out", art / "sheet.png/be\nlow"},
       "cannot make the folder " + sdl::quote(art / "sheet.png/be\nlow")},
      {{"dump", name.substr(0, name.rfind('_'))}, "did you mean " + name},
      {{"dump", "--art", art / "nowhere"}, "no art in " + sdl::quote(art / "nowhere")},
      // `list` reads no art, and refuses a folder given that holds none all the same.
      {{"--art", art / "nowhere", "list"}, "no art in " + sdl::quote(art / "nowhere")},
      {{"list", name, "--art", art / "taken"}, "no .plist"},
      {{"dump", "--art", art / "taken"}, "no .plist"},
      {{"dump", name, "--art", broken.path()}, sdl::quote(broken / "sheet.png") + ": the file is empty"},
      {{"render", name, "--art", art.path(), "--out", art / "sheet.png/below"}, "cannot make the folder"},
      {{"render", name, "--art", art.path(), "--out", art / "taken"}, "cannot write"},
  };
  for (const auto& [arguments, message] : cases) {
    SCOPED_TRACE(message);
    EXPECT_EQ(run(arguments), 1);
    const std::string said = err.str();
    EXPECT_THAT(said, HasSubstr(message));
    // The program's own line comes last, after a line for each file or layout that failed.
    const std::size_t last = said.rfind('\n', said.size() - 2) + 1;
    EXPECT_THAT(said.substr(last), AllOf(StartsWith("layout-viewer: "), EndsWith("\n")));
    // The first place where the prefix occurs is the last line, so the program speaks in its own
    // name just once.
    EXPECT_EQ(said.find("layout-viewer: "), last) << said;
  }
}

// A picture that cannot be written whole ends the run at once, in one line that names it, and is not counted as drawn; what stood
// at its name is left as it was, and nothing else is left behind.
TEST_F(CommandLine, APictureThatCannotBeWrittenEndsTheRunInOneLine) {
  for (const FailingPlace::Kind kind : FailingPlace::all) {
    const FailingPlace place(kind, name + ".png");
    SCOPED_TRACE(place.file().string() + ": " + place.cause());
    // Some kinds of failure cannot be set up on every machine; such a case is named in the output
    // and passed over.
    if (place.unavailable()) {
      std::cout << "A case is left out: " << *place.unavailable() << '\n';
      continue;
    }
    const std::vector<std::string> before = place.names();
    // A second layout is asked for as well, so that a run going on after the failure would show in
    // the output.
    EXPECT_EQ(run({"render", name, "arenaWin_buff_ExportJson", "--art", art.path(), "--out", place.folder()}), 1);
    EXPECT_EQ(err.str(), "layout-viewer: cannot write " + sdl::quote(place.file().string()) + ": " + place.cause() + "\n");
    EXPECT_EQ(out.str(), "");
    // The same names before and after mean that no half-written or temporary file stays behind.
    EXPECT_EQ(place.names(), before);
    if (place.old()) {
      std::ostringstream kept;
      kept << std::ifstream(place.file(), std::ios::binary).rdbuf();
      EXPECT_EQ(kept.str(), *place.old());
    }
  }
}

// The line says why where the system says why, and no cause that an earlier call left.
TEST_F(CommandLine, AStandardOutputThatTakesNothingEndsEachCommandInOneLine) {
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"list", name},
                                                    {"--help"},
                                                    {"dump", "--help"},
                                                    {"dump", name, "--art", art.path()},
                                                    {"render", name, "--art", art.path(), "--out", art / "out"}}) {
    SCOPED_TRACE(arguments.front());
    // Every write to /dev/full fails with ENOSPC, but the stream holds short output in its buffer,
    // so the failure shows only once that is flushed.
    std::ofstream full("/dev/full");
    // These calls go past the fixture's run(), which would otherwise empty err.
    err.str("");
    EXPECT_EQ(viewer::run(arguments, full, err), 1);
    EXPECT_EQ(err.str(), "layout-viewer: cannot write to standard output: " + std::string(std::strerror(ENOSPC)) + "\n");

    // A stream without a buffer is bad from the start, and no system call fails, so there is no
    // cause to tell.
    std::ostream refusing(nullptr);
    err.str("");
    // A stale error is planted here: it must not turn up in the message as the cause.
    errno = ENOENT;
    EXPECT_EQ(viewer::run(arguments, refusing, err), 1);
    EXPECT_EQ(err.str(), "layout-viewer: cannot write to standard output\n");
  }
}

// A standard output that no one reads any more, as `layout-viewer dump | head -c1` leaves it, ends each command in its one line,
// and with failure: the signal that the write raises does not end the viewer unheard.
TEST_F(CommandLine, AStandardOutputThatNoOneReadsEndsEachCommandInOneLine) {
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"list"},
                                                    {"--help"},
                                                    {"dump", name, "--art", art.path()},
                                                    {"render", name, "--art", art.path(), "--out", art / "out"}}) {
    SCOPED_TRACE(arguments.front());
    // A pipe whose reader has left can only be tried on a separate process, since by default
    // SIGPIPE ends the one that writes. The write returns EPIPE, the cause expected below, only
    // where the signal does not do so.
    const auto [end, line] = support::runToAPipeLeft(LAYOUT_VIEWER, arguments);
    EXPECT_EQ(end, "exited with 1");
    EXPECT_EQ(line, "layout-viewer: cannot write to standard output: " + std::string(std::strerror(EPIPE)) + "\n");
  }
}

TEST_F(CommandLine, HelpShowsWhatEachCommandTakes) {
  ASSERT_EQ(run({"--help"}), 0);
  for (const std::string command :
       {"list   [FEATURE|CLASS]...", "show   [FEATURE|CLASS]...", "render [FEATURE|CLASS]... --out DIR", "dump   [FEATURE|CLASS]..."})
    EXPECT_THAT(out.str(), HasSubstr("\n  " + command + "   ")) << out.str();
  ASSERT_EQ(run({"render", "--help"}), 0);
  // The pattern allows any number of spaces, so the width of the option column may change.
  EXPECT_THAT(out.str(), testing::ContainsRegex("--out DIR +Made if need be \\(required\\)"));
  // A command's help is its own, without the list of all commands.
  for (const std::string command : {"list", "show", "render", "dump"}) {
    ASSERT_EQ(run({command, "--help"}), 0);
    EXPECT_THAT(out.str(), AllOf(HasSubstr("Usage: layout-viewer " + command), Not(HasSubstr("Commands:")))) << out.str();
  }
}

TEST_F(CommandLine, NamesWhatCannotBeReadOrDrawnDrawsTheRestAndFails) {
  // This must differ from the first catalogue name, since a layout named twice is dumped once and
  // the dumps below must hold two.
  const std::string other = "arenaWin_buff_ExportJson";
  const std::string loose = "ui/arena/areaWin_bg7.png";
  // The frame fits its 4x2 texture; only the source size is out of bounds.
  const std::string past =
      frameList(plistDict("red.png", plistEntry("frame", "{{0,0},{4,2}}") + plistEntry("sourceSize", "{1000000,1000000}")));
  // The XML reference puts a line feed into the frame's name, which the message must quote to stay
  // one line. Starting at x = 1 with a width of 4, the frame ends at 5, beyond the texture's 4.
  const std::string outside = frameList(plistDict("two&#10;lines.png", plistEntry("frame", "{{1,0},{4,2}}")));
  const std::string rotated =
      frameList(plistDict("red.png", plistEntry("frame", "{{0,0},{4,2}}") + "<key>rotated</key><string>YES</string>"));
  const std::string twice =
      frameList(plistDict("red.png", plistEntry("frame", "{{0,0},{4,2}}")) + plistDict("red.png", plistEntry("frame", "{{0,0},{2,2}}")));
  // The signature, then a CgBI chunk where the header should be.
  const std::string iosPng = std::string("\x89PNG\r\n\x1A\n\0\0\0\4", 12) + "CgBI" + std::string(40, '\0');
  // What is put at the path of a case: a file with the contents given, a folder, nothing, a named
  // pipe, or a file grown to 20 GiB.
  enum Kind : std::uint8_t { file, folder, absent, fifo, sparse };
  const struct {
    std::string path;  ///< In the art folder, or in the pictures' folder "out".
    Kind kind;
    std::string contents;
    std::string cause;
    std::string failed;  ///< The last line's; none if the file is only named.
  } cases[] = {
      {"sheet.plist", file, past, ": frame \"red.png\": its source size 1000000x1000000 is larger", "1 of the sheets could not be read"},
      {"sheet.plist", file, outside, ": frame \"two\\nlines.png\" lies outside the texture of 4x2", "1 of the sheets could not be read"},
      {"sheet.plist", file, "bplist00\xD1\x01\x02", ": a binary property list: the frame list must be an XML property list",
       "1 of the sheets could not be read"},
      {"sheet.plist", file, rotated, ": frame \"red.png\": \"rotated\" is <string>YES</string>, neither <true/> nor <false/>",
       "1 of the sheets could not be read"},
      {"sheet.plist", file, twice, ": frame \"red.png\" is given twice", "1 of the sheets could not be read"},
      {"sheet.plist", sparse, "", ": the file is 21474836480 bytes, more than the 8388608 (8 MiB) that a frame list may be",
       "1 of the sheets could not be read"},
      {"sheet.plist", fifo, "", ": not a regular file: a FIFO", "1 of the sheets could not be read"},
      {"sheet.png", file, iosPng, ": an iOS-optimised PNG, not a standard one: save it as a standard PNG",
       "1 of the sheets could not be read"},
      {loose, file, "not a picture", ": ", "1 of the loose files could not be read"},
      {loose, fifo, "", ": not a regular file: a FIFO", "1 of the loose files could not be read"},
      {loose, folder, "", ": ", "1 of the loose files could not be read"},
      {loose, absent, "", ": No such file", ""},
  };
  for (const auto& [path, kind, contents, cause, failed] : cases) {
    SCOPED_TRACE(path + cause);
    const ArtFolder damaged;
    std::filesystem::copy(art.path(), damaged.path(), std::filesystem::copy_options::recursive);
    // The loose file lies in folders that the small art does not have.
    std::filesystem::create_directories((damaged.path() / path).parent_path());
    // What the copy brought must go first, or mkfifo would fail because the name is taken.
    std::filesystem::remove(damaged / path);
    if (kind == file || kind == sparse) damaged.write(path, contents);
    if (kind == folder) std::filesystem::create_directory(damaged / path);
    if (kind == fifo) {
      // Opening a pipe that has no writer would block for good, so this case also shows that the
      // kind of file is looked at first.
      ASSERT_EQ(mkfifo((damaged / path).c_str(), 0600), 0);
    }
    // 20 << 30 is 21474836480, the size in the expected message. Growing the file leaves a hole,
    // so it takes hardly any disk space on a file system that supports them.
    if (kind == sparse) std::filesystem::resize_file(damaged / path, 20ULL << 30);
    const std::string named = sdl::quote(damaged / path);

    for (const std::string verb : {"render", "dump"}) {
      SCOPED_TRACE(verb);
      std::vector<std::string> arguments{verb, name, other, "--art", damaged.path()};
      if (verb == "render") arguments.insert(arguments.end(), {"--out", damaged / "out"});
      // A loose file that is absent is merely named and leaves the status at 0; the other damage
      // makes the run fail.
      EXPECT_EQ(run(arguments), failed.empty() ? 0 : 1);

      std::vector<std::string> lines;
      // Each turn appends a string and reads a line into it. The read that fails at the end leaves
      // one empty string too many, which is removed after the loop.
      for (std::istringstream stream(err.str()); std::getline(stream, lines.emplace_back());) {
      }
      lines.pop_back();
      const std::string start = named + cause;
      // Exactly one line may name the file, although two layouts are built.
      EXPECT_EQ(std::ranges::count_if(lines, [&](const std::string& line) { return line.starts_with(start); }), 1) << err.str();
      const std::string& last = lines.back();
      // Where no failure is expected, the last line must not be the program's own; otherwise it
      // must match in full.
      EXPECT_EQ(last.starts_with("layout-viewer: ") ? last : "", failed.empty() ? "" : "layout-viewer: " + failed);
      if (verb == "dump") {
        // The damage keeps neither layout out of the dump.
        EXPECT_EQ(Json::parse(out.str()).size(), 2);
        continue;
      }
      for (const std::string& drawn : {name, other})
        EXPECT_TRUE(std::filesystem::is_regular_file(damaged / ("out/" + drawn + ".png"))) << drawn;
    }
  }
}

}  // namespace
}  // namespace test

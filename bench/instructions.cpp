// The work of a few operations that the engine's hot paths take, done the same way each time, for an instruction counter to compare
// two builds by. Each runs in a function of `bench::counted`, outside of which nothing is counted. The counter turns its counting on
// as a function whose name it is given begins, and off as it ends; within another such function, the other way round. So nothing
// but these functions has a name in that namespace, none of them holds a lambda or a function of its own, and none calls another:
//
//   cd build && env -i valgrind --tool=callgrind --collect-atstart=no --toggle-collect='bench::counted::*' ./layout-instructions OPERATION
//
// scripts/count-instructions.sh runs that for each operation, with the settings of the C library that it gives, in one build or alternated
// between builds, and refuses a build where the name matches a function that is not one of these itself. An operation counts the same in
// every run, build folder and machine: what could move it is kept out of the thread that runs it, as `bench::readArt` and the start of
// `run` say, each operation starts the libraries that it uses (the fonts above all) before its counted function, `run` lies at the same
// place within a page of the stack however long the paths above it are, and the script runs the program from its folder in an empty
// environment, with the C library's choices that follow the processor fixed and every symbol bound before `main`, and the program
// makes its own alike: no step of its own is one that only some processors have.

#include <malloc.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ccs_ui/castle_wars/flagWarWin_mainItem_ExportJson.h"
#include "ccs_ui/guild/guildWin_applyItem_ExportJson.h"
#include "ccs_ui/guild_wars/gvgList_ExportJson.h"
#include "chat_history.h"
#include "engine/button.h"
#include "engine/label.h"
#include "engine/scroll_view.h"
#include "output.h"
#include "platform/sdl/canvas.h"
#include "platform/sdl/ink_blend.h"
#include "stand_in_art.h"
#include "viewer/owner.h"

namespace {

constexpr int rows = 10'000;
constexpr int removalCount = 1'000;
constexpr int frameCount = 100;
constexpr int redrawCount = 10;
constexpr int turnCount = 5;

/// What building a layout is told of its progress, which the bench does not follow.
void ignoreProgress(double) {}

/// Builds and destroys every layout once, not counted, so that the loose pictures that the layouts name are decoded and kept, as
/// their frames are.
void warmUpBuilding() {
  for (const catalogue::Entry& entry : catalogue::all()) entry.make(ignoreProgress);
}

/// The guild melee's points list, filled with so many guild rows and scrolled to that share of its length, as the bench has it.
engine::ListView& longList(viewer::Owner& host, int count = rows, float scrolled = 0.5f) {
  auto& page = dynamic_cast<ccs_ui::gvgList_ExportJson&>(host.build(*catalogue::find("gvgList_ExportJson")));
  engine::ListView& list = *page.ccui_ListView;
  for (int row = 0; row < count; ++row) list.addChild(std::make_unique<ccs_ui::guildWin_applyItem_ExportJson>());
  list.scrollTo(list.scrollLimit() * scrolled);
  host.engine().scene().paint();
  return list;
}

/// One frame, not counted, before those that are: the first frame after a layout is built lays out its texts, and the first text of
/// the process opens the fonts, whose start is the font library's and moves with the fonts installed.
void warmUp(engine::Engine& engine) {
  engine.update(1.f / 60);
  (void)engine.scene().paint();
}

/// A sheet of 64 frames that no row shows, each of the size given, and with them the badge if told.
engine::SpriteSheet arrivingSheet(float side, bool badge) {
  const engine::SpriteFrame frame{.size = {side, side}, .kept = engine::Rect::of({side, side})};
  engine::SpriteSheet sheet;
  for (int number = 0; number < 64; ++number) sheet.push_back({"bench_unshown_" + std::to_string(number) + ".png", frame});
  if (badge) sheet.push_back({"bench_badge.png", frame});
  return sheet;
}

/// How the rows of a list reach past their boxes of 100 by 10, each by the part of 1 by 1 that it holds at a height, as the operations
/// `reaching-KIND-COUNT` and `emptied-KIND-COUNT` name them.
struct RowReach {
  std::string_view name;
  float (*height)(int row);
};
constexpr RowReach rowReaches[] = {
    {"alike", [](int) { return 50.f; }},
    {"two-kinds", [](int row) { return 11.f + static_cast<float>(row % 2); }},
    {"eight-kinds", [](int row) { return 11.f + static_cast<float>(row % 8); }},
    {"sixteen-kinds", [](int row) { return 11.f + static_cast<float>(row % 16); }},
    {"half-alike", [](int row) { return row % 2 == 0 ? 50.f : 11 + static_cast<float>(row) / 1000; }},
    {"different", [](int row) { return 11 + static_cast<float>(row) / 1000; }},
    {"below", [](int row) { return -12 - static_cast<float>(row) / 1000; }},
    {"mixed",
     [](int row) {
       return row % 3 == 0 ? 11 + static_cast<float>(row) / 1000 : row % 3 == 1 ? -12 - static_cast<float>(row) / 1000 : 5.f;
     }},
};

/// What each of a chat's frames does to its history before it is drawn.
enum class ChatChange { none, trim, edit };

/// A label of a chat history of so many bytes 400 points wide, its newest lines at the bottom of the screen, drawn once.
engine::Label& chatLabel(viewer::Owner& host, std::string& history, std::size_t bytes, sdl::Canvas& canvas) {
  auto* chat = host.engine().scene().addChild(std::make_unique<engine::Label>());
  chat->setWrapBox({400, 0});
  chat->setAnchor({0.5, 0});
  chat->setPosition({568, 0});
  history = bench::chatHistory(bytes, 0);
  chat->setText(history);
  canvas.draw(host.engine().scene().paint());
  return *chat;
}

}  // namespace

/// The salt of every hash table of the font library's XML parser, which the system would draw at random: the parser lets the
/// entries of its tables go in the order of their hashes, and that order left the heap that the operations then took from otherwise
/// from run to run (`shown-arrivals` moved by 0.05%).
extern "C" void arc4random_buf(void* bytes, std::size_t size) noexcept { std::memset(bytes, 0x5a, size); }

namespace bench::counted {

/// Builds and destroys every layout once.
[[gnu::noinline]] void building() {
  for (const catalogue::Entry& entry : catalogue::all()) entry.make(ignoreProgress);
}

/// Takes out the row in the middle again and again, each kept so that destroying it is not counted.
[[gnu::noinline]] void removals(engine::Node& parent, std::vector<std::unique_ptr<engine::Node>>& taken) {
  for (int removal = 0; removal < removalCount; ++removal)
    taken.push_back(parent.children()[parent.children().size() / 2]->removeFromParent());
}

/// Takes out the row in the middle once, kept so that destroying it is not counted.
[[gnu::noinline]] void removal(engine::Node& parent, std::vector<std::unique_ptr<engine::Node>>& taken) {
  taken.push_back(parent.children()[parent.children().size() / 2]->removeFromParent());
}

/// Places the rows of a list anew, twice.
[[gnu::noinline]] void arrangements(engine::ListView& list) {
  list.arrange();
  list.arrange();
}

/// Fills the list with so many rows of 100 by 10, each of which holds a point 40 above its top.
[[gnu::noinline]] void reachingFill(engine::ListView& list, int count) {
  for (int made = 0; made < count; ++made) {
    auto row = std::make_unique<engine::Node>();
    row->setSize({100, 10});
    auto* part = row->addChild(std::make_unique<engine::Panel>());
    part->setSize({1, 1});
    part->setPosition({0, 50});
    list.addChild(std::move(row));
  }
}

/// The same, each row's part at the height that the kind gives it.
[[gnu::noinline]] void reachingKindFill(engine::ListView& list, const RowReach& kind, int count) {
  for (int made = 0; made < count; ++made) {
    auto row = std::make_unique<engine::Node>();
    row->setSize({100, 10});
    auto* part = row->addChild(std::make_unique<engine::Panel>());
    part->setSize({1, 1});
    part->setPosition({0, kind.height(made)});
    list.addChild(std::move(row));
  }
}

/// Takes out the last row of the list until none is left, drawing a frame after each removal, each kept so that destroying it is not
/// counted.
[[gnu::noinline]] void emptiedFromTheEnd(engine::Engine& engine, engine::ListView& list,
                                         std::vector<std::unique_ptr<engine::Node>>& taken) {
  while (!list.children().empty()) {
    taken.push_back(list.children().back()->removeFromParent());
    engine.update(1.f / 60);
    (void)engine.scene().paint();
  }
}

/// Empties the list and fills it again with as many guild rows, scrolled to its middle.
[[gnu::noinline]] void refill(engine::ListView& list) {
  list.removeAllChildren();
  for (int row = 0; row < rows; ++row) list.addChild(std::make_unique<ccs_ui::guildWin_applyItem_ExportJson>());
  list.scrollTo(list.scrollLimit() / 2);
}

/// The same, each row given its guild's name once it is in the list, as an owner that fills a list from its data does.
[[gnu::noinline]] void namedRefill(engine::ListView& list, const std::vector<std::string>& names) {
  list.removeAllChildren();
  for (int row = 0; row < rows; ++row) {
    list.addChild(std::make_unique<ccs_ui::guildWin_applyItem_ExportJson>())->ccui_guild_name->setText(names[row % names.size()]);
  }
  list.scrollTo(list.scrollLimit() / 2);
}

/// The first frame of a list that was filled since the last.
[[gnu::noinline]] void firstFrame(engine::Engine& engine) {
  engine.update(1.f / 60);
  (void)engine.scene().paint();
}

/// Frames of a scroll view, each after it was turned across and back, so that each measures every row anew.
[[gnu::noinline]] void turnedFrames(engine::Engine& engine, engine::ScrollView& view) {
  for (int frame = 0; frame < turnCount; ++frame) {
    view.setDirection(engine::ScrollView::Direction::horizontal);
    view.setDirection(engine::ScrollView::Direction::vertical);
    engine.update(1.f / 60);
    (void)engine.scene().paint();
  }
}

/// So many frames of what the scene holds.
[[gnu::noinline]] void frames(engine::Engine& engine) {
  for (int frame = 0; frame < frameCount; ++frame) {
    engine.update(1.f / 60);
    (void)engine.scene().paint();
  }
}

/// Frames of the list, each after the sheet came at another size than it had, with the badge that every hundredth row shows or not.
[[gnu::noinline]] void arrivals(engine::Engine& engine, bool badge) {
  for (int frame = 0; frame < redrawCount; ++frame) {
    engine.frames().add(arrivingSheet(frame % 2 == 0 ? 30 : 10, badge));
    engine.update(1.f / 60);
    (void)engine.scene().paint();
  }
}

/// Arrivals of a pressed picture that 10,000 buttons of two looks share, each at another size than it had.
[[gnu::noinline]] void sharedArrivals(engine::FrameCache& cache) {
  for (int arrival = 0; arrival < redrawCount; ++arrival) {
    const float side = arrival % 2 == 0 ? 30 : 10;
    cache.add("bench_pressed.png", {.size = {side, side}, .kept = engine::Rect::of({side, side})});
  }
}

/// Taps on the middle of a list, each a touch that begins and ends there.
[[gnu::noinline]] void taps(engine::Scene& scene, engine::Vec2 point) {
  for (int tap = 0; tap < frameCount; ++tap) {
    scene.touch({engine::Touch::Phase::began, point});
    scene.touch({engine::Touch::Phase::ended, point});
  }
}

/// Frames drawn in software, the first of which paints the pictures of the texts, laid out before.
[[gnu::noinline]] void drawing(engine::Engine& engine, sdl::Canvas& canvas) {
  for (int frame = 0; frame < frameCount; ++frame) {
    engine.update(1.f / 60);
    canvas.draw(engine.scene().paint());
  }
}

/// Ten frames drawn in software, the first of which paints the pictures of the texts, laid out before.
[[gnu::noinline]] void softwareFrames(engine::Engine& engine, sdl::Canvas& canvas) {
  for (int frame = 0; frame < redrawCount; ++frame) {
    engine.update(1.f / 60);
    canvas.draw(engine.scene().paint());
  }
}

[[gnu::noinline]] void chatRedraws(engine::Engine& engine, engine::Label& chat, std::string& history, sdl::Canvas& canvas) {
  std::mt19937 random(7);
  for (int redraw = 0; redraw < redrawCount; ++redraw) {
    (history += bench::chatLine(random)) += '\n';
    chat.setText(history);
    canvas.draw(engine.scene().paint());
  }
}

[[gnu::noinline]] void chatChanges(engine::Engine& engine, engine::Label& chat, std::string& history, sdl::Canvas& canvas,
                                   ChatChange change) {
  std::mt19937 random(7);
  for (int redraw = 0; redraw < redrawCount; ++redraw) {
    if (change == ChatChange::trim) {
      (history += bench::chatLine(random)) += '\n';
      history.erase(0, history.find('\n') + 1);
    } else if (change == ChatChange::edit) {
      const std::size_t middle = history.find('\n', history.size() / 2) + 1;
      history.replace(middle, history.find('\n', middle) - middle, bench::chatLine(random));
    }
    if (change != ChatChange::none) chat.setText(history);
    canvas.draw(engine.scene().paint());
  }
}

/// Frames of a chat at a new scale each, as while the player zooms it; the canvases are made before.
[[gnu::noinline]] void zoom(engine::Engine& engine, std::vector<std::unique_ptr<sdl::Canvas>>& canvases) {
  for (const auto& canvas : canvases) canvas->draw(engine.scene().paint());
}

}  // namespace bench::counted

namespace {

/// An operation as the program takes it: its name, or, where `number` names what follows it, the beginning of its name and the
/// range of the whole number that ends it.
struct Operation {
  std::string_view name;
  std::string_view number = {};
  int least = 1;
  int most = 0;
};

constexpr Operation operations[] = {
    {"building"},
    {"list-removals"},
    {"list-removal-after-a-change-", "ROWS", 1, 1'000'000},
    {"arrange-after-a-shrink"},
    {"frame-after-a-shrink"},
    {"node-removals"},
    {"bag-frames"},
    {"list-frames"},
    {"far-list-frames-", "PERCENT", 1, 100},
    {"list-taps"},
    {"list-taps-", "ROWS", 1, 1'000'000},
    {"list-refill"},
    {"named-list-refill"},
    {"overhanging-frames"},
    {"overhanging-first-frame"},
    {"reaching-list-", "ROWS", 5, 1'000'000},
    {"reaching-alike-", "ROWS", 5, 1'000'000},
    {"reaching-two-kinds-", "ROWS", 5, 1'000'000},
    {"reaching-eight-kinds-", "ROWS", 5, 1'000'000},
    {"reaching-sixteen-kinds-", "ROWS", 5, 1'000'000},
    {"reaching-half-alike-", "ROWS", 5, 1'000'000},
    {"reaching-different-", "ROWS", 5, 1'000'000},
    {"reaching-below-", "ROWS", 5, 1'000'000},
    {"reaching-mixed-", "ROWS", 5, 1'000'000},
    {"emptied-alike-", "ROWS", 5, 1'000'000},
    {"emptied-two-kinds-", "ROWS", 5, 1'000'000},
    {"emptied-eight-kinds-", "ROWS", 5, 1'000'000},
    {"emptied-sixteen-kinds-", "ROWS", 5, 1'000'000},
    {"emptied-half-alike-", "ROWS", 5, 1'000'000},
    {"emptied-different-", "ROWS", 5, 1'000'000},
    {"emptied-below-", "ROWS", 5, 1'000'000},
    {"emptied-mixed-", "ROWS", 5, 1'000'000},
    {"unshown-arrivals"},
    {"shown-arrivals"},
    {"shared-arrivals"},
    {"refilled-view-frames"},
    {"far-row-left"},
    {"after-far-row-left"},
    {"fresh-view"},
    {"turned-view-frames"},
    {"text-drawing"},
    {"chat-window-frames"},
    {"chat-window-drawing"},
    {"chat-redraws"},
    {"chat-redraws-10k"},
    {"chat-redraws-1m"},
    {"chat-still-1m"},
    {"chat-trims-1m"},
    {"chat-edits-1m"},
    {"chat-zoom"},
};

/// The operations parted by "|", each that takes a number with it in capitals, as scripts/count-instructions.sh reads them.
std::string operationList() {
  std::string list;
  for (const Operation& each : operations) {
    if (!list.empty()) list += '|';
    list += each.name;
    list += each.number;
  }
  return list;
}

/// The number that ends the operation's name, taken as the one `taken`, whose name begins it: a whole number in its range.
std::optional<int> numberIn(std::string_view operation, const Operation& taken) {
  const std::string_view digits = operation.substr(taken.name.size());
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || number < taken.least || number > taken.most)
    return std::nullopt;
  return number;
}

/// The operation that the name is, or nullptr. A name of one that takes a number but whose number is not in its range is none.
const Operation* operationNamed(std::string_view name) {
  for (const Operation& each : operations) {
    if (each.number.empty() ? name == each.name : name.starts_with(each.name) && numberIn(name, each)) return &each;
  }
  return nullptr;
}

/// The number that follows `prefix` in an operation's name, which `operationNamed` has taken.
int numberOf(std::string_view operation, std::string_view prefix) {
  for (const Operation& each : operations) {
    if (each.name == prefix && !each.number.empty()) {
      if (const std::optional<int> number = numberIn(operation, each)) return *number;
    }
  }
  throw std::logic_error(std::string(operation) + " takes no number after " + std::string(prefix));
}

/// The usage, on standard output. A standard output that no one reads any more, or a file past the size that the process may
/// write, fails the write that meets it, which is said in one line, where the signal would end the program unheard.
int usage() {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  errno = 0;
  std::printf(
      "usage: layout-instructions OPERATION\nDoes the operation's work once, in the functions of bench::counted, for an "
      "instruction counter to count (scripts/count-instructions.sh). The operations are %s; a word in capitals stands for a "
      "whole number.\n",
      operationList().c_str());
  bench::flushStandardOutput();
  return 0;
}

/// Has an instruction counter that was started with its instrumentation off instrument what follows: the art read before it, and
/// the owner made, are work of the program's own that no operation counts, and took most of a run's time instrumented.
[[gnu::noinline]] void instrumentFromHere() { CALLGRIND_START_INSTRUMENTATION; }

/// What the program exits with where it does not do an operation, said before any work: the art is not read for an argument that is
/// not one. Nothing where it does one. It is a function of its own, called before `run`'s frame is placed: what that frame holds
/// moves the counts that meet the stack's pages (a larger frame counted 66 instructions more a tap).
[[gnu::noinline]] std::optional<int> refusal(int argc, char** argv) {
  const std::string_view operation = argc == 2 ? argv[1] : "";
  if (operation == "--help" || operation == "-h") return usage();
  if (operationNamed(operation) != nullptr) return std::nullopt;
  for (const Operation& each : operations) {
    if (!each.number.empty() && operation.starts_with(each.name)) {
      std::fprintf(stderr, "layout-instructions: %s: it ends in a whole number from %d to %d\n", argv[1], each.least, each.most);
      return 1;
    }
  }
  const std::string wrong = argc != 2                    ? "one operation is named"
                            : operation.starts_with('-') ? std::string(operation) + ": no such option"
                                                         : std::string(operation) + ": no such operation";
  std::fprintf(stderr, "layout-instructions: %s; the operations are %s\n", wrong.c_str(), operationList().c_str());
  return 1;
}

[[gnu::noinline]] int run(int argc, char** argv) {
  // How the heap stands where an operation begins goes by nothing but what this thread did before it. Left to itself, the heap moves
  // the size from which it maps a block of its own, 128 KiB at first, up to that of each such block that any thread lets go: with the
  // sheets read on a thread of their own, which blocks were mapped, and the heap's room with them, went by the threads' timing. So
  // the size stays where it starts.
  mallopt(M_MMAP_THRESHOLD, 128 << 10);
  // The program's own choices by the processor are made alike on every one: the blend of a text's ink takes the steps that every
  // x86-64 processor has, where it would take wider ones on a processor that has them (with AVX2, 57% of a still chat's count lay
  // in them).
  sdl::InkBlend::takeNarrowStepsOnly();
  const std::string_view operation = argc == 2 ? argv[1] : "";
  std::optional<viewer::Art> art;
  // The stand-in art lies beside the program. Its folder is not written into the program, where the length of its name would move
  // the texts that follow it, and with them each comparison of those that meets the end of a page in memory.
  bench::readArt(art, bench::artBesideTheProgram);
  viewer::Owner host(*art);
  instrumentFromHere();
  std::vector<std::unique_ptr<engine::Node>> taken;
  taken.reserve(removalCount);
  if (operation == "building") {
    warmUpBuilding();
    bench::counted::building();
  } else if (operation == "list-removals") {
    bench::counted::removals(longList(host), taken);
  } else if (operation.starts_with("list-removal-after-a-change-")) {
    // From the list of so many rows, right after a frame, not counted, in which the owner changed the second row's scale.
    engine::ListView& list = longList(host, numberOf(operation, "list-removal-after-a-change-"));
    if (list.children().size() < 2) throw std::invalid_argument(std::string(operation) + ": the list has 2 rows or more");
    list.children()[1]->setScale({1.02f, 1.02f});
    warmUp(host.engine());
    bench::counted::removal(list, taken);
  } else if (operation == "arrange-after-a-shrink") {
    // A list of 300,000 plain rows, not drawn, shrunk to 10 at random.
    auto& list = *host.engine().scene().addChild(std::make_unique<engine::ListView>());
    list.setSize({870, 400});
    for (int row = 0; row < 300'000; ++row) list.addChild(std::make_unique<engine::ColourLayer>())->setSize({870, 66});
    std::mt19937 random(28);
    while (list.children().size() > 10)
      (void)list.children()[std::uniform_int_distribution<std::size_t>(0, list.children().size() - 1)(random)]->removeFromParent();
    bench::counted::arrangements(list);
  } else if (operation == "frame-after-a-shrink") {
    // A scroll view of 300,000 plain rows in the scene, drawn, shrunk to 10 at random after the one whose content reached 5,000
    // points above it, as the bench's `FrameAfterAShrink` has it: its first frame after.
    auto& view = *host.engine().scene().addChild(std::make_unique<engine::ScrollView>());
    view.setSize({870, 360});
    for (int row = 0; row < 300'000; ++row) {
      auto* added = view.addChild(std::make_unique<engine::ColourLayer>());
      added->setSize({870, 66});
      added->setAnchor({0, 0});
      added->setPosition({0, -66 * static_cast<float>(row)});
      if (row == 150'000) {
        auto* part = added->addChild(std::make_unique<engine::ColourLayer>());
        part->setSize({870, 1});
        part->setPosition({0, 5'000});
      }
    }
    host.engine().scene().paint();
    (void)view.children()[150'000]->removeFromParent();
    std::mt19937 random(28);
    while (view.children().size() > 10)
      (void)view.children()[std::uniform_int_distribution<std::size_t>(0, view.children().size() - 1)(random)]->removeFromParent();
    bench::counted::firstFrame(host.engine());
  } else if (operation == "node-removals") {
    engine::Node& node = *host.engine().scene().addChild(std::make_unique<engine::Panel>());
    for (int row = 0; row < rows; ++row) node.addChild(std::make_unique<engine::Panel>());
    bench::counted::removals(node, taken);
  } else if (operation == "bag-frames") {
    host.build(*catalogue::find("bagWin_ExportJson"));
    warmUp(host.engine());
    bench::counted::frames(host.engine());
  } else if (operation == "list-refill") {
    bench::counted::refill(longList(host));
    bench::counted::firstFrame(host.engine());
  } else if (operation == "named-list-refill") {
    std::vector<std::string> names;
    for (int name = 0; name < 100; ++name) names.push_back("行会" + std::to_string(name));
    engine::ListView& list = longList(host);
    bench::counted::namedRefill(list, names);
    bench::counted::firstFrame(host.engine());
  } else if (operation == "overhanging-frames" || operation == "overhanging-first-frame") {
    // Rows whose content stands far above them, scrolled to the middle: the first frame, which keeps the reach of each, or so many
    // after it. One such row is drawn first and taken out, not counted, as a list's rows are before its other operations: it starts
    // the fonts and lays out the row's texts.
    auto& scene = host.engine().scene();
    auto* first = scene.addChild(std::make_unique<ccs_ui::flagWarWin_mainItem_ExportJson>());
    warmUp(host.engine());
    taken.push_back(first->removeFromParent());
    auto& list = *scene.addChild(std::make_unique<engine::ListView>());
    list.setSize({322, 400});
    for (int row = 0; row < rows; ++row) list.addChild(std::make_unique<ccs_ui::flagWarWin_mainItem_ExportJson>());
    list.scrollTo(list.scrollLimit() / 2);
    if (operation == "overhanging-first-frame") {
      bench::counted::firstFrame(host.engine());
    } else {
      host.engine().scene().paint();
      bench::counted::frames(host.engine());
    }
  } else if (operation.starts_with("reaching-list-")) {
    // A list of 100 by 100 filled with so many rows whose content reaches past their boxes, its first frame, and 5 removals from its
    // middle after it.
    auto& list = *host.engine().scene().addChild(std::make_unique<engine::ListView>());
    list.setSize({100, 100});
    // The removals take 5 rows: a list of fewer is refused.
    bench::counted::reachingFill(list, numberOf(operation, "reaching-list-"));
    bench::counted::firstFrame(host.engine());
    for (int removal = 0; removal < 5; ++removal) bench::counted::removal(list, taken);
  } else if (operation.starts_with("reaching-") || operation.starts_with("emptied-")) {
    // A list of 100 by 100 filled with so many rows that reach as the kind says: the fill and its first frame, and 5 removals from its
    // middle after it, or the list emptied from its end, a frame after each removal.
    const bool emptied = operation.starts_with("emptied-");
    const std::string_view rest = operation.substr(operation.find('-') + 1);
    const RowReach* const kind =
        std::ranges::find_if(rowReaches, [rest](const RowReach& one) { return rest.starts_with(std::string(one.name) + "-"); });
    if (kind == std::end(rowReaches)) throw std::invalid_argument(std::string(operation) + ": no such kind of rows");
    const int count = numberOf(operation, std::string(operation.substr(0, operation.find('-') + 1)) + std::string(kind->name) + "-");
    auto& list = *host.engine().scene().addChild(std::make_unique<engine::ListView>());
    list.setSize({100, 100});
    bench::counted::reachingKindFill(list, *kind, count);
    bench::counted::firstFrame(host.engine());
    if (emptied) {
      taken.reserve(static_cast<std::size_t>(count));
      bench::counted::emptiedFromTheEnd(host.engine(), list, taken);
    } else {
      for (int removal = 0; removal < 5; ++removal) bench::counted::removal(list, taken);
    }
  } else if (operation == "unshown-arrivals" || operation == "shown-arrivals") {
    // 100,000 rows, every hundredth of which holds a button that shows the badge.
    engine::ListView& list = longList(host, 100'000);
    host.engine().frames().add(arrivingSheet(10, true));
    for (std::size_t row = 0; row < list.children().size(); row += 100) {
      auto* badge = list.children()[row]->addChild(std::make_unique<engine::Button>());
      badge->setImages({"bench_badge.png", "", ""});
      badge->setPosition({40, 30});
    }
    warmUp(host.engine());
    bench::counted::arrivals(host.engine(), operation == "shown-arrivals");
  } else if (operation == "shared-arrivals") {
    auto& panel = *host.engine().scene().addChild(std::make_unique<engine::Panel>());
    for (int button = 0; button < rows; ++button) {
      panel.addChild(std::make_unique<engine::Button>())
          ->setImages({button % 2 == 0 ? "bench_look_a.png" : "bench_look_b.png", "bench_pressed.png", ""});
    }
    bench::counted::sharedArrivals(host.engine().frames());
  } else if (operation == "refilled-view-frames") {
    // A scroll view of 100 by 100 that held 10,000 rows of 10 points, one of which held content that reached 5,000 points above it,
    // taken out one at a time, and then as many plain rows.
    auto& view = *host.engine().scene().addChild(std::make_unique<engine::ScrollView>());
    view.setAnchor({0, 0});
    view.setSize({100, 100});
    for (const bool reaching : {true, false}) {
      for (int row = 0; row < rows; ++row) {
        auto made = std::make_unique<engine::Panel>();
        made->setAnchor({0, 0});
        made->setPosition({0, 90 - 10 * static_cast<float>(row)});
        made->setSize({100, 10});
        if (reaching && row == 5) {
          auto* part = made->addChild(std::make_unique<engine::Panel>());
          part->setSize({1, 1});
          part->setPosition({0, 5'000});
        }
        view.addChild(std::move(made));
      }
      host.engine().scene().paint();
      if (reaching)
        while (!view.children().empty()) (void)view.children().back()->removeFromParent();
    }
    bench::counted::frames(host.engine());
  } else if (operation == "far-row-left" || operation == "after-far-row-left" || operation == "fresh-view" ||
             operation == "turned-view-frames") {
    // A scroll view of 100 by 100 that holds 100,000 rows of 10 points, one after another from its top: the first frame after the last
    // row, whose content reached 5,000 points above it, left; 100 frames after that one; 100 frames of a view made with the rows
    // that stay alone; or 5 frames of that view, each after it was turned across and back.
    const bool fresh = operation == "fresh-view" || operation == "turned-view-frames";
    auto& view = *host.engine().scene().addChild(std::make_unique<engine::ScrollView>());
    view.setAnchor({0, 0});
    view.setSize({100, 100});
    for (int row = 0; row < 100'000; ++row) {
      auto made = std::make_unique<engine::Panel>();
      made->setAnchor({0, 0});
      made->setPosition({0, 90 - 10 * static_cast<float>(row)});
      made->setSize({100, 10});
      if (row == 99'999 && !fresh) {
        auto* part = made->addChild(std::make_unique<engine::Panel>());
        part->setSize({1, 1});
        part->setPosition({0, 5'000});
      }
      view.addChild(std::move(made));
    }
    host.engine().scene().paint();
    if (!fresh) (void)view.children().back()->removeFromParent();
    if (operation == "far-row-left") {
      bench::counted::firstFrame(host.engine());
    } else if (operation == "turned-view-frames") {
      warmUp(host.engine());
      bench::counted::turnedFrames(host.engine(), view);
    } else {
      warmUp(host.engine());
      bench::counted::frames(host.engine());
    }
  } else if (operation == "list-taps") {
    const engine::ListView& list = longList(host);
    bench::counted::taps(host.engine().scene(), list.toAncestor()({list.size().width / 2, list.size().height / 2}));
  } else if (operation == "list-frames") {
    longList(host);
    bench::counted::frames(host.engine());
  } else if (operation.starts_with("far-list-frames-")) {
    // 300,000 rows, scrolled to 10, 50 or 90 percent of the way.
    const int percent = numberOf(operation, "far-list-frames-");
    longList(host, 300'000, static_cast<float>(percent) / 100);
    bench::counted::frames(host.engine());
  } else if (operation.starts_with("list-taps-")) {
    // The same on the list of so many rows.
    const engine::ListView& list = longList(host, numberOf(operation, "list-taps-"));
    bench::counted::taps(host.engine().scene(), list.toAncestor()({list.size().width / 2, list.size().height / 2}));
  } else if (operation == "text-drawing") {
    host.build(*catalogue::find("heroWin_role_right_ExportJson"));
    warmUp(host.engine());
    sdl::Canvas canvas(host.platform(), engine::Rect::of(viewer::Owner::screen));
    bench::counted::drawing(host.engine(), canvas);
  } else if (operation == "chat-window-frames") {
    host.build(*catalogue::find("chatWin_main_ExportJson"));
    warmUp(host.engine());
    bench::counted::frames(host.engine());
  } else if (operation == "chat-window-drawing") {
    host.build(*catalogue::find("chatWin_main_ExportJson"));
    warmUp(host.engine());
    sdl::Canvas canvas(host.platform(), engine::Rect::of(viewer::Owner::screen));
    bench::counted::softwareFrames(host.engine(), canvas);
  } else if (operation == "chat-redraws" || operation == "chat-redraws-10k" || operation == "chat-redraws-1m") {
    const std::size_t bytes = operation == "chat-redraws" ? 100'000 : operation == "chat-redraws-10k" ? 10'000 : 1'000'000;
    sdl::Canvas canvas(host.platform(), engine::Rect::of(viewer::Owner::screen));
    std::string history;
    engine::Label& chat = chatLabel(host, history, bytes, canvas);
    bench::counted::chatRedraws(host.engine(), chat, history, canvas);
  } else if (operation == "chat-still-1m" || operation == "chat-trims-1m" || operation == "chat-edits-1m") {
    // A chat of 1 MB drawn again unchanged, after a line is added and the first dropped, or after its middle line is written anew.
    const ChatChange change = operation == "chat-still-1m"   ? ChatChange::none
                              : operation == "chat-trims-1m" ? ChatChange::trim
                                                             : ChatChange::edit;
    sdl::Canvas canvas(host.platform(), engine::Rect::of(viewer::Owner::screen));
    std::string history;
    engine::Label& chat = chatLabel(host, history, 1'000'000, canvas);
    bench::counted::chatChanges(host.engine(), chat, history, canvas, change);
  } else if (operation == "chat-zoom") {
    sdl::Canvas canvas(host.platform(), engine::Rect::of(viewer::Owner::screen));
    std::string history;
    chatLabel(host, history, 1'000'000, canvas);
    std::vector<std::unique_ptr<sdl::Canvas>> canvases;
    for (int redraw = 1; redraw <= redrawCount; ++redraw)
      canvases.push_back(std::make_unique<sdl::Canvas>(host.platform(), engine::Rect::of(viewer::Owner::screen), 1 + 0.05f * redraw));
    bench::counted::zoom(host.engine(), canvases);
  } else {
    // Not reached where `refusal` and these branches take the same operations.
    const std::string wrong = argc == 2 ? std::string(argv[1]) + ": no such operation" : "one operation is named";
    std::fprintf(stderr, "layout-instructions: %s; the operations are %s\n", wrong.c_str(), operationList().c_str());
    return 1;
  }
  return 0;
}

}  // namespace

namespace {

/// Runs `run` with its frame at the same place within a page of memory however long what lies above it is. The system lays out the
/// program's path, its arguments and its environment above the first frame, and an instruction counter lays out its own there as
/// well, the program's full path among them: each frame below moved with their lengths against the pages, and with it the
/// instructions of each copy and comparison of what a frame holds that meets a page's end.
[[gnu::noinline]] int runAtTheSamePlaceInAPage(int argc, char** argv) {
  constexpr std::uintptr_t page = 4096;
  char* const padding = static_cast<char*>(__builtin_alloca(reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) % page));
  // Kept, as the compiler would leave out what nothing uses.
  asm volatile("" : : "r"(padding) : "memory");
  return run(argc, argv);
}

}  // namespace

// Exits with 0 once the operation is done, or with --help or -h once it has said what it takes; with 1, said in one line, for an
// argument that is not one of the operations, or any failure.
int main(int argc, char** argv) try {
  if (const std::optional<int> refused = refusal(argc, argv)) return *refused;
  return runAtTheSamePlaceInAPage(argc, argv);
} catch (const std::exception& error) {
  std::fprintf(stderr, "layout-instructions: %s\n", error.what());
  return 1;
}

// What layouts cost to build, to keep and to draw. The closing lines give each figure that matters beside its bound, times as ratios
// within the run where the bound is one.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <ctime>
#include <initializer_list>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <vector>

#include "arrival.h"
#include "bounds.h"
#include "ccs_ui/guild/guildWin_applyItem_ExportJson.h"
#include "ccs_ui/guild_wars/gvgList_ExportJson.h"
#include "chat_history.h"
#include "dearest.h"
#include "engine/button.h"
#include "engine/label.h"
#include "engine/painter.h"
#include "engine/scroll_view.h"
#include "output.h"
#include "parts.h"
#include "platform/sdl/canvas.h"
#include "platform/sdl/platform.h"
#include "stand_in_art.h"
#include "support/allocations.h"
#include "viewer/owner.h"

namespace {

using bench::appendUtf8;
using bench::chatHistory;
using bench::chatLine;

/// The stand-in art, read as `bench::readArt` says, so that the heap that the layouts take is the same in every run and build folder.
viewer::Art& standInArt() {
  static std::optional<viewer::Art> art;
  if (!art) bench::readArt(art, [] { return std::filesystem::path(STAND_IN_ART); });
  return *art;
}

/// An engine with every sheet in its cache and nothing in its scene.
viewer::Owner& owner() {
  static viewer::Owner instance(standInArt());
  instance.engine().scene().removeAllChildren();
  return instance;
}

/// The widgets of all layouts, and the heap that they take, built and kept once the first building of them all has decoded the loose
/// pictures. Measured once, before anything is timed: after as many buildings as a timing made, the blocks that the heap had free
/// to hand out were others, some a step larger, and so the figure went by how many there had been (300.83 to 300.86 bytes).
struct LayoutsHeap {
  double widgets = 0;
  double bytes = 0;
};
const LayoutsHeap& layoutsHeap() {
  static const LayoutsHeap measured = [] {
    owner();
    for (const catalogue::Entry& entry : catalogue::all()) entry.make([](double) {});
    std::vector<std::unique_ptr<ui::ExportJsonLayout>> kept;
    kept.reserve(catalogue::all().size());
    const std::size_t heapBefore = support::heapInUse();
    for (const catalogue::Entry& entry : catalogue::all()) kept.push_back(entry.make([](double) {}));
    LayoutsHeap heap{.bytes = static_cast<double>(support::heapInUse()) - static_cast<double>(heapBefore)};
    for (const auto& layout : kept) heap.widgets += static_cast<double>(layout->widgets().size());
    return heap;
  }();
  return measured;
}

void BuildAll(benchmark::State& state) {
  owner();
  const LayoutsHeap& heap = layoutsHeap();
  for (auto _ : state) {
    for (const catalogue::Entry& entry : catalogue::all()) benchmark::DoNotOptimize(entry.make([](double) {}));
  }
  state.counters["widgets"] = heap.widgets;
  state.counters["bytes/widget"] = heap.bytes / heap.widgets;
}

/// The least that a tree of heap nodes can be.
struct BareNode {
  BareNode* parent;
  std::vector<std::unique_ptr<BareNode>> children;
  std::byte payload[184];
};
static_assert(sizeof(void*) != 8 || sizeof(BareNode) == 216);

/// One bare node for each widget, in trees of the same shapes.
void BareNodes(benchmark::State& state) {
  owner();
  std::vector<std::vector<std::ptrdiff_t>> shapes;  // the parent of each widget but the top panel
  for (const catalogue::Entry& entry : catalogue::all()) {
    const auto layout = entry.make({});
    const std::vector<engine::Node*> widgets = layout->widgets();
    auto& parents = shapes.emplace_back();
    for (const auto* widget : std::span(widgets).subspan(1))
      parents.push_back(std::ranges::find(widgets, widget->parent()) - widgets.begin());
  }

  std::vector<BareNode*> made;
  for (auto _ : state) {
    for (const auto& parents : shapes) {
      const auto top = std::make_unique<BareNode>();
      made.assign(1, top.get());
      for (const std::ptrdiff_t parent : parents) {
        BareNode* node = made[parent]->children.emplace_back(std::make_unique<BareNode>()).get();
        node->parent = made[parent];
        made.push_back(node);
      }
      benchmark::DoNotOptimize(top.get());
    }
  }
}

/// The update pass and the draw list of an unchanged screen.
void Frame(benchmark::State& state, const char* layout) {
  viewer::Owner& host = owner();
  host.build(*catalogue::find(layout));
  engine::Engine& engine = host.engine();
  engine.scene().paint();
  const std::size_t before = support::allocationCount();
  for (auto _ : state) {
    engine.update(1.f / 60);
    benchmark::DoNotOptimize(engine.scene().paint().data());
  }
  state.counters["allocations"] = static_cast<double>(support::allocationCount() - before);
}

void DrawBagInSoftware(benchmark::State& state) {
  viewer::Owner& host = owner();
  host.build(*catalogue::find("bagWin_ExportJson"));
  sdl::Canvas canvas(host.platform(), engine::Rect::of(viewer::Owner::screen));
  for (auto _ : state) canvas.draw(host.engine().scene().paint());
}

/// What `OwnerSetters` sets, without a check: as large as a panel, and each on the heap, as a panel is.
struct BareValues {
  int z = 0;
  int tag = 0;
  engine::Opacity opacity = engine::opaque;
  bool touchEnabled = false;
  std::byte payload[sizeof(engine::Panel) - 10];
};

/// The setters that a layout and an owner call most, each checked for its thread, on 1,000 panels of the running scene (1) or of no
/// scene (0); or (2) the same values stored in as many plain objects.
void OwnerSetters(benchmark::State& state) {
  constexpr int nodes = 1'000;
  int turn = 0;
  if (state.range(0) == 2) {
    std::vector<std::unique_ptr<BareValues>> bare;
    for (int node = 0; node < nodes; ++node) bare.push_back(std::make_unique<BareValues>());
    for (auto _ : state) {
      ++turn;
      for (const auto& values : bare) {
        values->z = turn;
        values->tag = turn;
        values->opacity = static_cast<engine::Opacity>(turn);
        values->touchEnabled = (turn & 1) != 0;
      }
      benchmark::ClobberMemory();
    }
    return;
  }
  engine::Panel free;
  engine::Node& parent = state.range(0) != 0 ? *owner().engine().scene().addChild(std::make_unique<engine::Panel>()) : free;
  std::vector<engine::Node*> set;
  for (int node = 0; node < nodes; ++node) set.push_back(parent.addChild(std::make_unique<engine::Panel>()));
  for (auto _ : state) {
    ++turn;
    for (engine::Node* const node : set) {
      node->setZ(turn);
      node->setTag(turn);
      node->setOpacity(static_cast<engine::Opacity>(turn));
      node->setTouchEnabled((turn & 1) != 0);
    }
    benchmark::ClobberMemory();
  }
  if (parent.parent()) (void)parent.removeFromParent();
}

/// Fills a list in the running scene with guild rows. Emptying it is not timed.
void GuildRows(benchmark::State& state) {
  auto* list = owner().engine().scene().addChild(std::make_unique<engine::ListView>());
  list->setSize({870, 360});
  for (auto _ : state) {
    for (auto row = 0; row < state.range(0); ++row) list->addChild(std::make_unique<ccs_ui::guildWin_applyItem_ExportJson>());
    state.PauseTiming();
    list->removeAllChildren();
    state.ResumeTiming();
  }
}

/// Fills the list with guild rows, as `GuildRows` does, and draws the first frame after; emptying it is not timed.
void GuildRowsAndFirstFrame(benchmark::State& state) {
  viewer::Owner& host = owner();
  auto* list = host.engine().scene().addChild(std::make_unique<engine::ListView>());
  list->setSize({870, 360});
  for (auto _ : state) {
    for (auto row = 0; row < state.range(0); ++row) list->addChild(std::make_unique<ccs_ui::guildWin_applyItem_ExportJson>());
    list->scrollTo(list->scrollLimit() / 2);
    host.engine().update(1.f / 60);
    benchmark::DoNotOptimize(host.engine().scene().paint().data());
    state.PauseTiming();
    list->removeAllChildren();
    state.ResumeTiming();
  }
}

/// The same, each row given its guild's name once it is in the list, as an owner that fills a list from its data does.
void NamedGuildRowsAndFirstFrame(benchmark::State& state) {
  viewer::Owner& host = owner();
  auto* list = host.engine().scene().addChild(std::make_unique<engine::ListView>());
  list->setSize({870, 360});
  std::vector<std::string> names;
  for (int name = 0; name < 100; ++name) names.push_back("行会" + std::to_string(name));
  for (auto _ : state) {
    for (auto row = 0; row < state.range(0); ++row) {
      auto* made = list->addChild(std::make_unique<ccs_ui::guildWin_applyItem_ExportJson>());
      made->ccui_guild_name->setText(names[static_cast<std::size_t>(row) % names.size()]);
    }
    list->scrollTo(list->scrollLimit() / 2);
    host.engine().update(1.f / 60);
    benchmark::DoNotOptimize(host.engine().scene().paint().data());
    state.PauseTiming();
    list->removeAllChildren();
    state.ResumeTiming();
  }
}

/// The guild melee's points list in the running scene, filled with guild rows as an owner fills it, scrolled to that share of the
/// way down, its middle unless told, and drawn once.
engine::ListView& longList(viewer::Owner& host, const benchmark::State& state, float share = 0.5f) {
  auto& page = dynamic_cast<ccs_ui::gvgList_ExportJson&>(host.build(*catalogue::find("gvgList_ExportJson")));
  engine::ListView& list = *page.ccui_ListView;
  for (auto row = 0; row < state.range(0); ++row) list.addChild(std::make_unique<ccs_ui::guildWin_applyItem_ExportJson>());
  list.scrollTo(list.scrollLimit() * share);
  host.engine().scene().paint();
  return list;
}

void TapOnLongList(benchmark::State& state) {
  viewer::Owner& host = owner();
  const engine::ListView& list = longList(host, state);
  engine::Scene& scene = host.engine().scene();
  const engine::Vec2 middle = list.toAncestor()({list.size().width / 2, list.size().height / 2});
  for (auto _ : state) {
    scene.touch({engine::Touch::Phase::began, middle});
    scene.touch({engine::Touch::Phase::ended, middle});
  }
}

void FrameOfLongList(benchmark::State& state) {
  viewer::Owner& host = owner();
  longList(host, state);
  engine::Engine& engine = host.engine();
  for (auto _ : state) {
    engine.update(1.f / 60);
    benchmark::DoNotOptimize(engine.scene().paint().data());
  }
}

/// A paint of a list of so many guild rows outside the running scene, scrolled to its middle, as an owner paints a page that it has not
/// shown: once its levels are counted, it walks the rows in view.
void PaintOutsideTheScene(benchmark::State& state) {
  (void)owner();
  engine::ListView list;
  list.setSize({856, 400});
  for (auto row = 0; row < state.range(0); ++row) list.addChild(std::make_unique<ccs_ui::guildWin_applyItem_ExportJson>());
  list.scrollTo(list.scrollLimit() / 2);
  engine::Painter painter;
  (void)painter.paint(list);
  for (auto _ : state) benchmark::DoNotOptimize(painter.paint(list).data());
}

/// A frame of a list of so many rows scrolled to so many percent of the way down.
void FrameOfAScrolledList(benchmark::State& state) {
  viewer::Owner& host = owner();
  longList(host, state, static_cast<float>(state.range(1)) / 100);
  engine::Engine& engine = host.engine();
  for (auto _ : state) {
    engine.update(1.f / 60);
    benchmark::DoNotOptimize(engine.scene().paint().data());
  }
}

/// The processor time that the thread has taken, which a page fault that it takes counts in, and waiting for the processor does not.
double threadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// A frame of a list of so many guild rows, scrolled to its middle, after `state.range(1)`, a `bench::Arrival`, came to the cache, which
/// is not timed; every hundredth row also holds a button that shows the badge. The mean of the frames alone, in the
/// thread's processor time.
void FrameAfterArrival(benchmark::State& state) {
  viewer::Owner& host = owner();
  engine::ListView& list = longList(host, state);
  engine::Engine& engine = host.engine();
  bench::Arrivals arrivals(engine.frames(), list);
  engine.update(1.f / 60);
  (void)engine.scene().paint();
  const auto arrival = static_cast<bench::Arrival>(state.range(1));
  for (auto _ : state) {
    arrivals.bring(arrival);
    const double start = threadSeconds();
    engine.update(1.f / 60);
    benchmark::DoNotOptimize(engine.scene().paint().data());
    state.SetIterationTime(threadSeconds() - start);
  }
}

/// The arrival of a pressed picture that so many buttons share, of two looks that take turns as a list's rows may, each time at another
/// size than it had. No view has measured the buttons, so that what is timed is the cache's walk of the links that lead to them.
void ArrivalSharedByButtons(benchmark::State& state) {
  engine::Engine& engine = owner().engine();
  engine::Node& panel = *engine.scene().addChild(std::make_unique<engine::Panel>());
  for (auto button = 0; button < state.range(0); ++button) {
    panel.addChild(std::make_unique<engine::Button>())
        ->setImages({button % 2 == 0 ? "bench_look_a.png" : "bench_look_b.png", "bench_pressed.png", ""});
  }
  float side = 10;
  for (auto _ : state) {
    side = side == 10 ? 30 : 10;
    engine.frames().add("bench_pressed.png", {.size = {side, side}, .kept = engine::Rect::of({side, side})});
  }
  engine.scene().removeAllChildren();
}

/// A steady frame of a scroll view of 100 by 100 that holds 2,000 plain rows of 10 points, one after the other from its top: filled
/// with them once, or, told, after it held as many rows, one of which held content that reached 5,000 points above it, and they were
/// taken out one at a time.
void FrameOfARefilledView(benchmark::State& state) {
  engine::Scene& scene = owner().engine().scene();
  auto& view = *scene.addChild(std::make_unique<engine::ScrollView>());
  view.setAnchor({0, 0});
  view.setSize({100, 100});
  const auto fill = [&view](bool reaching) {
    for (int row = 0; row < 2'000; ++row) {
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
  };
  if (state.range(0) != 0) {
    fill(true);
    (void)scene.paint();
    while (!view.children().empty()) (void)view.children().back()->removeFromParent();
  }
  fill(false);
  (void)scene.paint();
  for (auto _ : state) benchmark::DoNotOptimize(scene.paint().data());
  scene.removeAllChildren();
}

/// A frame of a scroll view of 100 by 100 that holds 100,000 rows of 10 points, one after the other from its top, of which the last
/// held content that reached 5,000 points above it and left: made afresh with the rows that stay (0); steady, some frames after (1);
/// the first frame after it left (2). And, for a change that what the view keeps is not found from, with the far row the 500th, the
/// first after a last row left (3), and a steady frame of that view (4): there each row holds a part of its own size, so that each
/// reaches as far across as the far row does. Each frame is timed on its own, in the thread's processor time; a row that leaves has
/// been drawn after it came again, so that each first frame is one after the same change. Beside them, the first frame after the
/// view was turned and turned back, which measures every row anew (5).
void FrameAfterAFarRowLeft(benchmark::State& state) {
  engine::Scene& scene = owner().engine().scene();
  auto& view = *scene.addChild(std::make_unique<engine::ScrollView>());
  view.setAnchor({0, 0});
  view.setSize({100, 100});
  constexpr int rows = 100'000;
  const int kind = static_cast<int>(state.range(0));
  const auto add = [&view, kind](float reach) {
    auto made = std::make_unique<engine::Panel>();
    made->setAnchor({0, 0});
    made->setPosition({0, 90 - 10 * static_cast<float>(view.children().size())});
    made->setSize({100, 10});
    if (reach != 0 || kind == 3 || kind == 4) {
      auto* part = made->addChild(std::make_unique<engine::Panel>());
      part->setAnchor({0, 0});
      part->setSize(reach != 0 ? engine::Size{1, 1} : engine::Size{100, 10});
      part->setPosition({0, reach});
    }
    view.addChild(std::move(made));
  };
  for (int place = 0; place < rows - 1; ++place) add(kind >= 3 && place == 500 ? 5'000 : 0);
  if (kind == 1) add(5'000);
  (void)scene.paint();
  if (kind == 1) (void)view.children().back()->removeFromParent();
  (void)scene.paint();
  for (auto _ : state) {
    if (kind == 2 || kind == 3) {
      add(kind == 2 ? 5'000 : 0);
      (void)scene.paint();
      (void)view.children().back()->removeFromParent();
    } else if (kind == 5) {
      view.setDirection(engine::ScrollView::Direction::horizontal);
      view.setDirection(engine::ScrollView::Direction::vertical);
    }
    const double start = threadSeconds();
    benchmark::DoNotOptimize(scene.paint().data());
    state.SetIterationTime(threadSeconds() - start);
  }
  scene.removeAllChildren();
}

/// Takes out the row in the middle, which is on screen, and puts it back at the end.
void TakeRowOutOfLongList(benchmark::State& state) {
  engine::ListView& list = longList(owner(), state);
  const auto middle = static_cast<std::size_t>(state.range(0) / 2);
  for (auto _ : state) list.addChild(list.children()[middle]->removeFromParent());
}

/// How many times a sequence is run alike for the dearest of its calls: a call counts at what it cost in the run where it cost least.
constexpr int runsAlike = 5;

/// A run of operations on a long list: the engine that draws it, the rows taken out of it, and the number of the operation.
struct ListRun {
  engine::Engine& engine;
  engine::ListView& list;
  std::vector<std::unique_ptr<engine::Node>> taken;
  int call = 0;
};

/// The dearest of 20 single operations on a long list, each timed on its own, as `bench::DearestCall` takes it: an average spreads a
/// cost that comes once over all the others. Each run has a list of its own, filled as `longList` fills it; each operation prepares
/// untimed, then times what `operation` does.
template <class Prepare, class Operation>
void timeEachOnce(benchmark::State& state, const Prepare& prepare, const Operation& operation) {
  viewer::Owner& host = owner();
  bench::DearestCall calls;
  for (auto _ : state) {
    for (int each = 0; each < runsAlike; ++each) {
      ListRun run{host.engine(), longList(host, state), {}, 0};
      run.taken.reserve(20);
      calls.startRun();
      for (; run.call < 20; ++run.call) {
        prepare(run);
        calls.time([&] { operation(run); });
      }
    }
  }
  state.counters["dearest"] = calls.dearest();
}

/// The update pass and the draw list of a frame.
void drawFrame(const ListRun& run) {
  run.engine.update(1.f / 60);
  benchmark::DoNotOptimize(run.engine.scene().paint().data());
}

/// The owner's change of the scale of the list's second row, between 1.02 and 1 by turns, and a frame.
void pulseAndDraw(const ListRun& run) {
  run.list.children()[1]->setScale(run.call % 2 == 0 ? engine::Vec2{1.02f, 1.02f} : engine::Vec2{1, 1});
  drawFrame(run);
}

/// Takes out the row in the middle of the list.
void takeTheMiddleRow(ListRun& run) { run.taken.push_back(run.list.children()[run.list.children().size() / 2]->removeFromParent()); }

void nothing(const ListRun&) {}

/// A frame while the owner pulses the scale of the list's second row between 1 and 1.02.
void FrameWithAPulsingRow(benchmark::State& state) { timeEachOnce(state, nothing, pulseAndDraw); }

/// Taking out the row in the middle, after a frame in which the second row's scale changed.
void RemovalAfterAPulse(benchmark::State& state) { timeEachOnce(state, pulseAndDraw, takeTheMiddleRow); }

/// Taking out the row in the middle, a frame between each: the first removal from the list is among them.
void RemovalsFromTheMiddle(benchmark::State& state) { timeEachOnce(state, drawFrame, takeTheMiddleRow); }

/// The dearest single operations on a long run of children of a plain node or a list: additions as it grows from n to 2n + 64
/// children, then removals from random places down to 0.9 n, each sequence run alike. Each size times as many operations as the
/// largest, over as many sequences as that takes, each of a seed of its own, so that the dearest of each is drawn from as many.
constexpr std::size_t longestRun = 300'000;

using Clock = std::chrono::steady_clock;

/// The seconds that an operation took.
template <class Operation>
double secondsOf(const Operation& operation) {
  const Clock::time_point start = Clock::now();
  operation();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

/// The processor time that an operation took on this thread, in seconds, which waiting for the processor does not count in: for an
/// operation long enough that the system shares its core with another process within it, in every run alike.
template <class Operation>
double processorSecondsOf(const Operation& operation) {
  const double start = threadSeconds();
  operation();
  return threadSeconds() - start;
}

/// The median of removals of the row in the middle of a list just filled and drawn, each right after a frame in which the owner
/// changed the second row's scale: the removal places the changed row again, as the first after a fill finds the list in no cache.
void RemovalAfterAChange(benchmark::State& state) {
  viewer::Owner& host = owner();
  engine::Engine& engine = host.engine();
  std::vector<double> times;
  times.reserve(static_cast<std::size_t>(state.max_iterations));
  std::unique_ptr<engine::Node> taken;
  for (auto _ : state) {
    taken.reset();
    engine::ListView& list = longList(host, state);
    list.children()[1]->setScale({1.02f, 1.02f});
    engine.update(1.f / 60);
    benchmark::DoNotOptimize(engine.scene().paint().data());
    engine::Node& middle = *list.children()[list.children().size() / 2];
    times.push_back(secondsOf([&] { taken = middle.removeFromParent(); }));
  }
  const auto half = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
  std::nth_element(times.begin(), half, times.end());
  state.counters["median"] = *half;
}

/// A plain node, or a list of 870 by 360, and a row for it.
template <class Parent>
std::unique_ptr<Parent> parentForRows() {
  auto parent = std::make_unique<Parent>();
  parent->setSize({870, 360});
  return parent;
}
std::unique_ptr<engine::Node> rowOf(float height) {
  auto row = std::make_unique<engine::ColourLayer>();
  row->setSize({870, height});
  return row;
}

template <class Parent>
void GrowingAndShrinking(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  bench::DearestCall addition;
  bench::DearestCall removal;
  for (auto _ : state) {
    std::size_t timed = 0;
    for (std::uint32_t seed = 28; timed < 2 * longestRun; ++seed) {
      addition.startSequence();
      removal.startSequence();
      for (int run = 0; run < runsAlike; ++run) {
        std::mt19937 random(seed);
        addition.startRun();
        removal.startRun();
        const auto parent = parentForRows<Parent>();
        for (std::size_t row = 0; row < count; ++row) parent->addChild(rowOf(66));
        std::vector<std::unique_ptr<engine::Node>> rows(count + 64);
        for (auto& row : rows) row = rowOf(66);
        // Room for the rows taken out, so that the removals time none of it.
        rows.reserve(rows.size() + 2 * count + 64);
        for (auto& row : rows) addition.time([&] { parent->addChild(std::move(row)); });
        while (parent->children().size() > count - count / 10) {
          engine::Node& row = *parent->children()[std::uniform_int_distribution<std::size_t>(0, parent->children().size() - 1)(random)];
          removal.time([&] { rows.push_back(row.removeFromParent()); });
        }
        if (run == 0) timed += rows.size();
      }
    }
  }
  state.counters["addition"] = addition.dearest();
  state.counters["removal"] = removal.dearest();
}

/// The dearest of 20 removals from the middle of a drawn list, after its owner added n/32 rows, or none, without a frame between: the
/// list has not yet looked at where they lie.
void RemovalsAfterAddedRows(benchmark::State& state, bool added) {
  const auto count = static_cast<std::size_t>(state.range(0));
  viewer::Owner& host = owner();
  bench::DearestCall calls;
  for (auto _ : state) {
    calls.startRun();
    auto* list = host.engine().scene().addChild(parentForRows<engine::ListView>());
    for (std::size_t row = 0; row < count; ++row) list->addChild(rowOf(66));
    list->scrollTo(list->scrollLimit() / 2);
    host.engine().scene().paint();
    if (added) {
      for (std::size_t row = 0; row < count / 32; ++row) list->addChild(rowOf(66));
    }
    std::vector<std::unique_ptr<engine::Node>> taken;
    taken.reserve(20);
    for (int removal = 0; removal < 20; ++removal) {
      engine::Node& row = *list->children()[list->children().size() / 2];
      calls.time([&] { taken.push_back(row.removeFromParent()); });
    }
    state.PauseTiming();
    list->removeFromParent();
    state.ResumeTiming();
  }
  state.counters["dearest"] = calls.dearest();
}

/// `arrange()` of the 10 rows left of a list of so many, taken out at random, and the heap that the list then holds: the first, which
/// gives back the room of the longer list, and the next. Each iteration runs alike, and each call counts at the least that it took.
void ArrangeAfterAShrink(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  double arranging = INFINITY;
  double again = INFINITY;
  double heap = 0;
  for (auto _ : state) {
    std::mt19937 random(28);
    const std::size_t heapBefore = support::heapInUse();
    auto list = parentForRows<engine::ListView>();
    for (std::size_t row = 0; row < count; ++row) list->addChild(rowOf(66));
    while (list->children().size() > 10)
      list->children()[std::uniform_int_distribution<std::size_t>(0, list->children().size() - 1)(random)]->removeFromParent();
    arranging = std::min(arranging, secondsOf([&] { list->arrange(); }));
    heap = static_cast<double>(support::heapInUse()) - static_cast<double>(heapBefore);
    again = std::min(again, secondsOf([&] { list->arrange(); }));
  }
  state.counters["arrange"] = arranging;
  state.counters["again"] = again;
  state.counters["heap"] = heap;
}

/// The first frame of the 10 rows left of a scroll view of so many in the scene, taken out at random after the one whose content
/// reached 5,000 points above it, which the frame finds the farthest reach anew for, and the next. Each iteration runs alike, and
/// each frame counts at the least that it took.
void FrameAfterAShrink(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  viewer::Owner& host = owner();
  double first = INFINITY;
  double again = INFINITY;
  for (auto _ : state) {
    std::mt19937 random(28);
    auto* view = host.engine().scene().addChild(parentForRows<engine::ScrollView>());
    for (std::size_t row = 0; row < count; ++row) {
      auto* added = view->addChild(rowOf(66));
      added->setAnchor({0, 0});
      added->setPosition({0, -66 * static_cast<float>(row)});
      if (row == count / 2) added->addChild(rowOf(1))->setPosition({0, 5000});
    }
    host.engine().scene().paint();
    if (count > 10) (void)view->children()[count / 2]->removeFromParent();
    while (view->children().size() > 10)
      (void)view->children()[std::uniform_int_distribution<std::size_t>(0, view->children().size() - 1)(random)]->removeFromParent();
    first = std::min(first, secondsOf([&] { (void)host.engine().scene().paint(); }));
    again = std::min(again, secondsOf([&] { (void)host.engine().scene().paint(); }));
    state.PauseTiming();
    (void)view->removeFromParent();
    state.ResumeTiming();
  }
  state.counters["first"] = first;
  state.counters["again"] = again;
}

/// A list of 100 by 100 in the scene filled with so many rows of 100 by 10, each of which holds a point 40 above its top: the fill,
/// the first frame, which measures every row, what the heap holds more after it, and 5 removals from the middle after it. Each
/// iteration runs alike, and each figure is the least processor time that it took.
void ListOfReachingRows(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  viewer::Owner& host = owner();
  double fill = INFINITY;
  double first = INFINITY;
  double heap = INFINITY;
  double removals = INFINITY;
  for (auto _ : state) {
    auto* list = host.engine().scene().addChild(parentForRows<engine::ListView>());
    list->setSize({100, 100});
    fill = std::min(fill, processorSecondsOf([&] {
                      for (std::size_t made = 0; made < count; ++made) {
                        auto row = std::make_unique<engine::Node>();
                        row->setSize({100, 10});
                        auto* part = row->addChild(std::make_unique<engine::Panel>());
                        part->setSize({1, 1});
                        part->setPosition({0, 50});
                        list->addChild(std::move(row));
                      }
                    }));
    const std::size_t heapBefore = support::heapInUse();
    first = std::min(first, processorSecondsOf([&] { (void)host.engine().scene().paint(); }));
    heap = std::min(heap, static_cast<double>(support::heapInUse()) - static_cast<double>(heapBefore));
    std::vector<std::unique_ptr<engine::Node>> taken;
    taken.reserve(5);
    removals = std::min(removals, processorSecondsOf([&] {
                          for (int removal = 0; removal < 5; ++removal)
                            taken.push_back(list->children()[list->children().size() / 2]->removeFromParent());
                        }));
    state.PauseTiming();
    (void)list->removeFromParent();
    state.ResumeTiming();
  }
  state.counters["fill"] = fill;
  state.counters["first"] = first;
  state.counters["heap"] = heap;
  state.counters["removals"] = removals;
}

/// Measures and wraps a label of a chat history 400 points wide, as a list does that asks for its height.
void MeasureWrappedLabel(benchmark::State& state) {
  owner();
  const std::string texts[] = {chatHistory(static_cast<std::size_t>(state.range(0)), 0),
                               chatHistory(static_cast<std::size_t>(state.range(0)), 1)};
  engine::Label label;
  label.setWrapBox({400, 0});
  std::size_t count = 0;
  for (auto _ : state) {
    state.PauseTiming();
    label.setText(texts[++count % 2]);
    state.ResumeTiming();
    benchmark::DoNotOptimize(label.size());
  }
}

/// Draws, in software, a screen that shows one label of a chat history that it has not drawn before, wrapped at 400 points or not.
void DrawLongLabel(benchmark::State& state) {
  viewer::Owner& host = owner();
  auto* label = host.engine().scene().addChild(std::make_unique<engine::Label>());
  if (state.range(1) != 0) label->setWrapBox({400, 0});
  label->setPosition({568, 320});
  sdl::Canvas canvas(host.platform(), engine::Rect::of(viewer::Owner::screen));
  std::size_t count = 0;
  for (auto _ : state) {
    state.PauseTiming();
    label->setText(chatHistory(static_cast<std::size_t>(state.range(0)), ++count));
    state.ResumeTiming();
    canvas.draw(host.engine().scene().paint());
  }
  host.engine().scene().removeAllChildren();
}

/// Draws, in software at so many pixels to a point, a chat of a 100 kB history 400 points wide whose newest lines are at the bottom
/// of the screen, after a line has been added to it.
void RedrawChat(benchmark::State& state) {
  viewer::Owner& host = owner();
  auto* label = host.engine().scene().addChild(std::make_unique<engine::Label>());
  label->setWrapBox({400, 0});
  label->setAnchor({0.5, 0});
  label->setPosition({568, 0});
  const auto scale = static_cast<float>(state.range(1));
  sdl::Canvas canvas(host.platform(), engine::Rect::of(viewer::Owner::screen), scale);
  std::string history = chatHistory(static_cast<std::size_t>(state.range(0)), 0);
  label->setText(history);
  canvas.draw(host.engine().scene().paint());
  std::mt19937 random(7);
  for (auto _ : state) {
    state.PauseTiming();
    (history += chatLine(random)) += '\n';
    label->setText(history);
    state.ResumeTiming();
    canvas.draw(host.engine().scene().paint());
  }
  host.engine().scene().removeAllChildren();
}

/// What a chat's frame does to its history before it is drawn.
enum class ChatChange : std::int64_t { append, none, trim, edit };

/// Draws, in software, a chat of a history of so many bytes 400 points wide whose newest lines are at the bottom of the screen, after
/// a line is added, after nothing, after a line is added and the first dropped, or after its middle line is written anew.
void ChangeChat(benchmark::State& state) {
  viewer::Owner& host = owner();
  auto* label = host.engine().scene().addChild(std::make_unique<engine::Label>());
  label->setWrapBox({400, 0});
  label->setAnchor({0.5, 0});
  label->setPosition({568, 0});
  sdl::Canvas canvas(host.platform(), engine::Rect::of(viewer::Owner::screen));
  std::string history = chatHistory(static_cast<std::size_t>(state.range(0)), 0);
  label->setText(history);
  canvas.draw(host.engine().scene().paint());
  const auto change = static_cast<ChatChange>(state.range(1));
  std::mt19937 random(7);
  for (auto _ : state) {
    state.PauseTiming();
    if (change == ChatChange::append || change == ChatChange::trim) (history += chatLine(random)) += '\n';
    if (change == ChatChange::trim) history.erase(0, history.find('\n') + 1);
    if (change == ChatChange::edit) {
      const std::size_t middle = history.find('\n', history.size() / 2) + 1;
      history.replace(middle, history.find('\n', middle) - middle, chatLine(random));
    }
    label->setText(history);
    state.ResumeTiming();
    canvas.draw(host.engine().scene().paint());
  }
  host.engine().scene().removeAllChildren();
}

/// The median of a few figures.
double medianOf(std::vector<double> figures) {
  std::ranges::sort(figures);
  const std::size_t middle = figures.size() / 2;
  return figures.size() % 2 == 1 ? figures[middle] : (figures[middle - 1] + figures[middle]) / 2;
}

/// Draws, in software, a chat of a history of so many bytes 400 points wide whose newest lines are at the bottom of the screen, after
/// each of the first four lines added since it was first drawn, the whole history given to the label each time, as an owner gives it.
/// Each chat is a text of its own on a platform of its own, which has rendered only the glyphs of the first frame, as in a process
/// that has just shown the chat. Its time is the median of the four; `later` is that of the 8th to the 37th lines.
void FirstLinesAddedToAChat(benchmark::State& state) {
  owner();
  std::size_t number = 0;
  std::vector<double> later;
  for (auto _ : state) {
    sdl::Platform platform(STAND_IN_ART);
    engine::Engine engine(platform.ports(), viewer::Owner::screen);
    auto* label = engine.scene().addChild(std::make_unique<engine::Label>());
    label->setWrapBox({400, 0});
    label->setAnchor({0.5, 0});
    label->setPosition({568, 0});
    sdl::Canvas canvas(platform, engine::Rect::of(viewer::Owner::screen));
    std::string history = chatHistory(static_cast<std::size_t>(state.range(0)), ++number);
    label->setText(history);
    canvas.draw(engine.scene().paint());
    std::mt19937 random(7);
    std::vector<double> first;
    for (int line = 0; line < 37; ++line) {
      (history += chatLine(random)) += '\n';
      const double start = threadSeconds();
      label->setText(history);
      canvas.draw(engine.scene().paint());
      const double seconds = threadSeconds() - start;
      if (line < 4) first.push_back(seconds);
      if (line >= 7) later.push_back(seconds);
    }
    state.SetIterationTime(medianOf(first));
  }
  state.counters["later"] = medianOf(later);
}

/// What a megabyte of text that players may write is made of.
enum class Kind : std::int64_t { common, colliding, wholeBlock, flags, joiners, marks, khmer, myanmar };

/// A MiB of one kind, after a number, so that each is a text of its own.
std::string megabyteOf(Kind kind, std::size_t number) {
  std::mt19937 random(static_cast<std::uint32_t>(number));
  std::string text = std::to_string(number);
  const auto add = [&](std::u32string_view characters) {
    for (const char32_t character : characters) appendUtf8(text, character);
  };
  std::vector<char32_t> common;
  for (char32_t step = 0; common.size() < 3500; ++step) common.push_back(0x4E00 + step * 6151 % 20902);
  for (std::size_t at = 0; text.size() < (std::size_t{1} << 20); ++at) {
    switch (kind) {
      case Kind::common:
        appendUtf8(text, common[random() % common.size()]);
        break;
      // 一, 渀 and 踀 take the same place of a table of 8,192 characters.
      case Kind::colliding:
        appendUtf8(text, 0x4E00 + 0x2000 * static_cast<char32_t>(at % 3));
        break;
      case Kind::wholeBlock:
        appendUtf8(text, 0x4E00 + random() % 20902);
        break;
      // One run of regional indicators, paired into flags.
      case Kind::flags:
        appendUtf8(text, 0x1F1E6 + random() % 26);
        break;
      // One sequence of people joined by U+200D, which no line parts.
      case Kind::joiners:
        add(U"👨\u200D");
        break;
      // Letters, each with a run of accents.
      case Kind::marks:
        add(U"a\u0300\u0301\u0302\u0303\u0304\u0306\u0307\u0308");
        break;
      // Syllables of a consonant, at times one below it, and a vowel sign, in words that no blank parts, and a blank between
      // phrases of about five words, as these scripts are written.
      case Kind::khmer:
        appendUtf8(text, 0x1780 + random() % 35);
        if (random() % 4 == 0) {
          appendUtf8(text, 0x17D2);
          appendUtf8(text, 0x1780 + random() % 35);
        }
        if (random() % 2 == 0) appendUtf8(text, 0x17B6 + random() % 16);
        if (random() % 12 == 0) text += ' ';
        break;
      case Kind::myanmar:
        appendUtf8(text, 0x1000 + random() % 33);
        if (random() % 4 == 0) appendUtf8(text, 0x103B + random() % 4);
        if (random() % 2 == 0) appendUtf8(text, 0x102B + random() % 8);
        if (random() % 3 == 0) appendUtf8(text, random() % 2 == 0 ? 0x103A : 0x1038);
        if (random() % 12 == 0) text += ' ';
        break;
    }
  }
  bench::checkUtf8(text);
  return text;
}

/// Measures a MiB of one kind, wrapped at 400 points, each time laid out afresh.
void LayOutMegabyte(benchmark::State& state) {
  viewer::Owner& host = owner();
  const auto kind = static_cast<Kind>(state.range(0));
  const std::string texts[] = {megabyteOf(kind, 0), megabyteOf(kind, 1)};
  const engine::TextStyle style{"", 20, static_cast<float>(state.range(1))};
  // The advances of the characters met first are looked up once for each size, whatever they are: what counts is what follows.
  for (const std::string& text : texts) host.platform().typesetter().measure(text, style);
  std::size_t count = 0;
  for (auto _ : state) benchmark::DoNotOptimize(host.platform().typesetter().measure(texts[++count % 2], style));
}

/// Measures a chat history of so many bytes, wrapped at 400 points, with a typesetter of its own: its font is opened and read anew,
/// and every glyph's metrics looked up for the first time, as in the first layout of a process.
void FirstLayout(benchmark::State& state) {
  const std::string text = bench::chatHistory(static_cast<std::size_t>(state.range(0)), 0);
  for (auto _ : state) {
    sdl::Typesetter typesetter;
    benchmark::DoNotOptimize(typesetter.measure(text, {"", 20, 400}));
  }
}

/// The scale of the next frame of a zoom: from 1.01 to 2 by a hundredth, and again, each sweep a little off the ones before, so that
/// no frame of the process, in any run or repetition, draws at a scale that one drew before.
float nextZoomScale() {
  static int drawn = 0;
  const int step = drawn % 100;
  const int sweep = drawn / 100;
  ++drawn;
  const double offBy = std::fmod(sweep * 0.6180339887498949, 1.0) / 100;
  return static_cast<float>(1.01 + step / 100.0 + offBy);
}

/// Draws, in software, a chat of a history of so many bytes 400 points wide whose newest lines are at the bottom of the screen, at
/// a new scale each frame, as while the player zooms it. Each run has a platform of its own, whose glyphs are rendered at no size
/// yet, as on a first zoom, which renders them at each size that it meets; or, after a zoom over all the sizes, as on the next,
/// which finds them kept and paints only the pieces of the pictures anew.
void ZoomChat(benchmark::State& state, bool zoomedBefore) {
  owner();
  sdl::Platform platform(STAND_IN_ART);
  engine::Engine engine(platform.ports(), viewer::Owner::screen);
  auto* label = engine.scene().addChild(std::make_unique<engine::Label>());
  label->setWrapBox({400, 0});
  label->setAnchor({0.5, 0});
  label->setPosition({568, 0});
  label->setText(chatHistory(static_cast<std::size_t>(state.range(0)), 0));
  const engine::Rect screen = engine::Rect::of(viewer::Owner::screen);
  sdl::Canvas(platform, screen).draw(engine.scene().paint());
  if (zoomedBefore) {
    for (int frame = 0; frame < 100; ++frame) sdl::Canvas(platform, screen, nextZoomScale()).draw(engine.scene().paint());
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto canvas = std::make_unique<sdl::Canvas>(platform, screen, nextZoomScale());
    state.ResumeTiming();
    canvas->draw(engine.scene().paint());
    state.PauseTiming();
    canvas.reset();
    state.ResumeTiming();
  }
}

/// What the heap holds, whoever took it.
std::size_t processHeap() {
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

/// What text may hold, as the documentation states it: the budgets of the glyph cache, 8 MiB, and of the text cache, 32 MiB, the
/// advances of 64 open sizes, 128 KiB each for characters and as much for glyphs, and the font library's own, under 1 MiB for each
/// font file.
constexpr double textMemory = double{(8 + 32 + 8 + 8 + 1) << 20};

/// A label whose text changes every frame to 8 code points picked anywhere, drawn in software: the heap that the process holds then
/// over what it held before, and what the text and glyph caches do not count of it. That is held from where it lay lowest at any of
/// the reports, every 1,000 frames: what the caches count is their own reckoning of what they hold, and where it runs ahead of the
/// heap that they take, as they fill, the difference falls, and it is a rise from there that something else took.
void ArbitraryCodePoints(benchmark::State& state) {
  viewer::Owner& host = owner();
  auto* label = host.engine().scene().addChild(std::make_unique<engine::Label>());
  label->setPosition({100, 50});
  sdl::Canvas canvas(host.platform(), {0, 0, 200, 100});
  std::mt19937 random(5);
  std::uniform_int_distribution<std::uint32_t> anywhere(0, 0x10FFFF - 0x800);
  std::string text;
  const auto heap = [] { return static_cast<double>(processHeap()); };
  const auto counted = [&] {
    return static_cast<double>(host.platform().texts().bytes()) + static_cast<double>(host.platform().typesetter().glyphBytes());
  };
  const double before = heap();
  const double countedBefore = counted();
  bench::Part uncounted;
  for (auto _ : state) {
    for (std::int64_t frame = 0; frame < state.range(0); ++frame) {
      text.clear();
      for (int character = 0; character < 8; ++character) {
        const std::uint32_t picked = anywhere(random);
        appendUtf8(text, picked < 0xD800 ? picked : picked + 0x800);  // No surrogates, which UTF-8 cannot hold.
      }
      label->setText(text);
      canvas.draw(host.engine().scene().paint());
      if ((frame + 1) % 1'000 == 0) uncounted.report((heap() - before) - (counted() - countedBefore));
    }
  }
  state.counters["heap"] = heap() - before;
  state.counters["uncounted"] = uncounted.rise;
  host.engine().scene().removeAllChildren();
}

/// A wrapped chat history that fills a tablet's screen of 2048 by 2732 pixels at scale 2, drawn in software: the frames after the
/// first, and the pieces of its picture that they paint again.
void FullScreenText(benchmark::State& state) {
  viewer::Owner& host = owner();
  constexpr engine::Size screen{1024, 1366};
  auto* label = host.engine().scene().addChild(std::make_unique<engine::Label>());
  label->setWrapBox({screen.width, 0});
  label->setAnchor({0, 1});
  label->setPosition({0, screen.height});
  label->setText(chatHistory(100'000, 0));
  sdl::Canvas canvas(host.platform(), engine::Rect::of(screen), 2);
  canvas.draw(host.engine().scene().paint());
  const std::size_t painted = host.platform().texts().piecesPainted();
  for (auto _ : state) canvas.draw(host.engine().scene().paint());
  state.counters["painted"] =
      static_cast<double>(host.platform().texts().piecesPainted() - painted) / static_cast<double>(state.iterations());
  host.engine().scene().removeAllChildren();
}

/// So many distinct ideographs at each of so many sizes from so many points, twenty to a line, every piece of their pictures drawn
/// through a text cache of its own, a piece a frame, as a view that scrolls over them draws them: the heap that the process then
/// holds for text, from before its typesetter was made.
void ManySizesAndCharacters(benchmark::State& state) {
  owner();
  std::string text;
  for (char32_t character = 0; character < state.range(2); ++character) {
    appendUtf8(text, 0x4E00 + character * 61);
    if (character % 20 == 19) text += '\n';
  }
  double heap = 0;
  for (auto _ : state) {
    const std::size_t before = processHeap();
    sdl::Typesetter typesetter;
    sdl::TextCache texts(typesetter);
    for (std::int64_t size = 0; size < state.range(1); ++size) {
      const engine::TextRun run{.text = text, .style = {.size = static_cast<float>(state.range(0) + size)}};
      const int columns = texts.picture(run, 1).columns();
      const int rows = texts.picture(run, 1).rows();
      for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
          texts.startFrame();
          texts.picture(run, 1);
          texts.piece(column, row);
        }
      }
    }
    heap = static_cast<double>(processHeap()) - static_cast<double>(before);
  }
  state.counters["heap"] = heap;
}

/// Labels on screen that players filled: three of a MiB of line feeds each, or one of a MiB of letters, wrapped at 400 points or not,
/// drawn in software. What the text cache counts, and the heap that the process holds over what it held before.
void TextThatPlayersWrote(benchmark::State& state) {
  viewer::Owner& host = owner();
  const bool feeds = state.range(0) == 0;
  const std::size_t before = processHeap();
  const std::size_t counted = host.platform().texts().bytes();
  for (int label = 0; label < (feeds ? 3 : 1); ++label) {
    auto* shown = host.engine().scene().addChild(std::make_unique<engine::Label>());
    if (state.range(1) != 0) shown->setWrapBox({400, 0});
    shown->setAnchor({0, 0});
    shown->setPosition({static_cast<float>(400 * label), 0});
    std::string text(std::size_t{1} << 20, '\n');
    if (!feeds) {
      for (std::size_t at = 0; at < text.size(); ++at) text[at] = static_cast<char>('a' + at % 26);
    }
    text[0] = static_cast<char>('0' + label);
    shown->setText(text);
  }
  sdl::Canvas canvas(host.platform(), engine::Rect::of(viewer::Owner::screen));
  for (auto _ : state) canvas.draw(host.engine().scene().paint());
  // What it counts over what it counted before, which is less where it let go of texts that it held.
  state.counters["counted"] = static_cast<double>(host.platform().texts().bytes()) - static_cast<double>(counted);
  state.counters["heap"] = static_cast<double>(processHeap()) - static_cast<double>(before);
  host.engine().scene().removeAllChildren();
}

/// The heap that the running scene holds once 300,000 rows that it drew have gone, over what it held before they came: layers of a
/// plain node, taken out at once, or a tall list's rows, taken out one at a time from the end; a frame is drawn after.
void HeapAfterRowsHaveGone(benchmark::State& state, bool list) {
  engine::Engine& engine = owner().engine();
  engine::Scene& scene = engine.scene();
  double heap = 0;
  for (auto _ : state) {
    std::unique_ptr<engine::Node> parent =
        list ? std::unique_ptr<engine::Node>(std::make_unique<engine::ListView>()) : std::make_unique<engine::Panel>();
    parent->setSize({870, 300'000});
    engine::Node& rows = *scene.addChild(std::move(parent));
    (void)scene.paint();
    const std::size_t heapBefore = support::heapInUse();
    for (std::size_t row = 0; row < longestRun; ++row) rows.addChild(rowOf(1));
    benchmark::DoNotOptimize(scene.paint().data());
    if (list) {
      while (!rows.children().empty()) (void)rows.children()[rows.children().size() - 1]->removeFromParent();
    } else {
      rows.removeAllChildren();
    }
    benchmark::DoNotOptimize(scene.paint().data());
    heap = static_cast<double>(support::heapInUse()) - static_cast<double>(heapBefore);
    scene.removeAllChildren();
  }
  state.counters["heap"] = heap;
}

/// A tap over nodes nested so deep, as deep as the running scene allows at most, each of which takes touches: scroll views, or panels.
/// The innermost is a panel or a button; the tap lies inside all of them, or 0.3 points from the edge that they share.
void TapOverNestedNodes(benchmark::State& state, bool views) {
  engine::Scene& scene = owner().engine().scene();
  engine::Node* deepest = &scene;
  for (auto level = 0; level < state.range(0); ++level) {
    std::unique_ptr<engine::Node> node;
    if (views) {
      node = std::make_unique<engine::ScrollView>();
    } else if (level + 1 == state.range(0) && state.range(2) != 0) {
      node = std::make_unique<engine::Button>();
    } else {
      node = std::make_unique<engine::Panel>();
    }
    node->setSize({100, 100});
    node->setAnchor({0, 0});
    node->setTouchEnabled(true);
    deepest = deepest->addChild(std::move(node));
  }
  if (views && state.range(2) != 0) {
    auto button = std::make_unique<engine::Button>();
    button->setSize({100, 100});
    button->setAnchor({0, 0});
    deepest->addChild(std::move(button));
  }
  const engine::Vec2 at = state.range(1) != 0 ? engine::Vec2{99.7f, 50} : engine::Vec2{50, 50};
  for (auto _ : state) {
    scene.touch({engine::Touch::Phase::began, at});
    scene.touch({engine::Touch::Phase::ended, at});
  }
  scene.removeAllChildren();
}

BENCHMARK(BuildAll);
BENCHMARK(BareNodes);
BENCHMARK_CAPTURE(Frame, bag, "bagWin_ExportJson");
BENCHMARK_CAPTURE(Frame, dreamland, "dreamlandWin_ExportJson");
BENCHMARK(DrawBagInSoftware);
BENCHMARK(OwnerSetters)->Arg(0)->Arg(1)->Arg(2);
BENCHMARK(GuildRows)->Arg(100)->Arg(10'000);
BENCHMARK(GuildRowsAndFirstFrame)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(NamedGuildRowsAndFirstFrame)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(TapOnLongList)->Arg(100)->Arg(10'000)->Arg(100'000);
BENCHMARK(FrameOfLongList)->Arg(100)->Arg(10'000)->Arg(100'000);
BENCHMARK(PaintOutsideTheScene)->Arg(100)->Arg(100'000);
BENCHMARK(FrameOfAScrolledList)->ArgsProduct({{300'000}, {10, 50, 90}});
BENCHMARK(TakeRowOutOfLongList)->Arg(100)->Arg(10'000)->Arg(100'000);
BENCHMARK(ArrivalSharedByButtons)->Arg(10'000);
BENCHMARK(FrameOfARefilledView)->Arg(0)->Arg(1);
BENCHMARK(FrameAfterAFarRowLeft)->DenseRange(0, 5)->UseManualTime();
// The rows, and what came before the frame, as `Arrival` numbers it. The new sheets grow the cache, so their frames are fewer.
BENCHMARK(FrameAfterArrival)->ArgsProduct({{100'000}, {0, 1, 3, 4, 5, 6}})->UseManualTime();
BENCHMARK(FrameAfterArrival)->Args({100'000, 2})->UseManualTime()->Iterations(2'000);
BENCHMARK(FrameWithAPulsingRow)->Arg(100)->Arg(10'000)->Arg(100'000)->Iterations(1);
BENCHMARK(RemovalAfterAPulse)->Arg(100)->Arg(10'000)->Arg(100'000)->Iterations(1);
BENCHMARK(RemovalsFromTheMiddle)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Iterations(1);
BENCHMARK(RemovalAfterAChange)->Arg(100)->Arg(10'000)->Arg(100'000)->Iterations(21);
BENCHMARK(GrowingAndShrinking<engine::Panel>)->Name("ANodeGrowingAndShrinking")->Arg(100)->Arg(10'000)->Arg(longestRun)->Iterations(1);
BENCHMARK(GrowingAndShrinking<engine::ListView>)->Name("AListGrowingAndShrinking")->Arg(100)->Arg(10'000)->Arg(longestRun)->Iterations(1);
BENCHMARK_CAPTURE(RemovalsAfterAddedRows, none, false)->Arg(10'000)->Arg(longestRun)->Iterations(runsAlike);
BENCHMARK_CAPTURE(RemovalsAfterAddedRows, added, true)->Arg(10'000)->Arg(longestRun)->Iterations(runsAlike);
BENCHMARK(ArrangeAfterAShrink)->Arg(10)->Arg(10'000)->Arg(longestRun)->Iterations(runsAlike);
BENCHMARK(FrameAfterAShrink)->Arg(10)->Arg(10'000)->Arg(longestRun)->Iterations(runsAlike);
BENCHMARK(ListOfReachingRows)->Arg(10'000)->Arg(longestRun)->Iterations(runsAlike);
BENCHMARK(MeasureWrappedLabel)->Arg(100'000);
BENCHMARK(DrawLongLabel)->ArgsProduct({{100'000, 1'000'000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(RedrawChat)->ArgsProduct({{100'000}, {1, 2}})->Unit(benchmark::kMillisecond);
BENCHMARK(RedrawChat)->ArgsProduct({{10'000, 1'000'000}, {1}})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ZoomChat, first, false)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ZoomChat, again, true)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
// The history's length, and what changes: a line added, nothing, a line added and the first dropped, the middle line.
BENCHMARK(ChangeChat)->ArgsProduct({{100'000, 1'000'000}, {0, 1, 2, 3}})->Unit(benchmark::kMillisecond);
BENCHMARK(FirstLinesAddedToAChat)->Arg(100'000)->Arg(1'000'000)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);
// The kind, and the wrap width: none, or 400 points.
BENCHMARK(LayOutMegabyte)->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7}, {0, 400}})->Unit(benchmark::kMillisecond);
BENCHMARK(FirstLayout)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ArbitraryCodePoints)->Arg(100'000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FullScreenText)->Unit(benchmark::kMillisecond);
// Line feeds or letters, and the wrap width: none, or 400 points.
BENCHMARK(TextThatPlayersWrote)->ArgsProduct({{0, 1}, {0, 400}})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ManySizesAndCharacters)->Args({100, 64, 300})->Args({449, 16, 64})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HeapAfterRowsHaveGone, layers, false)->Iterations(1);
BENCHMARK_CAPTURE(HeapAfterRowsHaveGone, listRows, true)->Iterations(1);
// Depth, on the edge, a button innermost. Below the deepest scroll view the button makes one level more.
BENCHMARK_CAPTURE(TapOverNestedNodes, views, true)->ArgsProduct({{100, engine::Node::maxDepth - 1}, {0, 1}, {0, 1}});
BENCHMARK_CAPTURE(TapOverNestedNodes, panels, false)->ArgsProduct({{100, engine::Node::maxDepth}, {0, 1}, {0, 1}});

/// Closes the run with each figure that matters beside its bound.
class FigureReporter final : public benchmark::ConsoleReporter {
 public:
  explicit FigureReporter(bench::Bounds& bounds) : ConsoleReporter(OO_None), bounds_(bounds) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // A run whose lines are lost goes no further: the rest of it would be lost too.
    bench::flushStandardOutput();
    // With repetitions, the median comes last of those kept.
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") runs_.insert_or_assign(nameOf(run), run);
    }
  }

  void Finalize() override {
    std::printf("\n%-64s %9s %9s\n", "Figure", "measured", "bound");
    ratio("A widget against a bare node", "BuildAll", "BareNodes", 1, 4);
    counter("Heap per widget (bytes)", "BuildAll", "bytes/widget", 600);
    counter("Allocations in all frames of the bag window", "Frame/bag", "allocations", 0);
    counter("Allocations in all frames of the dreamland window", "Frame/dreamland", "allocations", 0);
    time("Drawing the bag window in software (ms)", "DrawBagInSoftware", 16);
    // Each setter makes the one check of its thread, which a node in no scene passes at the cost of one test of one field, and one of
    // the running scene at the cost of a call.
    ratio("Setters of nodes in no scene against plain stores", "OwnerSetters/0", "OwnerSetters/2", 1, 2.5);
    ratio("Setters of a running scene's nodes against plain stores", "OwnerSetters/1", "OwnerSetters/2", 1, 10);
    ratio("A row among 10,000 against one among 100", "GuildRows/10000", "GuildRows/100", 100, 1.5);
    // Within one frame at 60 frames a second, and with the first frame, which measures every row, within two.
    time("Filling a list with 10,000 guild rows again (ms)", "GuildRows/10000", 16);
    time("The same and its first frame (ms)", "GuildRowsAndFirstFrame/10000", 32);
    time("The same, each row given a name once in the list (ms)", "NamedGuildRowsAndFirstFrame/10000", 32);
    ratio("A tap on a list of 10,000 rows against 100", "TapOnLongList/10000", "TapOnLongList/100", 1, 4);
    ratio("A tap on a list of 100,000 rows against 100", "TapOnLongList/100000", "TapOnLongList/100", 1, 4);
    time("Measuring and wrapping a label of a 100 kB chat history (us)", "MeasureWrappedLabel/100000", 16'000);
    ratio("Drawing a label of 1 MB against one of 100 kB, per byte", "DrawLongLabel/1000000/0", "DrawLongLabel/100000/0", 10, 1.5);
    ratio("Drawing a wrapped label of 1 MB against one of 100 kB, per byte", "DrawLongLabel/1000000/1", "DrawLongLabel/100000/1", 10, 1.5);
    for (const auto& [scale, name] : {std::pair{"1", "RedrawChat/100000/1"}, std::pair{"2", "RedrawChat/100000/2"}})
      time(("Redrawing a 100 kB chat after a line is added, at scale " + std::string(scale) + " (ms)").c_str(), name, 16);
    for (const auto& [size, name] : {std::pair{"10 kB", "RedrawChat/10000/1"}, std::pair{"1 MB", "RedrawChat/1000000/1"}})
      time(("Redrawing a " + std::string(size) + " chat after a line is added (ms)").c_str(), name, 16);
    time("Redrawing a 1 MB chat at a new scale, zoomed first (ms)", "ZoomChat/first/1000000", 16);
    time("Redrawing a 1 MB chat at a new scale, zoomed again (ms)", "ZoomChat/again/1000000", 16);
    // A change costs what it changed: a line rewritten costs no more than twice a line added, at any length, and a line dropped as
    // one is added, whose pieces move with their lines, little more than the line added.
    for (const auto& [size, bytes] : {std::pair{"100 kB", "100000"}, std::pair{"1 MB", "1000000"}}) {
      const std::string name = std::string("ChangeChat/") + bytes;
      // Drawn again unchanged, a chat costs what the text in view costs to draw, whatever its length.
      const double unchanged = std::string_view(bytes) == "100000" ? 0.358 : 0.378;
      time(("Redrawing a " + std::string(size) + " chat unchanged (ms)").c_str(), name + "/1", unchanged);
      // A line added and drawn, bound as the unchanged frame is by the best of the text engines that a game could use instead,
      // which keep a layout for each paragraph, measured on the same core.
      const double added = std::string_view(bytes) == "100000" ? 0.52 : 0.47;
      time(("A line added to a " + std::string(size) + " chat and drawn (ms)").c_str(), name + "/0", added);
      ratio(("A line added and the first dropped against a line added, " + std::string(size)).c_str(), name + "/2", name + "/0", 1, 1.5);
      // A rewritten line took 1.5 to 1.6 times a line added alone, and 2.03 times on a machine busy on every core; laying out the
      // whole chat again would take many times more.
      ratio(("The middle line rewritten against a line added, " + std::string(size)).c_str(), name + "/3", name + "/0", 1, 2.5);
    }
    // From the first line added after the chat is first drawn, bound as a line added is by the best of the text engines that a game
    // could use instead, in the first lines added after those first draw it and in the later ones, measured on the same core.
    for (const auto& [size, bytes, first, later] :
         {std::tuple{"100 kB", "100000", 0.61, 0.52}, std::tuple{"1 MB", "1000000", 0.64, 0.47}}) {
      const std::string name = "FirstLinesAddedToAChat/" + std::string(bytes);
      timed(("A line added to a " + std::string(size) + " chat just drawn, the first 4 (ms)").c_str(), name, first);
      counter(("A line added to a " + std::string(size) + " chat just drawn, the 8th to 37th (ms)").c_str(), name, "later", later);
    }
    ratio("Redrawing a 1 MB chat unchanged against 100 kB", "ChangeChat/1000000/1", "ChangeChat/100000/1", 1, 1.25);
    // A line added costs what the line does, whatever the length of the text before it.
    ratio("A line added to a 1 MB chat against one of 100 kB", "ChangeChat/1000000/0", "ChangeChat/100000/0", 1, 1.1);
    time("Laying out 1 MiB of common ideographs, wrapped (ms)", "LayOutMegabyte/0/400", 100);
    for (const auto& [kind, number] :
         {std::pair{"colliding code points", "1"}, std::pair{"the whole ideograph block", "2"}, std::pair{"a run of flags", "3"},
          std::pair{"a run of joiners", "4"}, std::pair{"runs of marks", "5"}}) {
      for (const auto& [how, wrap] : {std::pair{"", "0"}, std::pair{", wrapped", "400"}}) {
        const std::string what = std::string("Laying out 1 MiB of ") + kind + how + " against common ideographs";
        ratio(what.c_str(), "LayOutMegabyte/" + std::string(number) + "/" + wrap, "LayOutMegabyte/0/" + std::string(wrap), 1, 4);
      }
    }
    // Words of these scripts, which no blank parts, are looked up in the line breaker's dictionaries.
    for (const auto& [kind, number] : {std::pair{"Khmer", "6"}, std::pair{"Myanmar", "7"}}) {
      for (const auto& [how, wrap, bound] : {std::tuple{"", "0", 4}, std::tuple{", wrapped", "400", 6}}) {
        const std::string what = std::string("Laying out 1 MiB of ") + kind + how + " against common ideographs";
        ratio(what.c_str(), "LayOutMegabyte/" + std::string(number) + "/" + wrap, "LayOutMegabyte/0/" + std::string(wrap), 1, bound);
      }
    }
    // Within two frames at 60 a second.
    time("The first layout of a 10 kB chat, the font opened anew (ms)", "FirstLayout/10000", 32);
    // The budgets of the text and glyph caches, 40 MB, and room for the fonts that the process opens.
    counter("Heap over its start after 100,000 frames of arbitrary code points (MB)", "ArbitraryCodePoints/100000", "heap", 48);
    counter("Of it, what the caches do not count, from its lowest (MB)", "ArbitraryCodePoints/100000", "uncounted", 8);
    counter("Pieces painted in a later frame of a text filling 2048 x 2732 pixels at scale 2", "FullScreenText", "painted", 0);
    for (const auto& [what, args] :
         {std::pair{"300 ideographs at 64 sizes from 100", "100/64/300"}, std::pair{"64 ideographs at 16 sizes from 449", "449/16/64"}})
      counter(("Heap that text holds after " + std::string(what) + " points (MB)").c_str(), "ManySizesAndCharacters/" + std::string(args),
              "heap", textMemory / 1e6);
    ratio("A tap over nested scroll views against panels, as deep as can be", "TapOverNestedNodes/views/999/0/0",
          "TapOverNestedNodes/panels/1000/0/0", 1, 10);
    for (const auto& [kind, name] : {std::pair{"drawn layers", "layers"}, std::pair{"list rows removed one at a time", "listRows"}})
      counter(("Heap kept after 300,000 " + std::string(kind) + " have gone (MB)").c_str(), "HeapAfterRowsHaveGone/" + std::string(name),
              "heap", 1);
    for (const auto& [kind, deepest] : {std::pair{"panels", "1000"}, std::pair{"scroll views", "999"}}) {
      const std::string name = std::string("TapOverNestedNodes/") + (deepest == std::string("1000") ? "panels/" : "views/");
      for (const auto& [where, edge] : {std::pair{"inside", "0"}, std::pair{"on the edge", "1"}}) {
        for (const auto& [target, button] : {std::pair{"a panel", "0"}, std::pair{"a button", "1"}}) {
          const std::string what = std::string("A tap ") + where + " on " + target + " under 1,000 nested " + kind + " against 100";
          const std::string args = std::string("/") + edge + "/" + button;
          ratio(what.c_str(), name + deepest + args, name + "100" + args, 1, 20);
        }
      }
    }
    ratio("A frame of a list of 10,000 rows against 100", "FrameOfLongList/10000", "FrameOfLongList/100", 1, 4);
    ratio("A frame of a list of 100,000 rows against 100", "FrameOfLongList/100000", "FrameOfLongList/100", 1, 4);
    ratio("A paint outside the scene of a list of 100,000 rows against 100", "PaintOutsideTheScene/100000", "PaintOutsideTheScene/100", 1,
          1.5);
    // What a frame or a tap looks at follows what is in view, wherever the list is scrolled and however long it is: a frame that
    // walked the rows up to those in view would cost 9 times as much at 90%. On a core that another process shared the frames at 90%
    // took 1.10 times those at 10%, and the list lies otherwise in the caches between them.
    for (const auto& [share, written] : {std::pair{"50", "50%"}, std::pair{"90", "90%"}})
      ratio(("A frame of 300,000 rows scrolled to " + std::string(written) + " against 10%").c_str(),
            "FrameOfAScrolledList/300000/" + std::string(share), "FrameOfAScrolledList/300000/10", 1, 1.25);
    ratio("A tap on a list of 100,000 rows against 10,000", "TapOnLongList/100000", "TapOnLongList/10000", 1, 1.25);
    // On 100,000 rows, a frame that comes costs the measures of the rows that show it: of none, and the next frame is a steady one;
    // or of those, as when a setter of each tells its row.
    for (const auto& [what, arrival] :
         {std::pair{"64 frames that no row shows came resized", "1"}, std::pair{"64 frames of new names came", "2"},
          std::pair{"a frame that no row shows came resized", "3"}})
      timedRatio("A frame after " + std::string(what) + ", against steady", "FrameAfterArrival/100000/" + std::string(arrival),
                 "FrameAfterArrival/100000/0", 2);
    for (const auto& [what, arrival] :
         {std::pair{"a sheet resized 1,000 rows' badge", "4"}, std::pair{"1,000 rows' badge came resized", "5"}})
      timedRatio("A frame after " + std::string(what) + ", against setters", "FrameAfterArrival/100000/" + std::string(arrival),
                 "FrameAfterArrival/100000/6", 2);
    // A picture that many controls share is told to each once, through the link of the first picture of its look: an arrival walks as
    // many links as there are controls of the looks that show it, however often their ties have met it.
    time("The arrival of a pressed picture that 10,000 buttons of two looks share (ms)", "ArrivalSharedByButtons/10000", 1);
    // What a view kept of the reach of the children that it held goes with the last of them.
    ratio("A frame of a scroll view emptied one row at a time and filled again, against one filled once", "FrameOfARefilledView/1",
          "FrameOfARefilledView/0", 1, 1.25);
    // Each row of the list reaches past its box and is measured in the first frame, which costs what it costs per row, however long:
    // the rows of 300,000, 30 times as many, lie in no cache, and the ratio stood at 77 to 110 in the wall clock's time on a loaded
    // machine, and 191 on a core that another process shared; a frame that walked the rows for each row would stand at 900 and more.
    counterRatio("First frame of 300,000 rows that reach past their boxes against 10,000", "ListOfReachingRows", "300000", "10000", "first",
                 200);
    // What a view keeps of how far its rows reach is found anew from the rows that stay, once, when the one that reached farthest
    // leaves, and is left as it is when another leaves.
    timedRatio("Steady frame after the far row of 100,000 left, against fresh", "FrameAfterAFarRowLeft/1", "FrameAfterAFarRowLeft/0", 1.25);
    timedRatio("First frame after it left, against one that measures all rows", "FrameAfterAFarRowLeft/2", "FrameAfterAFarRowLeft/5", 0.5);
    timedRatio("First frame after a row left them, against steady", "FrameAfterAFarRowLeft/3", "FrameAfterAFarRowLeft/4", 1.5);
    // What the bounds of a single removal from a long list hold is that it does not grow with the rows, where a walk of them would
    // cost a thousand times its cost at 100. How far it stands above that is what the machine's caches make of a list that lies in
    // none of them, as the 100 rows lie in the nearest: 2 to 9 times at 10,000 and 100,000 rows on the machines measured.
    ratio("Taking a row out of 10,000 rows against 100", "TakeRowOutOfLongList/10000", "TakeRowOutOfLongList/100", 1, 16);
    ratio("Taking a row out of 100,000 rows against 100", "TakeRowOutOfLongList/100000", "TakeRowOutOfLongList/100", 1, 16);
    // Each single operation counts at the least that it took in runs alike, so that the short list that it is held against is one
    // that the runs after the first find in the nearest cache, as they never find the long one. A frame stands at 3 to 6 times, and
    // more on 100,000 rows, where one that measured every row would be a thousand times. A removal after a frame reads what the
    // frame left of the list's structures: 1 to 19 times on 10,000 and 100,000 rows, quiet or busy, bound as the first removal
    // after a change below.
    for (const auto& [rows, written, bound, removal] : {std::tuple{"10000", "10,000", 8, 32}, std::tuple{"100000", "100,000", 16, 48}}) {
      const std::string among = std::string(" of ") + written + " rows against 100";
      dearest("Dearest frame with a pulsing row" + among, "FrameWithAPulsingRow", rows, bound);
      dearest("Dearest removal after a pulse" + among, "RemovalAfterAPulse", rows, removal);
      // The list's first removal, among them, costs alike whatever the length; on 100 rows the rest take too little to time.
      dearest("Dearest of 20 removals" + std::string(" of ") + written + " rows against 1,000", "RemovalsFromTheMiddle", rows, removal,
              "1000");
    }
    // The first removal from a list just filled, right after a frame in which one row changed, which it places again: what it reads
    // of the list's structures is in no cache, and more of it as the list grows: 5 to 16 and 8 to 22 times on the machines measured,
    // quiet or busy, as the caches of each make it, where a walk of the rows would be a thousand times.
    for (const auto& [rows, written, bound] : {std::tuple{"10000", "10,000", 32}, std::tuple{"100000", "100,000", 48}})
      counterRatio("Median first removal after a change" + std::string(" of ") + written + " rows against 100", "RemovalAfterAChange", rows,
                   "100", "median", bound);
    // A run of children: each dearest single addition under a 16th of a frame, each dearest single removal against that at 100.
    for (const auto& [rows, written] : {std::pair{"100", "100"}, std::pair{"10000", "10,000"}, std::pair{"300000", "300,000"}}) {
      const std::string from = std::string(" from ") + written + " children (ms)";
      for (const auto& [kind, name] : {std::pair{"node", "ANodeGrowingAndShrinking/"}, std::pair{"list", "AListGrowingAndShrinking/"}})
        counter(("Dearest addition to a " + std::string(kind) + " growing" + from).c_str(), name + std::string(rows), "addition", 1);
    }
    for (const auto& [rows, written] : {std::pair{"10000", "10,000"}, std::pair{"300000", "300,000"}}) {
      const std::string among = std::string(" of ") + written + " children against 100";
      counterRatio("Dearest removal from random places" + among + ", a node", "ANodeGrowingAndShrinking", rows, "100", "removal", 20);
      counterRatio("Dearest removal from random places" + among + ", a list", "AListGrowingAndShrinking", rows, "100", "removal", 20);
      const std::string list = std::string(" of ") + written + " rows";
      // 0.9 to 3.4 times, quiet or busy, where a removal that walked the rows added would grow with them.
      counterRatio("Dearest removal after n/32 rows added against none" + list, "RemovalsAfterAddedRows/added", rows,
                   "../none/" + std::string(rows), "dearest", 8);
      // The first gives back the room of the rows that went, which the list of 10 never had: 0.3 MB in pages at 10,000 rows, 8.4 MB
      // at 300,000, 4 to 11 and 26 to 35 times the arrange() of a list of 10 that lies in the nearest cache, as the heap takes the
      // pages back, where walking the numbers that the rows had held cost some 9,000 times.
      counterRatio("First arrange() of 10 rows left" + list + " against a list of 10", "ArrangeAfterAShrink", rows, "10", "arrange",
                   std::string_view(rows) == "300000" ? 96 : 32);
      counterRatio("Next arrange() of 10 rows left" + list + " against a list of 10", "ArrangeAfterAShrink", rows, "10", "again", 4);
      // What a view keeps of the rows that left costs its frames nothing: the first finds the farthest reach anew from the 10 rows.
      // Those of 300,000 lie apart among the room of the rows that went, each cold, as they did before a view kept a row's reach.
      const std::string view = std::string(" of a scroll view") + list;
      counterRatio("First frame of 10 rows left" + view + " against a view of 10", "FrameAfterAShrink", rows, "10", "first",
                   std::string_view(rows) == "300000" ? 8 : 4);
      counterRatio("Next frame of 10 rows left" + view + " against a view of 10", "FrameAfterAShrink", rows, "10", "again", 4);
      // A list whose every row reaches past its box as the others do keeps that reach once, and a count of the rows.
      counter("Heap that the first frame of a list" + list + " that all reach past their boxes holds (MB)",
              "ListOfReachingRows/" + std::string(rows), "heap", 0.01);
      const Run* const shrunk = find("ArrangeAfterAShrink/" + std::string(rows));
      const Run* const always = find("ArrangeAfterAShrink/10");
      const std::string heap = "Heap of 10 rows left" + list + " over a list of 10 (MB)";
      if (shrunk && always)
        print(heap.c_str(), (shrunk->counters.at("heap").value - always->counters.at("heap").value) * bench::unitsOf(heap), 1);
    }
  }

 private:
  /// A run's name without the iterations that it was told to run or the clock that it was timed by, which the figures do not
  /// depend on.
  static std::string nameOf(const Run& run) {
    std::string name = run.run_name.str();
    for (const std::string_view part : {"/manual_time", "/iterations:"}) {
      const std::size_t at = name.find(part);
      if (at != std::string::npos) name.erase(at, name.find('/', at + 1) - at);
    }
    return name;
  }
  const Run* find(const std::string& name) const {
    const auto found = runs_.find(name);
    return found == runs_.end() ? nullptr : &found->second;
  }
  /// The processor time of an iteration, in seconds.
  static double seconds(const Run& run) { return run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit); }
  /// The time of an iteration that the benchmark timed itself, in seconds.
  static double timedSeconds(const Run& run) { return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit); }

  /// The time of an iteration of a benchmark, in the unit that `what` ends with, against a bound in that unit.
  void time(const std::string& what, const std::string& name, double bound) const {
    if (const Run* run = find(name)) print(what.c_str(), seconds(*run) * bench::unitsOf(what), bound);
  }
  /// The same of a benchmark that times its operations itself.
  void timed(const std::string& what, const std::string& name, double bound) const {
    if (const Run* run = find(name)) print(what.c_str(), timedSeconds(*run) * bench::unitsOf(what), bound);
  }
  /// The time per iteration of one benchmark against that of another that does `timesTheWork` times less.
  void ratio(const char* what, const std::string& measured, const std::string& baseline, double timesTheWork, double bound) const {
    const Run* const run = find(measured);
    const Run* const base = find(baseline);
    if (run && base) print(what, seconds(*run) / seconds(*base) / timesTheWork, bound);
  }
  /// The same for benchmarks that time their operations themselves, and leave out what they do between them.
  void timedRatio(const std::string& what, const std::string& measured, const std::string& baseline, double bound) const {
    const Run* const run = find(measured);
    const Run* const base = find(baseline);
    if (run && base) print(what.c_str(), timedSeconds(*run) / timedSeconds(*base), bound);
  }
  /// The dearest single operation on a list of so many rows against that on a list of 100.
  void dearest(const std::string& what, const std::string& name, const std::string& rows, double bound,
               const std::string& baseRows = "100") const {
    counterRatio(what, name, rows, baseRows, "dearest", bound);
  }
  /// A counter, of seconds, bytes or a count, in the unit that `what` ends with, against a bound in that unit.
  void counter(const std::string& what, const std::string& name, const std::string& counter, double bound) const {
    const Run* const run = find(name);
    if (run && run->counters.contains(counter)) print(what.c_str(), run->counters.at(counter).value * bench::unitsOf(what), bound);
  }
  /// A counter of a benchmark at one argument against the same at another; `base` is found from `name/rows`.
  void counterRatio(const std::string& what, const std::string& name, const std::string& rows, const std::string& base,
                    const std::string& counter, double bound) const {
    const Run* const run = find(name + "/" + rows);
    std::string baseName = name + "/" + base;
    if (base.starts_with("../")) baseName = name.substr(0, name.rfind('/')) + "/" + base.substr(3);
    const Run* const other = find(baseName);
    if (run && other && run->counters.contains(counter) && other->counters.contains(counter))
      print(what.c_str(), run->counters.at(counter).value / other->counters.at(counter).value, bound);
  }
  void print(const char* what, double measured, double bound) const { bounds_.print(what, measured, bound); }

  bench::Bounds& bounds_;
  std::map<std::string, Run> runs_;
};

/// What the bench takes of its own, which its help gives before the bench library's.
constexpr const char* ownHelp =
    "Usage: layout-bench [--bounds-scaled-by=FACTOR] [the bench library's options]\n"
    "Times what layouts cost to build, to keep and to draw, and closes with each figure that matters beside its bound.\n"
    "  --bounds-scaled-by=FACTOR   holds each figure to FACTOR times its bound: a number, 0 or more (0 tries that a missed bound\n"
    "                              fails)\n"
    "Exits with 0 where every figure held its bound; with 1 where one was missed, where an argument is wrong or where a line of\n"
    "standard output was lost, each said in one line.\n"
    "\n"
    "The bench library's options:\n";

/// The value of the bench library's option `name` where `argument` is it, given as the library takes it: "--name=value", or with one
/// dash, or "--name" alone, whose value is then empty.
std::optional<std::string_view> valueOf(std::string_view argument, std::string_view name) {
  if (!argument.starts_with('-')) return std::nullopt;
  argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
  if (!argument.starts_with(name)) return std::nullopt;
  argument.remove_prefix(name.size());
  if (argument.empty()) return argument;
  if (!argument.starts_with('=')) return std::nullopt;
  return argument.substr(1);
}

/// Why the bench library would refuse `argument`, or nothing. It refuses these by printing its help and ending well, or with a line
/// that names no program, so the bench says them first, as it says its own.
std::optional<std::string> refusalOf(std::string_view argument) {
  const auto oneOf = [](std::string_view value, std::initializer_list<std::string_view> kinds) {
    return std::ranges::find(kinds, value) != kinds.end();
  };
  for (const char* const name : {"benchmark_format", "benchmark_out_format"}) {
    if (const auto value = valueOf(argument, name); value && !oneOf(*value, {"console", "json", "csv"}))
      return "a format is console, json or csv";
  }
  if (const auto unit = valueOf(argument, "benchmark_time_unit"); unit && !oneOf(*unit, {"ns", "us", "ms", "s"}))
    return "a unit of time is ns, us, ms or s";
  if (const auto colour = valueOf(argument, "benchmark_color"); colour && colour->empty()) return "say auto, true or false";
  if (const auto file = valueOf(argument, "benchmark_out"); file && !file->empty()) {
    errno = 0;
    // Opened to append, so that a file that holds something is left as it is until the library opens it to write.
    std::FILE* const out = std::fopen(std::string(*file).c_str(), "a");
    if (out == nullptr) return "cannot be written: " + std::generic_category().message(errno);
    std::fclose(out);
  }
  return std::nullopt;
}

/// The bench library's standard error, but for the line with which it refuses a filter that it cannot read or that no benchmark
/// matches, which is kept for the bench to say in its own words.
class LibraryErrors final : public std::streambuf {
 public:
  const std::string& refusal() const { return refusal_; }

 private:
  int_type overflow(int_type character) override {
    if (traits_type::eq_int_type(character, traits_type::eof())) return traits_type::not_eof(character);
    line_ += traits_type::to_char_type(character);
    if (line_.back() == '\n') pass();
    return character;
  }
  int sync() override {
    pass();
    return std::fflush(stderr) == 0 ? 0 : -1;
  }
  void pass() {
    if (line_.starts_with("Failed to match any benchmarks") || line_.starts_with("Could not compile benchmark re: ")) {
      refusal_ += line_;
    } else {
      std::fputs(line_.c_str(), stderr);
    }
    line_.clear();
  }

  std::string line_;
  std::string refusal_;
};

/// The one line that says why no benchmark ran: the filter given, and what the library found wrong with it.
std::string noBenchmark(const std::string& refusal) {
  constexpr std::string_view unreadable = "Could not compile benchmark re: ";
  std::string cause = "no benchmark's name matches it; --benchmark_list_tests=true names them";
  if (refusal.starts_with(unreadable)) {
    cause = "not a regular expression: " + refusal.substr(unreadable.size());
    while (!cause.empty() && (cause.back() == '\n' || cause.back() == ' ')) cause.pop_back();
  }
  return "--benchmark_filter=" + benchmark::GetBenchmarkFilter() + ": " + cause;
}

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
  FigureReporter reporter(bounds);
  LibraryErrors libraryErrors;
  std::ostream libraryErrorStream(&libraryErrors);
  reporter.SetErrorStream(&libraryErrorStream);
  errno = 0;
  const std::size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
  // What the library left without its line's end.
  libraryErrorStream.flush();
  if (ran == 0) throw std::invalid_argument(noBenchmark(libraryErrors.refusal()));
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

// What lists cost: filled, drawn, scrolled, tapped and emptied, their rows taken out one by one, what comes to the frame cache while
// they show, how far their rows reach past their boxes, and the heap that they keep once their rows have gone. The dearest single
// operations are timed each on its own, as `bench::DearestCall` takes them.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "arrival.h"
#include "ccs_ui/guild/guildWin_applyItem_ExportJson.h"
#include "ccs_ui/guild_wars/gvgList_ExportJson.h"
#include "clocks.h"
#include "dearest.h"
#include "engine/button.h"
#include "engine/painter.h"
#include "engine/scroll_view.h"
#include "figures.h"
#include "host.h"
#include "support/allocations.h"

namespace {

using bench::owner;
using bench::processorSecondsOf;
using bench::secondsOf;
using bench::threadSeconds;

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
BENCHMARK_CAPTURE(HeapAfterRowsHaveGone, layers, false)->Iterations(1);
BENCHMARK_CAPTURE(HeapAfterRowsHaveGone, listRows, true)->Iterations(1);

/// The rows of the closing table that are figures of these benchmarks.
void rowsOfTheTable(const bench::Figures& figures) {
  figures.ratio("A row among 10,000 against one among 100", "GuildRows/10000", "GuildRows/100", 100, 1.5);
  // Within one frame at 60 frames a second, and with the first frame, which measures every row, within two.
  figures.time("Filling a list with 10,000 guild rows again (ms)", "GuildRows/10000", 16);
  figures.time("The same and its first frame (ms)", "GuildRowsAndFirstFrame/10000", 32);
  figures.time("The same, each row given a name once in the list (ms)", "NamedGuildRowsAndFirstFrame/10000", 32);
  figures.ratio("A tap on a list of 10,000 rows against 100", "TapOnLongList/10000", "TapOnLongList/100", 1, 4);
  figures.ratio("A tap on a list of 100,000 rows against 100", "TapOnLongList/100000", "TapOnLongList/100", 1, 4);
  for (const auto& [kind, name] : {std::pair{"drawn layers", "layers"}, std::pair{"list rows removed one at a time", "listRows"}})
    figures.counter(("Heap kept after 300,000 " + std::string(kind) + " have gone (MB)").c_str(),
                    "HeapAfterRowsHaveGone/" + std::string(name), "heap", 1);
  figures.ratio("A frame of a list of 10,000 rows against 100", "FrameOfLongList/10000", "FrameOfLongList/100", 1, 4);
  figures.ratio("A frame of a list of 100,000 rows against 100", "FrameOfLongList/100000", "FrameOfLongList/100", 1, 4);
  figures.ratio("A paint outside the scene of a list of 100,000 rows against 100", "PaintOutsideTheScene/100000",
                "PaintOutsideTheScene/100", 1, 1.5);
  // What a frame or a tap looks at follows what is in view, wherever the list is scrolled and however long it is: a frame that
  // walked the rows up to those in view would cost 9 times as much at 90%. On a core that another process shared the frames at 90%
  // took 1.10 times those at 10%, and the list lies otherwise in the caches between them.
  for (const auto& [share, written] : {std::pair{"50", "50%"}, std::pair{"90", "90%"}})
    figures.ratio(("A frame of 300,000 rows scrolled to " + std::string(written) + " against 10%").c_str(),
                  "FrameOfAScrolledList/300000/" + std::string(share), "FrameOfAScrolledList/300000/10", 1, 1.25);
  figures.ratio("A tap on a list of 100,000 rows against 10,000", "TapOnLongList/100000", "TapOnLongList/10000", 1, 1.25);
  // On 100,000 rows, a frame that comes costs the measures of the rows that show it: of none, and the next frame is a steady one;
  // or of those, as when a setter of each tells its row.
  for (const auto& [what, arrival] :
       {std::pair{"64 frames that no row shows came resized", "1"}, std::pair{"64 frames of new names came", "2"},
        std::pair{"a frame that no row shows came resized", "3"}})
    figures.timedRatio("A frame after " + std::string(what) + ", against steady", "FrameAfterArrival/100000/" + std::string(arrival),
                       "FrameAfterArrival/100000/0", 2);
  for (const auto& [what, arrival] :
       {std::pair{"a sheet resized 1,000 rows' badge", "4"}, std::pair{"1,000 rows' badge came resized", "5"}})
    figures.timedRatio("A frame after " + std::string(what) + ", against setters", "FrameAfterArrival/100000/" + std::string(arrival),
                       "FrameAfterArrival/100000/6", 2);
  // A picture that many controls share is told to each once, through the link of the first picture of its look: an arrival walks as
  // many links as there are controls of the looks that show it, however often their ties have met it.
  figures.time("The arrival of a pressed picture that 10,000 buttons of two looks share (ms)", "ArrivalSharedByButtons/10000", 1);
  // What a view kept of the reach of the children that it held goes with the last of them.
  figures.ratio("A frame of a scroll view emptied one row at a time and filled again, against one filled once", "FrameOfARefilledView/1",
                "FrameOfARefilledView/0", 1, 1.25);
  // What a view keeps of how far its rows reach is found anew from the rows that stay, once, when the one that reached farthest
  // leaves, and is left as it is when another leaves.
  figures.timedRatio("Steady frame after the far row of 100,000 left, against fresh", "FrameAfterAFarRowLeft/1", "FrameAfterAFarRowLeft/0",
                     1.25);
  figures.timedRatio("First frame after it left, against one that measures all rows", "FrameAfterAFarRowLeft/2", "FrameAfterAFarRowLeft/5",
                     0.5);
  figures.timedRatio("First frame after a row left them, against steady", "FrameAfterAFarRowLeft/3", "FrameAfterAFarRowLeft/4", 1.5);
  // What the bounds of a single removal from a long list hold is that it does not grow with the rows, where a walk of them would
  // cost a thousand times its cost at 100. How far it stands above that is what the machine's caches make of a list that lies in
  // none of them, as the 100 rows lie in the nearest: 2 to 9 times at 10,000 and 100,000 rows on the machines measured.
  figures.ratio("Taking a row out of 10,000 rows against 100", "TakeRowOutOfLongList/10000", "TakeRowOutOfLongList/100", 1, 16);
  figures.ratio("Taking a row out of 100,000 rows against 100", "TakeRowOutOfLongList/100000", "TakeRowOutOfLongList/100", 1, 16);
  // Each single operation counts at the least that it took in runs alike, so that the short list that it is held against is one
  // that the runs after the first find in the nearest cache, as they never find the long one. A frame stands at 3 to 6 times, and
  // more on 100,000 rows, where one that measured every row would be a thousand times. A removal after a frame reads what the
  // frame left of the list's structures: 1 to 19 times on 10,000 and 100,000 rows, quiet or busy, bound as the first removal
  // after a change below.
  for (const auto& [rows, written, bound, removal] : {std::tuple{"10000", "10,000", 8, 32}, std::tuple{"100000", "100,000", 16, 48}}) {
    const std::string among = std::string(" of ") + written + " rows against 100";
    figures.dearest("Dearest frame with a pulsing row" + among, "FrameWithAPulsingRow", rows, bound);
    figures.dearest("Dearest removal after a pulse" + among, "RemovalAfterAPulse", rows, removal);
    // The list's first removal, among them, costs alike whatever the length; on 100 rows the rest take too little to time.
    figures.dearest("Dearest of 20 removals" + std::string(" of ") + written + " rows against 1,000", "RemovalsFromTheMiddle", rows,
                    removal, "1000");
  }
  // The first removal from a list just filled, right after a frame in which one row changed, which it places again: what it reads
  // of the list's structures is in no cache, and more of it as the list grows: 5 to 16 and 8 to 22 times on the machines measured,
  // quiet or busy, as the caches of each make it, where a walk of the rows would be a thousand times.
  for (const auto& [rows, written, bound] : {std::tuple{"10000", "10,000", 32}, std::tuple{"100000", "100,000", 48}})
    figures.counterRatio("Median first removal after a change" + std::string(" of ") + written + " rows against 100", "RemovalAfterAChange",
                         rows, "100", "median", bound);
  // A run of children: each dearest single addition under a 16th of a frame, each dearest single removal against that at 100.
  for (const auto& [rows, written] : {std::pair{"100", "100"}, std::pair{"10000", "10,000"}, std::pair{"300000", "300,000"}}) {
    const std::string from = std::string(" from ") + written + " children (ms)";
    for (const auto& [kind, name] : {std::pair{"node", "ANodeGrowingAndShrinking/"}, std::pair{"list", "AListGrowingAndShrinking/"}})
      figures.counter(("Dearest addition to a " + std::string(kind) + " growing" + from).c_str(), name + std::string(rows), "addition", 1);
  }
  for (const auto& [rows, written] : {std::pair{"10000", "10,000"}, std::pair{"300000", "300,000"}}) {
    const std::string among = std::string(" of ") + written + " children against 100";
    figures.counterRatio("Dearest removal from random places" + among + ", a node", "ANodeGrowingAndShrinking", rows, "100", "removal", 20);
    figures.counterRatio("Dearest removal from random places" + among + ", a list", "AListGrowingAndShrinking", rows, "100", "removal", 20);
    const std::string list = std::string(" of ") + written + " rows";
    // 0.9 to 3.4 times, quiet or busy, where a removal that walked the rows added would grow with them.
    figures.counterRatio("Dearest removal after n/32 rows added against none" + list, "RemovalsAfterAddedRows/added", rows,
                         "../none/" + std::string(rows), "dearest", 8);
    // The first gives back the room of the rows that went, which the list of 10 never had: 0.3 MB in pages at 10,000 rows, 8.4 MB
    // at 300,000, 4 to 11 and 26 to 35 times the arrange() of a list of 10 that lies in the nearest cache, as the heap takes the
    // pages back, where walking the numbers that the rows had held cost some 9,000 times.
    figures.counterRatio("First arrange() of 10 rows left" + list + " against a list of 10", "ArrangeAfterAShrink", rows, "10", "arrange",
                         std::string_view(rows) == "300000" ? 96 : 32);
    figures.counterRatio("Next arrange() of 10 rows left" + list + " against a list of 10", "ArrangeAfterAShrink", rows, "10", "again", 4);
    // What a view keeps of the rows that left costs its frames nothing: the first finds the farthest reach anew from the 10 rows.
    // Those of 300,000 lie apart among the room of the rows that went, each cold, as they did before a view kept a row's reach.
    const std::string view = std::string(" of a scroll view") + list;
    figures.counterRatio("First frame of 10 rows left" + view + " against a view of 10", "FrameAfterAShrink", rows, "10", "first",
                         std::string_view(rows) == "300000" ? 8 : 4);
    figures.counterRatio("Next frame of 10 rows left" + view + " against a view of 10", "FrameAfterAShrink", rows, "10", "again", 4);
    const bench::Run* const shrunk = figures.find("ArrangeAfterAShrink/" + std::string(rows));
    const bench::Run* const always = figures.find("ArrangeAfterAShrink/10");
    const std::string heap = "Heap of 10 rows left" + list + " over a list of 10 (MB)";
    if (shrunk && always)
      figures.print(heap.c_str(), (shrunk->counters.at("heap").value - always->counters.at("heap").value) * bench::unitsOf(heap), 1);
  }
}
const bench::FigureRows tableRows(rowsOfTheTable);

// Lists of rows that reach past their boxes. A benchmark of them stands here with its registration, and its figures among the rows
// below, which the closing table gives after those of the lists above.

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

BENCHMARK(ListOfReachingRows)->Arg(10'000)->Arg(longestRun)->Iterations(runsAlike);

/// The rows of the closing table that are figures of the lists of reaching rows.
void rowsOfReachingRows(const bench::Figures& figures) {
  // Each row of the list reaches past its box and is measured in the first frame, which costs what it costs per row, however long:
  // the rows of 300,000, 30 times as many, lie in no cache, and the ratio stood at 77 to 110 in the wall clock's time on a loaded
  // machine, and 191 on a core that another process shared; a frame that walked the rows for each row would stand at 900 and more.
  figures.counterRatio("First frame of 300,000 rows that reach past their boxes against 10,000", "ListOfReachingRows", "300000", "10000",
                       "first", 200);
  for (const auto& [rows, written] : {std::pair{"10000", "10,000"}, std::pair{"300000", "300,000"}}) {
    // A list whose every row reaches past its box as the others do keeps that reach once, and a count of the rows.
    figures.counter("Heap that the first frame of a list of " + std::string(written) + " rows that all reach past their boxes holds (MB)",
                    "ListOfReachingRows/" + std::string(rows), "heap", 0.01);
  }
}
const bench::FigureRows reachingRowsOfTheTable(rowsOfReachingRows);

/// How the rows of a list of 100 by 100 reach past their boxes of 100 by 10, each by the part of 1 by 1 that it holds at a height: as
/// the counted operations of the same names have them.
struct RowReach {
  float (*height)(int row);
};
constexpr RowReach eightKinds{[](int row) { return 11.f + static_cast<float>(row % 8); }};
constexpr RowReach different{[](int row) { return 11 + static_cast<float>(row) / 1000; }};
constexpr RowReach below{[](int row) { return -12 - static_cast<float>(row) / 1000; }};
// A third above, each otherwise, a third below, each otherwise, and a third within their boxes.
constexpr RowReach mixed{[](int row) {
  return row % 3 == 0 ? 11 + static_cast<float>(row) / 1000 : row % 3 == 1 ? -12 - static_cast<float>(row) / 1000 : 5.f;
}};

/// A list of 100 by 100 in the scene, filled with so many rows that reach as `reach` says.
engine::ListView& listOfRowsThatReach(viewer::Owner& host, const RowReach& reach, std::size_t count) {
  auto* list = host.engine().scene().addChild(parentForRows<engine::ListView>());
  list->setSize({100, 100});
  for (std::size_t made = 0; made < count; ++made) {
    auto row = std::make_unique<engine::Node>();
    row->setSize({100, 10});
    auto* part = row->addChild(std::make_unique<engine::Panel>());
    part->setSize({1, 1});
    part->setPosition({0, reach.height(static_cast<int>(made))});
    list->addChild(std::move(row));
  }
  return *list;
}

/// The first frame of a list of so many rows that reach as `reach` says, which measures every row, and what the heap holds more after
/// it. Each iteration runs alike, and each figure is the least that it took.
void RowsThatReach(benchmark::State& state, const RowReach& reach) {
  const auto count = static_cast<std::size_t>(state.range(0));
  viewer::Owner& host = owner();
  double first = INFINITY;
  double heap = INFINITY;
  for (auto _ : state) {
    engine::ListView& list = listOfRowsThatReach(host, reach, count);
    const std::size_t heapBefore = support::heapInUse();
    first = std::min(first, processorSecondsOf([&] { (void)host.engine().scene().paint(); }));
    heap = std::min(heap, static_cast<double>(support::heapInUse()) - static_cast<double>(heapBefore));
    state.PauseTiming();
    (void)list.removeFromParent();
    state.ResumeTiming();
  }
  state.counters["first"] = first;
  state.counters["heap"] = heap;
}

/// The same list, drawn, emptied from its end with a frame after each removal: the least that a removal and its frame took, on the
/// mean of the whole emptying, of the runs alike.
void RowsThatReachEmptied(benchmark::State& state, const RowReach& reach) {
  const auto count = static_cast<std::size_t>(state.range(0));
  viewer::Owner& host = owner();
  engine::Engine& engine = host.engine();
  double emptying = INFINITY;
  std::vector<std::unique_ptr<engine::Node>> taken;
  taken.reserve(count);
  for (auto _ : state) {
    engine::ListView& list = listOfRowsThatReach(host, reach, count);
    (void)engine.scene().paint();
    emptying = std::min(emptying, processorSecondsOf([&] {
                          while (!list.children().empty()) {
                            taken.push_back(list.children().back()->removeFromParent());
                            engine.update(1.f / 60);
                            benchmark::DoNotOptimize(engine.scene().paint().data());
                          }
                        }));
    state.PauseTiming();
    taken.clear();
    (void)list.removeFromParent();
    state.ResumeTiming();
  }
  state.counters["removal"] = emptying / static_cast<double>(count);
}

BENCHMARK_CAPTURE(RowsThatReach, eightKinds, eightKinds)->Arg(10'000)->Arg(longestRun)->Iterations(runsAlike);
BENCHMARK_CAPTURE(RowsThatReach, different, different)->Arg(10'000)->Arg(longestRun)->Iterations(runsAlike);
BENCHMARK_CAPTURE(RowsThatReach, below, below)->Arg(10'000)->Arg(longestRun)->Iterations(runsAlike);
BENCHMARK_CAPTURE(RowsThatReach, mixed, mixed)->Arg(10'000)->Arg(longestRun)->Iterations(runsAlike);
BENCHMARK_CAPTURE(RowsThatReachEmptied, eightKinds, eightKinds)->Arg(1'000)->Arg(10'000)->Iterations(runsAlike);
BENCHMARK_CAPTURE(RowsThatReachEmptied, different, different)->Arg(1'000)->Arg(10'000)->Iterations(runsAlike);
BENCHMARK_CAPTURE(RowsThatReachEmptied, below, below)->Arg(1'000)->Arg(10'000)->Iterations(runsAlike);
BENCHMARK_CAPTURE(RowsThatReachEmptied, mixed, mixed)->Arg(1'000)->Arg(10'000)->Iterations(runsAlike);

/// The rows of the closing table that are figures of the lists of rows that reach otherwise.
void rowsOfRowsThatReach(const bench::Figures& figures) {
  const std::pair<const char*, const char*> kinds[] = {{"eightKinds", ", of 8 kinds,"},
                                                       {"different", ", each otherwise,"},
                                                       {"below", ", below them, each otherwise,"},
                                                       {"mixed", ", above, below or within them,"}};
  // However the rows reach, the first frame measures each at what it costs per row: 36 to 48 times at 30 times the rows, quiet or on
  // a shared core, as the rows of 300,000 lie in no cache; a frame that walked the rows for each row would stand at 900.
  for (const auto& [name, written] : kinds) {
    figures.counterRatio("First frame of 300,000 rows that reach past their boxes" + std::string(written) + " against 10,000",
                         "RowsThatReach/" + std::string(name), "300000", "10000", "first", 200);
  }
  // Taking out the row that reaches farthest finds what the rest reach without walking them: 1.03 to 1.07 times, quiet or busy,
  // where a walk of the reaches kept for each removal stood at 5.2 to 6.9.
  for (const auto& [name, written] : kinds) {
    figures.counterRatio("A removal and frame emptying 10,000 rows that reach past their boxes" + std::string(written) + " against 1,000",
                         "RowsThatReachEmptied/" + std::string(name), "10000", "1000", "removal", 3);
  }
  // A number for each side of each row, 2.1 MB, where a reach kept for each row on its own held 12.6 MB.
  figures.counter("Heap that the first frame of a list of 300,000 rows that reach past their boxes each otherwise holds (MB)",
                  "RowsThatReach/different/300000", "heap", 4);
}
const bench::FigureRows rowsThatReachOfTheTable(rowsOfRowsThatReach);

}  // namespace

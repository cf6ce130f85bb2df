// What layouts cost to build and to keep, a frame of a screen that does not change, the setters that owners call most, and taps
// through nodes nested as deep as the scene allows.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/button.h"
#include "engine/scroll_view.h"
#include "figures.h"
#include "host.h"
#include "platform/sdl/canvas.h"
#include "support/allocations.h"

namespace {

using bench::owner;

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
// Depth, on the edge, a button innermost. Below the deepest scroll view the button makes one level more.
BENCHMARK_CAPTURE(TapOverNestedNodes, views, true)->ArgsProduct({{100, engine::Node::maxDepth - 1}, {0, 1}, {0, 1}});
BENCHMARK_CAPTURE(TapOverNestedNodes, panels, false)->ArgsProduct({{100, engine::Node::maxDepth}, {0, 1}, {0, 1}});

/// The rows of the closing table that are figures of these benchmarks.
void rowsOfTheTable(const bench::Figures& figures) {
  figures.ratio("A widget against a bare node", "BuildAll", "BareNodes", 1, 4);
  figures.counter("Heap per widget (bytes)", "BuildAll", "bytes/widget", 600);
  figures.counter("Allocations in all frames of the bag window", "Frame/bag", "allocations", 0);
  figures.counter("Allocations in all frames of the dreamland window", "Frame/dreamland", "allocations", 0);
  figures.time("Drawing the bag window in software (ms)", "DrawBagInSoftware", 16);
  // Each setter makes the one check of its thread, which a node in no scene passes at the cost of one test of one field, and one of
  // the running scene at the cost of a call.
  figures.ratio("Setters of nodes in no scene against plain stores", "OwnerSetters/0", "OwnerSetters/2", 1, 2.5);
  figures.ratio("Setters of a running scene's nodes against plain stores", "OwnerSetters/1", "OwnerSetters/2", 1, 10);
  figures.ratio("A tap over nested scroll views against panels, as deep as can be", "TapOverNestedNodes/views/999/0/0",
                "TapOverNestedNodes/panels/1000/0/0", 1, 10);
  for (const auto& [kind, deepest] : {std::pair{"panels", "1000"}, std::pair{"scroll views", "999"}}) {
    const std::string name = std::string("TapOverNestedNodes/") + (deepest == std::string("1000") ? "panels/" : "views/");
    for (const auto& [where, edge] : {std::pair{"inside", "0"}, std::pair{"on the edge", "1"}}) {
      for (const auto& [target, button] : {std::pair{"a panel", "0"}, std::pair{"a button", "1"}}) {
        const std::string what = std::string("A tap ") + where + " on " + target + " under 1,000 nested " + kind + " against 100";
        const std::string args = std::string("/") + edge + "/" + button;
        figures.ratio(what.c_str(), name + deepest + args, name + "100" + args, 1, 20);
      }
    }
  }
}
const bench::FigureRows rows(rowsOfTheTable);

}  // namespace

// The work of a few operations that the engine's hot paths take, done the same way each time, for an instruction counter to compare
// two builds by. Each runs in a function whose name begins with `counted`, outside of which nothing need be counted:
//
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*counted*' build/layout-instructions OPERATION

#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

#include "ccs_ui/guild/guildWin_applyItem_ExportJson.h"
#include "ccs_ui/guild_wars/gvgList_ExportJson.h"
#include "engine/scroll_view.h"
#include "viewer/owner.h"

namespace {

constexpr int rows = 10'000;
constexpr int removals = 1'000;
constexpr int frames = 100;

/// Builds and destroys every layout once.
[[gnu::noinline]] void countedBuilding() {
  for (const catalogue::Entry& entry : catalogue::all()) entry.make([](double) {});
}

/// Fills the list, which is in the running scene, with guild rows.
void fill(engine::ListView& list) {
  for (int row = 0; row < rows; ++row) list.addChild(std::make_unique<ccs_ui::guildWin_applyItem_ExportJson>());
}

[[gnu::noinline]] void countedFill(engine::ListView& list) { fill(list); }

/// The guild melee's points list, filled with guild rows and scrolled to its middle, as the bench has it; the filling is counted if
/// `counted` is set.
engine::ListView& longList(viewer::Owner& host, bool counted = false) {
  auto& page = dynamic_cast<ccs_ui::gvgList_ExportJson&>(host.build(*catalogue::find("gvgList_ExportJson")));
  engine::ListView& list = *page.ccui_ListView;
  counted ? countedFill(list) : fill(list);
  list.scrollTo(list.scrollLimit() / 2);
  host.engine().scene().paint();
  return list;
}

/// Takes out the row in the middle again and again, each kept so that destroying it is not counted.
[[gnu::noinline]] void countedRemovals(engine::Node& parent, std::vector<std::unique_ptr<engine::Node>>& taken) {
  for (int removal = 0; removal < removals; ++removal) taken.push_back(parent.children()[parent.children().size() / 2]->removeFromParent());
}

[[gnu::noinline]] void countedFrames(engine::Engine& engine) {
  for (int frame = 0; frame < frames; ++frame) {
    engine.update(1.f / 60);
    (void)engine.scene().paint();
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view operation = argc == 2 ? argv[1] : "";
  viewer::Art art(STAND_IN_ART);
  viewer::Owner host(art);
  std::vector<std::unique_ptr<engine::Node>> taken;
  taken.reserve(removals);
  if (operation == "building") {
    countedBuilding();
  } else if (operation == "list-removals") {
    countedRemovals(longList(host), taken);
  } else if (operation == "node-removals") {
    engine::Node& node = *host.engine().scene().addChild(std::make_unique<engine::Panel>());
    for (int row = 0; row < rows; ++row) node.addChild(std::make_unique<engine::Panel>());
    countedRemovals(node, taken);
  } else if (operation == "bag-frames") {
    host.build(*catalogue::find("bagWin_ExportJson"));
    countedFrames(host.engine());
  } else if (operation == "list-frames") {
    longList(host);
    countedFrames(host.engine());
  } else if (operation == "list-fill") {
    // The rows are destroyed once they are counted.
    longList(host, /*counted=*/true).removeAllChildren();
  } else {
    std::fputs("usage: layout-instructions building|list-removals|node-removals|bag-frames|list-frames|list-fill\n", stderr);
    return 1;
  }
  return 0;
}

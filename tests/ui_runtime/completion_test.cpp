/*
 * Checks when a streamed layout reports that its sheets have arrived, how often, and with what
 * time. The fixture's fake hands over a sheet when a test calls deliver, or within the request if
 * the sheet is listed as immediate, and its clock moves only when a test moves it. Sample layouts
 * request two sheets or none, and their handlers usually append the seconds they are given to a
 * shared list. The later tests cover handlers that throw, replace themselves or destroy layouts,
 * and memory that runs out.
 */
#include <array>

#include "support/allocations.h"
#include "support/engine_test.h"
#include "ui_runtime/streamed_layout.h"

namespace ui {
namespace {

using testing::ElementsAre;

class TwoSheets final : public ReportingLayout {
 public:
  UI_REPORTING(TwoSheets, "common", "bag");
  UI_TOP(ccui_root, panel(100, 100));
  UI_WIDGET(ccui_bg, ccui_root, image("bg.png"));
};

// Without sheets the report comes from finishConstruction, before the caller has the object. The
// constructor therefore stores self first, and calls it from its own body, when the widgets below
// are already initialised.
class NoSheets final : public ReportingLayout {
 public:
  explicit NoSheets(CompleteHandler handler, NoSheets*& self) : ReportingLayout({}, std::move(handler)) {
    self = this;
    finishConstruction();
  }
  UI_TOP(ccui_root, panel(100, 100));
  UI_WIDGET(ccui_title, ccui_root, label("背包", 20, {}));
};

// Requests its sheets in the opposite order to TwoSheets and takes no handler.
class Silent final : public StreamedLayout {
 public:
  UI_STREAMED(Silent, "bag", "common");
  UI_TOP(ccui_root, panel(100, 100));
};

class Completion : public support::EngineTest {
 protected:
  // The one frame is in "bag", the second sheet delivered, so ccui_bg waits until then.
  Completion() { fake.sheets = {{"common", {}}, {"bag", {{"bg.png", support::frameOf({10, 10})}}}}; }
  CompleteHandler record() {
    return [this](double seconds) { reports.push_back(seconds); };
  }
  void deliverBoth() {
    fake.deliver("common");
    fake.deliver("bag");
  }

  std::vector<double> reports;
};

TEST_F(Completion, ComesOnceWithTheLastSheetAndTellsTheTimeSinceTheRequests) {
  struct Case {
    std::vector<std::string> immediate;
    std::vector<std::string> later;
  };
  // With 0.25 seconds before each later delivery, the rounds must report 0.5, 0.25 and 0. These
  // are exact in binary, so they can be compared for equality.
  for (const auto& [immediate, later] : {Case{{}, {"bag", "common"}}, Case{{"common"}, {"bag"}}, Case{{"common", "bag"}, {}}}) {
    SCOPED_TRACE(immediate.size());
    // A new engine for each round, so that sheets from the round before are not already there.
    const engine::Engine fresh(fake.ports());
    fake.immediate = immediate;
    reports.clear();
    TwoSheets layout(record());
    EXPECT_EQ(layout.ccui_bg->isWaiting(), !later.empty());
    for (const std::string& sheet : later) {
      EXPECT_TRUE(reports.empty());
      fake.time += 0.25;
      fake.deliver(sheet);
    }
    layout.addImageCompleteCallBack();  // a stray report is dropped
    EXPECT_THAT(reports, ElementsAre(0.25 * static_cast<double>(later.size())));
    // The stray report above must not raise the count past the two sheets.
    EXPECT_EQ(layout.loadImageCompleteCount, 2U);
    EXPECT_TRUE(layout.isOperation && layout.loadDisplayImageCompelete);
  }
}

TEST_F(Completion, WithoutSheetsComesInsideTheConstructorWithAllMembersSet) {
  NoSheets* self = nullptr;
  std::string_view title;
  // The handler goes through self because layout cannot be used yet while its constructor runs.
  const NoSheets layout([&](double) { title = self->ccui_title->text(); }, self);
  EXPECT_EQ(title, "背包");
  EXPECT_TRUE(layout.textures.empty());
}

TEST_F(Completion, WithoutAHandlerReportsAreOnlyCounted) {
  const TwoSheets layout;
  deliverBoth();
  EXPECT_EQ(layout.loadImageCompleteCount, 2U);
  EXPECT_FALSE(layout.isOperation || layout.loadDisplayImageCompelete);
}

TEST_F(Completion, IsSilencedForGoodByAReportThatFindsIsDestory) {
  TwoSheets layout(record());
  layout.isDestory = true;
  fake.deliver("common");
  layout.isDestory = false;
  fake.deliver("bag");
  EXPECT_TRUE(reports.empty());
  // One of the two reports is not counted, so the count never reaches 2, even though the flag is
  // cleared again.
  EXPECT_EQ(layout.loadImageCompleteCount, 1U);
}

TEST_F(Completion, NeverComesIfASheetCannotBeRead) {
  fake.sheets.erase("bag");
  const TwoSheets layout(record());
  deliverBoth();
  EXPECT_TRUE(reports.empty());
}

TEST_F(Completion, TexturesListsTheResolvedFilesInTheOrderOfTheRequests) {
  const Silent layout;
  EXPECT_THAT(fake.sheetsRead, ElementsAre("bag", "common"));
  EXPECT_THAT(layout.textures, ElementsAre(engine::SheetFiles{"/art/bag.plist", "/art/bag.png"},
                                           engine::SheetFiles{"/art/common.plist", "/art/common.png"}));
}

TEST_F(Completion, ALayoutMayBeDestroyedBeforeItsSheetsArrive) {
  scene.addChild(std::make_unique<TwoSheets>(record()))->removeFromParent();
  deliverBoth();
  runFrame();
  EXPECT_TRUE(reports.empty());
  // The sheet still reaches the engine, though the layout that asked for it is gone.
  EXPECT_TRUE(frameNamed("bg.png"));
}

// The game catches what the first layout's handler throws; the second one, waiting for the same sheets, is told all the same.
TEST_F(Completion, ComesToEveryLayoutWhateverTheHandlerOfAnotherThrows) {
  const TwoSheets first([](double) { throw std::runtime_error("first"); });
  const TwoSheets second(record());
  fake.deliver("common");
  EXPECT_THROW(fake.deliver("bag"), std::runtime_error);
  // The clock has not moved since the requests, hence 0 seconds.
  EXPECT_THAT(reports, ElementsAre(0));
  // The flag is set on the first layout too, although its handler threw.
  EXPECT_TRUE(first.loadDisplayImageCompelete && second.loadDisplayImageCompelete);
}

// Memory that runs out as the last sheet arrives either keeps the sheet out, and the layout waits, or lets the report come once.
TEST_F(Completion, ComesOnceOrNotAtAllWhenMemoryRunsOutAsTheLastSheetArrives) {
  /// With state of its own, as an owner's handler often has, so that it is held on the heap and copying it takes memory.
  struct Counting {
    // A pointer, so that all copies of the handler count in the same place.
    int* calls;
    std::array<char, 64> state{};
    void operator()(double /*seconds*/) const { ++*calls; }
  };
  // Each round lets one more allocation succeed before the failure, until a delivery finishes
  // without reaching it; that round is the last.
  for (std::size_t allocations = 0;; ++allocations) {
    SCOPED_TRACE("allocation " + std::to_string(allocations) + " fails");
    const engine::Engine fresh(fake.ports());
    int calls = 0;
    const TwoSheets layout(Counting{&calls});
    fake.deliver("common");
    support::failAllocationAfter(allocations);
    try {
      fake.deliver("bag");
    } catch (const std::bad_alloc&) {  // NOLINT(bugprone-empty-catch): what the layout did is looked at below
    }
    const bool reached = !support::allocationFailurePending();
    // Switched off before the checks, which may allocate memory themselves.
    support::failAllocationAfter(std::nullopt);
    // Either both sheets were counted and the handler ran once, or it did not run.
    EXPECT_EQ(calls, layout.loadImageCompleteCount == 2 ? 1 : 0);
    EXPECT_EQ(layout.loadDisplayImageCompelete, calls == 1);
    EXPECT_TRUE(layout.completeHander);
    if (!reached) break;
  }
}

// The handler is the layout's again once it has run, unless it gave the layout another, which the layout then keeps.
TEST_F(Completion, AHandlerIsKeptOrReplacedByTheOneThatItSets) {
  for (const bool replaces : {false, true}) {
    SCOPED_TRACE(replaces ? "replaces itself" : "keeps itself");
    const engine::Engine fresh(fake.ports());
    std::vector<std::string> calls;
    TwoSheets* self = nullptr;
    TwoSheets layout([&](double) {
      calls.emplace_back("first");
      if (replaces) self->completeHander = [&](double) { calls.emplace_back("second"); };
    });
    self = &layout;
    deliverBoth();
    ASSERT_TRUE(layout.completeHander);
    // Calling the handler by hand shows which one the layout holds now.
    layout.completeHander(0);
    EXPECT_THAT(calls, ElementsAre("first", replaces ? "second" : "first"));
  }
}

TEST_F(Completion, AHandlerMayDestroyLayoutsAndConstructAnother) {
  std::unique_ptr<TwoSheets> first;
  std::unique_ptr<TwoSheets> second;
  // The handler destroys the layout it is running for, then reads its own captured vector, so it
  // must outlive that layout. The new layout finds both sheets loaded and reports 0 at once,
  // before -1 is added.
  first = std::make_unique<TwoSheets>([&, mark = std::vector{-1.0}](double) {
    second.reset();
    first = std::make_unique<TwoSheets>(record());
    reports.push_back(mark[0]);
  });
  // Destroyed by the first handler before its turn comes, this layout must never report.
  second = std::make_unique<TwoSheets>([](double) { ADD_FAILURE(); });
  deliverBoth();
  EXPECT_THAT(reports, ElementsAre(0, -1));
}

}  // namespace
}  // namespace ui

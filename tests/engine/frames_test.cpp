#include "engine/image_view.h"
#include "engine/loading_bar.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Sheets = support::EngineTest;
using Pictures = support::EngineTest;

TEST_F(Sheets, AreReadOnceAndEveryRequestIsReported) {
  fake.sheets["bag"] = {{"slot.png", support::frameOf({70, 70})}};
  std::vector<bool> reports;
  const auto note = [&](bool loaded) { reports.push_back(loaded); };
  world.loadSheet("bag", note);
  world.loadSheet("bag", note);
  EXPECT_TRUE(reports.empty());

  fake.deliver("bag");
  world.loadSheet("bag", note);
  EXPECT_THAT(reports, ElementsAre(true, true, true));
  EXPECT_THAT(fake.sheetsRead, ElementsAre("bag"));
  EXPECT_TRUE(frameNamed("slot.png"));
  EXPECT_FALSE(frameNamed("Slot.png"));

  world.loadSheet(world.sheetFiles("bag"), {}, /*reload=*/true);
  EXPECT_THAT(fake.sheetsRead, ElementsAre("bag", "bag"));
}

// A sheet that cannot be read, as it is first loaded or as it is reloaded, is reported as not loaded, and the next request reads it
// again; a reload that fails keeps the frames that were there.
TEST_F(Sheets, OneThatFailsIsReportedAsSuchAndCanBeAskedForAgain) {
  for (const bool reloaded : {false, true}) {
    SCOPED_TRACE(reloaded ? "reloaded" : "loaded");
    Engine inner(fake.ports());
    fake.sheetsRead.clear();
    fake.immediate = {"bag"};
    fake.sheets["bag"] = {{"slot.png", support::frameOf({70, 70})}};
    if (reloaded) inner.loadSheet("bag");
    fake.sheets.erase("bag");
    std::vector<bool> reports;
    const auto note = [&](bool loaded) { reports.push_back(loaded); };
    inner.loadSheet(inner.sheetFiles("bag"), note, reloaded);
    EXPECT_EQ(static_cast<bool>(inner.frames().find("slot.png")), reloaded);
    fake.sheets["bag"] = {{"slot.png", support::frameOf({70, 70})}};
    inner.loadSheet("bag", note);
    inner.loadSheet("bag", note);
    EXPECT_THAT(reports, ElementsAre(false, true, true));
    EXPECT_EQ(fake.sheetsRead.size(), reloaded ? 3U : 2U);
  }
}

TEST_F(Sheets, MayArriveAfterTheirEngineIsGone) {
  fake.sheets["bag"] = {{"slot.png", support::frameOf({70, 70})}};
  {
    Engine inner(fake.ports());
    EXPECT_EQ(&Engine::current(), &inner);
    inner.loadSheet("bag", [](bool) { ADD_FAILURE(); });
  }
  fake.deliver("bag");
  EXPECT_EQ(&Engine::current(), &world);
  EXPECT_FALSE(frameNamed("slot.png"));
}

// An owner's report that throws keeps no other from being told; the first exception reaches the one who delivered the sheet.
TEST_F(Sheets, EveryWaitingOwnerIsToldOnceWhateverOneThrows) {
  struct Case {
    std::vector<int> throwing;
    int first;
  };
  for (const auto& [throwing, first] : {Case{{0}, 0}, Case{{1}, 1}, Case{{2}, 2}, Case{{0, 1, 2}, 0}, Case{{1, 2}, 1}}) {
    SCOPED_TRACE(first);
    Engine inner(fake.ports());
    fake.sheets["bag"] = {{"slot.png", support::frameOf({70, 70})}};
    std::vector<int> told;
    for (int owner = 0; owner < 3; ++owner) {
      inner.loadSheet("bag", [&, owner, throws = std::ranges::count(throwing, owner) > 0](bool loaded) {
        told.push_back(owner);
        EXPECT_TRUE(loaded);
        if (throws) throw std::runtime_error(std::to_string(owner));
      });
    }
    try {
      fake.deliver("bag");
      ADD_FAILURE() << "nothing was thrown";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), std::to_string(first));
    }
    EXPECT_THAT(told, ElementsAre(0, 1, 2));
    EXPECT_TRUE(inner.frames().find("slot.png"));
    // Told once: the reports are done with.
    inner.loadSheet("bag", [&](bool) { told.push_back(3); });
    EXPECT_THAT(told, ElementsAre(0, 1, 2, 3));
  }
}

TEST_F(Sheets, AReferenceSeesItsFrameHoweverManyAreAddedBeforeIt) {
  const FrameRef early = world.frames().ref("#last .png");
  for (int count = 1; count <= 1000; ++count) addFrame(std::to_string(count), {static_cast<float>(count), 1});
  EXPECT_FALSE(early.get());
  addFrame("last .png", {3, 4});
  EXPECT_EQ(early.get()->size, (Size{3, 4}));
  for (int count = 1; count <= 1000; ++count) ASSERT_EQ(frameNamed(std::to_string(count))->size.width, count);
}

// A name asked for, as a game builds one from its data ("icon_" and an item's number), costs the cache at most what the docs give, at
// every count of names, just after its tables have grown too: 1 KiB for the cache, and 210 bytes a name (208, and the pages that the
// allocator rounds its largest tables to) with a block of the heap for its characters where they are more than a string holds in
// itself.
TEST(FrameCacheHeap, HoldsEachNameWithinItsBoundAtEveryCount) {
  const auto blockOf = [](std::size_t length) -> std::size_t {
    return length < sizeof(std::string) / 2 ? 0 : std::max<std::size_t>(32, (length + 1 + 8 + 15) / 16 * 16);
  };
  for (const std::size_t length : {8, 15, 16, 20, 31, 64}) {
    const std::size_t before = support::heapInUse();
    FrameCache cache;
    ASSERT_LE(support::heapInUse() - before, 1024);
    std::size_t bound = 1024;
    std::string name;
    for (std::size_t count = 1; count <= 20'000; ++count) {
      name = std::to_string(count);
      name.insert(0, length - name.size(), 'x');
      (void)cache.ref(name);
      bound += 210 + blockOf(length);
      ASSERT_LE(support::heapInUse() - before, bound) << count << " names of " << length << " bytes";
    }
  }
}

TEST_F(Sheets, AReferenceIsToTheNameThatItsStringHoldsAsItIsAsked) {
  // Names alike at their ends, in their lengths or in where they are given, as a buffer that the owner writes each name into: so many
  // that names of each kind are looked for in the same place among those asked for last.
  std::vector<std::string> names = {
      "a/icon.png", "b/icon.png", "a/icon.jpg", "sheets/one/ab/icon.png", "sheets/one/ac/icon.png", "ab", "ac", "a.png",
      "a.jpg",      "ab.png",     "ac.png"};
  for (char letter = 'a'; letter <= 'z'; ++letter) names.emplace_back(1, letter);
  for (int number = 0; number < 64; ++number) names.push_back("icon.png" + std::to_string(100 + number).substr(1));
  for (std::size_t length = 8; length <= 40; ++length) names.emplace_back(length, 'a');
  for (std::size_t at = 0; at < names.size(); ++at) addFrame(names[at], {static_cast<float>(at + 1), 1});
  std::string buffer;
  for (int round = 0; round < 3; ++round) {
    for (std::size_t step = 0; step < names.size(); ++step) {
      const std::size_t at = round == 1 ? names.size() - 1 - step : (step * 7) % names.size();
      buffer.assign(names[at]);
      const FrameRef ref = world.frames().ref(round == 2 ? "#" + buffer : buffer);
      EXPECT_EQ(ref.name(), names[at]);
      ASSERT_TRUE(ref.get());
      EXPECT_EQ(ref.get()->size.width, static_cast<float>(at + 1)) << names[at];
      EXPECT_EQ(world.frames().ref(std::string_view(names[at])).get(), ref.get());
    }
  }
  EXPECT_FALSE(world.frames().ref("b/icon.jpg").get());
}

TEST_F(Pictures, ANineSliceKeepsItsCapsAndAlwaysFillsItsBoxFromWithinItsFrame) {
  addFrame("frame.png", {60, 30});
  auto* image = put<ImageView>(scene);
  image->setFrame("frame.png");
  struct Case {
    const char* what;
    Rect insets;
    Size box;
    Size topLeftPatch;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"ordinary", {20, 10, 1, 1}, {200, 100}, {20, 10}},
           {"no insets: the middle third", {}, {200, 100}, {20, 10}},
           {"no leading caps", {0, 0, 1, 1}, {200, 100}, {141, 71}},
           {"a centre below the frame", {20, 30, 1, 1}, {200, 100}, {20, 29}},
           {"a centre larger than the frame", {10, 0, 230, 45}, {200, 100}, {10, 100}},
           {"caps larger than the box", {20, 10, 20, 10}, {20, 5}, {10, 2.5}},
       }) {
    SCOPED_TRACE(c.what);
    image->setNineSlice(c.insets, c.box);
    const auto quads = drawn<Quad>();
    EXPECT_EQ(boundsOf(quads.at(0).corners).size(), c.topLeftPatch);
    float area = 0;
    for (const Quad& quad : quads) {
      const Rect box = boundsOf(quad.corners);
      area += box.width * box.height;
      EXPECT_EQ(box.united(Rect::of(c.box)), Rect::of(c.box));
      EXPECT_EQ(boundsOf(quad.texels).united({0, 0, 60, 30}), (Rect{0, 0, 60, 30}));
    }
    EXPECT_FLOAT_EQ(area, c.box.width * c.box.height);
  }
}

TEST_F(Pictures, ATrimmedAndRotatedFrameIsDrawnWhereItsPixelsWere) {
  world.frames().add("packed.png", {.size = {40, 30}, .kept = {5, 2, 20, 10}, .origin = {100, 200}, .rotated = true});
  put<ImageView>(scene)->setFrame("packed.png");
  const Quad quad = drawn<Quad>().at(0);
  EXPECT_THAT(quad.corners, ElementsAre(Vec2{5, 28}, Vec2{25, 28}, Vec2{25, 18}, Vec2{5, 18}));
  EXPECT_THAT(quad.texels, ElementsAre(Vec2{110, 200}, Vec2{110, 220}, Vec2{100, 220}, Vec2{100, 200}));
  EXPECT_THAT(quad.trimmed, ElementsAre(5, 2, 15, 18));
}

TEST_F(Pictures, AQuadSaysHowMuchOfItsPartOfThePictureWasTrimmedOnEachSide) {
  world.frames().add("packed.png", {.size = {40, 30}, .kept = {5, 2, 20, 10}});
  auto* image = put<ImageView>(scene);
  image->setFrame("packed.png");
  struct Case {
    const char* what;
    Rect insets;
    std::array<float, 4> firstQuad;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"caps that reach into the margin", {10, 5, 20, 20}, {5, 2, 0, 0}},
           {"cuts on the kept edges: only the centre, cut short by nothing", {5, 2, 20, 10}, {0, 0, 0, 0}},
       }) {
    SCOPED_TRACE(c.what);
    image->setNineSlice(c.insets, {80, 60});
    EXPECT_THAT(drawn<Quad>().at(0).trimmed, ElementsAreArray(c.firstQuad));
  }
  auto* bar = put<LoadingBar>(scene);
  bar->setFrame("packed.png");
  bar->setSize({40, 30});
  for (const auto& [percent, right] : {std::pair{50.f, 0.f}, {70.f, 3.f}, {100.f, 15.f}}) {
    bar->setPercent(percent);
    EXPECT_EQ(drawn<Quad>().back().trimmed[2], right) << percent;
  }
}

TEST_F(Pictures, AFlipAppliesBeforeTheRotationAndLeavesChildrenAlone) {
  addFrame("arrow.png", {40, 20});
  auto* image = put<ImageView>(scene);
  image->setFrame("arrow.png");
  const Node* child = put(*image, {0, 0, 5, 5});
  image->setFlip({.horizontal = true});
  image->setRotation(90);
  EXPECT_EQ(drawn<Quad>().at(0).corners[0], (Vec2{20, -40}));  // top-left, mirrored to the top-right, then turned
  EXPECT_EQ(child->toAncestor()({0, 0}), (Vec2{0, 0}));
}

TEST_F(Pictures, AnImageKeepsItsWayOfSizingWhenItsPictureChanges) {
  addFrame("small.png", {10, 10});
  addFrame("large.png", {80, 40});
  auto* natural = put<ImageView>(scene);
  auto* fitted = put<ImageView>(scene);
  natural->setFrame("small.png");
  fitted->setFrame("small.png");
  fitted->scaleToFit({20, 20});

  natural->setFrame("large.png");
  fitted->setFrame("missing.png");
  fitted->setFrame("large.png");
  EXPECT_EQ(natural->size(), (Size{80, 40}));
  EXPECT_EQ(fitted->boundingBox().size(), (Size{20, 20}));
}

// A fitted image covers its box with a frame that comes after it was set, as with one that was there at once, whichever it was
// given first.
TEST_F(Pictures, AFittedImageCoversItsBoxWithAFrameThatComesLate) {
  for (const bool frameFirst : {true, false}) {
    SCOPED_TRACE(frameFirst ? "the frame set before the box" : "the box before the frame");
    Engine inner(fake.ports());
    auto image = std::make_unique<ImageView>();
    if (frameFirst) image->setFrame("bar.png");
    image->scaleToFit({60, 100});
    if (!frameFirst) image->setFrame("bar.png");
    image->startWaiting();
    inner.frames().add("bar.png", support::frameOf({60, 20}));
    ASSERT_TRUE(image->takeFrame());
    EXPECT_EQ(image->size(), (Size{60, 20}));
    EXPECT_EQ(image->scale(), (Vec2{1, 5}));
  }
}

}  // namespace
}  // namespace engine

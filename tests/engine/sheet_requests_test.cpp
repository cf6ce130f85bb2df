// A sheet's request and arrival are all or nothing: a request that fails is as if never made, a sheet that cannot be taken in whole
// adds none of its frames, and every owner who waits is told once.

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

#include "support/allocations.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// A loader that keeps each request until the test delivers it, and fails as the test says.
class HeldLoader final : public SheetLoader {
 public:
  enum class Failure : std::uint8_t {
    none,
    /// Throws before it takes the request.
    throws,
    /// Takes the request, then throws; the test may still deliver it.
    throwsAfterTakingIt,
    /// Delivers that the sheet could not be read, inside the request, then throws.
    deliversThenThrows,
  };
  Failure next = Failure::none;
  std::vector<Delivery> taken;

  /// Room for all, so that a delivery that asks again moves none of them.
  HeldLoader() { taken.reserve(8); }

  void load(const SheetFiles& /*files*/, Delivery deliver) override {
    const Failure failure = std::exchange(next, Failure::none);
    if (failure == Failure::throws) throw std::runtime_error("cannot read");
    if (taken.size() == taken.capacity()) throw std::length_error("more requests than the test expects");
    taken.push_back(std::move(deliver));
    if (failure == Failure::deliversThenThrows) taken.back()(std::nullopt);
    if (failure != Failure::none) throw std::runtime_error("cannot read");
  }
  void poll() override {}
};

/// An engine on the held loader, and owners who note what they are told, without taking memory that could run out as they are.
struct SheetWorld {
  support::FakePorts fake;
  HeldLoader loader;
  Ports base = fake.ports();
  Engine engine{{loader, base.images, base.files, base.clock, base.text}};
  std::vector<std::string> told = reserved();

  static std::vector<std::string> reserved() {
    std::vector<std::string> room;
    room.reserve(16);
    return room;
  }
  /// A name short enough to be told without an allocation.
  Engine::SheetReport owner(const std::string& name) {
    return [this, name](bool loaded) { told.push_back(name + (loaded ? " loaded" : " failed")); };
  }
  /// A sheet of so many frames, each as large as `side`.
  static SpriteSheet sheetOf(int frames, float side) {
    SpriteSheet sheet;
    for (int frame = 0; frame < frames; ++frame) sheet.push_back({"f" + std::to_string(frame) + ".png", support::frameOf({side, side})});
    return sheet;
  }
  /// How many frames of a sheet made by `sheetOf` the cache holds at that size.
  int framesOf(int frames, float side) {
    int found = 0;
    for (int frame = 0; frame < frames; ++frame) {
      const SpriteFrame* const held = engine.frames().find("f" + std::to_string(frame) + ".png");
      found += held && held->size.width == side;
    }
    return found;
  }
};

// However a request fails, the next one asks the loader again and is told once; the owner of the one that failed is never told.
TEST(SheetRequests, OneThatFailsIsAsIfNeverMade) {
  struct Case {
    const char* name;
    HeldLoader::Failure failure;
  };
  for (const auto& [name, failure] : {Case{"TheLoaderThrows", HeldLoader::Failure::throws},
                                      Case{"TheLoaderThrowsAfterTakingIt", HeldLoader::Failure::throwsAfterTakingIt}}) {
    SCOPED_TRACE(name);
    SheetWorld world;
    world.loader.next = failure;
    EXPECT_THROW(world.engine.loadSheet("bag", world.owner("first")), std::runtime_error);
    const std::size_t taken = world.loader.taken.size();

    world.engine.loadSheet("bag", world.owner("second"));
    ASSERT_EQ(world.loader.taken.size(), taken + 1);
    // What the loader delivers for the request that failed answers no one, and adds nothing.
    if (taken > 0) world.loader.taken.front()(SpriteSheet{{"stray.png", support::frameOf({1, 1})}});
    EXPECT_TRUE(world.told.empty());
    EXPECT_FALSE(world.engine.frames().find("stray.png"));

    world.loader.taken.back()(SheetWorld::sheetOf(1, 10));
    EXPECT_THAT(world.told, ElementsAre("second loaded"));
    EXPECT_EQ(world.framesOf(1, 10), 1);
  }
}

// An owner told inside the request that the sheet failed, who asks for it again, waits for that request whatever the first one throws.
TEST(SheetRequests, OneMadeByAnOwnerWhileTheFirstFailsWaitsForItsSheet) {
  SheetWorld world;
  world.loader.next = HeldLoader::Failure::deliversThenThrows;
  EXPECT_THROW(world.engine.loadSheet("bag",
                                      [&](bool loaded) {
                                        world.told.push_back(loaded ? "first loaded" : "first failed");
                                        world.engine.loadSheet("bag", world.owner("again"));
                                      }),
               std::runtime_error);
  ASSERT_EQ(world.loader.taken.size(), 2U);
  world.loader.taken.back()(SheetWorld::sheetOf(1, 10));
  EXPECT_THAT(world.told, ElementsAre("first failed", "again loaded"));
  world.engine.loadSheet("bag", world.owner("later"));
  EXPECT_EQ(world.loader.taken.size(), 2U);
}

// Memory that runs out anywhere in a request leaves the sheet unasked for.
TEST(SheetRequests, OneThatRunsOutOfMemoryIsAsIfNeverMade) {
  for (std::size_t allocations = 0;; ++allocations) {
    SCOPED_TRACE("allocation " + std::to_string(allocations) + " fails");
    SheetWorld world;
    Engine::SheetReport first = world.owner("first");
    bool failed = false;
    support::failAllocationAfter(allocations);
    try {
      world.engine.loadSheet("bag", std::move(first));
    } catch (const std::bad_alloc&) {
      failed = true;
    }
    const bool reached = !support::allocationFailurePending();
    support::failAllocationAfter(std::nullopt);
    if (failed) world.engine.loadSheet("bag", world.owner("second"));
    ASSERT_FALSE(world.loader.taken.empty());
    world.loader.taken.back()(SheetWorld::sheetOf(1, 10));
    EXPECT_THAT(world.told, ElementsAre(failed ? "second loaded" : "first loaded"));
    if (!reached) break;
  }
}

// A sheet that cannot be taken in whole adds none of its frames, or keeps the frames of its last arrival, and every owner who waits
// is told once that it failed; the failure goes on to whoever delivered it, and the next request asks the loader again.
TEST(SheetRequests, OneThatCannotBeTakenInWholeAddsNothingAndTellsEveryOwner) {
  constexpr int frames = 40;
  struct Case {
    const char* name;
    /// Whether the sheet has arrived before, with frames 5 points large, and is asked for again.
    bool reloaded;
    /// A frame whose size is no number, or none.
    int badFrame;
  };
  for (const auto& [name, reloaded, badFrame] : {Case{"MemoryRunsOut", false, -1}, Case{"MemoryRunsOutAsItArrivesAgain", true, -1},
                                                 Case{"AFrameIsNoNumber", false, 36}, Case{"AFrameIsNoNumberAsItArrivesAgain", true, 36}}) {
    for (std::size_t allocations = 0;; ++allocations) {
      SCOPED_TRACE(std::string(name) + ", allocation " + std::to_string(allocations) + " fails");
      SheetWorld world;
      if (reloaded) {
        world.engine.loadSheet("bag");
        world.loader.taken.back()(SheetWorld::sheetOf(frames, 5));
      }
      for (const char* owner : {"one", "two", "three"})
        world.engine.loadSheet(world.engine.sheetFiles("bag"), world.owner(owner), reloaded);
      SpriteSheet sheet = SheetWorld::sheetOf(frames, 10);
      if (badFrame >= 0) sheet[badFrame].frame.size.height = std::numeric_limits<float>::quiet_NaN();

      bool failed = false;
      if (badFrame < 0) support::failAllocationAfter(allocations);
      try {
        world.loader.taken.back()(std::move(sheet));
      } catch (const std::bad_alloc&) {
        failed = true;
      } catch (const std::invalid_argument&) {
        failed = badFrame >= 0;
      }
      const bool reached = badFrame >= 0 || !support::allocationFailurePending();
      support::failAllocationAfter(std::nullopt);
      EXPECT_EQ(failed, badFrame >= 0 || reached);
      const char* const outcome = failed ? " failed" : " loaded";
      EXPECT_THAT(world.told, ElementsAre(std::string("one") + outcome, std::string("two") + outcome, std::string("three") + outcome));
      EXPECT_EQ(world.framesOf(frames, 10), failed ? 0 : frames);
      EXPECT_EQ(world.framesOf(frames, 5), failed && reloaded ? frames : 0);
      if (failed) {
        // Asked for again, a reload that failed too, which keeps the frames it was to replace until the sheet arrives whole.
        const std::size_t taken = world.loader.taken.size();
        world.engine.loadSheet("bag", world.owner("next"));
        ASSERT_EQ(world.loader.taken.size(), taken + 1);
        EXPECT_EQ(world.told.size(), 3U);
        world.loader.taken.back()(SheetWorld::sheetOf(frames, 10));
        EXPECT_EQ(world.told.back(), "next loaded");
        EXPECT_EQ(world.framesOf(frames, 10), frames);
      }
      if (!reached || badFrame >= 0) break;
    }
  }
}

}  // namespace
}  // namespace engine

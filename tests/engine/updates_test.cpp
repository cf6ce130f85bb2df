// An update handler runs once in each frame of the scene that its node is in, whatever the handlers before and after it do, and the
// handlers that can run no more are let go even when a frame ends in an exception.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "support/allocations.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Updates = support::EngineTest;

// Three frames; in the second, a handler listed before or after the one that counts does something to its node.
TEST_F(Updates, RunOnceAFrameWhateverTheOtherHandlersDoToTheirNode) {
  struct World {
    Scene& home;
    Scene& other;
    Node& node;
    Node& otherParent;
  };
  struct Case {
    const char* name;
    /// Whether the handler that acts is listed before the one that counts.
    bool before;
    void (*act)(const World& world);
    /// The runs in each frame.
    const char* runs;
  };
  static constexpr auto move = [](Node& node, Node& to) { to.addChild(node.removeFromParent()); };
  const Case cases[] = {
      {"ToAnotherSceneAndBack", true,
       [](const World& w) {
         move(w.node, w.other);
         move(w.node, w.home);
       },
       "111"},
      {"ToAnotherSceneAndBackAfterItRan", false,
       [](const World& w) {
         move(w.node, w.other);
         move(w.node, w.home);
       },
       "111"},
      {"ToAnotherSceneAndBackTwice", true,
       [](const World& w) {
         for (int time = 0; time < 2; ++time) {
           move(w.node, w.other);
           move(w.node, w.home);
         }
       },
       "111"},
      {"ToAnotherParent", true, [](const World& w) { move(w.node, w.otherParent); }, "111"},
      {"ToAnotherParentAfterItRan", false, [](const World& w) { move(w.node, w.otherParent); }, "111"},
      {"ToAnotherSceneAndThenAnotherParent", true,
       [](const World& w) {
         move(w.node, w.other);
         move(w.node, w.otherParent);
       },
       "111"},
      {"OutAndBack", true, [](const World& w) { w.home.addChild(w.node.removeFromParent()); }, "111"},
      {"ToAnotherScene", true, [](const World& w) { move(w.node, w.other); }, "100"},
      {"ToAnotherSceneAfterItRan", false, [](const World& w) { move(w.node, w.other); }, "110"},
      {"Destroyed", true, [](const World& w) { (void)w.node.removeFromParent(); }, "100"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Scene other(scene.size());
    // The other parent is not an ancestor of the node, and is in the scene.
    Node* otherParent = put(scene);
    Node* node = put(scene);
    std::string runs;
    int frame = 0;
    const World moved{scene, other, *node, *otherParent};
    const auto acting = [&](float) {
      if (frame == 1) test.act(moved);
      return Update::again;
    };
    Node* before = put(scene);
    Node* after = put(scene);
    if (test.before) before->addUpdate(acting);
    node->addUpdate([&](float) {
      ++runs.back();
      return Update::again;
    });
    if (!test.before) after->addUpdate(acting);
    for (frame = 0; frame < 3; ++frame) {
      runs += '0';
      runFrame();
    }
    EXPECT_EQ(runs, test.runs);
    EXPECT_EQ(scene.updateCount(), test.runs[2] == '1' ? 2U : 1U);
    scene.removeAllChildren();
    other.removeAllChildren();
  }
}

// One that comes back from another scene in a frame of its first joins the list, as any that joins meanwhile does, and first runs in
// the next frame; one that went there and back between two frames runs once in the next.
TEST_F(Updates, OneBackFromAnotherSceneRunsOnceInTheNextFrame) {
  Scene other(scene.size());
  Node* node = put(scene);
  int runs = 0;
  node->addUpdate([&](float) {
    ++runs;
    return Update::again;
  });
  other.addChild(node->removeFromParent());
  runFrame();
  put(scene)->addUpdate([&](float) {
    if (node->parent() == &other) scene.addChild(node->removeFromParent());
    return Update::again;
  });
  runFrame();
  EXPECT_EQ(runs, 0);
  other.addChild(node->removeFromParent());
  scene.addChild(node->removeFromParent());
  runFrame();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(scene.updateCount(), 2U);
}

// A frame that ends in an exception still lets go of the handlers of the nodes destroyed meanwhile, and of what they hold, however
// deep in nested passes it was thrown and whichever handler throws.
TEST_F(Updates, AFrameThatThrowsStillLetsGoOfWhatCanRunNoMore) {
  struct Case {
    const char* name;
    /// Whether the handler that throws is listed before the node that goes, and whether it throws in a nested pass.
    bool before;
    bool nested;
  };
  for (const Case& test : {Case{"BeforeIt", true, false}, Case{"AfterIt", false, false}, Case{"InANestedPass", false, true}}) {
    SCOPED_TRACE(test.name);
    const bool before = test.before;
    const bool nested = test.nested;
    Engine inner(fake.ports());
    Scene& own = inner.scene();
    bool throwing = false;
    const auto throws = [&](float) {
      if (throwing && nested) {
        own.update(0);
      } else if (std::exchange(throwing, false)) {
        throw std::runtime_error("thrown");
      }
      return Update::again;
    };
    const auto held = std::make_shared<int>(0);
    if (before) put(own)->addUpdate(throws);
    Node* goes = put(own);
    goes->addUpdate([held](float) { return Update::again; });
    if (!before) put(own)->addUpdate(throws);
    // In the nested pass, the one that throws.
    if (nested) {
      put(own)->addUpdate([&](float) {
        if (std::exchange(throwing, false)) throw std::runtime_error("nested");
        return Update::again;
      });
    }
    inner.update(0);
    (void)goes->removeFromParent();
    throwing = true;
    EXPECT_THROW(inner.update(0), std::runtime_error);
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(own.updateCount(), nested ? 2U : 1U);
  }
}

// A handler runs in the scene that its node joins, even one made where a destroyed scene, whose list it was in, used to be.
TEST_F(Updates, OneOutlivesTheSceneThatListedIt) {
  std::optional<Scene> host(std::in_place, scene.size());
  int runs = 0;
  Node* node = put(*host);
  node->addUpdate([&](float) {
    ++runs;
    return Update::again;
  });
  std::unique_ptr<Node> kept = node->removeFromParent();
  host.reset();
  host.emplace(scene.size());
  host->addChild(std::move(kept));
  host->update(0);
  EXPECT_EQ(runs, 1);
}

// Adding a handler that runs out of memory leaves the node without it; one that answers done is let go of, and so takes no more room
// however often its node is given another.
TEST_F(Updates, AddingOneIsAllOrNothingAndThoseDoneTakeNoRoom) {
  for (std::size_t allocations = 0;; ++allocations) {
    SCOPED_TRACE("allocation " + std::to_string(allocations) + " fails");
    Node* node = put(scene);
    int runs = 0;
    bool failed = false;
    support::failAllocationAfter(allocations);
    try {
      node->addUpdate([&runs](float) {
        ++runs;
        return Update::again;
      });
    } catch (const std::bad_alloc&) {
      failed = true;
    }
    const bool reached = !support::allocationFailurePending();
    support::failAllocationAfter(std::nullopt);
    // Out of the scene and back: a handler that the node kept would join with it.
    scene.addChild(node->removeFromParent());
    runFrame();
    EXPECT_EQ(runs, failed ? 0 : 1);
    scene.removeAllChildren();
    if (!reached) break;
  }
  Node* node = put(scene);
  const auto once = [](float) { return Update::done; };
  for (int time = 0; time < 10; ++time) {
    node->addUpdate(once);
    runFrame();
  }
  const std::size_t heap = support::heapInUse();
  for (int time = 0; time < 100; ++time) {
    node->addUpdate(once);
    runFrame();
  }
  EXPECT_EQ(support::heapInUse(), heap);
}

}  // namespace
}  // namespace engine

// What a parent's hooks may do with the child that they are told of, and how an addition ends that one of them throws out of: the
// child is either back with its caller, out of every tree, or where the hook put it, and in no case destroyed by the addition, half
// placed or touched once the hook has moved it.

#include <functional>
#include <type_traits>

#include "engine/scroll_view.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// A parent whose `childAdded` does what the case says; a placing one, as a scroll view is, or a plain one.
template <class Base>
struct Hooked final : Base {
  std::function<void(Hooked&, Node&)> act;
  /// Where a hook hands a child on to.
  Panel inner;

  void place(Node& child) {
    if constexpr (std::is_base_of_v<ChildPlacer, Base>) Base::setPlaced(child, true);
  }
  void childAdded(Node& child) override { act(*this, child); }
};

/// What becomes of the child once the addition has thrown.
enum class Ends : std::uint8_t { backWithTheCaller, withTheInnerNode, dropped };

struct Case {
  const char* name;
  std::function<void(Node& parent, Node& inner, Node& child, const std::function<void(Node&)>& place)> act;
  Ends ends;
};

const Case cases[] = {
    {"Throws", [](Node&, Node&, Node&, const auto&) { throw std::runtime_error("hook"); }, Ends::backWithTheCaller},
    {"PlacesTheChildAndThrows",
     [](Node&, Node&, Node& child, const auto& place) {
       place(child);
       throw std::runtime_error("hook");
     },
     Ends::backWithTheCaller},
    {"AddsAnotherChildAndThrows",
     [](Node& parent, Node&, Node&, const auto&) {
       // Not for that one.
       if (parent.children().size() > 2) return;
       parent.addChild(std::make_unique<Panel>())->removeFromParent();
       throw std::runtime_error("hook");
     },
     Ends::backWithTheCaller},
    {"HandsTheChildOnAndThrows",
     [](Node&, Node& inner, Node& child, const auto&) {
       inner.addChild(child.removeFromParent());
       throw std::runtime_error("hook");
     },
     Ends::withTheInnerNode},
    // The undo reads nothing of a child that the hook destroyed.
    {"DestroysTheChildAndThrows",
     [](Node&, Node&, Node& child, const auto&) {
       (void)child.removeFromParent();
       throw std::runtime_error("hook");
     },
     Ends::dropped},
    // The inner addition gives the child back to the hook's own pointer, which drops it as the exception leaves the hook. Beside a
    // room full of children of its own the inner panel needs room for another, and those children leave on the way out.
    {"HandsTheChildOnWithoutMemoryForIt",
     [](Node&, Node& inner, Node& child, const auto&) {
       while (inner.children().size() < ChildList::Room::slots) inner.addChild(std::make_unique<Panel>());
       support::failAllocationAfter(0);
       try {
         inner.addChild(child.removeFromParent());
       } catch (...) {
         inner.removeAllChildren();
         throw;
       }
     },
     Ends::dropped},
};

template <class Base>
void run(support::EngineTest& test, Scene& scene, const Case& hook, bool running) {
  SCOPED_TRACE(std::string(hook.name) + (std::is_same_v<Base, Node> ? ", plain parent" : ", placing parent") +
               (running ? ", running" : ", outside the scene"));
  (void)test;
  auto owned = std::make_unique<Hooked<Base>>();
  Hooked<Base>& parent = *owned;
  if (running) scene.addChild(std::move(owned));
  // One child before, which stays.
  parent.act = [](Hooked<Base>&, Node&) {};
  Node* const earlier = parent.addChild(std::make_unique<Panel>());
  parent.act = [&hook](Hooked<Base>& self, Node& child) {
    hook.act(self, self.inner, child, [&self](Node& placed) { self.place(placed); });
  };
  auto child = std::make_unique<Panel>();
  Node* const given = child.get();
  child->setPosition({3, 4});
  EXPECT_ANY_THROW(parent.addChild(std::move(child)));
  support::failAllocationAfter(std::nullopt);

  ASSERT_EQ(parent.children().size(), 1U);
  EXPECT_EQ(parent.children()[0].get(), earlier);
  switch (hook.ends) {
    case Ends::backWithTheCaller:
      ASSERT_EQ(child.get(), given);
      EXPECT_EQ(child->parent(), nullptr);
      EXPECT_FALSE(child->isRunning());
      EXPECT_EQ(child->position(), (Vec2{3, 4}));
      EXPECT_TRUE(parent.inner.children().empty());
      break;
    case Ends::withTheInnerNode:
      EXPECT_EQ(child, nullptr);
      ASSERT_EQ(parent.inner.children().size(), 1U);
      EXPECT_EQ(parent.inner.children()[0].get(), given);
      EXPECT_EQ(given->parent(), &parent.inner);
      EXPECT_EQ(given->position(), (Vec2{3, 4}));
      break;
    case Ends::dropped:
      EXPECT_EQ(child, nullptr);
      EXPECT_TRUE(parent.inner.children().empty());
      break;
  }
  // The parent still takes children, and lets go of them as it is destroyed.
  parent.act = [](Hooked<Base>&, Node&) {};
  parent.addChild(std::make_unique<Panel>());
  EXPECT_EQ(parent.children().size(), 2U);
  if (running) (void)parent.removeFromParent();
}

void PrintTo(const Case& hook, std::ostream* out) { *out << hook.name; }

class Hooks : public support::EngineTest, public testing::WithParamInterface<Case> {};

TEST_P(Hooks, AThrowingChildAddedLeavesTheChildWholeWhereverItIs) {
  for (const bool running : {false, true}) {
    run<Node>(*this, scene, GetParam(), running);
    run<ChildPlacer>(*this, scene, GetParam(), running);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Hooks, testing::ValuesIn(cases), [](const auto& test) { return std::string(test.param.name); });

// A removal cannot be half done: the hooks that hear of one throw nothing, which their overrides must say.
struct Removals final : ScrollView {
  // In a member's body, where the class is complete.
  static void hooksThrowNothing() {
    static_assert(noexcept(std::declval<Removals&>().childRemoved(std::declval<const Node&>())));
    static_assert(noexcept(std::declval<Removals&>().childrenRemoved()));
  }
};

}  // namespace
}  // namespace engine

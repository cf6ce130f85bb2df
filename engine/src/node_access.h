#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/engine.h"
#include "engine/node.h"

// What the engine's own units reach of a node beyond what owners may call, each unit's share in a part of its own. Besides the few
// friends that `Node` names for what no narrower way gives, it trusts this class in the place of those units, so that all that they
// may do to a node's private state is written here, and each unit reaches only the part that names it as a friend: the painter
// cannot join a node to a scene, nor the touch write an engine's number.

namespace engine {

class NodeAccess {
 public:
  /// For the walks that draw the nodes and find what a touch begins on, which go as the painter goes.
  class Walk {
    friend class Painter;

    using Showing = ChildPlacer::Showing;

    /// Whether the node is a `ChildPlacer`, which says which of its children may show in a clip.
    static bool placesChildren(const Node& node) { return node.watchesChildren_; }
    /// Whether the tree reaches more than so many levels below the node, as `Node::reachesPast` says.
    static bool reachesPast(const Node& top, std::size_t levels) { return Node::reachesPast(top, levels); }
    /// Asked of a node that `placesChildren`.
    static Showing childrenWithin(const Node& placer, const Transform& content, Rect clip) {
      return static_cast<const ChildPlacer&>(placer).childrenWithin(content, clip);
    }
  };

  /// For the scroll views, which count the levels of their content for a paint outside the running scene.
  class Levels {
    friend class ScrollView;

    /// As `Node::levelsBelow` says.
    static std::size_t below(const Node& top, std::size_t most, Node::KeptLevels kept, void* context) {
      return Node::levelsBelow(top, most, kept, context);
    }
  };

  /// For the painter, which has each node draw itself on the thread of the engine that the tree was made under.
  class Drawing {
    friend class Painter;

    static void draw(const Node& node, Painter& painter) { node.draw(painter); }
    /// Throws, naming the call, if the tree's engine is not the calling thread's or is gone; a tree made under no engine reads none.
    static void checkEngine(const Node& root, const char* call) {
      if (root.engine_ != 0) (void)root.foundOwnEngine(call);
    }
  };

  /// For what a scene does only for its own nodes: their updates, its focus and its touch.
  class Membership {
    friend class Scene;
    friend class TouchLife;

    /// The running scene that the node is in, if any.
    static const Scene* sceneOf(const Node& node) { return node.scene_; }
  };

  /// For the touch, which tells the nodes that a touch began on what they hear of it.
  class Touching {
    friend class Scene;
    friend class TouchLife;

    static void touched(Node& node, const Touch& touch) { node.touched(touch); }
    static void ownerHears(Node& node, const Touch& touch) { node.ownerHears(touch); }
    static bool takesTouches(const Node& node) { return node.takesTouches(); }
    /// Whether the node draws a part, which a touch may meet where it is drawn.
    static bool holdsPart(const Node& node) { return node.holdsPart_; }
    static Node& partOf(const Node& holder) { return holder.heldPart(); }
    /// Where the node that draws the part has the origin of the part's parent space.
    static Vec2 partOrigin(const Node& part) { return part.partOrigin(); }
    /// The node that this one is drawn within, as `Node::above` says.
    static const Node* above(const Node& node) { return node.above(); }
  };

  /// For the scene, which is the node at the top of its own tree.
  class SceneRoot {
    friend class Scene;

    /// The scene joins itself, at the top.
    static void join(Scene& scene) { static_cast<Node&>(scene).joinScene(scene, 0); }
    /// An engine's own scene belongs to that engine.
    static void setEngineNumber(Node& scene, std::uint32_t engine) { scene.engine_ = engine; }
  };

  /// For the engines, which say which of them the nodes made on their thread belong to.
  class Engines {
    friend class Engine;

    static void setEngineHere(std::uint32_t number) { Node::engineHere_ = number; }
  };

  /// For a weak reference, which shares the node's cell that its destruction empties.
  class Weak {
    friend class WeakNode;

    static std::shared_ptr<Node*> cellOf(Node& node) { return node.weakCell(); }
  };
};

}  // namespace engine

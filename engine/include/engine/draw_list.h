#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/geometry.h"
#include "engine/sprite_frame.h"
#include "engine/text.h"
#include "engine/text_style.h"

namespace engine {

/// A parallelogram filled with a part of a frame or, without a frame, with a flat colour.
/// The quads of a nine-slice follow each other and share their corners exactly.
struct Quad {
  const SpriteFrame* frame = nullptr;
  /// In the scene: the corners that show the picture's top-left, top-right, bottom-right and bottom-left.
  std::array<Vec2, 4> corners;
  /// The same corners in the frame's texture, in pixels.
  std::array<Vec2, 4> texels;
  /// Left, top, right and bottom, in the picture's pixels: how far the quad would go on past each of its sides had the
  /// packer not trimmed the picture's transparent margin off there.
  std::array<float, 4> trimmed{};
  Colour colour;
  Opacity opacity = opaque;
};

/// A text laid out in a box by its two alignments. Lines that the box cannot hold reach beyond it.
struct TextRun {
  std::string_view text;
  TextStyle style;
  Size box;
  HAlign hAlign = HAlign::left;
  VAlign vAlign = VAlign::top;
  /// From the box, whose lower-left corner is (0, 0), to the scene.
  Transform transform;
  Colour colour;
  Opacity opacity = opaque;
  /// If not 0, the same for no two runs whose texts differ, so that a drawer that has seen the text knows it again without reading
  /// it: the stamp of the text's copy, which a label keeps unchanged until it is given another text.
  std::uint64_t stamp = 0;
  /// If not null, what holds the text, `text` viewing all of it: a drawer that keeps the text keeps a reference to it.
  const TextCopy* copy = nullptr;
};

/// A box that a clip is turned, slanted or flipped with: what `map` takes from within a box of size `box`, from its lower-left
/// corner, to the scene. Where a turned clip lies within another, each holds the next one out, and a point shows only where all do.
struct ClipShape {
  Transform map;
  Size box;
  const ClipShape* outer = nullptr;

  /// Whether this box and each one out hold the point, decided as a touch decides whether a point lies on a node, to the bit.
  bool holds(Vec2 scenePoint) const {
    for (const ClipShape* shape = this; shape; shape = shape->outer) {
      if (!Rect::of(shape->box).contains(shape->map.invert(scenePoint))) return false;
    }
    return true;
  }
};

/// Confines what follows to an area of the scene, in place of any earlier clip; no area lifts the clip. Where the node that clips is
/// turned, or lies within one that is and clips, `shape` confines it further, within the upright area around it, and is null
/// otherwise.
struct Clip {
  std::optional<Rect> area;
  const ClipShape* shape = nullptr;
};

/// One picture of the scene, back to front. It points into the nodes, the frame cache and the painter that made it: draw it before
/// any of them changes.
using DrawList = std::vector<std::variant<Quad, TextRun, Clip>>;

}  // namespace engine

#include "engine/painter.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/engine.h"
#include "engine/scroll_view.h"
#include "node_access.h"
#include "room.h"
#include "walk.h"

namespace engine {
namespace {

/// Where a nine-slice is cut along one axis: in its frame, and in the box that it fills.
struct Cuts {
  std::array<float, 4> source;
  std::array<float, 4> box;
};

Cuts cut(float frameLength, float centreStart, float centreLength, float boxLength) {
  // A centre that lies outside the frame becomes its last pixel.
  const float start = std::clamp(centreStart, 0.f, std::max(0.f, frameLength - std::min(1.f, centreLength)));
  const float end = std::min(start + centreLength, frameLength);
  const float caps = start + (frameLength - end);
  const float fit = caps > boxLength ? boxLength / caps : 1;
  const float boxStart = start * fit;
  return {{0, start, end, frameLength}, {0, boxStart, fit < 1 ? boxStart : boxLength - (frameLength - end), boxLength}};
}

}  // namespace

const DrawList& Painter::paint(const Node& root) {
  // The widgets of a tree read the frames of the engine that they were made under, which only its own thread may touch; a tree's
  // nodes are all of one engine.
  NodeAccess::Drawing::checkEngine(root, "Painter::paint");
  list_.clear();
  order_.clear();
  mostOrdered_ = 0;
  // The running scene is no deeper than its bound, which a tree outside it may be.
  countsLevels_ = !root.isRunning();
  levels_ = 0;
  viewTreesCounted_ = 0;
  childTreesCounted_ = 0;
  clipShapesMade_ = 0;
  clipShape_ = nullptr;
  try {
    if (countsLevels_) {
      visit<true>(root, {});
    } else {
      visit<false>(root, {});
    }
  } catch (...) {
    list_.clear();
    order_.clear();
    clipShapesMade_ = 0;
    clipShape_ = nullptr;
    clipShapes_.clear();
    throw;
  }
  // The room of the nodes and layers that have gone, as the tree has become smaller.
  fitRoom(order_, mostOrdered_, spareRoom);
  fitRoom(list_, list_.size(), spareRoom);
  if (!clipShapes_.empty()) [[unlikely]]
    clipShapes_.resize((clipShapesMade_ + clipShapesABlock - 1) / clipShapesABlock);
  return list_;
}

void Painter::checkContent(const Node& view, std::size_t most) const {
  const auto* scroll = dynamic_cast<const ScrollView*>(&view);
  if (!scroll) {
    // Another node that scrolls keeps no levels, and its content joins it unheard.
    ++viewTreesCounted_;
    if (NodeAccess::Walk::reachesPast(view, most)) refuseDeepTree();
    return;
  }
  ScrollView::LevelsCount count{countedViews_};
  const bool within = scroll->contentWithin(most, count);
  viewTreesCounted_ += count.wholeViews;
  childTreesCounted_ += count.children;
  if (!within) refuseDeepTree();
}

void Painter::refuseDeepTree() { throw std::invalid_argument("Painter::paint was given a tree more than Node::maxDepth levels deep"); }

template <bool countsLevels>
void Painter::visit(const Node& node, const State& outer) {
  struct Drawing {
    Painter& painter;
    void self(const Node& drawn, const State& state) const {
      painter.state_ = state;
      if (state.opacity > 0) NodeAccess::Drawing::draw(drawn, painter);
    }
    // Inline in the walk, where a view's clip costs two tests of its map more than it did before clips were turned.
    void enter(const Node& view, const State& drawn, const std::optional<Rect>& clip) const {
      if (!keepsAxes(drawn.transform)) [[unlikely]]
        painter.beginTurnedClip(drawn.transform, view.size());
      painter.list_.emplace_back(Clip{clip, painter.clipShape_});
    }
    void leave(const Node& /*view*/, const State& drawn) const {
      if (painter.clipShape_ && !keepsAxes(drawn.transform)) [[unlikely]]
        painter.endTurnedClip();
      painter.list_.emplace_back(Clip{drawn.clip, painter.clipShape_});
    }
  } drawing{*this};
  walk<false, Drawing, const Node, countsLevels>(node, outer, drawing);
}

void Painter::embed(const Node& part, Vec2 offset) {
  const State host = state_;
  const State within{host.transform * Transform::translation(offset), host.opacity, host.clip};
  if (countsLevels_) {
    // The part lies a level below the node that draws it.
    const std::size_t level = levels_;
    if (level >= Node::maxDepth) refuseDeepTree();
    levels_ = level + 1;
    visit<true>(part, within);
    levels_ = level;
  } else {
    visit<false>(part, within);
  }
  state_ = host;
}

void Painter::fill(Rect area, Colour colour) {
  if (area.size().isEmpty()) return;
  const Transform& map = state_.transform;
  list_.emplace_back(
      Quad{.corners = {map({area.x, area.maxY()}), map({area.maxX(), area.maxY()}), map({area.maxX(), area.y}), map({area.x, area.y})},
           .colour = colour,
           .opacity = state_.opacity});
}

void Painter::picture(const SpriteFrame& frame, Rect area, Flip flip, float share) {
  patch(frame, {0, share * frame.size.width, 0, share * area.width}, {0, frame.size.height, 0, area.height}, area, flip);
}

void Painter::nineSlice(const SpriteFrame& frame, Rect centre, Size box, Flip flip) {
  const auto [width, height] = frame.size;
  if (box.isEmpty() || frame.size.isEmpty()) return;
  if (centre.size().isEmpty()) centre = {width / 3, height / 3, width / 3, height / 3};
  const Cuts x = cut(width, centre.x, centre.width, box.width);
  const Cuts y = cut(height, centre.y, centre.height, box.height);
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      patch(frame, {x.source[column], x.source[column + 1], x.box[column], x.box[column + 1]},
            {y.source[row], y.source[row + 1], y.box[row], y.box[row + 1]}, Rect::of(box), flip);
    }
  }
}

void Painter::patch(const SpriteFrame& frame, Span across, Span down, Rect area, Flip flip) {
  // Narrows a span to what the packer kept of the picture, and says whether anything is left.
  const auto keep = [](Span& span, float keptFrom, float keptTo, float& trimmedBefore, float& trimmedAfter) {
    if (!(span.sourceTo > span.sourceFrom && span.to > span.from)) return false;
    const float stretch = (span.to - span.from) / (span.sourceTo - span.sourceFrom);
    if (keptFrom > span.sourceFrom) {
      trimmedBefore = keptFrom - std::exchange(span.sourceFrom, keptFrom);
      span.from += trimmedBefore * stretch;
    }
    if (keptTo < span.sourceTo) {
      trimmedAfter = std::exchange(span.sourceTo, keptTo) - keptTo;
      span.to -= trimmedAfter * stretch;
    }
    return span.sourceTo > span.sourceFrom;
  };
  std::array<float, 4> trimmed{};
  if (!keep(across, frame.kept.x, frame.kept.maxX(), trimmed[0], trimmed[2]) ||
      !keep(down, frame.kept.y, frame.kept.maxY(), trimmed[1], trimmed[3]))
    return;

  const auto corner = [&](float x, float y) {
    return state_.transform({flip.horizontal ? area.maxX() - x : area.x + x, flip.vertical ? area.y + y : area.maxY() - y});
  };
  const auto texel = [&](float x, float y) {
    const Vec2 inKept{x - frame.kept.x, y - frame.kept.y};
    return frame.origin + (frame.rotated ? Vec2{frame.kept.height - inKept.y, inKept.x} : inKept);
  };
  list_.emplace_back(Quad{
      .frame = &frame,
      .corners = {corner(across.from, down.from), corner(across.to, down.from), corner(across.to, down.to), corner(across.from, down.to)},
      .texels = {texel(across.sourceFrom, down.sourceFrom), texel(across.sourceTo, down.sourceFrom), texel(across.sourceTo, down.sourceTo),
                 texel(across.sourceFrom, down.sourceTo)},
      .trimmed = trimmed,
      .opacity = state_.opacity});
}

void Painter::beginClip(Size box) {
  if (!keepsAxes(state_.transform)) beginTurnedClip(state_.transform, box);
  list_.emplace_back(Clip{clipTo(state_, box), clipShape_});
}

void Painter::endClip() {
  if (!keepsAxes(state_.transform)) endTurnedClip();
  list_.emplace_back(Clip{state_.clip, clipShape_});
}

Rect Painter::clipTo(const State& state, Size box) {
  const Rect area = state.transform.bounds(Rect::of(box));
  return state.clip ? area.intersection(*state.clip) : area;
}

void Painter::beginTurnedClip(const Transform& map, Size box) {
  const std::size_t block = clipShapesMade_ / clipShapesABlock;
  if (block == clipShapes_.size()) clipShapes_.push_back(std::make_unique<std::array<ClipShape, clipShapesABlock>>());
  ClipShape& shape = (*clipShapes_[block])[clipShapesMade_++ % clipShapesABlock];
  shape = {map, box, clipShape_};
  clipShape_ = &shape;
}

void Painter::text(std::string_view text, const TextStyle& style, Size box, HAlign hAlign, VAlign vAlign, Colour colour,
                   std::uint64_t stamp, const TextCopy* copy) {
  if (!text.empty()) list_.emplace_back(TextRun{text, style, box, hAlign, vAlign, state_.transform, colour, state_.opacity, stamp, copy});
}

void Painter::text(const Text& text, const TextStyle& style, Size box, HAlign hAlign, VAlign vAlign, Colour colour) {
  // Through the one place that puts a run on the list, which the compiler then keeps inline.
  this->text(text.view(), style, box, hAlign, vAlign, colour, text.stamp(), text.copy());
}

}  // namespace engine

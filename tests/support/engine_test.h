#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "support/fake_ports.h"

namespace engine {

inline void PrintTo(Vec2 v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }
inline void PrintTo(Size s, std::ostream* out) { *out << s.width << 'x' << s.height; }
inline void PrintTo(Rect r, std::ostream* out) { *out << r.width << 'x' << r.height << " at (" << r.x << ", " << r.y << ')'; }

}  // namespace engine

namespace support {

/// Calls `seen` with each quad and text run of the list that shows some of itself: whose upright box meets the clip that it is drawn
/// in, in some area. What is drawn wholly outside its clip shows nothing.
template <class Seen>
void forEachSeen(const engine::DrawList& list, const Seen& seen) {
  std::optional<engine::Rect> clip;
  const auto shows = [&clip](engine::Rect box) { return !clip || !box.intersection(*clip).size().isEmpty(); };
  for (const auto& item : list) {
    if (const auto* change = std::get_if<engine::Clip>(&item)) clip = change->area;
    if (const auto* quad = std::get_if<engine::Quad>(&item)) {
      engine::Rect box{quad->corners[0].x, quad->corners[0].y};
      for (const engine::Vec2 corner : quad->corners) box = box.united({corner.x, corner.y});
      if (shows(box)) seen(item);
    }
    if (const auto* run = std::get_if<engine::TextRun>(&item); run && shows(run->transform.bounds(engine::Rect::of(run->box)))) seen(item);
  }
}

/// A current engine on fake ports.
class EngineTest : public testing::Test {
 protected:
  using Phase = engine::Touch::Phase;

  FakePorts fake;
  engine::Engine world{fake.ports()};
  engine::Scene& scene = world.scene();

  void addFrame(std::string_view name, engine::Size size) { world.frames().add(name, frameOf(size)); }
  void runFrame() { world.update(1.f / 60); }
  void tap(engine::Vec2 point) {
    scene.touch({Phase::began, point});
    scene.touch({Phase::ended, point});
  }

  /// A new node that covers `box` of its parent.
  template <class Widget = engine::Panel>
  static Widget* put(engine::Node& parent, engine::Rect box = {}) {
    auto node = std::make_unique<Widget>();
    node->setAnchor({0, 0});
    node->setPosition({box.x, box.y});
    node->setSize(box.size());
    return parent.addChild(std::move(node));
  }

  /// The scene's draw list, or the part of it that is of one type.
  template <class Item>
  std::vector<Item> drawn() {
    std::vector<Item> items;
    for (const auto& item : scene.paint()) {
      if (const Item* wanted = std::get_if<Item>(&item)) items.push_back(*wanted);
    }
    return items;
  }
  /// The frames that the scene shows, back to front.
  std::vector<const engine::SpriteFrame*> drawnFrames() {
    std::vector<const engine::SpriteFrame*> frames;
    for (const engine::Quad& quad : drawn<engine::Quad>()) frames.push_back(quad.frame);
    return frames;
  }
  const engine::SpriteFrame* frameNamed(std::string_view name) { return world.frames().find(name); }

  static engine::Rect boundsOf(const std::array<engine::Vec2, 4>& corners) {
    engine::Rect box{corners[0].x, corners[0].y};
    for (const engine::Vec2 corner : corners) box = box.united({corner.x, corner.y});
    return box;
  }
};

}  // namespace support

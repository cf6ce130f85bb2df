// What comes to the frame cache before a frame of a long list, as `FrameAfterArrival` times it, apart from the list and the timing, so
// that what each arrival has the next frame measure can be counted.

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/engine.h"
#include "engine/scroll_view.h"

namespace bench {

/// What comes before the frame.
enum class Arrival : std::uint8_t {
  /// Nothing: a steady frame, timed as the others are.
  none,
  /// A sheet of 64 frames that no row shows, each at another size than it had.
  unshownSheet,
  /// A sheet of 64 frames of names that the cache has never held.
  newSheet,
  /// One frame that no row shows, at another size than it had.
  unshownFrame,
  /// The badge that one row in a hundred shows, at another size than it had, in a sheet among the 64 that no row shows.
  shownSheet,
  /// The badge alone, at another size.
  shownFrame,
  /// Nothing, but each badge is told by a setter that what it draws past its box has changed, which has its row measured anew.
  badgesTold,
};

/// Every hundredth row of a list, from the first, given a button that shows the badge, and the badge and a sheet of 64 frames that no
/// row shows in the frame cache, at 20 and 10 points; then, before each frame, what an `Arrival` names, at 30 points and at 10 by turns,
/// which neither the badge's row nor any other reaches past.
class Arrivals {
 public:
  Arrivals(engine::FrameCache& frames, engine::ListView& list) : frames_(frames) {
    frames_.add("bench_badge.png", frameOf(20));
    for (std::size_t row = 0; row < list.children().size(); row += 100) {
      auto* badge = list.children()[row]->addChild(std::make_unique<engine::Button>());
      badge->setImages({"bench_badge.png", "", ""});
      badge->setPosition({40, 30});
      badges_.push_back(badge);
    }
    frames_.add(sheet("bench_unshown_", false));
  }

  const std::vector<engine::Button*>& badges() const { return badges_; }

  void bring(Arrival arrival) {
    side_ = side_ == 10 ? 30 : 10;
    switch (arrival) {
      case Arrival::none:
        break;
      case Arrival::unshownSheet:
        frames_.add(sheet("bench_unshown_", false));
        break;
      case Arrival::newSheet:
        frames_.add(sheet("bench_new_" + std::to_string(sheets_++) + "_", false));
        break;
      case Arrival::unshownFrame:
        frames_.add("bench_unshown_0.png", frameOf(side_));
        break;
      case Arrival::shownSheet:
        frames_.add(sheet("bench_unshown_", true));
        break;
      case Arrival::shownFrame:
        frames_.add("bench_badge.png", frameOf(side_));
        break;
      case Arrival::badgesTold:
        // Nine-sliced by turns, which each badge is not at first: a setter that changes what the badge draws.
        for (engine::Button* badge : badges_) badge->setNineSlice(side_ == 30);
        break;
    }
  }

 private:
  static engine::SpriteFrame frameOf(float side) { return {.size = {side, side}, .kept = engine::Rect::of({side, side})}; }
  engine::SpriteSheet sheet(const std::string& prefix, bool badge) const {
    engine::SpriteSheet made;
    for (int frame = 0; frame < 64; ++frame) made.push_back({prefix + std::to_string(frame) + ".png", frameOf(side_)});
    if (badge) made.push_back({"bench_badge.png", frameOf(side_)});
    return made;
  }

  engine::FrameCache& frames_;
  std::vector<engine::Button*> badges_;
  float side_ = 10;
  int sheets_ = 0;
};

}  // namespace bench

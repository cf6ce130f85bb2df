// What the bench does before each frame that it times against another measures what the figure's name says: the rows that each
// arrival has the next frame measure anew, counted. A baseline that measured nothing would give a ratio that no change could hold.

#include <set>

#include "arrival.h"
#include "support/engine_test.h"

namespace bench {
namespace {

/// A part that counts the walks' looks at it, as a measure of its row takes one.
struct Looked final : engine::Node {
  engine::Size size() const override {
    ++looks;
    return Node::size();
  }
  mutable int looks = 0;
};

class ArrivalRows : public support::EngineTest {
 protected:
  static constexpr int rows = 1'000;
  engine::ListView* list = nullptr;
  std::vector<Looked*> parts;

  ArrivalRows() {
    list = put<engine::ListView>(scene, {0, 0, 100, 100});
    for (int row = 0; row < rows; ++row) {
      auto made = std::make_unique<engine::Panel>();
      made->setSize({100, 10});
      parts.push_back(made->addChild(std::make_unique<Looked>()));
      parts.back()->setSize({5, 5});
      list->addChild(std::move(made));
    }
  }

  /// The rows, by number, out of view, that the frame after measured.
  std::set<int> measured() {
    for (Looked* part : parts) part->looks = 0;
    runFrame();
    (void)scene.paint();
    std::set<int> found;
    for (int row = 20; row < rows; ++row)
      if (parts[static_cast<std::size_t>(row)]->looks > 0) found.insert(row);
    return found;
  }
};

// A resized badge that rows show, by a sheet or alone, and the badges' setter each measure the badges' rows and no others; what no row
// shows measures none. So the frames timed against the setters' are of the same measures, and those against a steady frame of none.
TEST_F(ArrivalRows, EachMeasuresTheRowsThatItNamesAndNoOthers) {
  std::set<int> badgeRows;
  for (int row = 100; row < rows; row += 100) badgeRows.insert(row);
  const struct {
    Arrival arrival;
    std::set<int> rows;
  } cases[] = {
      {Arrival::none, {}},
      {Arrival::unshownSheet, {}},
      {Arrival::newSheet, {}},
      {Arrival::unshownFrame, {}},
      {Arrival::shownSheet, badgeRows},
      {Arrival::shownFrame, badgeRows},
      {Arrival::badgesTold, badgeRows},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(static_cast<int>(each.arrival));
    bench::Arrivals arrivals(world.frames(), *list);
    EXPECT_EQ(arrivals.badges().size(), 10U);
    (void)measured();
    // Both turns, each of another size or setting than the one before.
    for (int turn = 0; turn < 3; ++turn) {
      arrivals.bring(each.arrival);
      EXPECT_EQ(measured(), each.rows) << "turn " << turn;
    }
    for (engine::Button* badge : arrivals.badges()) (void)badge->removeFromParent();
  }
}

}  // namespace
}  // namespace bench

// The Dreamland's exploration map: fifteen rows of fifteen rooms, named by the letters down its side and the numbers along its top,
// which lie in panels of their own, and the hall block in its middle.

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "ccs_ui/dungeons/dreamlandWin_ExportJson.h"
#include "support/engine_test.h"

namespace {

using engine::Node;
using engine::Vec2;

class DreamlandMap : public support::EngineTest {
 protected:
  const ccs_ui::dreamlandWin_ExportJson& map = *scene.addChild(std::make_unique<ccs_ui::dreamlandWin_ExportJson>());

  /// Where the middle of a widget lies in the map's space.
  Vec2 centreOf(const Node& widget) const {
    const engine::Size size = widget.size();
    return widget.toAncestor(&map)({size.width / 2, size.height / 2});
  }
  const Node& room(int number) const { return *map.find("ccui_" + std::to_string(number)); }

  /// The centres of the headings in one of the panels beside the grid, first to fifteenth.
  std::vector<Vec2> headings(const Node& panel) const {
    std::vector<Vec2> centres;
    for (const auto& child : panel.children()) centres.push_back(centreOf(*child));
    return centres;
  }
};

TEST_F(DreamlandMap, EveryRoomStandsInTheRowOfItsLetterAndTheColumnOfItsNumber) {
  const std::vector<Vec2> letters = headings(*map.ccui_leftLayer);
  const std::vector<Vec2> numbers = headings(*map.ccui_topLayer);
  ASSERT_EQ(letters.size(), 15U);
  ASSERT_EQ(numbers.size(), 15U);
  // Rooms 4 to 6 of row A and 20 and 21 of row B stand out of the order of their numbers.
  const std::map<int, int> movedRooms{{4, 6}, {5, 4}, {6, 5}, {20, 6}, {21, 5}};

  std::set<std::pair<int, int>> taken;
  for (int number = 1; number <= 225; ++number) {
    SCOPED_TRACE(number);
    const Vec2 centre = centreOf(room(number));
    const int row = (number - 1) / 15;
    EXPECT_LE(std::abs(centre.y - letters[row].y), 2);

    int column = 0;
    for (int candidate = 0; candidate < 15; ++candidate) {
      if (std::abs(centre.x - numbers[candidate].x) <= 3) column = candidate + 1;
    }
    const auto moved = movedRooms.find(number);
    EXPECT_EQ(column, moved == movedRooms.end() ? (number - 1) % 15 + 1 : moved->second);
    EXPECT_TRUE(taken.insert({row, column}).second) << "two rooms in one place";
  }
}

TEST_F(DreamlandMap, OnlyTheNineRoomsOverTheHallBlockAreHidden) {
  const Vec2 hall = centreOf(*map.ccui_hallBlock);
  int hidden = 0;
  for (int number = 1; number <= 225; ++number) {
    const Vec2 centre = centreOf(room(number));
    // Rooms stand 43 or 44 points apart across and 29 or 30 down.
    const bool overTheHall = std::abs(centre.x - hall.x) < 66 && std::abs(centre.y - hall.y) < 45;
    EXPECT_EQ(room(number).isVisible(), !overTheHall) << number;
    hidden += !room(number).isVisible();
  }
  EXPECT_EQ(hidden, 9);
}

}  // namespace

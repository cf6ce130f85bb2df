// The star-up pages of appearance advancement, where they do more than the tests over every layout see.

#include <algorithm>
#include <functional>

#include "ccs_ui/appearance/WingWin_win1_ExportJson.h"
#include "ccs_ui/appearance/footWin_magic_ExportJson.h"
#include "ccs_ui/appearance/footWin_main_ExportJson.h"
#include "ccs_ui/appearance/hatWin_win2_ExportJson.h"
#include "ccs_ui/appearance/hatWin_win3_ExportJson.h"
#include "ccs_ui/appearance/hatWin_win_ExportJson.h"
#include "ccs_ui/appearance/horseWin_main1_ExportJson.h"
#include "support/engine_test.h"

namespace {

using engine::Quad;

struct Page {
  const char* name;
  std::function<std::unique_ptr<ui::ExportJsonLayout>()> make;
  /// Whether the left arrow is the right one turned about its centre, or mirrored so that its top stays at the top.
  bool turned;
};

template <class Layout>
Page page(const char* name, bool turned) {
  return {name, [] { return std::make_unique<Layout>(); }, turned};
}

class StarUpArrows : public support::EngineTest, public testing::WithParamInterface<Page> {
 protected:
  StarUpArrows() {
    addFrame("com_arrow4.png", {27, 46});
    addFrame("com_arrow5.png", {27, 46});
  }

  /// The quads of one arrow frame, the left arrow's first.
  std::vector<Quad> arrows(std::string_view frame) {
    std::vector<Quad> found;
    for (const Quad& quad : drawn<Quad>()) {
      if (quad.frame == frameNamed(frame)) found.push_back(quad);
    }
    std::ranges::sort(found, {}, [](const Quad& quad) { return boundsOf(quad.corners).x; });
    return found;
  }

  void expectLeftPointsLeft(std::string_view frame) {
    const std::vector<Quad> both = arrows(frame);
    ASSERT_EQ(both.size(), 2U);
    const Quad& left = both[0];
    const Quad& right = both[1];
    // The picture's top-left corner lies left of its top-right one unless the picture is reversed.
    EXPECT_LT(right.corners[0].x, right.corners[1].x);
    EXPECT_GT(left.corners[0].x, left.corners[1].x);
    // Turned, the picture's top lies at the bottom; mirrored, it stays at the top.
    EXPECT_EQ(left.corners[0].y < left.corners[3].y, GetParam().turned);
    EXPECT_EQ(boundsOf(left.corners).size(), boundsOf(right.corners).size());
  }
};

TEST_P(StarUpArrows, TheLeftArrowShowsTheRightArrowsFramesTheOtherWayRoundAlsoWhenDisabled) {
  auto* layout = scene.addChild(GetParam().make());
  expectLeftPointsLeft("com_arrow4.png");

  layout->find<engine::Button>("ccui_leftArrow")->setEnabled(false);
  layout->find<engine::Button>("ccui_rightArrow")->setEnabled(false);
  EXPECT_TRUE(arrows("com_arrow4.png").empty());
  expectLeftPointsLeft("com_arrow5.png");
}

INSTANTIATE_TEST_SUITE_P(Pages, StarUpArrows,
                         testing::Values(page<ccs_ui::WingWin_win1_ExportJson>("wings", true),
                                         page<ccs_ui::footWin_main_ExportJson>("feet", true),
                                         page<ccs_ui::footWin_magic_ExportJson>("magicFeet", true),
                                         page<ccs_ui::hatWin_win_ExportJson>("hatWithSkills", true),
                                         page<ccs_ui::hatWin_win2_ExportJson>("hatWithPercentages", true),
                                         page<ccs_ui::hatWin_win3_ExportJson>("hatWithBlessing", false),
                                         page<ccs_ui::horseWin_main1_ExportJson>("mount", false)),
                         [](const auto& page) { return std::string(page.param.name); });

class FeetPages : public support::EngineTest {};

// The names of the lock overlay's parts are taken over by the header plates; an owner reaches the overlay through its panel.
TEST_F(FeetPages, TheLockOverlayKeepsItsPartsUnderTheNamesThatTheHeaderPlatesTookOver) {
  addFrame("com_blackBg.png", {230, 150});
  addFrame("com_lock.png", {56, 64});
  addFrame("footWin_bg3.png", {150, 32});
  auto* feet = scene.addChild(std::make_unique<ccs_ui::footWin_main_ExportJson>());

  const engine::SubChildren overlay = feet->ccui_blackLayer->subChildren();
  auto* backdrop = overlay.get<engine::ImageView>("ccui_Image_8");
  auto* lock = overlay.get<engine::ImageView>("ccui_Image_8_0");
  ASSERT_TRUE(backdrop && lock);
  EXPECT_EQ(backdrop->frameName(), "com_blackBg.png");
  EXPECT_EQ(lock->frameName(), "com_lock.png");
  EXPECT_EQ(feet->ccui_Image_8->frameName(), "footWin_bg3.png");
  EXPECT_EQ(feet->ccui_Image_8_0->frameName(), "footWin_bg3.png");

  // The page shows the lock without its backdrop until the owner shows that.
  auto count = [this](std::string_view name) { return std::ranges::count(drawnFrames(), frameNamed(name)); };
  EXPECT_EQ(count("com_lock.png"), 1);
  EXPECT_EQ(count("com_blackBg.png"), 0);
  backdrop->setVisible(true);
  EXPECT_EQ(count("com_blackBg.png"), 1);
  feet->ccui_blackLayer->setVisible(false);
  EXPECT_EQ(count("com_lock.png") + count("com_blackBg.png"), 0);
  EXPECT_EQ(count("footWin_bg3.png"), 2);
}

TEST_F(FeetPages, AnOwnerOfBothPagesFindsNoActivateButtonOnTheMagicFeet) {
  const ccs_ui::footWin_main_ExportJson feet;
  const ccs_ui::footWin_magic_ExportJson magicFeet;
  EXPECT_NE(feet.find<engine::ZRButton>("ccui_activeBtn"), nullptr);
  EXPECT_EQ(magicFeet.find("ccui_activeBtn"), nullptr);
  EXPECT_EQ(magicFeet.ccui_win->subChildren()["ccui_activeBtn"], nullptr);
}

}  // namespace

// The behaviour of the activities' layouts that the tests over every layout do not reach.

#include "ccs_ui/activities/giftWin_2_ExportJson.h"
#include "support/engine_test.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;

class FreeGiftOverDimmedScreen : public support::EngineTest {
 protected:
  bool behindWasTapped = false;

  /// A screen-wide target behind the pop-up, which sees every tap that nothing in front of it takes.
  void putTargetBehind() {
    // The size is read once, here, so a test calls this after setting the screen size. It also
    // calls it before adding the pop-up, so that the pop-up comes later among the scene's
    // children.
    put(scene, {0, 0, scene.size().width, scene.size().height})->onTap([this] { behindWasTapped = true; });
  }
};

TEST_F(FreeGiftOverDimmedScreen, TakesTheScreenSizeAsItIsWhenMade) {
  for (const Size screen : {Size{960, 640}, Size{1136, 640}}) {
    SCOPED_TRACE(screen.width);
    scene.setSize(screen);
    const ccs_ui::giftWin_2_ExportJson gift;
    const engine::ColourLayer& dimmer = *gift.ccui_background;

    // Twice the screen each way, starting half a screen to the left and below: for 960 by 640 that
    // is 1920 by 1280 at (-480, -320).
    EXPECT_EQ(dimmer.size(), (Size{2 * screen.width, 2 * screen.height}));
    EXPECT_EQ(dimmer.position(), (Vec2{-screen.width / 2, -screen.height / 2}));
    EXPECT_EQ(dimmer.parent(), gift.ccui_win);
    EXPECT_EQ(gift.ccui_win->children().front().get(), &dimmer) << "drawn under the rest of the pop-up";
    // The dimmer is a child of the window but is not listed by name, so an owner reaches it
    // through the member.
    EXPECT_EQ(gift.ccui_win->subChildren()["ccui_background"], nullptr);
    EXPECT_EQ(gift.size(), (Size{728, 385}));
  }
}

TEST_F(FreeGiftOverDimmedScreen, KeepsItsSizeWhenTheScreenChangesLater) {
  scene.setSize({960, 640});
  const ccs_ui::giftWin_2_ExportJson gift;
  scene.setSize({1136, 640});
  // Still twice 960 by 640; following the new screen would give a width of 2272.
  EXPECT_EQ(gift.ccui_background->size(), (Size{1920, 1280}));
}

TEST_F(FreeGiftOverDimmedScreen, TakesTheTapsThatFallBesideThePopUp) {
  scene.setSize({960, 640});
  putTargetBehind();
  auto* gift = scene.addChild(std::make_unique<ccs_ui::giftWin_2_ExportJson>());
  gift->setPosition({116, 127});  // centred

  // The pop-up spans 116 to 844 across and 127 to 512 up, so all four points miss it.
  for (const Vec2 corner : {Vec2{2, 2}, Vec2{958, 638}, Vec2{2, 638}, Vec2{958, 2}}) tap(corner);
  EXPECT_FALSE(behindWasTapped);

  // The same tap now gets through, which proves that the target was able to receive it.
  gift->ccui_background->setVisible(false);
  tap({2, 2});
  EXPECT_TRUE(behindWasTapped) << "only the dimmer kept the taps from what lies behind";
}

}  // namespace

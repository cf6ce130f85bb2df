/*
 * Exercises widgets that are built before the picture frame they name is known. A test shows a
 * layout with no frame registered, then calls `arrive()`, which registers "a.png" and runs one
 * frame, in which the waiting widgets in the scene take their picture. `scene.updateCount()`
 * serves throughout as the number of widgets that still wait, so it must fall to 0 once the wait
 * is over.
 */
#include <limits>

#include "support/engine_test.h"
#include "ui_runtime/streamed_layout.h"

namespace ui {
namespace {

using testing::ElementsAre;

/// Every kind that can wait. All of them wait for "a.png", which is 40 by 20.
class EveryKind final : public StreamedLayout {
 public:
  UI_STREAMED(EveryKind, "sheet");
  UI_TOP(ccui_root, panel(300, 200));
  UI_BACKGROUND(ccui_root, "a.png");
  UI_WIDGET(ccui_sliced, ccui_root, nineSlice("a.png", {10, 5, 1, 1}, 120, 60).at(100, 100));
  UI_WIDGET(ccui_custom, ccui_root, stretched("a.png", 120, 60).scaled(0.5).at(100, 100));
  UI_WIDGET(ccui_sized, ccui_root, sizedImage("a.png", 120, 60).scaled(0.5).at(100, 100));
  UI_SHADOWED(ccui_plate, ccui_root, image("a.png").lateSize(20, 10).scaled(-0.5, 0.5).at(30, 30));
  UI_WIDGET(ccui_plate, ccui_root, image("a.png").lateSize(40, 20).at(50, 50, anchor::left));
  UI_WIDGET(ccui_title, ccui_plate, label("题", 10, {}).at(20, 10));
  UI_WIDGET(ccui_turned, ccui_root, image("a.png").lateSize(40, 20).rotated(90));
  UI_WIDGET(ccui_button, ccui_root, pushButton({"a.png", "b.png"}, "买").at(200, 100));
  UI_WIDGET(ccui_wide, ccui_root, pushButton({"a.png"}).nineSliced(90, 40));
  UI_WIDGET(ccui_box, ccui_root, checkBox({"a.png", "b.png"}).nineSliced(35, 35));
  UI_WIDGET(ccui_bar, ccui_root, loadingBar("a.png", 200, 8).percent(75));
  UI_WIDGET(ccui_hidden, ccui_root, image("a.png").hidden());
};
// The background and the eleven picture widgets wait, among them the first, shadowed `ccui_plate`.
// The top panel and the label need no frame and do not count.
constexpr std::size_t waitingWidgets = 12;

class EagerBar final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(300, 200));
  UI_WIDGET(ccui_bar, ccui_root, loadingBar("a.png", 200, 8));
};

class DeferredBinding : public support::EngineTest {
 protected:
  EveryKind* show() { return scene.addChild(std::make_unique<EveryKind>()); }
  // The frame must be registered before `runFrame()`, since the waiting widgets look for it during
  // the update.
  void arrive(Size size = {40, 20}) {
    addFrame("a.png", size);
    runFrame();
  }
  // Each quad gives two boxes, its place on the screen and its part of the texture, so a wrong
  // crop shows up as well as a wrong position. Texts come after all quads.
  std::vector<Rect> drawnBoxes() {
    std::vector<Rect> boxes;
    for (const auto& quad : drawn<engine::Quad>()) boxes.insert(boxes.end(), {boundsOf(quad.corners), boundsOf(quad.texels)});
    for (const auto& run : drawn<engine::TextRun>()) boxes.push_back(run.transform.bounds(Rect::of(run.box)));
    return boxes;
  }
};

TEST_F(DeferredBinding, EveryKindEndsAsIfItHadFoundItsFrameAtOnce) {
  const EveryKind* late = show();
  runFrame();
  EXPECT_EQ(scene.updateCount(), waitingWidgets);
  EXPECT_TRUE(drawnFrames().empty());
  // Sizes that the layout states itself hold before there is a picture.
  EXPECT_EQ(late->ccui_custom->size(), (Size{120, 60}));
  EXPECT_EQ(late->ccui_sized->size(), (Size{120, 60}));
  EXPECT_EQ(late->ccui_wide->size(), (Size{90, 40}));

  arrive();
  EXPECT_EQ(scene.updateCount(), 0U);
  // A hidden widget draws nothing, so `drawnBoxes()` cannot show whether it was bound.
  EXPECT_TRUE(late->ccui_hidden->hasPicture());
  const std::vector<Rect> boundLate = drawnBoxes();

  // The first layout has to go, or its boxes would be drawn along with the second's. "a.png" stays
  // registered, so the second layout has nothing to wait for.
  scene.removeAllChildren();
  show();
  EXPECT_EQ(scene.updateCount(), 0U);
  EXPECT_EQ(boundLate, drawnBoxes());
}

TEST_F(DeferredBinding, ANaturalSizeImageIsScaledToItsRecordedSizeAndKeepsItsChildrensPositions) {
  const EveryKind* layout = show();
  arrive({80, 80});
  // The recorded size is 40 by 20 and the frame 80 by 80, so the scale is 40 / 80 = 0.5 across and
  // 20 / 80 = 0.25 up.
  EXPECT_EQ(layout->ccui_plate->scale(), (Vec2{0.5, 0.25}));
  EXPECT_EQ(layout->ccui_turned->boundingBox().size(), (Size{20, 40}));
  EXPECT_EQ(layout->ccui_title->position(), (Vec2{20, 10}));
  EXPECT_EQ(layout->ccui_hidden->scale(), (Vec2{1, 1}));  // it records no size
}

// A frame without a size, or one so small that no finite scale brings it to the recorded size, is taken at the scale that the image has.
TEST_F(DeferredBinding, AnEmptyOrTooSmallFrameLeavesTheScaleAlone) {
  // With the smallest float as its width, 40 / width overflows to infinity.
  for (const Size size : {Size{0, 0}, Size{std::numeric_limits<float>::denorm_min(), 20}}) {
    SCOPED_TRACE(size.width);
    // A new engine for each size starts without "a.png". The layout, the frame and the update must
    // all go through `Engine::current()`, not through the fixture's `scene`.
    const engine::Engine inner(fake.ports());
    const EveryKind* layout = engine::Engine::current().scene().addChild(std::make_unique<EveryKind>());
    engine::Engine::current().frames().add("a.png", support::frameOf(size));
    engine::Engine::current().update(1.f / 60);
    EXPECT_EQ(layout->ccui_plate->scale(), (Vec2{1, 1}));
    // Such a frame still counts as arrived and ends the wait.
    EXPECT_EQ(engine::Engine::current().scene().updateCount(), 0U);
  }
}

TEST_F(DeferredBinding, IsHeldWhileTheLayoutIsOutOfTheScene) {
  EveryKind* layout = show();
  // `outside` owns the layout from here, which keeps `layout` valid while it is not in the scene.
  auto outside = layout->removeFromParent();
  arrive();
  EXPECT_FALSE(layout->ccui_plate->hasPicture());
  scene.addChild(std::move(outside));
  runFrame();
  EXPECT_TRUE(layout->ccui_plate->hasPicture());
}

TEST_F(DeferredBinding, WatchesOnlyTheKeyFrameAndShowsOtherStatesOnceTheyAreThere) {
  const EveryKind* layout = show();
  arrive();
  // The button and the check box both name "b.png", yet it is listed once.
  EXPECT_THAT(layout->unresolvedFrames(), ElementsAre("b.png"));
  addFrame("b.png", {40, 20});
  // The touch begins on the button's position and does not end, so the button is drawn in its
  // pressed state.
  scene.touch({Phase::began, {200, 100}});
  EXPECT_THAT(drawnFrames(), testing::Contains(frameNamed("b.png")));
}

TEST_F(DeferredBinding, APictureThatTheOwnerSetsEndsTheWait) {
  addFrame("hero.png", {64, 64});
  const EveryKind* layout = show();
  layout->ccui_plate->setFrame("hero.png");
  layout->ccui_button->setImages({"hero.png"});
  runFrame();
  EXPECT_EQ(scene.updateCount(), waitingWidgets - 2);

  arrive();
  EXPECT_EQ(layout->ccui_plate->frameName(), "hero.png");
  // The recorded 40 by 20 belongs to the awaited picture and is not applied to the owner's.
  EXPECT_EQ(layout->ccui_plate->boundingBox().size(), (Size{64, 64}));
  EXPECT_EQ(layout->ccui_button->size(), (Size{64, 64}));
}

TEST_F(DeferredBinding, ADestroyedWidgetTakesItsCheckWithIt) {
  // The returned owner is dropped at once, which destroys the widget. Its child is a label and did
  // not wait, so the count falls by one.
  show()->ccui_plate->removeFromParent();
  EXPECT_EQ(scene.updateCount(), waitingWidgets - 1);
  // Nothing is expected afterwards: the update must simply get through without reaching the
  // destroyed widget.
  arrive();
}

TEST_F(DeferredBinding, TheLoadingBarsOfEagerLayoutsWaitToo) {
  const auto* layout = scene.addChild(std::make_unique<EagerBar>());
  arrive();
  EXPECT_TRUE(layout->ccui_bar->hasPicture());
  EXPECT_EQ(layout->ccui_bar->size(), (Size{200, 8}));
}

}  // namespace
}  // namespace ui

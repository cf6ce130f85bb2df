/*
 * Builds one and the same widget tree on several layout bases and checks where the forms agree and
 * where they differ: lookup by name, z order, tags, scaling and the handling of missing frames.
 * The fixture registers its pictures in its constructor, before a test makes a `Sample`, because
 * an eager widget takes its frame only while it is being made. "absent.png" is never registered,
 * so that there is a frame to report as unresolved.
 */
#include "support/engine_test.h"
#include "ui_runtime/streamed_layout.h"

namespace ui {
namespace {

using testing::ElementsAre;

/// The same tree for every form.
template <class Base>
class Sample : public Base {
  using Base::add;
  using Base::addColourLayer;
  using Base::addTop;

 public:
  // Passes on whatever the base needs: nothing for the eager forms, a `SheetList` for the streamed
  // one.
  template <class... Sheets>
  explicit Sample(Sheets... sheets) : Base(sheets...) {}

  UI_TOP(ccui_item, panel(300, 200).tag(7));
  UI_TINTED_LAYER(ccui_item, {1, 2, 3}, 100);
  // This widget is called `ccui_cell` like the later one, which takes the member of that name.
  // `firstCell` is the handle through which further widgets can still be put under it.
  UI_SHADOWED_AS(firstCell, ccui_cell, ccui_item, panel(50, 50));
  UI_SHADOWED(ccui_name, firstCell, label("一", 20, {}));
  UI_WIDGET(ccui_cell, ccui_item, panel(60, 60));
  UI_SHADOWED(ccui_name, ccui_cell, label("二", 20, {}).z(0));
  // Made after the second cell and its label although it lies under the first cell, so the order
  // of creation differs from that of the tree.
  UI_WIDGET(ccui_name, firstCell, label("三", 20, {}).wrapped(100, 40).at(10, 90, anchor::topLeft).hidden());
  UI_WIDGET(ccui_plate, ccui_item, stretched("plate.png", 80, 60).scaled(1, 0.5).at(0, 0, anchor::bottomLeft));
  UI_WIDGET(ccui_1, ccui_plate, panel().at(10, 10));
  UI_WIDGET(ccui_push, ccui_item, pushButton({"plate.png", "absent.png"}).flippedX());
  UI_WIDGET(ccui_app, ccui_item, appButton({"plate.png"}));
  UI_WIDGET(ccui_glow, ccui_item, looseImage("ui/glow.png"));
  UI_WIDGET(ccui_icon, ccui_item, emptyImage());
  UI_WIDGET(ccui_boxed, ccui_item, sizedImage("plate.png", 80, 60).scaled(1, 0.5));
};

class Forms : public support::EngineTest {
 protected:
  Forms() {
    addFrame("plate.png", {40, 20});
    fake.looseFiles["/art/ui/glow.png"] = {64, 32};
  }
};

TEST_F(Forms, ALayoutHasItsTopPanelsSizeAndTheColourLayerLiesUnderItsWidgets) {
  const Sample<EagerLayout> layout;
  EXPECT_EQ(layout.boundingBox(), (Rect{0, 0, 300, 200}));
  EXPECT_EQ(layout.ccui_item->children().front().get(), layout.ccui_item_clrLayer);
  EXPECT_EQ(layout.ccui_item_clrLayer->boundingBox(), (Rect{0, 0, 300, 200}));
  EXPECT_EQ(layout.find("ccui_item_clrLayer"), layout.ccui_item_clrLayer);
  // The colour layer can be found through the layout, but its parent does not count it among its
  // sub-children.
  EXPECT_EQ(layout.ccui_item->subChildren()["ccui_item_clrLayer"], nullptr);
  EXPECT_EQ(layout.find("ccui_root"), nullptr);
}

TEST_F(Forms, ARepeatedNameMeansTheLastWidgetMadeOnTheLayoutAndUnderEachParent) {
  const Sample<EagerLayout> layout;
  // The indexes are 0 `ccui_item`, 1 `firstCell`, 2 its label "一", 3 `ccui_cell`, 4 its label "二",
  // 5 the label "三". The colour layer takes no index.
  const std::vector<engine::Node*> widgets = layout.widgets();
  EXPECT_EQ(widgets.at(5), layout.ccui_name);  // in the order of creation, not of the tree
  EXPECT_EQ(layout.find<engine::Label>("ccui_name"), layout.ccui_name);
  // A widget of another type gives null, just as a missing name does.
  EXPECT_EQ(layout.find<engine::Button>("ccui_name"), nullptr);
  EXPECT_EQ(layout.ccui_cell->subChildren().get<engine::Label>("ccui_name")->text(), "二");

  const engine::Node* firstCell = widgets.at(1);
  // Both labels "一" and "三" are children, but sub-children are kept by name, so the two share one
  // entry and the later label holds it.
  EXPECT_EQ(firstCell->children().size(), 2U);
  EXPECT_EQ(firstCell->subChildren().size(), 1U);
  EXPECT_EQ(firstCell->subChildren()["ccui_name"], layout.ccui_name);
}

TEST_F(Forms, WhatTheOwnerAddsOrRemovesDoesNotConfuseTheLookup) {
  const Sample<EagerLayout> layout;
  // The nested layout brings a second widget for every name of the sample. Once the outer
  // `ccui_app` is gone, the lookup must give null and not the nested one.
  layout.ccui_1->addChild(std::make_unique<Sample<EagerLayout>>());
  layout.ccui_app->removeFromParent();
  EXPECT_EQ(layout.find("ccui_app"), nullptr);
  EXPECT_EQ(layout.find("ccui_icon"), layout.ccui_icon);
  // A child that the owner adds does not turn a leaf into a parent with sub-children.
  EXPECT_FALSE(layout.ccui_1->subChildren().exists());
}

/// Another layout, whose members have names of the sample's at other places.
class Other final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(100, 100));
  // The seven panels push `ccui_name` to index 8 and `ccui_extra` to 9, where the sample has
  // `ccui_push` and `ccui_app`.
  UI_WIDGET(ccui_a, ccui_root, panel(10, 10));
  UI_WIDGET(ccui_b, ccui_root, panel(10, 10));
  UI_WIDGET(ccui_c, ccui_root, panel(10, 10));
  UI_WIDGET(ccui_d, ccui_root, panel(10, 10));
  UI_WIDGET(ccui_e, ccui_root, panel(10, 10));
  UI_WIDGET(ccui_f, ccui_root, panel(10, 10));
  UI_WIDGET(ccui_g, ccui_root, panel(10, 10));
  UI_WIDGET(ccui_name, ccui_root, label("外", 20, {}));
  UI_WIDGET(ccui_extra, ccui_root, panel(10, 10));
};

// A widget that the owner moves from one layout into another is neither layout's member, whatever its name and number.
TEST_F(Forms, ALayoutFindsOnlyItsOwnWidgets) {
  struct Case {
    const char* name;
    bool fromTheSameClass;
    /// The index among the sample's widgets of the parent that the widget is moved under.
    std::size_t under;
  };
  // Index 0 is the top panel, 1 `firstCell` and 6 `ccui_plate`. The last two cases are the hardest
  // to tell apart: name, class, number and parent all match those of the layout's own widget.
  for (const auto& [name, fromTheSameClass, under] :
       {Case{"ccui_name", false, 0}, Case{"ccui_name", false, 1}, Case{"ccui_extra", false, 0}, Case{"ccui_icon", true, 1},
        Case{"ccui_name", true, 1}, Case{"ccui_1", true, 6}}) {
    SCOPED_TRACE(std::string(name) + " under " + std::to_string(under));
    const Sample<EagerLayout> layout;
    const Sample<EagerLayout> sameClass;
    const Other other;
    // Null for "ccui_extra", which the sample does not have; the move must not change that either.
    engine::Node* const own = layout.find(name);
    const std::vector<engine::Node*> widgets = layout.widgets();
    const ExportJsonLayout& from = fromTheSameClass ? static_cast<const ExportJsonLayout&>(sameClass) : other;
    engine::Node* const moved = from.find(name);
    ASSERT_NE(moved, nullptr);
    widgets.at(under)->addChild(moved->removeFromParent());

    EXPECT_EQ(layout.find(name), own);
    EXPECT_EQ(layout.widgets(), widgets);
    // Only `moved` itself is ruled out, because a sample still has two other widgets called
    // `ccui_name` after the move.
    EXPECT_NE(from.find(name), moved);
    // Moved back, it is found again by the layout that made it.
    from.widgets().front()->addChild(moved->removeFromParent());
    // It now lies under the top panel, perhaps not its first parent, and is found all the same.
    EXPECT_EQ(from.find(name), moved);
  }
}

TEST_F(Forms, OnlyParentsHaveSubChildrenInTheEagerFormAndEveryWidgetInTheStreamedOne) {
  const Sample<AnnotatedLayout> eager;
  const Sample<StreamedLayout> streamed(SheetList{});
  EXPECT_TRUE(eager.ccui_plate->subChildren().exists());
  EXPECT_FALSE(eager.ccui_1->subChildren().exists());
  // Existing and being empty are different things: a streamed leaf has a set of sub-children with
  // nothing in it, an eager leaf has none.
  EXPECT_TRUE(streamed.ccui_1->subChildren().exists());
  EXPECT_EQ(streamed.ccui_1->subChildren().size(), 0U);
  EXPECT_FALSE(eager.subChildren().exists());
  EXPECT_FALSE(streamed.subChildren().exists());
}

TEST_F(Forms, EagerLabelsStandAtZ10AndOnlyStreamedWidgetsHaveTags) {
  const Sample<EagerLayout> eager;
  const Sample<StreamedLayout> streamed(SheetList{});
  EXPECT_EQ(eager.ccui_name->z(), 10);
  // This label asks for z 0 itself, which overrides the eager default of 10.
  EXPECT_EQ(eager.ccui_cell->subChildren()["ccui_name"]->z(), 0);
  EXPECT_EQ(streamed.ccui_name->z(), 0);
  EXPECT_EQ(eager.ccui_item->tag(), 0);
  EXPECT_EQ(streamed.ccui_item->tag(), 7);
  // The top left corner is at (10, 90) and the box is 40 high, so its lower edge is at 90 - 40 =
  // 50.
  EXPECT_EQ(streamed.ccui_name->boundingBox(), (Rect{10, 50, 100, 40}));  // anchored on its wrap box
}

TEST_F(Forms, AScaleReplacesTheFitOfAnEagerImageAndMultipliesThatOfAStreamedOne) {
  const Sample<EagerLayout> eager;
  const Sample<StreamedLayout> streamed(SheetList{});
  // The frame is 40 by 20, so fitting it to 80 by 60 takes the scales 2 and 3. In the eager form
  // 0.5 replaces the 3, giving 20 * 0.5 = 10, while the scale of 1 across leaves the 2 in force,
  // giving 80. The streamed form multiplies: 80 * 1 by 60 * 0.5.
  EXPECT_EQ(eager.ccui_plate->boundingBox().size(), (Size{80, 10}));
  EXPECT_EQ(streamed.ccui_plate->boundingBox().size(), (Size{80, 30}));
  // The child at (10, 10) goes through the plate's scale of 2 and 0.5.
  EXPECT_EQ(eager.ccui_1->toAncestor()({}), (Vec2{20, 5}));
  EXPECT_EQ(streamed.ccui_1->toAncestor()({}), (Vec2{10, 5}));  // the fit does not stretch it
}

TEST_F(Forms, AnImageWithASetSizeKeepsItUnscaledInEitherFormAndTakesItsOwnScaleOverIt) {
  const Sample<EagerLayout> eager;
  const Sample<StreamedLayout> streamed(SheetList{});
  for (const engine::ImageView* image : {eager.ccui_boxed, streamed.ccui_boxed}) {
    EXPECT_EQ(image->size(), (Size{80, 60}));
    EXPECT_EQ(image->scale(), (Vec2{1, 0.5}));
    EXPECT_EQ(image->sizing(), engine::ImageView::Sizing::stretched);
  }
}

TEST_F(Forms, ButtonsLetTouchesThroughAndOnlyPushButtonsHaveAnEmptyCaption) {
  auto* layout = scene.addChild(std::make_unique<Sample<EagerLayout>>());
  // Each handler adds to a digit of its own, so 111 means that every one of them ran exactly once
  // for the single tap.
  int clicks = 0;
  layout->ccui_push->onClick([&] { clicks += 1; });
  layout->ccui_app->onClick([&] { clicks += 10; });
  layout->ccui_plate->onTap([&] { clicks += 100; });
  tap({5, 5});
  EXPECT_EQ(clicks, 111);
  EXPECT_EQ(layout->ccui_push->caption()->fontSize(), 14);
  EXPECT_EQ(layout->ccui_app->caption(), nullptr);
}

TEST_F(Forms, ConstructingMeasuresNoTextAndReadsALooseFileOnce) {
  const Sample<EagerLayout> first;
  const Sample<EagerLayout> second;
  // The second layout knows the picture's size although the file was read for the first one only.
  EXPECT_EQ(second.ccui_glow->size(), (Size{64, 32}));
  EXPECT_EQ(fake.imagesRead, 1);
  EXPECT_EQ(fake.textsMeasured, 0);
  EXPECT_THAT(first.unresolvedFrames(), ElementsAre("absent.png"));
}

TEST_F(Forms, AnEagerWidgetWhoseFrameIsMissingStaysWithoutIt) {
  fake.looseFiles.clear();
  // An engine of its own, since the fixture's already has "plate.png". The frame is added only
  // after the layout is built.
  engine::Engine bare(fake.ports());
  auto* layout = bare.scene().addChild(std::make_unique<Sample<EagerLayout>>());
  bare.frames().add("plate.png", support::frameOf({40, 20}));
  bare.update(0);
  EXPECT_EQ(bare.scene().updateCount(), 0U);
  EXPECT_EQ(layout->ccui_plate->boundingBox().width, 80);
  // "plate.png" is listed although it is registered by now, because no widget took it. Each name
  // appears once, however many widgets use it.
  EXPECT_THAT(layout->unresolvedFrames(), ElementsAre("absent.png", "plate.png", "ui/glow.png"));
}

}  // namespace
}  // namespace ui

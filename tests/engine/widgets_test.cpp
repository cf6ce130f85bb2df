#include "engine/button.h"
#include "engine/loading_bar.h"
#include "engine/scroll_view.h"
#include "engine/text_field.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Widgets : public support::EngineTest {
 protected:
  Widgets() {
    for (const char* name : {"normal", "pressed", "disabled", "box", "mark"}) addFrame(name, {100, 40});
  }

  Button* button(Node& parent, const ButtonImages& images = {"normal", "pressed", "disabled"}) {
    auto made = std::make_unique<Button>();
    made->setAnchor({0, 0});
    made->setImages(images);
    made->onClick([this] { ++clicks; });
    return parent.addChild(std::move(made));
  }
  void drag(Vec2 from, Vec2 to) {
    scene.touch({Phase::began, from});
    scene.touch({Phase::moved, to});
    scene.touch({Phase::ended, to});
  }

  int clicks = 0;
};

TEST_F(Widgets, ALabelIsMeasuredWhenFirstAskedAndAgainAfterAChange) {
  auto* label = scene.addChild(std::make_unique<Label>(Literal("背包"), 20));
  EXPECT_EQ(fake.textsMeasured, 0);
  EXPECT_EQ(label->boundingBox(), (Rect{-20, -10, 40, 20}));
  scene.paint();
  EXPECT_EQ(fake.textsMeasured, 1);

  label->setText(std::string("随身商店"));
  label->setText(label->text().substr(3));
  EXPECT_EQ(label->size(), (Size{60, 20}));

  label->setWrapBox({50, 90});
  const TextRun run = drawn<TextRun>().at(0);
  EXPECT_EQ(run.text, "身商店");
  EXPECT_EQ(run.style.wrapWidth, 50);
  EXPECT_EQ(run.transform.bounds(Rect::of(run.box)), (Rect{-25, -45, 50, 90}));
}

TEST_F(Widgets, AButtonShowsItsStateAndClicksOnAReleaseInside) {
  Button* made = button(scene);
  scene.touch({Phase::began, {10, 10}});
  EXPECT_THAT(drawnFrames(), ElementsAre(frameNamed("pressed")));
  scene.touch({Phase::moved, {200, 10}});
  EXPECT_THAT(drawnFrames(), ElementsAre(frameNamed("normal")));
  scene.touch({Phase::ended, {200, 10}});
  EXPECT_EQ(clicks, 0);

  tap({10, 10});
  EXPECT_EQ(clicks, 1);

  scene.touch({Phase::began, {10, 10}});
  made->setEnabled(false);
  scene.touch({Phase::ended, {10, 10}});
  tap({10, 10});
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(drawnFrames(), ElementsAre(frameNamed("disabled")));
}

TEST_F(Widgets, AStateWithoutAPictureShowsTheNormalOne) {
  Button* made = button(scene, {"normal", {}, "not loaded"});
  scene.touch({Phase::began, {10, 10}});
  EXPECT_THAT(drawnFrames(), ElementsAre(frameNamed("normal")));
  made->setEnabled(false);
  EXPECT_THAT(drawnFrames(), ElementsAre(frameNamed("normal")));
}

TEST_F(Widgets, ACaptionStaysCentredAndFadesWithItsButton) {
  Button* made = button(scene);
  made->setCaption("购买", 20, {});
  made->setButtonSize({200, 60});
  made->setOpacity(100);
  const TextRun run = drawn<TextRun>().at(0);
  EXPECT_EQ(run.transform.bounds(Rect::of(run.box)), (Rect{80, 20, 40, 20}));
  EXPECT_EQ(run.opacity, 100);
}

TEST_F(Widgets, AClickHandlerMayDestroyItsButton) {
  Button* made = button(scene);
  made->onTap([] { ADD_FAILURE(); });
  made->onClick([this, made, note = std::string(40, 'x')] {
    made->removeFromParent();
    clicks = static_cast<int>(note.size());
  });
  tap({10, 10});
  EXPECT_EQ(clicks, 40);
}

TEST_F(Widgets, ACheckBoxTogglesAndDrawsItsMarkOverItsBox) {
  auto* box = put<CheckBox>(scene);
  box->setImages({"box", "mark", "disabled"});
  std::vector<bool> toggles;
  box->onToggle([&](bool selected) { toggles.push_back(selected); });
  EXPECT_THAT(drawnFrames(), ElementsAre(frameNamed("box")));

  tap({10, 10});
  EXPECT_THAT(drawnFrames(), ElementsAre(frameNamed("box"), frameNamed("mark")));
  tap({10, 10});
  box->setSelected(true);
  EXPECT_THAT(toggles, ElementsAre(true, false));

  box->setEnabled(false);
  EXPECT_THAT(drawnFrames(), ElementsAre(frameNamed("box"), frameNamed("disabled")));
}

TEST_F(Widgets, ABarShowsTheLeftPartOfItsFrame) {
  auto* bar = put<LoadingBar>(scene, {0, 0, 200, 10});
  bar->setFrame("normal");
  bar->setPercent(75);
  const Quad quad = drawn<Quad>().at(0);
  EXPECT_EQ(boundsOf(quad.corners), (Rect{0, 0, 150, 10}));
  EXPECT_EQ(boundsOf(quad.texels), (Rect{0, 0, 75, 40}));

  bar->setPercent(250);
  EXPECT_EQ(bar->percent(), 100);
  bar->setPercent(std::nanf(""));
  EXPECT_TRUE(drawn<Quad>().empty());
}

TEST_F(Widgets, ATextFieldTakesWholeCharactersUpToItsLimit) {
  struct Case {
    std::size_t limit;
    std::string_view typed;
    std::string_view kept;
  };
  for (const auto& [limit, typed, kept] : std::initializer_list<Case>{
           {3, "屠龙a刀", "屠龙a"},
           {0, "any length at all", "any length at all"},
           {0, "one\nline\t", "oneline"},
           {0, "C1\u0080and\u009FDEL\x7F\u00A0ok", "C1andDEL\u00A0ok"},   // the controls of U+0080 to U+009F, not U+00A0
           {2, "\xE5\xB1😀\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80z!", "😀z"},  // cut short, overlong, a surrogate, too large
       }) {
    TextField field;
    field.setMaxLength(limit);
    field.type(typed);
    EXPECT_EQ(field.text(), kept);
  }
}

TEST_F(Widgets, ATextFieldIsEditedWhileItHasTheFocus) {
  auto* field = put<TextField>(scene, {0, 0, 100, 30});
  field->setPlaceholder("输入关键字");
  int changes = 0;
  field->onChange([&] { ++changes; });
  EXPECT_EQ(drawn<TextRun>().at(0).text, "输入关键字");

  tap({10, 10});
  ASSERT_EQ(scene.focusedField(), field);
  field->deleteBackward();
  field->type("屠龙");
  field->deleteBackward();
  field->setComposition("dao");
  EXPECT_EQ(drawn<TextRun>().at(0).text, "屠dao");
  EXPECT_EQ(changes, 2);

  tap({300, 10});
  EXPECT_EQ(scene.focusedField(), nullptr);
  EXPECT_EQ(drawn<TextRun>().at(0).text, "屠");

  tap({10, 10});
  field->removeFromParent();
  EXPECT_EQ(scene.focusedField(), nullptr);
}

TEST_F(Widgets, ATextFieldMeasuresItsTextOnlyWhenItChanges) {
  auto* field = put<TextField>(scene, {0, 0, 100, 30});
  field->setText("物品id");
  drawn<TextRun>();
  drawn<TextRun>();
  EXPECT_EQ(fake.textsMeasured, 1);

  field->type("2");
  EXPECT_EQ(drawn<TextRun>().at(0).text, "物品id2");
  field->setComposition("x");
  drawn<TextRun>();
  EXPECT_EQ(fake.textsMeasured, 3);
}

TEST_F(Widgets, AListPlacesItsRowsFromTheTopAndClosesGaps) {
  auto* list = put<ListView>(scene, {0, 0, 120, 100});
  list->setAlignment(ListView::Alignment::centre);
  Node* first = button(*list);
  Node* second = list->addChild(std::make_unique<Label>(Literal("一二三"), 20));
  EXPECT_EQ(first->boundingBox(), (Rect{10, 60, 100, 40}));
  EXPECT_EQ(second->boundingBox(), (Rect{30, 40, 60, 20}));

  first->removeFromParent();
  EXPECT_EQ(second->boundingBox(), (Rect{30, 80, 60, 20}));
  list->setDirection(ListView::Direction::horizontal);
  EXPECT_EQ(second->boundingBox(), (Rect{0, 40, 60, 20}));
}

TEST_F(Widgets, AListClipsAndScrollsAndADragIsNoClick) {
  auto* list = put<ListView>(scene, {0, 200, 100, 100});
  for (int row = 0; row < 10; ++row) button(*list);
  EXPECT_EQ(drawn<Quad>().size(), 3U);
  const auto clips = drawn<Clip>();
  EXPECT_EQ(clips.at(0).area, (Rect{0, 200, 100, 100}));
  EXPECT_EQ(clips.at(1).area, std::nullopt);

  tap({50, 190});  // on the clipped part of the third row
  drag({50, 230}, {50, 260});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(list->scrolled(), 30);
  EXPECT_EQ(boundsOf(drawn<Quad>().at(0).corners).y, 290);
  drag({50, 230}, {50, 233});  // a shaky tap
  EXPECT_EQ(clicks, 1);

  drag({50, 210}, {50, 900});
  EXPECT_EQ(list->scrolled(), 300);
  list->removeAllChildren();
  EXPECT_EQ(list->scrolled(), 0);
}

TEST_F(Widgets, ABouncingViewSpringsBackToItsEnd) {
  auto* view = put<ScrollView>(scene, {0, 0, 100, 100});
  view->setContentSize({100, 300});
  view->setBounces(true);
  const Node* top = put(*view, {0, 290, 100, 10});
  drag({50, 90}, {50, 10});
  EXPECT_LT(view->scrolled(), 0);

  for (int frame = 0; frame < 60; ++frame) runFrame();
  EXPECT_EQ(top->toAncestor()({0, 10}), (Vec2{0, 100}));
  EXPECT_EQ(scene.updateCount(), 0U);
}

}  // namespace
}  // namespace engine

// Each thread has its own current engine: widgets made on one thread bind to the frames of that thread's engine, whatever engines other
// threads make meanwhile. An engine, its frame cache and its scene are used on the thread that made them alone: what reaches them from
// another thread is refused, and so is a node that would join the nodes of an engine other than the one that it was made under.

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <latch>
#include <mutex>
#include <optional>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/button.h"
#include "engine/image_view.h"
#include "engine/label.h"
#include "engine/loading_bar.h"
#include "engine/painter.h"
#include "engine/scroll_view.h"
#include "engine/text_field.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;

/// What the call threw as a `std::logic_error`.
std::string refusal(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::logic_error& error) {
    return error.what();
  }
  return "nothing thrown";
}

template <class Widget>
std::unique_ptr<Node> made() {
  return std::make_unique<Widget>();
}

/// What the call threw on a new thread or, if told, on one that has made an engine of its own first: each thread that makes one is
/// numbered after the fixture's.
std::string refusalOnAnotherThread(const std::function<void()>& call, bool madeAnEngine = false) {
  std::string said;
  std::thread([&] {
    if (madeAnEngine) {
      support::FakePorts ports;
      const Engine own(ports.ports());
    }
    said = refusal(call);
  }).join();
  return said;
}

class Threads : public support::EngineTest {};

/// A node that counts the looks at its size, as a list's measure of the row that holds it takes one.
struct Looked final : Node {
  Size size() const override {
    ++looks;
    return Node::size();
  }
  mutable int looks = 0;
};

// Two engines on two threads, each made before the other's widgets are: each thread's widgets bind to its own engine's frames, measure
// with its own ports and run in its own scene.
TEST_F(Threads, EachHasItsOwnCurrentEngine) {
  constexpr int threads = 2;
  std::latch made(threads);
  std::latch built(threads);
  float bound[threads] = {};
  int measured[threads] = {};
  int updates[threads] = {};
  const auto run = [&](int index) {
    support::FakePorts threadPorts;
    Engine own(threadPorts.ports());
    const auto side = static_cast<float>(10 * (index + 1));
    own.frames().add("slot.png", support::frameOf({side, side}));
    made.arrive_and_wait();
    auto* image = own.scene().addChild(std::make_unique<ImageView>());
    image->setFrame("slot.png");
    image->addUpdate([&updates, index](float) {
      ++updates[index];
      return Update::again;
    });
    auto* label = own.scene().addChild(std::make_unique<Label>());
    label->setText("龙腾四海");
    (void)label->size();
    own.update(0);
    bound[index] = image->size().width;
    measured[index] = threadPorts.textsMeasured;
    // Neither engine goes while the other's thread still builds under it.
    built.arrive_and_wait();
  };
  std::thread other(run, 1);
  run(0);
  other.join();
  EXPECT_EQ(bound[0], 10);
  EXPECT_EQ(bound[1], 20);
  EXPECT_EQ(measured[0], 1);
  EXPECT_EQ(measured[1], 1);
  EXPECT_EQ(updates[0], 1);
  EXPECT_EQ(updates[1], 1);
}

// Every call that reaches an engine's state, its own, its frame cache's, its scene's or that of a node in its scene, is refused on a
// thread other than the engine's, and changes nothing: the touch under way, the update handlers, the sheets, the frames and what the
// scene draws stay as they were.
TEST_F(Threads, WhatReachesAnotherThreadsEngineIsRefused) {
  addFrame("slot.png", {100, 100});
  fake.sheets["bag"] = {{"bag.png", support::frameOf({10, 10})}};
  fake.sheets["pack"] = {{"pack.png", support::frameOf({10, 10})}};
  auto* holder = put(scene, {0, 0, 960, 640});
  auto* button = holder->addChild(std::make_unique<Button>());
  button->setImages({"slot.png", "", ""});
  button->setPosition({50, 50});
  button->setCaption("开", 20, {});
  int clicks = 0;
  button->onClick([&] { ++clicks; });
  int updates = 0;
  button->addUpdate([&](float) {
    ++updates;
    return Update::again;
  });
  world.loadSheet("bag");
  world.loadSheet("pack");
  // One for each thread that tries to deliver one.
  std::vector<std::string> onTheirWay{"bag", "pack"};
  const SheetFiles files = world.sheetFiles("bag");
  FrameCache& cache = world.frames();
  const FrameRef slot = cache.ref("slot.png");
  scene.touch({Phase::began, {50, 50}});
  // Widgets of each kind in the scene, whose setters are refused as its tree's changes are.
  auto* others = put(scene, {500, 0, 400, 400});
  auto* label = others->addChild(std::make_unique<Label>(Literal("字")));
  auto* image = others->addChild(std::make_unique<ImageView>());
  auto* bar = others->addChild(std::make_unique<LoadingBar>());
  auto* field = others->addChild(std::make_unique<TextField>());
  field->setText("龙");
  auto* box = others->addChild(std::make_unique<CheckBox>());
  auto* list = others->addChild(std::make_unique<ListView>());
  list->setSize({100, 100});
  list->setContentSize({100, 300});
  const auto values = [&] {
    const Node* const nodes[] = {button, label, image, bar, field, box, list};
    std::string said;
    for (const Node* node : nodes) {
      const Rect bounds = node->boundingBox();
      said += std::to_string(bounds.x) + ' ' + std::to_string(bounds.y) + ' ' + std::to_string(bounds.width) + ' ' +
              std::to_string(bounds.height) + ' ' + std::to_string(node->z()) + ' ' + std::to_string(node->tag()) + ' ' +
              std::to_string(node->opacity()) + ' ' + std::to_string(int{node->cascadesOpacity()}) +
              std::to_string(int{node->isTouchEnabled()}) + std::to_string(int{node->swallowsTouches()}) + '\n';
    }
    return said + std::string(label->text()) + ' ' + std::to_string(label->fontSize()) + ' ' + std::string(field->text()) + ' ' +
           std::string(field->placeholder()) + ' ' + std::to_string(field->maxLength()) + ' ' + std::to_string(list->scrolled()) + ' ' +
           std::to_string(list->contentSize().height) + ' ' + std::to_string(int{box->isSelected()}) +
           std::to_string(int{button->isEnabled()}) + std::to_string(int{button->isNineSlice()}) + std::to_string(int{list->bounces()}) +
           (button->caption() ? std::string(button->caption()->text()) : "none");
  };
  const std::string valuesBefore = values();
  const std::size_t drawnBefore = scene.paint().size();
  // A tree out of the scene, drawn by a painter of its own.
  auto detached = std::make_unique<Panel>();
  detached->addChild(std::make_unique<Button>())->setImages({"slot.png", "", ""});
  const auto handler = [](float) { return Update::again; };

  struct Case {
    std::function<void()> call;
    std::string said;
  };
  const auto of = [](const char* owner) {
    return [owner](const char* call) { return std::string(call) + " was called on a thread other than the one that made the " + owner; };
  };
  const auto engine = of("engine");
  const auto ofCache = of("frame cache");
  const auto ownScene = of("scene");
  const Case cases[] = {
      {[] { (void)Engine::current(); }, "there is no engine on this thread: construct an engine::Engine on it before any layout or widget"},
      {[&] { world.update(0); }, engine("Engine::update")},
      {[&] { world.loadSheet("bag"); }, engine("Engine::loadSheet")},
      {[&] { world.loadSheet(files, {}, /*reload=*/true); }, engine("Engine::loadSheet")},
      {[&] { (void)world.sheetFiles("bag"); }, engine("Engine::sheetFiles")},
      {[&] { (void)world.looseImage("loose.png"); }, engine("Engine::looseImage")},
      {[&] {
         const std::string sheet = onTheirWay.back();
         onTheirWay.pop_back();
         fake.deliver(sheet);
       },
       engine("a sheet loader's delivery")},
      {[&] {
         cache.add("slot.png", support::frameOf({1, 1}));
       },
       ofCache("FrameCache::add")},
      {[&] {
         cache.add(SpriteSheet{{"slot.png", support::frameOf({1, 1})}});
       },
       ofCache("FrameCache::add")},
      {[&] { (void)cache.find("slot.png"); }, ofCache("FrameCache::find")},
      {[&] { (void)cache.ref("new.png"); }, ofCache("FrameCache::ref")},
      {[&] { (void)cache.holds(slot); }, ofCache("FrameCache::holds")},
      {[&] { (void)world.ports(); }, engine("Engine::ports")},
      {[&] { (void)world.number(); }, engine("Engine::number")},
      {[&] { (void)world.frames(); }, engine("Engine::frames")},
      {[&] { (void)world.scene(); }, engine("Engine::scene")},
      {[&] { (void)world.screenSize(); }, engine("Engine::screenSize")},
      {[&] {
         scene.touch({Phase::ended, {50, 50}});
       },
       ownScene("Scene::touch")},
      {[&] { scene.update(0); }, ownScene("Scene::update")},
      {[&] { (void)scene.paint(); }, ownScene("Scene::paint")},
      {[&] {
         scene.captureTouch(*holder, {50, 50});
       },
       ownScene("Scene::captureTouch")},
      {[&] { scene.focus(nullptr); }, ownScene("Scene::focus")},
      {[&] { (void)scene.focusedField(); }, ownScene("Scene::focusedField")},
      {[&] { (void)scene.updateCount(); }, ownScene("Scene::updateCount")},
      // The scene's own node is checked where it shows or hides, told the value that it has as any node is.
      {[&] { scene.setVisible(true); }, ownScene("Node::setVisible")},
      {[&] { holder->addChild(std::make_unique<Panel>()); }, ownScene("Node::addChild")},
      {[&] { (void)button->removeFromParent(); }, ownScene("Node::removeFromParent")},
      {[&] { holder->removeAllChildren(); }, ownScene("Node::removeAllChildren")},
      {[&] { button->addUpdate(handler); }, ownScene("Node::addUpdate")},
      // Refused before it finds that it is given nothing to do.
      {[&] { button->addUpdate({}); }, ownScene("Node::addUpdate")},
      {[&] { button->setVisible(false); }, ownScene("Node::setVisible")},
      {[&] {
         button->setPosition({1, 1});
       },
       ownScene("Node::setPosition")},
      {[&] {
         button->setAnchor({0, 0});
       },
       ownScene("Node::setAnchor")},
      {[&] {
         button->setScale({2, 2});
       },
       ownScene("Node::setScale")},
      {[&] { button->setRotation(90); }, ownScene("Node::setRotation")},
      {[&] {
         others->setSize({1, 1});
       },
       ownScene("Node::setSize")},
      {[&] { button->onTouch([](const Touch&) {}); }, ownScene("Node::onTouch")},
      {[&] { button->onTap([] {}); }, ownScene("Node::onTap")},
      {[&] { button->setEnabled(false); }, ownScene("Control::setEnabled")},
      {[&] {
         button->setButtonSize({9, 9});
       },
       ownScene("Control::setButtonSize")},
      {[&] { button->setCaption("开", 20, {}); }, ownScene("Button::setCaption")},
      {[&] { button->setCaptionText("关"); }, ownScene("Button::setCaptionText")},
      {[&] { button->caption()->setText("关"); }, ownScene("Label::setText")},
      {[&] {
         button->caption()->setPosition({1, 1});
       },
       ownScene("Node::setPosition")},
      {[&] { button->onClick([] {}); }, ownScene("Button::onClick")},
      {[&] { box->onToggle([](bool) {}); }, ownScene("CheckBox::onToggle")},
      {[&] { label->setText("龙"); }, ownScene("Label::setText")},
      {[&] { label->setFontSize(40); }, ownScene("Label::setFontSize")},
      {[&] {
         label->setWrapBox({50, 0});
       },
       ownScene("Label::setWrapBox")},
      {[&] {
         image->scaleToFit({9, 9});
       },
       ownScene("ImageView::scaleToFit")},
      {[&] {
         image->setLayoutSize({9, 9});
       },
       ownScene("ImageView::setLayoutSize")},
      {[&] {
         image->setNineSlice({1, 1, 1, 1}, {9, 9});
       },
       ownScene("ImageView::setNineSlice")},
      {[&] { field->setText("凤"); }, ownScene("TextField::setText")},
      {[&] { field->setPlaceholder("名"); }, ownScene("TextField::setPlaceholder")},
      {[&] { field->setMaxLength(1); }, ownScene("TextField::setMaxLength")},
      {[&] { field->onChange([] {}); }, ownScene("TextField::onChange")},
      {[&] { field->type("凤"); }, ownScene("TextField::type")},
      {[&] { field->deleteBackward(); }, ownScene("TextField::deleteBackward")},
      {[&] { field->setComposition("凤"); }, ownScene("TextField::setComposition")},
      {[&] { list->setDirection(ScrollView::Direction::horizontal); }, ownScene("ScrollView::setDirection")},
      {[&] {
         list->setContentSize({100, 900});
       },
       ownScene("ScrollView::setContentSize")},
      {[&] { list->scrollTo(50); }, ownScene("ScrollView::scrollTo")},
      {[&] { list->setAlignment(ListView::Alignment::centre); }, ownScene("ListView::setAlignment")},
      {[&] { list->arrange(); }, ownScene("ListView::arrange")},
      {[&] { (void)Painter().paint(*detached); }, engine("Painter::paint")},
  };
  for (const Case& test : cases) {
    for (const bool madeAnEngine : {false, true}) EXPECT_EQ(refusalOnAnotherThread(test.call, madeAnEngine), test.said);
  }
  // The table of the engine's header names every call of the engine, its frame cache and its scene, and each is tried here.
  for (const std::string_view call : threadChecks::ofTheEngine) {
    EXPECT_TRUE(std::ranges::any_of(cases, [call](const Case& test) { return test.said.starts_with(std::string(call) + " was"); })) << call;
  }
  for (const Case& test : cases) {
    const std::string_view call = std::string_view(test.said).substr(0, test.said.find(" was"));
    if (call.starts_with("Engine::") || call.starts_with("FrameCache::") || call.starts_with("Scene::")) {
      EXPECT_NE(std::ranges::find(threadChecks::ofTheEngine, call), std::end(threadChecks::ofTheEngine)) << call;
    }
  }
  EXPECT_EQ(&Engine::current(), &world);
  EXPECT_EQ(values(), valuesBefore);
  EXPECT_THAT(fake.sheetsRead, testing::ElementsAre("bag", "pack"));
  EXPECT_EQ(world.frames().find("slot.png")->size.width, 100);
  EXPECT_FALSE(world.frames().find("new.png"));
  EXPECT_EQ(button->parent(), holder);
  EXPECT_EQ(holder->children().size(), 1U);
  EXPECT_TRUE(button->isVisible());
  EXPECT_EQ(scene.updateCount(), 1U);
  EXPECT_EQ(scene.paint().size(), drawnBefore);
  EXPECT_EQ(button->state(), Control::State::pressed);
  scene.touch({Phase::ended, {50, 50}});
  runFrame();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(updates, 1);
}

// A button made under one thread's engine, handed to another thread, does not join that thread's scene: were it drawn there, it would
// read its frames while its own engine reloads its sheet.
TEST_F(Threads, AWidgetOfAnotherThreadsEngineIsRefusedWhileItsSheetReloads) {
  fake.sheets["bag"] = {{"normal.png", support::frameOf({40, 40})}, {"pressed.png", support::frameOf({40, 40})}};
  fake.immediate = {"bag"};
  world.loadSheet("bag");
  auto made = std::make_unique<Button>();
  made->setImages({"normal.png", "pressed.png", ""});
  const SheetFiles files = world.sheetFiles("bag");
  std::latch started(2);
  std::string said;
  std::thread other([&] {
    support::FakePorts otherFake;
    Engine own(otherFake.ports());
    started.arrive_and_wait();
    for (int attempt = 0; attempt < 100; ++attempt) {
      said = refusal([&] { own.scene().addChild(std::move(made)); });
      (void)own.scene().paint();
    }
  });
  started.arrive_and_wait();
  for (int reload = 0; reload < 100; ++reload) world.loadSheet(files, {}, /*reload=*/true);
  other.join();
  EXPECT_EQ(said, "addChild was given a node made under another engine: a node joins only nodes made under its own engine");
  ASSERT_TRUE(made);
  Button* const button = scene.addChild(std::move(made));
  EXPECT_EQ(drawnFrames(), std::vector<const SpriteFrame*>{frameNamed("normal.png")});
  EXPECT_EQ(button->images().pressed, "pressed.png");
}

// A node made under one engine joins the nodes made under it, in its scene, in another scene made under it or in no scene, and no
// others: not those of an outer or inner engine, nor those of an engine made after its own has gone. A node made while its thread had
// no engine belongs to none. Refused, the node, its tree and the parent are as they were, and the caller keeps the node.
TEST_F(Threads, ANodeJoinsOnlyNodesOfItsOwnEngine) {
  addFrame("slot.png", {30, 30});
  struct Setting {
    Scene& scene;
    support::FakePorts& fake;
    /// An engine made after the fixture's.
    std::optional<Engine> inner;
    std::optional<Scene> spare;
    /// A parent out of any scene.
    std::unique_ptr<Node> holder;
    std::unique_ptr<Node> node;

    Engine& makeInner() {
      inner.emplace(fake.ports());
      inner->frames().add("slot.png", support::frameOf({30, 30}));
      return *inner;
    }
  };
  struct Case {
    const char* name;
    /// Makes the node to add, and answers the parent that it is added to.
    Node& (*prepare)(Setting& setting);
    bool joins;
  };
  // An image with a frame of the engine current as it is made, an update handler and a child.
  static constexpr auto widget = [] {
    auto image = std::make_unique<ImageView>();
    image->setFrame("slot.png");
    image->addUpdate([](float) { return Update::again; });
    image->addChild(std::make_unique<Panel>());
    return image;
  };
  const Case cases[] = {
      {"OfTheSameEngine",
       [](Setting& s) -> Node& {
         s.node = widget();
         return s.scene;
       },
       true},
      {"IntoASceneMadeUnderTheSameEngine",
       [](Setting& s) -> Node& {
         s.node = widget();
         return s.spare.emplace(s.scene.size());
       },
       true},
      {"MadeWhereThereWasNoEngine",
       [](Setting& s) -> Node& {
         std::thread([&s] {
           s.node = std::make_unique<Panel>();
           s.node->addChild(std::make_unique<Panel>());
         }).join();
         return s.scene;
       },
       false},
      {"MadeUnderAnInnerEngine",
       [](Setting& s) -> Node& {
         s.makeInner();
         s.node = widget();
         return s.scene;
       },
       false},
      {"IntoAnInnerEnginesScene",
       [](Setting& s) -> Node& {
         s.node = widget();
         return s.makeInner().scene();
       },
       false},
      {"IntoAListOfAnInnerEngine",
       [](Setting& s) -> Node& {
         s.node = widget();
         auto* list = s.makeInner().scene().addChild(std::make_unique<ListView>());
         list->setSize({100, 100});
         list->addChild(std::make_unique<Panel>())->setSize({100, 40});
         return *list;
       },
       false},
      {"TakenOutOfAnInnerEnginesScene",
       [](Setting& s) -> Node& {
         Scene& other = s.makeInner().scene();
         Node* image = other.addChild(widget());
         other.touch({Touch::Phase::began, {0, 0}});
         s.node = image->removeFromParent();
         s.inner.reset();
         return s.scene;
       },
       false},
      {"MadeUnderAnEngineThatIsGone",
       [](Setting& s) -> Node& {
         s.makeInner();
         s.node = widget();
         s.inner.reset();
         return s.scene;
       },
       false},
      {"UnderANodeOfTheSameEngineOutOfTheScene",
       [](Setting& s) -> Node& {
         s.node = widget();
         return *(s.holder = std::make_unique<Panel>());
       },
       true},
      {"UnderANodeOfAnInnerEngineOutOfTheScene",
       [](Setting& s) -> Node& {
         s.node = widget();
         s.makeInner();
         s.holder = std::make_unique<Panel>();
         return *s.holder;
       },
       false},
      // A leaf that does nothing of its own, as most nodes that join are, which join by the short way.
      {"ALeafUnderANodeOfAnInnerEngineOutOfTheScene",
       [](Setting& s) -> Node& {
         s.node = std::make_unique<Panel>();
         s.makeInner();
         s.holder = std::make_unique<Panel>();
         return *s.holder;
       },
       false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Setting setting{scene, fake};
    Node& parent = test.prepare(setting);
    std::unique_ptr<Node>& node = setting.node;
    Node* const given = node.get();
    const std::size_t children = parent.children().size();
    const std::size_t updates = scene.updateCount();
    const std::size_t drawn = scene.paint().size();
    const std::string said = refusal([&] { parent.addChild(std::move(node)); });
    if (test.joins) {
      EXPECT_EQ(said, "nothing thrown");
      EXPECT_EQ(given->parent(), &parent);
      for (const auto& inner : given->children()) EXPECT_EQ(inner->isRunning(), parent.isRunning());
    } else {
      EXPECT_EQ(said, "addChild was given a node made under another engine: a node joins only nodes made under its own engine");
      ASSERT_EQ(node.get(), given);
      EXPECT_EQ(parent.children().size(), children);
      EXPECT_FALSE(node->isRunning());
      for (const auto& inner : node->children()) EXPECT_FALSE(inner->isRunning());
      EXPECT_EQ(scene.updateCount(), updates);
      EXPECT_EQ(scene.paint().size(), drawn);
      node.reset();
    }
    scene.removeAllChildren();
  }
}

/// What an owner reads back of a widget, on its own thread.
std::string valuesOf(const Node& node) {
  std::ostringstream out;
  const Rect bounds = node.boundingBox();
  const Member member = node.member();
  out << bounds.x << ' ' << bounds.y << ' ' << bounds.width << ' ' << bounds.height << " z" << node.z() << " tag" << node.tag()
      << " opacity" << int{node.opacity()} << " flags" << node.cascadesOpacity() << node.isTouchEnabled() << node.swallowsTouches()
      << node.isVisible() << " children" << node.children().size() << " member " << member.name.view() << member.index << member.isWidget
      << node.subChildren().exists() << " running" << node.isRunning();
  const auto colour = [&out](Colour c) { out << " colour" << int{c.r} << ',' << int{c.g} << ',' << int{c.b}; };
  if (const auto* picture = dynamic_cast<const PictureWidget*>(&node)) {
    out << " frame " << picture->frameName() << picture->hasPicture() << picture->isWaiting() << picture->flip().horizontal
        << picture->flip().vertical;
  }
  if (const auto* image = dynamic_cast<const ImageView*>(&node)) {
    out << " sizing" << int(image->sizing()) << image->showsFile() << " insets" << image->capInsets().width;
  }
  if (const auto* bar = dynamic_cast<const LoadingBar*>(&node)) out << " percent" << bar->percent();
  if (const auto* label = dynamic_cast<const Label*>(&node)) {
    out << " text " << label->text() << ' ' << label->fontSize() << " wrap" << label->wrapBox().width << " align" << int(label->hAlign())
        << int(label->vAlign());
    colour(label->colour());
  }
  if (const auto* control = dynamic_cast<const Control*>(&node)) {
    out << " control" << control->isEnabled() << control->isNineSlice() << int(control->state());
  }
  if (const auto* button = dynamic_cast<const Button*>(&node)) {
    out << " images " << button->images().pressed << ' ' << button->images().disabled << " caption "
        << (button->caption() ? button->caption()->text() : "none");
  }
  if (const auto* box = dynamic_cast<const CheckBox*>(&node)) out << " mark " << box->images().mark << box->isSelected();
  if (const auto* field = dynamic_cast<const TextField*>(&node)) {
    out << " field " << field->text() << ' ' << field->placeholder() << ' ' << field->maxLength();
    colour(field->colour());
  }
  if (const auto* layer = dynamic_cast<const ColourLayer*>(&node)) colour(layer->colour());
  if (const auto* view = dynamic_cast<const ScrollView*>(&node)) {
    out << " view" << int(view->direction()) << view->bounces() << ' ' << view->contentSize().height << ' ' << view->scrolled();
  }
  if (const auto* list = dynamic_cast<const ListView*>(&node)) out << " list" << int(list->alignment());
  return out.str();
}

// Every public call that changes a widget, of every kind, and those that read its engine's frames or ports: on another thread, one
// that makes a widget of the running scene is refused with one line that names it, before it changes anything, unless the engine's
// header lists it among the plain values that are not checked; once the widget's engine is gone, one that would read that engine
// is refused with a line that says so, and the others work on what the widget holds itself.
TEST_F(Threads, EveryCallOfEveryWidgetIsRefusedOrWorksOnAnotherThreadAndOnceItsEngineIsGone) {
  /// On another thread, with the widget in the running scene: not checked, refused as a change to the scene, or refused as it reads
  /// the widget's engine.
  enum class There : std::uint8_t { unchecked, refused, readsEngine };
  /// Once the widget's engine is gone: it works, it is refused as it would read that engine, or the node made to add is another's.
  enum class Gone : std::uint8_t { works, gone, otherEngine };
  using Make = std::unique_ptr<Node> (*)();
  struct Case {
    const char* call;
    Make make;
    std::function<void(Node&)> use;
    There there;
    Gone gone;
  };
  static constexpr Make panel = [] {
    auto made = std::make_unique<Panel>();
    made->setSize({10, 10});
    made->addChild(std::make_unique<Panel>());
    return std::unique_ptr<Node>(std::move(made));
  };
  static constexpr Make layer = [] { return std::unique_ptr<Node>(std::make_unique<ColourLayer>()); };
  static constexpr Make image = [] {
    auto made = std::make_unique<ImageView>();
    made->setFrame("slot.png");
    return std::unique_ptr<Node>(std::move(made));
  };
  static constexpr Make bar = [] {
    auto made = std::make_unique<LoadingBar>();
    made->setFrame("slot.png");
    return std::unique_ptr<Node>(std::move(made));
  };
  static constexpr Make label = [] { return std::unique_ptr<Node>(std::make_unique<Label>(Literal("字"))); };
  static constexpr Make button = [] {
    auto made = std::make_unique<Button>();
    made->setImages({"slot.png", "slot.png", "slot.png"});
    made->setCaption("开", 20, {});
    return std::unique_ptr<Node>(std::move(made));
  };
  static constexpr Make box = [] {
    auto made = std::make_unique<CheckBox>();
    made->setImages({"slot.png", "slot.png", ""});
    return std::unique_ptr<Node>(std::move(made));
  };
  static constexpr Make field = [] {
    auto made = std::make_unique<TextField>();
    made->setText("龙");
    return std::unique_ptr<Node>(std::move(made));
  };
  static constexpr Make view = [] {
    auto made = std::make_unique<ScrollView>();
    made->setSize({100, 100});
    made->setContentSize({100, 300});
    return std::unique_ptr<Node>(std::move(made));
  };
  static constexpr Make list = [] {
    auto made = std::make_unique<ListView>();
    made->setSize({100, 100});
    made->addChild(std::make_unique<Panel>())->setSize({100, 40});
    return std::unique_ptr<Node>(std::move(made));
  };
  const auto on = []<class Widget>(void (*call)(Widget&)) {
    return std::function<void(Node&)>([call](Node& node) { call(dynamic_cast<Widget&>(node)); });
  };
  using enum There;
  using enum Gone;
  const Case cases[] = {
      {"Node::addChild", panel, on(+[](Node& n) { n.addChild(std::make_unique<Panel>()); }), refused, otherEngine},
      {"Node::removeFromParent", panel, on(+[](Node& n) { (void)n.removeFromParent(); }), refused, works},
      {"Node::removeAllChildren", panel, on(+[](Node& n) { n.removeAllChildren(); }), refused, works},
      {"Node::setSize", panel, on(+[](Node& n) {
         n.setSize({5, 5});
       }),
       refused, works},
      {"Node::setPosition", panel, on(+[](Node& n) {
         n.setPosition({5, 5});
       }),
       refused, works},
      {"Node::setAnchor", panel, on(+[](Node& n) {
         n.setAnchor({1, 1});
       }),
       refused, works},
      {"Node::setScale", panel, on(+[](Node& n) {
         n.setScale({2, 2});
       }),
       refused, works},
      {"Node::setRotation", panel, on(+[](Node& n) { n.setRotation(90); }), refused, works},
      // Told the value that the widget has, which it is refused before reading.
      {"Node::setVisible", panel, on(+[](Node& n) { n.setVisible(true); }), refused, works},
      {"Node::addUpdate", panel, on(+[](Node& n) { n.addUpdate([](float) { return Update::done; }); }), refused, works},
      {"Node::onTouch", panel, on(+[](Node& n) { n.onTouch([](const Touch&) {}); }), refused, works},
      {"Node::onTap", panel, on(+[](Node& n) { n.onTap([] {}); }), refused, works},
      {"WeakNode::WeakNode", panel, on(+[](Node& n) { (void)WeakNode(n); }), refused, works},
      {"Node::setZ", panel, on(+[](Node& n) { n.setZ(3); }), refused, works},
      {"Node::setTag", panel, on(+[](Node& n) { n.setTag(3); }), refused, works},
      {"Node::setOpacity", panel, on(+[](Node& n) { n.setOpacity(3); }), refused, works},
      {"Node::setCascadesOpacity", panel, on(+[](Node& n) { n.setCascadesOpacity(true); }), refused, works},
      {"Node::setTouchEnabled", panel, on(+[](Node& n) { n.setTouchEnabled(true); }), refused, works},
      {"Node::setSwallowsTouches", panel, on(+[](Node& n) { n.setSwallowsTouches(false); }), refused, works},
      {"Node::setMember", panel, on(+[](Node& n) {
         n.setMember({"ccui_x", 3, true});
       }),
       refused, works},
      {"Node::createSubChildren", panel, on(+[](Node& n) { n.createSubChildren(); }), refused, works},
      {"ColourLayer::setColour", layer, on(+[](ColourLayer& w) {
         w.setColour({1, 2, 3});
       }),
       refused, works},
      {"ImageView::setFrame", image, on(+[](ImageView& w) { w.setFrame("other.png"); }), refused, gone},
      {"ImageView::setFile", image, on(+[](ImageView& w) { w.setFile("loose.png"); }), refused, gone},
      {"ImageView::scaleToFit", image, on(+[](ImageView& w) {
         w.scaleToFit({9, 9});
       }),
       refused, gone},
      {"ImageView::setLayoutSize", image, on(+[](ImageView& w) {
         w.setLayoutSize({9, 9});
       }),
       refused, works},
      {"ImageView::setNineSlice", image, on(+[](ImageView& w) {
         w.setNineSlice({1, 1, 1, 1}, {9, 9});
       }),
       refused, works},
      {"PictureWidget::startWaiting", image, on(+[](ImageView& w) { w.startWaiting(); }), refused, works},
      {"PictureWidget::takeFrame", image, on(+[](ImageView& w) { (void)w.takeFrame(); }), refused, gone},
      {"PictureWidget::frameName", image, on(+[](ImageView& w) { (void)w.frameName(); }), readsEngine, gone},
      {"PictureWidget::setFlip", image, on(+[](ImageView& w) {
         w.setFlip({true, false});
       }),
       refused, works},
      {"LoadingBar::setFrame", bar, on(+[](LoadingBar& w) { w.setFrame("other.png"); }), refused, gone},
      {"LoadingBar::setPercent", bar, on(+[](LoadingBar& w) { w.setPercent(40); }), refused, works},
      {"Label::setText", label, on(+[](Label& w) { w.setText("字"); }), refused, works},
      {"Label::setFontSize", label, on(+[](Label& w) { w.setFontSize(20); }), refused, works},
      {"Label::setWrapBox", label, on(+[](Label& w) {
         w.setWrapBox({50, 0});
       }),
       refused, works},
      {"Label::size", label, on(+[](Label& w) { (void)w.size(); }), unchecked, gone},
      {"Label::height", label, on(+[](Label& w) { (void)w.height(); }), unchecked, gone},
      {"Label::setColour", label, on(+[](Label& w) {
         w.setColour({1, 2, 3});
       }),
       refused, works},
      {"Label::setAlignment", label, on(+[](Label& w) { w.setAlignment(HAlign::right); }), refused, works},
      {"Control::setEnabled", button, on(+[](Button& w) { w.setEnabled(false); }), refused, works},
      {"Control::setButtonSize", button, on(+[](Button& w) {
         w.setButtonSize({9, 9});
       }),
       refused, works},
      {"Control::setNineSlice", button, on(+[](Button& w) { w.setNineSlice(true); }), refused, works},
      {"Button::setImages", button, on(+[](Button& w) {
         w.setImages({"other.png", "", ""});
       }),
       refused, gone},
      {"Button::images", button, on(+[](Button& w) { (void)w.images(); }), readsEngine, gone},
      {"Button::setCaption", button, on(+[](Button& w) { w.setCaption("关", 30, {}); }), refused, works},
      {"Button::setCaptionText", button, on(+[](Button& w) { w.setCaptionText("关"); }), refused, works},
      {"Button::onClick", button, on(+[](Button& w) { w.onClick([] {}); }), refused, works},
      // A caption is checked as its button is, told the values that it has.
      {"Node::setVisible", button, on(+[](Button& w) { w.caption()->setVisible(true); }), refused, works},
      {"Label::setAlignment", button, on(+[](Button& w) { w.caption()->setAlignment(HAlign::left); }), refused, works},
      {"Label::setText", button, on(+[](Button& w) { w.caption()->setText("开"); }), refused, works},
      {"Label::size", button, on(+[](Button& w) { (void)w.caption()->size(); }), readsEngine, gone},
      {"CheckBox::setImages", box, on(+[](CheckBox& w) {
         w.setImages({"other.png", "", ""});
       }),
       refused, gone},
      {"CheckBox::images", box, on(+[](CheckBox& w) { (void)w.images(); }), readsEngine, gone},
      {"CheckBox::onToggle", box, on(+[](CheckBox& w) { w.onToggle([](bool) {}); }), refused, works},
      {"CheckBox::setSelected", box, on(+[](CheckBox& w) { w.setSelected(true); }), refused, works},
      {"TextField::setText", field, on(+[](TextField& w) { w.setText("凤"); }), refused, works},
      {"TextField::setPlaceholder", field, on(+[](TextField& w) { w.setPlaceholder("名"); }), refused, works},
      {"TextField::setMaxLength", field, on(+[](TextField& w) { w.setMaxLength(1); }), refused, works},
      {"TextField::onChange", field, on(+[](TextField& w) { w.onChange([] {}); }), refused, works},
      {"TextField::type", field, on(+[](TextField& w) { w.type("凤"); }), refused, works},
      {"TextField::deleteBackward", field, on(+[](TextField& w) { w.deleteBackward(); }), refused, works},
      {"TextField::setComposition", field, on(+[](TextField& w) { w.setComposition("凤"); }), refused, works},
      {"TextField::setColour", field, on(+[](TextField& w) {
         w.setColour({1, 2, 3});
       }),
       refused, works},
      {"ScrollView::setDirection", view, on(+[](ScrollView& w) { w.setDirection(ScrollView::Direction::horizontal); }), refused, works},
      {"ScrollView::setContentSize", view, on(+[](ScrollView& w) {
         w.setContentSize({100, 900});
       }),
       refused, works},
      {"ScrollView::scrollTo", view, on(+[](ScrollView& w) { w.scrollTo(50); }), refused, works},
      {"ScrollView::setBounces", view, on(+[](ScrollView& w) { w.setBounces(true); }), refused, works},
      {"ListView::setAlignment", list, on(+[](ListView& w) { w.setAlignment(ListView::Alignment::centre); }), refused, works},
      {"ListView::arrange", list, on(+[](ListView& w) { w.arrange(); }), refused, works},
  };
  // The table of the engine's header holds what the calls do, and the cases try every call in it.
  const auto listed = [](const auto& table, std::string_view call) { return std::ranges::find(table, call) != std::end(table); };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.call);
    EXPECT_EQ(listed(threadChecks::refused, test.call), test.there == There::refused);
    EXPECT_EQ(listed(threadChecks::readingTheEngine, test.call), test.there != There::refused);
    EXPECT_TRUE(test.there != There::readsEngine || listed(threadChecks::readingTheEngine, test.call));
  }
  using Table = std::span<const std::string_view>;
  for (const Table table : {Table(threadChecks::refused), Table(threadChecks::readingTheEngine)}) {
    // The painter is tried with the scene's calls.
    for (const std::string_view call : table)
      EXPECT_TRUE(call == "Painter::paint" || std::ranges::any_of(cases, [call](const Case& test) { return test.call == call; })) << call;
  }
  addFrame("slot.png", {40, 20});
  addFrame("other.png", {30, 30});
  fake.looseFiles["/art/loose.png"] = {10, 10};
  const std::string nothing = "nothing thrown";
  // Every node that the scene draws, each tried as a widget, a button's caption and a node within a caption, in a list's row or not.
  enum class Place : std::uint8_t { inTheScene, row, part, partInARow, withinPart, withinPartInARow };
  constexpr Place places[] = {Place::inTheScene, Place::row, Place::part, Place::partInARow, Place::withinPart, Place::withinPartInARow};
  constexpr const char* placeNames[] = {"InTheScene",       "InAListsRow",    "AsACaption",
                                        "AsACaptionInARow", "WithinACaption", "WithinACaptionInARow"};
  const auto placed = [&](Place place, Make make, Looked*& looked) -> Node& {
    Node* holder = &scene;
    if (place == Place::row || place == Place::partInARow || place == Place::withinPartInARow) {
      auto* rows = scene.addChild(std::make_unique<ListView>());
      rows->setSize({100, 100});
      // Row 40 of 60, of which the first ten show: no steady frame looks at it, and a measure of it looks at all that it holds.
      for (int row = 0; row < 60; ++row) {
        auto made = std::make_unique<Panel>();
        made->setSize({100, 10});
        if (row == 40) {
          looked = made->addChild(std::make_unique<Looked>());
          looked->setSize({5, 5});
        }
        Node* const added = rows->addChild(std::move(made));
        if (row == 40) holder = added;
      }
    }
    const auto captioned = [] {
      auto made = std::make_unique<Button>();
      made->setCaption("开", 20, {});
      return made;
    };
    switch (place) {
      case Place::inTheScene:
      case Place::row:
        return *holder->addChild(make());
      case Place::part:
      case Place::partInARow: {
        // Given its caption before it joins the scene, which the caption joins with it.
        auto made = captioned();
        Label& caption = *made->caption();
        if (make == panel) caption.addChild(std::make_unique<Panel>());
        holder->addChild(std::move(made));
        return caption;
      }
      case Place::withinPart: {
        // Given its caption in the scene, which the caption joins as it is made, and the node as it is added.
        auto* host = holder->addChild(std::make_unique<Button>());
        host->setCaption("开", 20, {});
        return *host->caption()->addChild(make());
      }
      case Place::withinPartInARow: {
        auto made = captioned();
        Node& within = *made->caption()->addChild(make());
        holder->addChild(std::move(made));
        return within;
      }
    }
    std::abort();
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.call);
    const std::string call = test.call;
    const std::string refused = call + " was called on a thread other than the one that made the scene";
    const std::string readsEngine = call + " was called on a thread other than the one that made the engine";
    // A caption is a label, and takes the calls of every node and those of a label.
    const bool ofACaption = test.make == panel || test.make == label;
    for (const Place place : places) {
      if ((place == Place::part || place == Place::partInARow) && !ofACaption) continue;
      SCOPED_TRACE(placeNames[static_cast<int>(place)]);
      Looked* looked = nullptr;
      Node& widget = placed(place, test.make, looked);
      // Drawn twice, so that the next frame is a steady one, which looks again at no row that the list has measured.
      (void)scene.paint();
      (void)scene.paint();
      const int looks = looked ? looked->looks : 0;
      const std::string before = valuesOf(widget);
      // Twice, as a refusal that came after the list's measures were forgotten would let the second call through.
      for (int attempt = 0; attempt < 2; ++attempt) {
        const std::string said = refusalOnAnotherThread([&] { test.use(widget); }, /*madeAnEngine=*/true);
        switch (test.there) {
          case There::unchecked:
            // A label that has measured what is asked reads no engine, which one placed elsewhere may not have.
            EXPECT_TRUE(said == nothing || (place != Place::inTheScene && said == readsEngine)) << said;
            break;
          case There::refused:
            EXPECT_EQ(said, refused);
            break;
          case There::readsEngine:
            // A label that has measured what is asked reads no engine.
            EXPECT_TRUE(said == readsEngine || (call.starts_with("Label::") && said == nothing)) << said;
            break;
        }
      }
      (void)scene.paint();
      EXPECT_EQ(valuesOf(widget), before);
      EXPECT_EQ(looked ? looked->looks : 0, looks);
      scene.removeAllChildren();
    }
    {
      std::optional<Engine> inner(std::in_place, fake.ports());
      inner->frames().add("slot.png", support::frameOf({40, 20}));
      inner->frames().add("other.png", support::frameOf({30, 30}));
      const std::unique_ptr<Node> widget = test.make();
      inner.reset();
      const std::string said = refusal([&] { test.use(*widget); });
      switch (test.gone) {
        case Gone::works:
          EXPECT_EQ(said, nothing);
          break;
        case Gone::gone:
          EXPECT_EQ(said, call + " was called on a widget whose engine is gone");
          break;
        case Gone::otherEngine:
          EXPECT_EQ(said, "addChild was given a node made under another engine: a node joins only nodes made under its own engine");
          break;
      }
    }
  }
}

// A caption and what it holds join the running scene with their button, wherever the caption was made, and leave it with the button:
// held to the scene's thread while they are in it, their update handlers run; out of it, they are set on any thread.
TEST_F(Threads, ACaptionAndWhatItHoldsAreInTheSceneWhileTheirButtonIs) {
  auto made = std::make_unique<Button>();
  made->setCaption("开", 20, {});
  Node* const within = made->caption()->addChild(std::make_unique<Panel>());
  int updates = 0;
  within->addUpdate([&](float) {
    ++updates;
    return Update::again;
  });
  Node* const holder = put(scene, {0, 0, 100, 100});
  Button* const button = holder->addChild(std::move(made));
  const auto refusedThere = [](Node& node) {
    return refusalOnAnotherThread([&] { node.setZ(3); }) == "Node::setZ was called on a thread other than the one that made the scene";
  };
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_TRUE(button->caption()->isRunning());
    EXPECT_TRUE(within->isRunning());
    EXPECT_TRUE(refusedThere(*button->caption()));
    EXPECT_TRUE(refusedThere(*within));
    runFrame();
    EXPECT_EQ(updates, round + 1);
    std::unique_ptr<Node> taken = button->removeFromParent();
    EXPECT_FALSE(button->caption()->isRunning());
    EXPECT_FALSE(within->isRunning());
    EXPECT_FALSE(refusedThere(*button->caption()));
    EXPECT_FALSE(refusedThere(*within));
    runFrame();
    EXPECT_EQ(updates, round + 1);
    holder->addChild(std::move(taken));
  }
  // A caption made anew in the scene is in it from the start; one that holds the button's own tree is refused.
  button->setCaption("关", 20, {});
  EXPECT_TRUE(refusedThere(*button->caption()));
  auto tree = std::make_unique<Panel>();
  tree->addChild(std::make_unique<Button>())->setCaptionText("开");
  Label& caption = *static_cast<Button&>(*tree->children().front()).caption();
  EXPECT_THROW(caption.addChild(std::move(tree)), std::invalid_argument);
  EXPECT_TRUE(tree);
}

// The scene's own node is held to its thread only where it shows or hides: each of its other setters, called on another thread while
// the scene's waits, sets what it sets, where the same call on a node within the scene is refused.
TEST_F(Threads, TheScenesOwnNodeIsSetOnAnotherThreadButForItsVisibility) {
  struct Case {
    const char* call;
    std::function<void(Node&)> set;
  };
  const Case cases[] = {
      {"Node::setZ", [](Node& n) { n.setZ(3); }},
      {"Node::setTag", [](Node& n) { n.setTag(3); }},
      {"Node::setOpacity", [](Node& n) { n.setOpacity(3); }},
      {"Node::setCascadesOpacity", [](Node& n) { n.setCascadesOpacity(true); }},
      {"Node::setTouchEnabled", [](Node& n) { n.setTouchEnabled(true); }},
      {"Node::setSwallowsTouches", [](Node& n) { n.setSwallowsTouches(false); }},
      {"Node::setMember",
       [](Node& n) {
         n.setMember({"top", 2, true});
       }},
      {"Node::createSubChildren", [](Node& n) { n.createSubChildren(); }},
      {"Node::setPosition",
       [](Node& n) {
         n.setPosition({5, 5});
       }},
  };
  auto* row = put(scene, {0, 0, 100, 100});
  for (const Case& test : cases) {
    SCOPED_TRACE(test.call);
    const std::string before = valuesOf(scene);
    EXPECT_EQ(refusalOnAnotherThread([&] { test.set(scene); }), "nothing thrown");
    EXPECT_NE(valuesOf(scene), before);
    const std::string rowBefore = valuesOf(*row);
    EXPECT_EQ(refusalOnAnotherThread([&] { test.set(*row); }),
              std::string(test.call) + " was called on a thread other than the one that made the scene");
    EXPECT_EQ(valuesOf(*row), rowBefore);
  }
  EXPECT_EQ(refusalOnAnotherThread([&] { scene.setVisible(false); }),
            "Node::setVisible was called on a thread other than the one that made the scene");
  EXPECT_TRUE(scene.isVisible());
}

// A picture that waits for its frame, asked on another thread to take it once it has come, is refused and still waits: its own
// thread's take then finds it, at its size.
TEST_F(Threads, ARefusedTakeLeavesThePictureWaiting) {
  auto* image = scene.addChild(std::make_unique<ImageView>());
  image->setFrame("late.png");
  image->startWaiting();
  addFrame("late.png", {64, 32});
  EXPECT_EQ(refusalOnAnotherThread([&] { (void)image->takeFrame(); }),
            "PictureWidget::takeFrame was called on a thread other than the one that made the scene");
  EXPECT_TRUE(image->isWaiting());
  EXPECT_FALSE(image->hasPicture());
  EXPECT_TRUE(image->takeFrame());
  EXPECT_FALSE(image->isWaiting());
  EXPECT_EQ(image->size(), (Size{64, 32}));
}

// Owners who set a row's values from threads of their own while the scene's thread places, measures and draws the row, and sets the
// same values itself, are refused each time, and change nothing: the row keeps its place and the values that its own thread set.
// Under the thread sanitizer, a refusal that read what the scene's thread writes would show as a race.
TEST_F(Threads, OwnersOnOtherThreadsAreRefusedWhileTheScenesThreadChangesTheRow) {
  auto* list = scene.addChild(std::make_unique<ListView>());
  list->setSize({100, 100});
  list->addChild(std::make_unique<Panel>())->setSize({100, 30});
  auto* row = list->addChild(std::make_unique<ColourLayer>());
  row->setSize({100, 40});
  row->addChild(std::make_unique<Panel>())->setSize({10, 50});
  constexpr int rounds = 2000;
  std::atomic<int> ready{0};
  std::atomic<int> accepted{0};
  const auto owner = [&](void (*set)(ColourLayer&, int)) {
    return std::thread([&, set] {
      ++ready;
      while (ready < 3) std::this_thread::yield();
      for (int round = 0; round < rounds; ++round) {
        try {
          set(*row, round);
          ++accepted;
        } catch (const std::logic_error&) {  // NOLINT(bugprone-empty-catch): the refusal is what the owner expects
        }
      }
    });
  };
  std::thread flags = owner([](ColourLayer& node, int round) {
    node.setTouchEnabled(round % 2 == 0);
    node.setSwallowsTouches(round % 3 == 0);
    node.setCascadesOpacity(round % 5 == 0);
  });
  std::thread values = owner([](ColourLayer& node, int round) {
    node.setZ(round);
    node.setOpacity(static_cast<Opacity>(round));
    node.setColour({static_cast<std::uint8_t>(round), 0, 0});
  });
  ++ready;
  while (ready < 3) std::this_thread::yield();
  int misplaced = 0;
  for (int round = 0; round < rounds; ++round) {
    const float height = 40.f + static_cast<float>(round % 2);
    row->setSize({100, height});
    row->setTouchEnabled(round % 7 == 0);
    row->setZ(-round);
    list->arrange();
    (void)scene.paint();
    // Below the first row, from the list's top.
    if (row->position() != Vec2{0, 100 - 30 - height}) ++misplaced;
  }
  flags.join();
  values.join();
  EXPECT_EQ(accepted, 0);
  EXPECT_EQ(misplaced, 0);
  EXPECT_EQ(row->isTouchEnabled(), (rounds - 1) % 7 == 0);
  EXPECT_TRUE(row->swallowsTouches());
  EXPECT_FALSE(row->cascadesOpacity());
  EXPECT_EQ(row->z(), 1 - rounds);
  EXPECT_EQ(row->opacity(), opaque);
  EXPECT_EQ(row->colour(), Colour{});
}

// A widget takes its frames, pictures and measures from the engine under which it was made: while another engine of its thread is
// current, from its own all the same, and not at all on another thread, where a third engine is current, or once its engine is gone.
TEST_F(Threads, AWidgetTakesFramesAndMeasuresFromItsOwnEngine) {
  addFrame("slot.png", {10, 10});
  fake.looseFiles["/art/loose.png"] = {10, 10};
  struct Case {
    const char* name;
    std::unique_ptr<Node> (*make)();
    /// Answers whether the widget found its picture, or measured its text.
    bool (*use)(Node& widget);
  };
  static constexpr auto picture = [](Node& widget) { return static_cast<PictureWidget&>(widget).hasPicture(); };
  const Case cases[] = {
      {"ImageView::setFrame", made<ImageView>,
       [](Node& widget) { return static_cast<ImageView&>(widget).setFrame("slot.png"), picture(widget); }},
      {"ImageView::setFile", made<ImageView>,
       [](Node& widget) { return static_cast<ImageView&>(widget).setFile("loose.png"), picture(widget); }},
      {"Button::setImages", made<Button>,
       [](Node& widget) {
         return static_cast<Button&>(widget).setImages({"slot.png", "", ""}), picture(widget);
       }},
      {"CheckBox::setImages", made<CheckBox>,
       [](Node& widget) {
         return static_cast<CheckBox&>(widget).setImages({"slot.png", "", ""}), picture(widget);
       }},
      {"LoadingBar::setFrame", made<LoadingBar>,
       [](Node& widget) { return static_cast<LoadingBar&>(widget).setFrame("slot.png"), picture(widget); }},
      {"Label::size",
       []() -> std::unique_ptr<Node> {
         auto label = std::make_unique<Label>();
         label->setText("龙腾四海");
         return label;
       },
       [](Node& widget) { return widget.size().width > 0; }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    {
      const std::unique_ptr<Node> widget = test.make();
      support::FakePorts innerFake;
      const Engine inner(innerFake.ports());
      const int measured = fake.textsMeasured;
      EXPECT_TRUE(test.use(*widget));
      EXPECT_EQ(innerFake.textsMeasured + innerFake.imagesRead, 0);
      EXPECT_EQ(fake.textsMeasured, measured + (std::string_view(test.name) == "Label::size" ? 1 : 0));
    }
    {
      const std::unique_ptr<Node> widget = test.make();
      std::string said;
      std::thread([&] {
        support::FakePorts otherFake;
        Engine other(otherFake.ports());
        other.frames().add("slot.png", support::frameOf({20, 20}));
        said = refusal([&] { (void)test.use(*widget); });
      }).join();
      EXPECT_EQ(said, std::string(test.name) + " was called on a thread other than the one that made the engine");
    }
    {
      std::optional<Engine> gone(std::in_place, fake.ports());
      const std::unique_ptr<Node> widget = test.make();
      gone.reset();
      EXPECT_EQ(refusal([&] { (void)test.use(*widget); }), std::string(test.name) + " was called on a widget whose engine is gone");
    }
  }
}

// A drawer on another thread keeps the copies of a label's texts, as a text cache does, while the label is given text after text
// and goes: each copy holds its text for as long as either thread keeps it.
TEST_F(Threads, ACopyOfALabelsTextKeptOnAnotherThreadHoldsItsTextAsLongAsItIsKept) {
  auto* label = scene.addChild(std::make_unique<Label>());
  std::mutex mutex;
  std::condition_variable changed;
  const TextCopy* given = nullptr;
  bool taken = false;
  bool done = false;
  std::thread drawer([&] {
    std::vector<std::pair<std::shared_ptr<const TextCopy>, std::string>> kept;
    for (;;) {
      std::unique_lock lock(mutex);
      changed.wait(lock, [&] { return given || done; });
      if (!given) break;
      kept.emplace_back(given->shared_from_this(), std::string(given->view()));
      given = nullptr;
      taken = true;
      lock.unlock();
      changed.notify_all();
      // While the label's thread goes on.
      for (const auto& [copy, text] : kept) EXPECT_EQ(copy->view(), text);
      if (kept.size() > 4) kept.erase(kept.begin());
    }
  });
  for (int text = 0; text < 200; ++text) {
    label->setText("行会战今晚八点开始 " + std::to_string(text));
    std::unique_lock lock(mutex);
    given = drawn<TextRun>().at(0).copy;
    taken = false;
    changed.notify_all();
    changed.wait(lock, [&] { return taken; });
  }
  label->removeFromParent();
  {
    const std::scoped_lock lock(mutex);
    done = true;
  }
  changed.notify_all();
  drawer.join();
}

// Copies made at once on several threads from the same copy of a chat, each of it grown by a line of its own: one of them writes its
// line in the room after the characters that they share, and each holds its own text.
TEST_F(Threads, CopiesMadeAtOnceFromTheSameCopyEachHoldTheirOwn) {
  std::string chat;
  while (chat.size() < 10'000) chat += "行会战今晚八点开始 " + std::to_string(chat.size()) + "\n";
  for (int round = 0; round < 50; ++round) {
    const auto before = TextCopy::make(chat);
    constexpr int makers = 4;
    std::vector<std::shared_ptr<const TextCopy>> copies(makers);
    std::latch start(makers);
    std::vector<std::thread> threads;
    for (int maker = 0; maker < makers; ++maker) {
      threads.emplace_back([&, maker] {
        const std::string text = chat + std::string(100 + 10 * maker, static_cast<char>('a' + maker));
        start.arrive_and_wait();
        copies[maker] = TextCopy::make(text, before.get());
      });
    }
    for (std::thread& thread : threads) thread.join();
    int shared = 0;
    for (int maker = 0; maker < makers; ++maker) {
      EXPECT_EQ(copies[maker]->view(), chat + std::string(100 + 10 * maker, static_cast<char>('a' + maker)));
      shared += copies[maker]->view().data() == before->view().data();
    }
    EXPECT_EQ(shared, 1);
  }
}

// Engines nested on a thread may go in any order: the innermost of those left is current, and widgets made after bind to its frames.
TEST(Engines, MayGoInAnyOrder) {
  support::FakePorts fake;
  for (const bool outerFirst : {false, true}) {
    SCOPED_TRACE(outerFirst ? "outer first" : "inner first");
    std::optional<Engine> outer(std::in_place, fake.ports());
    outer->frames().add("slot.png", support::frameOf({10, 10}));
    std::optional<Engine> inner(std::in_place, fake.ports());
    inner->frames().add("slot.png", support::frameOf({20, 20}));
    (outerFirst ? outer : inner).reset();
    Engine& left = outerFirst ? *inner : *outer;
    EXPECT_EQ(&Engine::current(), &left);
    auto* image = left.scene().addChild(std::make_unique<ImageView>());
    image->setFrame("slot.png");
    EXPECT_EQ(image->size().width, outerFirst ? 20 : 10);
    (outerFirst ? inner : outer).reset();
    EXPECT_THAT(refusal([] { (void)Engine::current(); }), HasSubstr("there is no engine on this thread"));
  }
}

// An engine or a scene destroyed on a thread other than the one that made it ends the process with one line that says so, whether
// the thread that made it is still there or has ended: its nodes may be in use on their own thread, and it is not among this one's
// current engines.
TEST(ThreadsDeathTest, AnEngineOrSceneDestroyedOnAnotherThreadEndsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  support::FakePorts fake;
  const auto onAnotherThread = [](auto& made) { std::thread([&made] { made.reset(); }).join(); };
  EXPECT_DEATH(
      {
        auto engine = std::make_unique<Engine>(fake.ports());
        onAnotherThread(engine);
      },
      "engine::Engine was destroyed on a thread other than the one that made it");
  EXPECT_DEATH(
      {
        std::unique_ptr<Engine> engine;
        std::thread([&] { engine = std::make_unique<Engine>(fake.ports()); }).join();
        engine.reset();
      },
      "engine::Engine was destroyed on a thread other than the one that made it");
  EXPECT_DEATH(
      {
        const Engine own(fake.ports());
        auto scene = std::make_unique<Scene>(Size{960, 640});
        onAnotherThread(scene);
      },
      "engine::Scene was destroyed on a thread other than the one that made it");
}

}  // namespace
}  // namespace engine

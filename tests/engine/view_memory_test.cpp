// What a scroll view keeps of its children, how far their content reaches past their boxes and whether they follow each other in
// order, is what the children that it holds give: after any change, a steady frame looks at no more rows than one of a view made
// afresh with the same children, give or take a few. A random run of changes to two views holds it against such views, and each run
// that broke it, shortened, is a case. The walks' looks at a row are counted as its size is asked for.

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/label.h"
#include "engine/scroll_view.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// A row that counts the walks' looks at it.
struct Row final : Node {
  Size size() const override {
    ++looks;
    return Node::size();
  }
  mutable long looks = 0;
};

enum class Act : std::uint8_t {
  /// A row at the end: mostly plain, or with a part that reaches far towards either end, or with a long or a short caption.
  add,
  /// A row destroyed.
  remove,
  /// A row taken to the end of the other view, where it follows the last row or, now and then in a scroll view, keeps its place.
  move,
  /// A row's length along the view.
  resize,
  /// How far a row's part reaches, or how long its caption is, or a part given to a plain row.
  reach,
  /// A row moved far along the view, out of the order of the others.
  displace,
  /// A row moved back to follow the one before it; a list places all its rows anew.
  restore,
  /// The view's own length.
  resizeView,
  /// So many plain rows at the end, as many steps that add one.
  fill,
};

/// One change to one of the two views; `at` chooses the row and `value` how the change is made, each taken modulo its choices. A
/// frame is drawn after it if told: a run of changes without one is drawn as one.
struct Step {
  Act act;
  int view;
  int at;
  int value;
  bool frame;
};

/// The same steps, each run of plain rows added to one view without a frame as one step.
std::vector<Step> collapsed(const std::vector<Step>& steps) {
  std::vector<Step> fewer;
  for (Step step : steps) {
    if (step.act == Act::add && step.value % 32 < 29 && !step.frame) step = {Act::fill, step.view, 0, 1, false};
    if (step.act == Act::fill && !fewer.empty() && fewer.back().act == Act::fill && fewer.back().view == step.view) {
      fewer.back().value += step.value;
    } else {
      fewer.push_back(step);
    }
  }
  return fewer;
}

/// As a case is written.
std::string written(const std::vector<Step>& steps) {
  constexpr const char* acts[] = {"add", "remove", "move", "resize", "reach", "displace", "restore", "resizeView", "fill"};
  std::string text;
  for (const Step& step : steps) {
    text += "{Act::" + std::string(acts[static_cast<int>(step.act)]) + ", " + std::to_string(step.view) + ", " + std::to_string(step.at) +
            ", " + std::to_string(step.value) + ", " + (step.frame ? "true" : "false") + "},\n";
  }
  return text;
}

struct Kind {
  bool list;
  ScrollView::Direction direction;
};

std::string nameOf(Kind kind) {
  return std::string(kind.list ? "a list, " : "a scroll view, ") +
         (kind.direction == ScrollView::Direction::vertical ? "vertical" : "horizontal");
}

/// Two views of one kind side by side, each of 100 by 100, whose rows are 100 across and 10 along at first.
class Views {
 public:
  explicit Views(Kind kind) : kind_(kind) {
    for (const float x : {0.f, 300.f}) views_.push_back(made(x));
  }

  void apply(const Step& step) {
    ScrollView& view = *views_[static_cast<std::size_t>(step.view) % 2];
    ScrollView& other = *views_[static_cast<std::size_t>(step.view + 1) % 2];
    const auto value = static_cast<std::size_t>(step.value);
    if (step.act == Act::add) return add(view, value);
    if (step.act == Act::fill) {
      for (std::size_t row = 0; row < value; ++row) add(view, 0);
      return;
    }
    if (step.act == Act::resizeView) return view.setSize(lengthened({100, 100}, std::array{100.f, 40.f, 300.f}[value % 3]));
    if (view.children().empty()) return;
    const std::size_t at = static_cast<std::size_t>(step.at) % view.children().size();
    Node& row = *view.children()[at];
    switch (step.act) {
      case Act::remove:
        (void)row.removeFromParent();
        return;
      case Act::move: {
        std::unique_ptr<Node> moved = row.removeFromParent();
        if (value % 4 != 0) moved->setPosition(next(other));
        other.addChild(std::move(moved));
        return;
      }
      case Act::resize:
        return row.setSize(lengthened(row.size(), std::array{10.f, 2.f, 5.f, 30.f}[value % 4]));
      case Act::reach:
        return changeReach(row, value);
      case Act::displace:
        return row.setPosition(row.position() + along(std::array{-3000.f, -200.f, 200.f, 3000.f}[value % 4]));
      case Act::restore:
        if (kind_.list) return static_cast<ListView&>(view).arrange();
        return row.setPosition(at == 0 ? start() : after(*view.children()[at - 1]));
      default:
        return;
    }
  }

  /// After the frame that follows a change: the most by which a steady frame of either view looks at more of its rows than a steady
  /// frame of a view made afresh with the same children.
  long excess() {
    scene_.paint();
    long most = 0;
    for (ScrollView* view : views_) {
      ScrollView& fresh = freshCopy(*view);
      scene_.paint();
      scene_.paint();
      const auto looks = [](const ScrollView& counted) {
        long sum = 0;
        for (const auto& row : counted.children()) sum += std::exchange(static_cast<const Row&>(*row).looks, 0) > 0 ? 1 : 0;
        return sum;
      };
      (void)looks(*view);
      (void)looks(fresh);
      scene_.paint();
      most = std::max(most, looks(*view) - looks(fresh));
      (void)fresh.removeFromParent();
    }
    return most;
  }

  void frame() { scene_.paint(); }

 private:
  bool vertical() const { return kind_.direction == ScrollView::Direction::vertical; }
  /// So far along the view.
  Vec2 along(float length) const { return vertical() ? Vec2{0, length} : Vec2{length, 0}; }
  /// The size with that length along the view.
  Size lengthened(Size size, float length) const { return vertical() ? Size{size.width, length} : Size{length, size.height}; }
  Vec2 start() const { return vertical() ? Vec2{0, 90} : Vec2{0, 0}; }
  Vec2 after(const Node& row) const { return vertical() ? Vec2{0, row.position().y - 10} : Vec2{row.position().x + row.size().width, 0}; }
  Vec2 next(const ScrollView& view) const { return view.children().empty() ? start() : after(*view.children().back()); }

  ScrollView* made(float x) {
    std::unique_ptr<ScrollView> view;
    if (kind_.list) {
      view = std::make_unique<ListView>();
    } else {
      view = std::make_unique<ScrollView>();
    }
    view->setAnchor({0, 0});
    view->setPosition({x, 200});
    view->setSize({100, 100});
    view->setDirection(kind_.direction);
    return scene_.addChild(std::move(view));
  }

  void add(ScrollView& view, std::size_t kind) {
    auto row = std::make_unique<Row>();
    row->setAnchor({0, 0});
    row->setSize(lengthened({100, 100}, 10));
    row->setPosition(next(view));
    if (kind % 32 == 29) {
      const float far = std::array{60.f, 600.f, 6000.f}[kind / 32 % 3];
      addPart(*row, (kind / 96) % 2 == 0 ? far : -far);
    } else if (kind % 32 >= 30) {
      addCaption(*row, kind % 32 == 30 ? 2000 : 200);
    }
    view.addChild(std::move(row));
  }
  void addPart(Node& row, float far) const {
    auto* part = row.addChild(std::make_unique<Panel>());
    part->setSize({1, 1});
    part->setPosition(along(far));
  }
  /// A caption that a 20-point wrap box makes tall in a vertical view, and that reaches far across a horizontal one unwrapped.
  void addCaption(Node& row, std::size_t characters) const {
    auto* button = row.addChild(std::make_unique<Button>());
    button->setPosition({50, 5});
    button->setCaption("x", 4, {});
    button->setCaptionText(std::string(characters, 'x'));
    if (vertical()) button->caption()->setWrapBox({20, 0});
  }
  void changeReach(Node& row, std::size_t value) const {
    if (row.children().empty()) return addPart(row, std::array{-60.f, 60.f, 6000.f}[value % 3]);
    Node& held = *row.children().front();
    if (auto* button = dynamic_cast<Button*>(&held)) return button->setCaptionText(std::string(std::array{1, 200, 2000}[value % 3], 'x'));
    held.setPosition(along(std::array{0.f, 5.f, 60.f, -6000.f}[value % 4]));
  }

  /// A view of the same kind where the view is, holding rows like its rows where they lie, drawn once.
  ScrollView& freshCopy(const ScrollView& view) {
    ScrollView& fresh = *made(view.position().x);
    fresh.setSize(view.size());
    for (const auto& kept : view.children()) {
      auto row = std::make_unique<Row>();
      row->setAnchor(kept->anchor());
      row->setSize(kept->size());
      row->setPosition(kept->position());
      for (const auto& held : kept->children()) {
        if (const auto* button = dynamic_cast<const Button*>(held.get())) {
          auto* copy = row->addChild(std::make_unique<Button>());
          copy->setPosition(button->position());
          copy->setCaption("x", 4, {});
          copy->setCaptionText(button->caption()->text());
          copy->caption()->setWrapBox(button->caption()->wrapBox());
        } else {
          auto* copy = row->addChild(std::make_unique<Panel>());
          copy->setSize(held->size());
          copy->setPosition(held->position());
        }
      }
      Node& added = *fresh.addChild(std::move(row));
      // A list places its rows, and those that its owner moved stand where they were moved to.
      if (added.position().x != kept->position().x || added.position().y != kept->position().y) added.setPosition(kept->position());
    }
    return fresh;
  }

  Kind kind_;
  support::FakePorts fake_;
  Engine world_{fake_.ports()};
  Scene& scene_ = world_.scene();
  std::vector<ScrollView*> views_;
};

constexpr long aFew = 4;

/// The first step after which a steady frame looks at more than a few rows more than a fresh view's, or the number of steps.
std::size_t firstExcess(Kind kind, const std::vector<Step>& steps) {
  Views views(kind);
  for (std::size_t step = 0; step < steps.size(); ++step) {
    views.apply(steps[step]);
    if (steps[step].frame && views.excess() > aFew) return step;
  }
  return steps.size();
}

std::vector<Step> shortenedOnce(Kind kind, std::vector<Step> steps);

/// The steps up to the failing one, leaving out runs of them, and then single ones, that the failure does not need, and drawing no
/// frame after those that it does not need one after.
std::vector<Step> shortened(Kind kind, std::vector<Step> steps) {
  steps.resize(firstExcess(kind, steps) + 1);
  for (std::size_t before = 0; before != steps.size();) {
    before = steps.size();
    steps = shortenedOnce(kind, collapsed(steps));
  }
  return steps;
}

std::vector<Step> shortenedOnce(Kind kind, std::vector<Step> steps) {
  const auto fails = [kind](const std::vector<Step>& tried) { return firstExcess(kind, tried) < tried.size(); };
  for (std::size_t run = steps.size() / 2; run > 0; run /= 2) {
    for (std::size_t from = steps.size(); from-- > 0;) {
      std::vector<Step> fewer;
      for (std::size_t kept = 0; kept < steps.size(); ++kept)
        if (kept < from || kept >= from + run) fewer.push_back(steps[kept]);
      if (fails(fewer)) steps = fewer;
    }
  }
  for (Step& step : steps) {
    if (step.frame && &step != &steps.back()) {
      step.frame = false;
      if (!fails(steps)) step.frame = true;
    }
    // Fewer rows, as few as still fail.
    for (int run = step.value / 2; step.act == Act::fill && run > 0; run /= 2) {
      while (step.value > run) {
        step.value -= run;
        if (fails(steps)) continue;
        step.value += run;
        break;
      }
    }
  }
  return steps;
}

struct Case {
  const char* name;
  std::vector<Step> steps;
};

// Rows are added as `add` says of `value` modulo 32: 29 a part that lies 60 points up or right of the row, or, from 61, 600 points
// and, from 93, 6,000, and from 96 on as far down or left; 30 a caption of 2,000 characters and 31 one of 200; the rest plain.
const Case cases[] = {
    {"the far row of many taken out",
     {{Act::fill, 0, 0, 1000, false}, {Act::add, 0, 0, 93, false}, {Act::fill, 0, 0, 999, true}, {Act::remove, 0, 1000, 0, true}}},
    {"the far row of many, reaching the other way, taken out",
     {{Act::fill, 0, 0, 1000, false}, {Act::add, 0, 0, 189, false}, {Act::fill, 0, 0, 999, true}, {Act::remove, 0, 1000, 0, true}}},
    {"the same without a frame between",
     {{Act::fill, 0, 0, 1000, false}, {Act::add, 0, 0, 93, false}, {Act::fill, 0, 0, 999, false}, {Act::remove, 0, 1000, 0, true}}},
    {"the far row moved to the other view",
     {{Act::fill, 0, 0, 100, false}, {Act::add, 0, 0, 93, false}, {Act::fill, 0, 0, 99, true}, {Act::move, 0, 100, 1, true}}},
    {"the far row's part brought back to it",
     {{Act::fill, 0, 0, 100, false}, {Act::add, 0, 0, 93, false}, {Act::fill, 0, 0, 99, true}, {Act::reach, 0, 100, 0, true}}},
    {"a long caption made one character", {{Act::fill, 0, 0, 100, false}, {Act::add, 0, 0, 30, true}, {Act::reach, 0, 100, 0, true}}},
    // The view's numbers for its rows run out and are renewed again and again as a row comes and goes, with what it keeps of each.
    {"the far row taken out after many rows came and went",
     [] {
       std::vector<Step> steps{{Act::fill, 0, 0, 20, false}, {Act::add, 0, 0, 93, false}, {Act::fill, 0, 0, 20, true}};
       for (int round = 0; round < 300; ++round)
         steps.insert(steps.end(), {{Act::add, 0, 0, 0, false}, {Act::remove, 0, 30, 0, round % 50 == 0}});
       steps.push_back({Act::remove, 0, 20, 0, true});
       return steps;
     }()},
    {"a row that overlapped its neighbours, drawn, then taken out",
     {{Act::fill, 0, 0, 1000, false}, {Act::resize, 0, 50, 3, true}, {Act::remove, 0, 50, 0, true}}},
    {"a row moved out of the order, drawn, then moved to the other view",
     {{Act::fill, 0, 0, 100, false}, {Act::displace, 0, 50, 0, true}, {Act::move, 0, 50, 1, true}}},
    // The runs that found the fault in a scroll view, shortened.
    {"a row moved out of the order among rows moved in, then taken out",
     {{Act::fill, 1, 0, 2, false},
      {Act::fill, 0, 0, 1, false},
      {Act::fill, 1, 0, 12, false},
      {Act::displace, 1, 316, 177, false},
      {Act::fill, 1, 0, 1, false},
      {Act::move, 0, 787, 189, false},
      {Act::add, 1, 601, 72, true},
      {Act::remove, 1, 960, 108, true}}},
    {"a row that reached 60 points out taken out",
     {{Act::fill, 1, 0, 26, false},
      {Act::add, 1, 0, 29, false},
      {Act::displace, 0, 670, 154, true},
      {Act::remove, 1, 242, 82, false},
      {Act::restore, 0, 915, 89, true}}},
    {"a caption taken out from among rows that reach a little, then the view and a row resized",
     {{Act::fill, 0, 0, 1, false},
      {Act::add, 0, 0, 191, false},
      {Act::fill, 0, 0, 4, false},
      {Act::add, 0, 0, 125, false},
      {Act::fill, 0, 0, 11, false},
      {Act::restore, 0, 39, 142, true},
      {Act::remove, 0, 505, 18, false},
      {Act::resizeView, 0, 269, 133, false},
      {Act::resize, 0, 853, 61, true}}},
    // And in a list.
    {"a caption of 200 characters taken out",
     {{Act::fill, 0, 0, 11, false},
      {Act::add, 0, 0, 63, false},
      {Act::fill, 0, 0, 6, false},
      {Act::resizeView, 1, 306, 114, true},
      {Act::remove, 0, 731, 69, true}}},
    {"a long caption taken out after another row",
     {{Act::fill, 0, 0, 9, false},
      {Act::add, 0, 0, 94, false},
      {Act::fill, 0, 0, 37, false},
      {Act::remove, 0, 235, 82, true},
      {Act::remove, 0, 284, 168, true}}},
    {"a long caption taken out while the other view is resized",
     {{Act::fill, 0, 0, 12, false},
      {Act::add, 0, 0, 62, false},
      {Act::fill, 0, 0, 6, false},
      {Act::resizeView, 1, 436, 170, true},
      {Act::remove, 0, 563, 94, true}}},
    {"a long caption made one character after a row has gone",
     {{Act::fill, 0, 0, 3, false},
      {Act::add, 0, 0, 30, false},
      {Act::fill, 0, 0, 14, false},
      {Act::remove, 0, 424, 171, true},
      {Act::reach, 0, 445, 39, true}}},
    {"a long caption made one character beside a row that reaches 60 points out, after a row has left",
     {{Act::fill, 1, 0, 12, false},
      {Act::add, 1, 0, 62, false},
      {Act::fill, 1, 0, 3, false},
      {Act::add, 1, 0, 29, false},
      {Act::fill, 1, 0, 9, false},
      {Act::move, 1, 345, 88, true},
      {Act::reach, 1, 336, 108, false},
      {Act::resizeView, 1, 890, 184, true}}},
};

const Kind kinds[] = {{false, ScrollView::Direction::vertical},
                      {false, ScrollView::Direction::horizontal},
                      {true, ScrollView::Direction::vertical},
                      {true, ScrollView::Direction::horizontal}};

TEST(ViewMemory, LooksAtNoMoreRowsThanAFreshViewAfterEachChange) {
  for (const Kind kind : kinds) {
    for (const Case& test : cases) {
      SCOPED_TRACE(nameOf(kind) + ", " + test.name);
      EXPECT_EQ(firstExcess(kind, test.steps), test.steps.size());
    }
  }
}

TEST(ViewMemory, LooksAtNoMoreRowsThanAFreshViewAfterAnyRunOfChanges) {
  for (const Kind kind : kinds) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(nameOf(kind) + ", seed " + std::to_string(seed));
      std::mt19937 random(seed);
      const auto pick = [&random](std::size_t count) { return std::uniform_int_distribution<int>(0, static_cast<int>(count) - 1)(random); };
      std::vector<Step> steps;
      // Filled first, so that most changes meet many rows.
      for (int row = 0; row < 300; ++row) steps.push_back({Act::add, pick(2), 0, pick(4) == 0 ? pick(192) : 0, false});
      // Rows come and go most, and stand out of order least.
      constexpr Act acts[] = {Act::add,    Act::add,    Act::add,   Act::remove,   Act::remove,  Act::remove,  Act::move,      Act::move,
                              Act::resize, Act::resize, Act::reach, Act::displace, Act::restore, Act::restore, Act::resizeView};
      for (int step = 0; step < 400; ++step) steps.push_back({acts[pick(std::size(acts))], pick(2), pick(1000), pick(192), pick(3) != 0});
      steps.back().frame = true;
      if (firstExcess(kind, steps) == steps.size()) continue;
      ADD_FAILURE() << "shortened, for a case:\n" << written(shortened(kind, steps));
    }
  }
}

}  // namespace
}  // namespace engine

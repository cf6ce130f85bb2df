// What a list keeps of how far each row reaches past its box is forgotten when something that it was found from changes, for that
// row alone, and never otherwise: a frame that comes for a name that no row shows, or at the size that it had, costs the next frame
// no measure of a row. Each measure of a row looks at every part of it, which is what these tests count.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/image_view.h"
#include "engine/label.h"
#include "engine/scroll_view.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// A part that counts the walks' looks at it, as a measure of its row takes one.
struct Looked final : Node {
  Size size() const override {
    ++looks;
    return Node::size();
  }
  mutable int looks = 0;
};

/// Two lists side by side of 60 rows of 100 by 10, of which the first ten show: each row holds a counted part and a button of the
/// size of the row.png frame on its centre, in the first list, or of other.png, in the second. Row 40 of the first, the subject,
/// also holds a button that shows key.png, pressed.png and late.png, which is not yet in the cache, with a caption; a label; a check
/// box of the loose image "box.png", not yet read; and an image of image.png. Row 45 holds a button of also.png pressed as
/// pressed.png, and row 50 one of also.png alone.
class Rows {
 public:
  static constexpr int count = 60;

  support::FakePorts fake;
  Engine world{fake.ports()};
  Scene& scene = world.scene();
  ListView* first = nullptr;
  ListView* second = nullptr;
  std::vector<Node*> rows;
  std::vector<Looked*> parts;
  Button* button = nullptr;
  Label* label = nullptr;
  CheckBox* box = nullptr;
  ImageView* image = nullptr;
  std::unique_ptr<Node> taken;

  Rows() {
    for (const char* loose : {"/art/box.png", "/art/flag.png"}) fake.looseFiles[loose] = {10, 10};
    for (const char* name : {"row.png", "other.png", "key.png", "pressed.png", "also.png", "image.png", "unshown.png"}) add(name, {10, 10});
    first = list({0, 200, 100, 100});
    second = list({200, 200, 100, 100});
    for (int number = 0; number < 2 * count; ++number) fill(number < count ? *first : *second, number < count ? "row.png" : "other.png");
    Node& subject = *rows[40];
    button = subject.addChild(std::make_unique<Button>());
    button->setImages({"key.png", "pressed.png", "late.png"});
    button->setCaption("OK", 4, {});
    button->setPosition({20, 5});
    label = subject.addChild(std::make_unique<Label>(Literal("label"), 4));
    label->setPosition({60, 5});
    box = subject.addChild(std::make_unique<CheckBox>());
    box->setImages({"box.png", "", ""});
    box->setPosition({80, 5});
    image = subject.addChild(std::make_unique<ImageView>());
    image->setFrame("image.png");
    image->setPosition({90, 5});
    for (const auto& [row, pressed] : {std::pair{45, "pressed.png"}, std::pair{50, ""}}) {
      auto* sharing = rows[static_cast<std::size_t>(row)]->addChild(std::make_unique<Button>());
      sharing->setImages({"also.png", pressed, ""});
      sharing->setPosition({20, 5});
    }
    settle();
  }

  /// Drawn and measured, and again, so that the next frame is a steady one.
  void settle() {
    scene.paint();
    scene.paint();
    for (Looked* part : parts) part->looks = 0;
  }

  void add(std::string_view name, Size size) { world.frames().add(name, support::frameOf(size)); }
  ListView* list(Rect area) {
    auto* made = scene.addChild(std::make_unique<ListView>());
    made->setAnchor({0, 0});
    made->setPosition({area.x, area.y});
    made->setSize(area.size());
    return made;
  }
  Node* fill(ListView& list, std::string_view frame) {
    auto row = std::make_unique<Panel>();
    row->setSize({100, 10});
    auto* part = row->addChild(std::make_unique<Looked>());
    part->setSize({5, 5});
    row->addChild(std::make_unique<Button>())->setImages({frame, "", ""});
    row->children().back()->setPosition({50, 5});
    parts.push_back(part);
    rows.push_back(list.addChild(std::move(row)));
    return rows.back();
  }
  /// The parts of the rows that lie well out of view of either list, whose rows the next frame measured.
  std::set<const Looked*> measured() {
    scene.paint();
    std::set<const Looked*> found;
    for (const Looked* part : parts) {
      const Node* row = part->parent();
      if (!row->parent()) continue;
      const ChildView listed = row->parent()->children();
      bool farOut = false;
      for (std::size_t place = 15; place < listed.size(); ++place) farOut = farOut || listed[place].get() == row;
      if (farOut && part->looks > 0) found.insert(part);
    }
    return found;
  }
  std::set<const Looked*> subject() const { return {parts[40]}; }
  static std::set<const Looked*> rowsOf(const ListView& list) {
    std::set<const Looked*> found;
    for (std::size_t place = 15; place < list.children().size(); ++place)
      found.insert(static_cast<const Looked*>(list.children()[place]->children().front().get()));
    return found;
  }
};

struct Case {
  const char* name;
  std::function<void(Rows&)> change;
  /// The parts whose rows the next frame must measure, and no others.
  std::function<std::set<const Looked*>(const Rows&)> measured;
};

/// A frame that the owner puts in the cache.
std::function<void(Rows&)> added(const char* name, Size size) {
  return [=](Rows& rows) { rows.add(name, size); };
}

const std::function<std::set<const Looked*>(const Rows&)> none = [](const Rows&) { return std::set<const Looked*>(); };
const std::function<std::set<const Looked*>(const Rows&)> subject = [](const Rows& rows) { return rows.subject(); };

TEST(RowReach, IsForgottenForTheRowsWhoseReachWasFoundFromWhatChangedAndNoOthers) {
  const Case cases[] = {
      // What the subject's button shows, as it comes or changes size.
      {"the button's key frame at another size", added("key.png", {30, 30}), subject},
      {"its pressed picture at another size, which row 45 shows too", added("pressed.png", {30, 30}),
       [](const Rows& rows) {
         return std::set<const Looked*>{rows.parts[40], rows.parts[45]};
       }},
      {"the key frame of rows 45 and 50", added("also.png", {30, 30}),
       [](const Rows& rows) {
         return std::set<const Looked*>{rows.parts[45], rows.parts[50]};
       }},
      {"its disabled picture, coming late", added("late.png", {30, 30}), subject},
      {"its disabled picture in a sheet among others",
       [](Rows& rows) {
         rows.world.frames().add(SpriteSheet{{"unshown.png", support::frameOf({40, 40})}, {"late.png", support::frameOf({30, 30})}});
       },
       subject},
      {"the check box's loose image, read", [](Rows& rows) { (void)rows.world.looseImage("box.png"); }, subject},
      {"the frame that every row of the first list shows", added("row.png", {12, 12}),
       [](const Rows& rows) { return rows.rowsOf(*rows.first); }},
      {"the frame that every row of the second list shows", added("other.png", {12, 12}),
       [](const Rows& rows) { return rows.rowsOf(*rows.second); }},
      // What no row's reach is found from.
      {"a frame that no row shows, at another size", added("unshown.png", {30, 30}), none},
      {"a frame that no row shows, coming for the first time", added("new.png", {30, 30}), none},
      {"a sheet of frames that no row shows",
       [](Rows& rows) {
         rows.world.frames().add(SpriteSheet{{"unshown.png", support::frameOf({50, 50})}, {"newer.png", support::frameOf({30, 30})}});
       },
       none},
      {"a loose image of a new name", [](Rows& rows) { (void)rows.world.looseImage("flag.png"); }, none},
      {"the button's key frame replaced at the size that it had", added("key.png", {10, 10}), none},
      {"the image's frame at another size, which the image does not take", added("image.png", {30, 30}), none},
      {"a scroll", [](Rows& rows) { rows.first->scrollTo(5); }, none},
      // What the subject's parts draw within the reach that they had.
      {"the button disabled", [](Rows& rows) { rows.button->setEnabled(false); }, none},
      {"the button mirrored",
       [](Rows& rows) {
         rows.button->setFlip({true, false});
       },
       none},
      {"the caption's colour",
       [](Rows& rows) {
         rows.button->caption()->setColour({1, 2, 3});
       },
       none},
      {"the button left as it was, no nine-slice", [](Rows& rows) { rows.button->setNineSlice(false); }, none},
      {"the caption given the text that it has", [](Rows& rows) { rows.button->setCaptionText("OK"); }, none},
      {"the label given the font size that it has", [](Rows& rows) { rows.label->setFontSize(4); }, none},
      {"the label's alignment as it was", [](Rows& rows) { rows.label->setAlignment(HAlign::left, VAlign::top); }, none},
      {"the label's colour",
       [](Rows& rows) {
         rows.label->setColour({1, 2, 3});
       },
       none},
      // The subject's parts, each told by its own setter.
      {"the button's images set again",
       [](Rows& rows) {
         rows.button->setImages({"key.png", "pressed.png", "late.png"});
       },
       subject},
      {"the button's caption", [](Rows& rows) { rows.button->setCaptionText("Apply"); }, subject},
      {"the caption's font size", [](Rows& rows) { rows.button->caption()->setFontSize(6); }, subject},
      {"a new caption", [](Rows& rows) { rows.button->setCaption("Go", 4, {}); }, subject},
      {"the caption moved",
       [](Rows& rows) {
         rows.button->caption()->setPosition({3, 0});
       },
       subject},
      {"the caption scaled",
       [](Rows& rows) {
         rows.button->caption()->setScale({2, 2});
       },
       subject},
      {"the caption's wrap box",
       [](Rows& rows) {
         rows.button->caption()->setWrapBox({20, 4});
       },
       subject},
      {"the caption's alignment in its wrap box",
       [](Rows& rows) {
         rows.button->caption()->setWrapBox({1, 1});
         rows.settle();
         rows.button->caption()->setAlignment(HAlign::right, VAlign::bottom);
       },
       subject},
      {"a part added to the caption", [](Rows& rows) { rows.button->caption()->addChild(std::make_unique<Panel>()); }, subject},
      {"a part within the caption moved",
       [](Rows& rows) {
         auto* within = rows.button->caption()->addChild(std::make_unique<Panel>());
         within->setSize({1, 1});
         rows.settle();
         within->setPosition({30, 0});
       },
       subject},
      {"the button made a nine-slice", [](Rows& rows) { rows.button->setNineSlice(true); }, subject},
      {"the button's size",
       [](Rows& rows) {
         rows.button->setButtonSize({20, 10});
       },
       subject},
      {"the label's text", [](Rows& rows) { rows.label->setText("another"); }, subject},
      {"the label's wrap box",
       [](Rows& rows) {
         rows.label->setWrapBox({20, 4});
       },
       subject},
      {"the check box's images",
       [](Rows& rows) {
         rows.box->setImages({"key.png", "", ""});
       },
       subject},
      {"the image moved",
       [](Rows& rows) {
         rows.image->setPosition({91, 5});
       },
       subject},
      {"a part added", [](Rows& rows) { rows.rows[40]->addChild(std::make_unique<Panel>()); }, subject},
      // The subject row itself.
      {"the row moved across",
       [](Rows& rows) {
         rows.rows[40]->setPosition({1, rows.rows[40]->position().y});
       },
       subject},
      {"the row taken out and added at the end", [](Rows& rows) { rows.first->addChild(rows.rows[40]->removeFromParent()); }, subject},
      {"the row taken out", [](Rows& rows) { rows.taken = rows.rows[40]->removeFromParent(); }, none},
      {"the row destroyed and another made at the end",
       [](Rows& rows) {
         rows.parts.erase(rows.parts.begin() + 40);
         (void)rows.rows[40]->removeFromParent();
         rows.fill(*rows.first, "unshown.png");
       },
       [](const Rows& rows) { return std::set<const Looked*>{rows.parts.back()}; }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Rows rows;
    test.change(rows);
    EXPECT_EQ(rows.measured(), test.measured(rows));
  }
}

/// A row that counts the walks' looks at it.
struct CountedRow final : Node {
  Size size() const override {
    ++looks;
    return Node::size();
  }
  inline static long looks = 0;
};

/// A view of 100 by 100 at (0, 200) of either kind, in either direction, whose rows of 10 along it and 100 across lie one after
/// another from its top or left end.
class Viewed {
 public:
  support::FakePorts fake;
  Engine world{fake.ports()};
  Scene& scene = world.scene();
  ScrollView* view;
  ScrollView* other;

  Viewed(bool list, ScrollView::Direction direction) : list_(list) {
    view = made(direction);
    other = made(direction);
    other->setPosition({400, 200});
  }

  bool vertical() const { return view->direction() == ScrollView::Direction::vertical; }
  /// A row at the end, placed by the list or here; it holds a part that reaches `far` points towards the view's start.
  template <class Row = Panel>
  void addRow(float far = 0) {
    auto row = std::make_unique<Row>();
    row->setAnchor({0, 0});
    const auto place = static_cast<float>(view->children().size());
    row->setPosition(vertical() ? Vec2{0, 90 - 10 * place} : Vec2{10 * place, 0});
    row->setSize(vertical() ? Size{100, 10} : Size{10, 100});
    if (far > 0) {
      auto* part = row->addChild(std::make_unique<Panel>());
      part->setSize({1, 1});
      part->setPosition(vertical() ? Vec2{0, far} : Vec2{-far, 0});
    }
    view->addChild(std::move(row));
  }
  void fill() {
    for (int row = 0; row < 200; ++row) addRow(row == 5 ? 5000 : 0);
  }
  /// What a steady frame looks at once the view holds 2,000 rows that reach nowhere past their boxes.
  long refilledLooks() {
    for (int row = 0; row < 2000; ++row) addRow<CountedRow>();
    scene.paint();
    scene.paint();
    CountedRow::looks = 0;
    scene.paint();
    return CountedRow::looks;
  }
  void turn() { view->setDirection(vertical() ? ScrollView::Direction::horizontal : ScrollView::Direction::vertical); }

 private:
  ScrollView* made(ScrollView::Direction direction) {
    std::unique_ptr<ScrollView> made;
    if (list_) {
      made = std::make_unique<ListView>();
    } else {
      made = std::make_unique<ScrollView>();
    }
    made->setAnchor({0, 0});
    made->setPosition({0, 200});
    made->setSize({100, 100});
    made->setDirection(direction);
    return scene.addChild(std::move(made));
  }

  bool list_;
};

// What a view keeps of how far its children reach goes with the children that it was found from: a view that held a row whose content
// reached far, and holds none of them now however they went, looks at as few rows of those that fill it next as a view that never held
// it, as does one turned or resized and brought back.
TEST(RowReach, GoesWithTheChildrenThatItWasFoundFrom) {
  const auto emptiedFromTheEnd = [](Viewed& viewed) {
    while (!viewed.view->children().empty()) (void)viewed.view->children().back()->removeFromParent();
  };
  const struct {
    const char* name;
    void (*empty)(Viewed&);
  } cases[] = {
      {"emptied at once", [](Viewed& viewed) { viewed.view->removeAllChildren(); }},
      {"each row taken out from the last", emptiedFromTheEnd},
      {"each row taken out from the first",
       [](Viewed& viewed) {
         while (!viewed.view->children().empty()) (void)viewed.view->children().front()->removeFromParent();
       }},
      {"each row taken out and drawn after, the far row last",
       [](Viewed& viewed) {
         // What the frames find of the rows that stay is found from the far row alone at the end, and goes with it.
         for (auto rows = viewed.view->children().size(); rows > 1; rows = viewed.view->children().size()) {
           (void)viewed.view->children()[rows > 6 ? rows - 1 : 0]->removeFromParent();
           viewed.scene.paint();
         }
         (void)viewed.view->children().front()->removeFromParent();
       }},
      {"each row moved to another view",
       [](Viewed& viewed) {
         while (!viewed.view->children().empty()) viewed.other->addChild(viewed.view->children().front()->removeFromParent());
       }},
      {"the far row taken out, then the others at once",
       [](Viewed& viewed) {
         (void)viewed.view->children()[5]->removeFromParent();
         viewed.scene.paint();
         viewed.view->removeAllChildren();
       }},
      {"emptied while turned the other way, then turned back",
       [](Viewed& viewed) {
         viewed.turn();
         viewed.scene.paint();
         while (!viewed.view->children().empty()) (void)viewed.view->children().back()->removeFromParent();
         viewed.turn();
       }},
      {"turned and drawn, turned back, then emptied from the last",
       [](Viewed& viewed) {
         viewed.turn();
         viewed.scene.paint();
         viewed.turn();
         viewed.scene.paint();
         while (!viewed.view->children().empty()) (void)viewed.view->children().back()->removeFromParent();
       }},
      {"resized and drawn, emptied from the last, then sized back",
       [](Viewed& viewed) {
         viewed.view->setSize({300, 300});
         viewed.scene.paint();
         while (!viewed.view->children().empty()) (void)viewed.view->children().back()->removeFromParent();
         viewed.view->setSize({100, 100});
       }},
  };
  for (const bool list : {false, true}) {
    for (const ScrollView::Direction direction : {ScrollView::Direction::vertical, ScrollView::Direction::horizontal}) {
      const long fresh = Viewed(list, direction).refilledLooks();
      for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << (list ? "a list, " : "a scroll view, ")
                                        << (direction == ScrollView::Direction::vertical ? "vertical, " : "horizontal, ") << test.name);
        Viewed viewed(list, direction);
        viewed.fill();
        viewed.scene.paint();
        test.empty(viewed);
        viewed.scene.paint();
        EXPECT_EQ(viewed.refilledLooks(), fresh);
      }
    }
  }
}

// A row that leaves takes with it what was found from it alone: the frame after one of many rows has left looks at the rows that
// stay no more than a steady frame does.
TEST(RowReach, StaysWithTheRowsThatStayAsOneLeaves) {
  for (const bool list : {false, true}) {
    for (const ScrollView::Direction direction : {ScrollView::Direction::vertical, ScrollView::Direction::horizontal}) {
      SCOPED_TRACE(testing::Message() << (list ? "a list, " : "a scroll view, ")
                                      << (direction == ScrollView::Direction::vertical ? "vertical" : "horizontal"));
      Viewed viewed(list, direction);
      const long steady = viewed.refilledLooks();
      (void)viewed.view->children().back()->removeFromParent();
      CountedRow::looks = 0;
      viewed.scene.paint();
      EXPECT_LE(CountedRow::looks, steady + 2);
    }
  }
}

}  // namespace
}  // namespace engine

// A control ties itself to the names of the pictures that it shows, and the frame cache tells it, and no other, as a frame comes for
// one of them or comes at another size, for as long as it shows the name: whichever of its pictures that is, however many controls
// share it, and whichever name comes first among theirs. It lets go of the names that it showed before as it is given others, and of
// all as it goes, or as the cache goes first. Each control here lies in a row of its own, far out of view of a list, so that a control
// told has its row measured anew by the next frame, which a part of each row counts.

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/scroll_view.h"
#include "support/allocations.h"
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

/// One step of a sequence, written as
///   b K,P,D      a new button that shows those names, empty where it shows none, in a row of its own at the end of the list
///   c K,M,D      a new check box, alike
///   t3 K,P,D     control 3, counted in the order of making from 0, given those names in place of its own
///   x3           control 3 destroyed with its row
///   m3           control 3 moved to a new row at the end
///   f N 6        the frame N added at a size of 6 by 6
///   s N 6 O 4    a sheet of the frames N and O at those sizes
/// A name is a letter, with or without a leading "#".
struct Step {
  char kind = 'f';
  int control = -1;
  std::vector<std::string> names;
  std::vector<std::pair<std::string, int>> frames;
};

std::vector<Step> stepsOf(const std::string& text) {
  std::vector<Step> steps;
  std::istringstream in(text);
  for (std::string one; std::getline(in, one, ';');) {
    std::istringstream words(one);
    std::string head;
    if (!(words >> head)) continue;
    Step step;
    step.kind = head.front();
    if (head.size() > 1) step.control = std::stoi(head.substr(1));
    if (step.kind == 'b' || step.kind == 'c' || step.kind == 't') {
      std::string list;
      std::getline(words >> std::ws, list);
      std::istringstream names(list);
      for (std::string name; std::getline(names, name, ',');) step.names.push_back(name);
      step.names.resize(3);
    }
    if (step.kind == 'f' || step.kind == 's') {
      std::string name;
      int side = 0;
      while (words >> name >> side) step.frames.emplace_back(name, side);
    }
    steps.push_back(step);
  }
  return steps;
}

std::string describe(const std::vector<Step>& steps) {
  std::string text;
  for (const Step& step : steps) {
    if (!text.empty()) text += "; ";
    text += step.kind;
    if (step.control >= 0) text += std::to_string(step.control);
    if (!step.names.empty()) text += ' ' + step.names[0] + ',' + step.names[1] + ',' + step.names[2];
    for (const auto& [name, side] : step.frames) text += ' ' + name + ' ' + std::to_string(side);
  }
  return text;
}

/// The name as the cache knows it.
std::string bare(const std::string& name) { return name.starts_with('#') ? name.substr(1) : name; }

/// The list and its controls, and the model: the names that each control shows, and the size of each frame in the cache.
class Playground {
 public:
  explicit Playground(support::FakePorts& fake) {
    world_.emplace(fake.ports());
    auto made = std::make_unique<ListView>();
    made->setAnchor({0, 0});
    made->setPosition({0, 200});
    made->setSize({100, 100});
    list_ = world_->scene().addChild(std::move(made));
    // Ten rows show; those of the controls come after these.
    for (int filler = 0; filler < 15; ++filler) {
      auto row = std::make_unique<Panel>();
      row->setSize({100, 10});
      list_->addChild(std::move(row));
    }
    settle();
  }

  /// Plays the step and holds what the next frame measures to the model; what went wrong, if anything.
  std::string step(const Step& step) {
    const auto at = static_cast<std::size_t>(step.control);
    const bool known = step.control >= 0 && at < controls_.size() && controls_[at].control;
    switch (step.kind) {
      case 'b':
      case 'c':
        make(step.kind == 'c', step.names);
        break;
      case 't':
        // A step of a sequence that was shortened may name a control that is not there; it does nothing.
        if (known) tie(controls_[at], step.names);
        break;
      case 'x':
        if (known) {
          (void)controls_[at].row->removeFromParent();
          controls_[at] = {};
        }
        break;
      case 'm':
        if (known) moveToNewRow(controls_[at]);
        break;
      default:
        return arrive(step);
    }
    settle();
    return {};
  }

  /// Re-ties every control to what it shows, out of any row, again and again: the cache's lists hold each name's partner once,
  /// however often it is met, so that ties that the lists already hold take no memory. Then the engine goes before the controls
  /// do, and the cache lets go of them all. What went wrong, if anything.
  std::string finish() {
    std::vector<std::unique_ptr<Node>> detached;
    for (Made& made : controls_) {
      if (made.control) detached.push_back(made.control->removeFromParent());
    }
    const std::size_t allocations = support::allocationCount();
    for (int round = 0; round < 50; ++round) {
      for (const Made& made : controls_) {
        if (made.control) setImages(*made.control, made.shown);
      }
    }
    const std::size_t more = support::allocationCount() - allocations;
    world_.reset();
    detached.clear();
    if (more > 0) return std::to_string(more) + " allocations as the controls were tied again to what they show";
    return {};
  }

 private:
  struct Made {
    Control* control = nullptr;
    Node* row = nullptr;
    Looked* part = nullptr;
    std::array<std::string, 3> shown;
  };

  static void setImages(Control& control, const std::array<std::string, 3>& names) {
    if (auto* box = dynamic_cast<CheckBox*>(&control)) {
      box->setImages({names[0], names[1], names[2]});
    } else {
      static_cast<Button&>(control).setImages({names[0], names[1], names[2]});
    }
  }

  /// A new row at the end of the list, holding a counted part and the control.
  void place(Made& made, std::unique_ptr<Node> control) {
    auto row = std::make_unique<Panel>();
    row->setSize({100, 10});
    made.part = row->addChild(std::make_unique<Looked>());
    made.part->setSize({5, 5});
    made.control = static_cast<Control*>(row->addChild(std::move(control)));
    made.control->setPosition({50, 5});
    made.row = list_->addChild(std::move(row));
  }

  void make(bool checkBox, const std::vector<std::string>& names) {
    std::unique_ptr<Control> control;
    if (checkBox) {
      control = std::make_unique<CheckBox>();
    } else {
      control = std::make_unique<Button>();
    }
    Made made;
    made.shown = {names[0], names[1], names[2]};
    setImages(*control, made.shown);
    place(made, std::move(control));
    controls_.push_back(made);
  }

  static void tie(Made& made, const std::vector<std::string>& names) {
    made.shown = {names[0], names[1], names[2]};
    setImages(*made.control, made.shown);
  }

  void moveToNewRow(Made& made) { place(made, made.control->removeFromParent()); }

  std::string arrive(const Step& step) {
    // As the cache tells: a control that shows a name that comes for the first time, or at another size.
    std::set<std::size_t> told;
    SpriteSheet sheet;
    for (const auto& frame : step.frames) {
      const std::string& name = frame.first;
      const auto side = static_cast<float>(frame.second);
      const Size size{side, side};
      const auto known = sizes_.find(bare(name));
      const bool tells = known == sizes_.end() || known->second != size;
      sizes_[bare(name)] = size;
      for (std::size_t at = 0; at < controls_.size(); ++at) {
        const Made& made = controls_[at];
        if (tells && made.control && std::ranges::any_of(made.shown, [&](const std::string& shown) { return bare(shown) == bare(name); }))
          told.insert(at);
      }
      sheet.push_back({bare(name), support::frameOf(size)});
    }
    if (step.kind == 's') {
      world_->frames().add(std::move(sheet));
    } else {
      for (auto& [name, frame] : sheet) world_->frames().add(name, frame);
    }
    world_->scene().paint();
    std::set<std::size_t> measured;
    bool others = false;
    for (const Looked* part : parts()) {
      if (part->looks == 0) continue;
      const auto of = std::ranges::find(controls_, part, &Made::part);
      if (of != controls_.end() && of->control) {
        measured.insert(static_cast<std::size_t>(of - controls_.begin()));
      } else {
        others = true;
      }
    }
    settle();
    if (measured == told && !others) return {};
    const auto list = [](const std::set<std::size_t>& controls) {
      std::string text;
      for (const std::size_t control : controls) text += ' ' + std::to_string(control);
      return text.empty() ? std::string(" none") : text;
    };
    return "the controls told:" + list(measured) + (others ? " and a row that holds none" : "") + "; the model's:" + list(told);
  }

  /// The counted parts of every row of the list.
  std::vector<Looked*> parts() const {
    std::vector<Looked*> found;
    for (const auto& row : list_->children()) {
      for (const auto& part : row->children()) {
        if (auto* looked = dynamic_cast<Looked*>(part.get())) found.push_back(looked);
      }
    }
    return found;
  }

  /// Drawn and measured, and again, so that the next frame is a steady one.
  void settle() {
    world_->scene().paint();
    world_->scene().paint();
    for (Looked* part : parts()) part->looks = 0;
  }

  std::optional<Engine> world_;
  ListView* list_ = nullptr;
  std::vector<Made> controls_;
  std::map<std::string, Size> sizes_;
};

/// What went wrong as the sequence was played to its end, if anything.
std::string play(support::FakePorts& fake, const std::vector<Step>& steps) {
  Playground playground(fake);
  for (std::size_t at = 0; at < steps.size(); ++at) {
    const std::string failure = playground.step(steps[at]);
    if (!failure.empty()) return "after step " + std::to_string(at) + ", " + failure;
  }
  return playground.finish();
}

/// The sequence, made as short as it goes while it still goes wrong.
std::vector<Step> minimised(support::FakePorts& fake, std::vector<Step> steps) {
  for (bool shorter = true; shorter;) {
    shorter = false;
    for (std::size_t at = steps.size(); at-- > 0;) {
      std::vector<Step> tried = steps;
      tried.erase(tried.begin() + static_cast<std::ptrdiff_t>(at));
      if (play(fake, tried).empty()) continue;
      steps = tried;
      shorter = true;
    }
  }
  return steps;
}

/// A random sequence over five names, of which controls show up to three each.
std::vector<Step> sequenceFrom(std::mt19937& random) {
  const auto below = [&random](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
  const auto name = [&](bool maybeNone) {
    if (maybeNone && below(3) == 0) return std::string();
    std::string made(1, static_cast<char>('a' + below(5)));
    return below(8) == 0 ? "#" + made : made;
  };
  // Sizes that lie within a row, so that no control reaches past its own.
  const auto side = [&] { return 4 + 2 * below(3); };
  std::vector<Step> steps;
  int made = 0;
  const int length = 5 + below(30);
  for (int at = 0; at < length; ++at) {
    Step step;
    const int kind = made == 0 ? 0 : below(10);
    if (kind < 3) {
      step.kind = below(3) == 0 ? 'c' : 'b';
      ++made;
    } else if (kind < 5) {
      step.kind = 't';
    } else if (kind == 5) {
      step.kind = below(2) == 0 ? 'x' : 'm';
    } else {
      step.kind = below(4) == 0 ? 's' : 'f';
    }
    if (step.kind == 'b' || step.kind == 'c' || step.kind == 't') step.names = {name(true), name(true), name(true)};
    if (step.kind == 't' || step.kind == 'x' || step.kind == 'm') step.control = below(made);
    if (step.kind == 'f') step.frames = {{name(false), side()}};
    if (step.kind == 's') {
      std::set<std::string> names;
      for (int frame = 0; frame < 1 + below(3); ++frame) names.insert(bare(name(false)));
      for (const std::string& one : names) step.frames.emplace_back(one, side());
    }
    steps.push_back(step);
  }
  return steps;
}

// Thousands of random sequences of controls made, given other names, moved and destroyed, and of frames and sheets that come, against
// the model: each arrival tells exactly the controls that show its name as it comes for the first time or at another size. Then every
// control is tied again to what it shows, and the cache's lists grow no more; and the engine goes before the controls. A sequence
// that goes wrong is given as short as it goes, to be kept among the cases below; the first three are.
TEST(FrameLinks, TellEachArrivalToTheControlsThatShowItAndNoOthers) {
  support::FakePorts fake;
  int failed = 0;
  for (std::uint32_t seed = 1; seed <= 10'000 && failed < 3; ++seed) {
    std::mt19937 random(seed);
    const std::vector<Step> steps = sequenceFrom(random);
    const std::string failure = play(fake, steps);
    if (failure.empty()) continue;
    ++failed;
    const std::vector<Step> shortest = minimised(fake, steps);
    ADD_FAILURE() << "seed " << seed << ": " << failure << "\n  " << describe(steps) << "\n  as short as it goes: " << play(fake, shortest)
                  << "\n  " << describe(shortest);
  }
}

// Sequences that broke the rules, each as short as it would go.
TEST(FrameLinks, TellEachArrivalToTheControlsThatShowItInTheSequencesThatBrokeIt) {
  const struct {
    const char* name;
    const char* steps;
  } cases[] = {
      {"ACheckBoxOfItsDisabledMarkAlone", "c ,,a; f a 4"},
      // The mark's name has met a first before, which the box's own first must be.
      {"ACheckBoxOfItsDisabledMarkAloneThatAButtonShowsToo", "b b,,a; c ,,a; f a 4"},
      // Controls of two looks that share a picture, tied again in turn: the picture knows each look's first once.
      {"TwoLooksThatShareAPicture", "b ,e,#b; c a,b,d"},
  };
  support::FakePorts fake;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(play(fake, stepsOf(test.steps)), "");
  }
}

}  // namespace
}  // namespace engine

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <new>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/button.h"
#include "engine/loading_bar.h"
#include "engine/scroll_view.h"
#include "engine/text_field.h"
#include "support/allocations.h"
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

// A label's run carries a stamp that tells its text from every other that any label was given, and stays while the text does.
TEST_F(Widgets, ALabelsRunIsStampedAnewWhenItsTextChanges) {
  auto* one = scene.addChild(std::make_unique<Label>(Literal("背包"), 20));
  auto* other = scene.addChild(std::make_unique<Label>(Literal("背包"), 20));
  const auto stamps = [&] {
    std::vector<std::uint64_t> stamped;
    for (const TextRun& run : drawn<TextRun>()) stamped.push_back(run.stamp);
    return stamped;
  };
  EXPECT_THAT(stamps(), ElementsAre(0, 0));
  std::vector<std::uint64_t> seen;
  for (const char* text : {"随身商店", "背包", "行会"}) {
    one->setText(std::string(text));
    other->setText(std::string(text));
    const std::vector<std::uint64_t> now = stamps();
    EXPECT_NE(now[0], now[1]) << text;
    for (const std::uint64_t stamp : now) EXPECT_EQ(std::ranges::count(seen, stamp), 0) << text;
    seen.insert(seen.end(), now.begin(), now.end());
  }
  // The same text again is no change.
  const std::vector<std::uint64_t> before = stamps();
  one->setText(std::string("行会"));
  EXPECT_EQ(stamps(), before);
}

// A copy knows what it holds of the copy that it took the place of, wherever the two first differ: within the first piece that it
// compares, at a piece's edge, far on, or nowhere, as a text that grew or was cut short at its end; what both end with, past what
// they begin with; and the rest of the copy before, where that lost its first lines.
TEST(TextCopy, KnowsWhatItHoldsOfTheCopyBefore) {
  std::string base;
  for (int line = 0; base.size() < 10'000; ++line) base += "行会战今晚八点开始 " + std::to_string(line) + "\n";
  const auto changedAt = [&](std::size_t at) {
    std::string changed = base;
    changed[at] = changed[at] == 'x' ? 'y' : 'x';
    return changed;
  };
  using Stretch = TextCopy::Stretch;
  const std::size_t first = base.find('\n') + 1;
  const std::size_t size = base.size();
  const std::size_t alikeLines = std::string_view("行会战今晚八点开始 ").size();
  std::string inserted = base;
  inserted.insert(6'000, "ok\n");
  // A line longer than the opening looked for, said twice.
  const std::string repeated = "行会战今晚八点开始，大家准时上线，别忘了带够药水！\n";
  const struct {
    const char* what;
    std::string before;
    std::string text;
    std::size_t same;
    Stretch moved;
  } cases[] = {
      {"a line added", base, base + "ok\n", size, {}},
      {"the same text", base, base, size, {}},
      {"cut short", base, base.substr(0, 5'000), 5'000, {}},
      {"the first byte changed", base, changedAt(0), 0, {1, 1, size - 1}},
      {"a byte changed within the first piece", base, changedAt(100), 100, {101, 101, size - 101}},
      {"the last byte of a piece changed", base, changedAt(4'095), 4'095, {4'096, 4'096, size - 4'096}},
      {"the first byte of the next piece changed", base, changedAt(4'096), 4'096, {4'097, 4'097, size - 4'097}},
      {"the last byte changed", base, changedAt(size - 1), size - 1, {size, size, 0}},
      {"a line inserted", base, inserted, 6'000, {6'003, 6'000, size - 6'000}},
      {"the first line dropped and one added", base, base.substr(first) + "ok\n", alikeLines, {0, first, size - first}},
      // All that it ends with, but for what it begins with.
      {"the first line dropped", base, base.substr(first), alikeLines, {alikeLines, first + alikeLines, size - first - alikeLines}},
      {"a line added at the start", base, "ok\n" + base, 0, {3, 0, size}},
      {"the first of a line said twice dropped and one added",
       repeated + repeated + base,
       repeated + base + "ok\n",
       repeated.size() + alikeLines - 1,
       {0, repeated.size(), repeated.size() + size}},
      {"emptied", base, "", 0, {}},
      {"from empty", "", base, 0, {}},
  };
  for (const auto& [what, before, text, same, moved] : cases) {
    const auto earlier = TextCopy::make(before);
    const auto copy = TextCopy::make(text, earlier.get());
    EXPECT_EQ(copy->view(), text) << what;
    EXPECT_EQ(copy->sameStart(), same) << what;
    EXPECT_EQ(copy->moved(), moved) << what << ": " << copy->moved().at << ", " << copy->moved().atBefore << ", " << copy->moved().length;
    EXPECT_EQ(copy->stampBefore(), earlier->stamp()) << what;
    EXPECT_NE(copy->stamp(), earlier->stamp()) << what;
    EXPECT_EQ(TextCopy::make(text)->stampBefore(), 0U) << what;
  }
  // A text given a part of its own characters.
  Text text;
  text.assign(base);
  text.assign(text.view().substr(7, 5'000));
  EXPECT_EQ(text.view(), base.substr(7, 5'000));
  EXPECT_EQ(text.copy()->view().data(), text.view().data());
}

namespace {

/// What a copy of `text` knows of the copy `before`, found a byte at a time.
std::pair<std::size_t, TextCopy::Stretch> knownOf(std::string_view text, std::string_view before) {
  const std::size_t most = std::min(text.size(), before.size());
  std::size_t same = 0;
  while (same < most && text[same] == before[same]) ++same;
  if (same == text.size() || same == before.size()) return {same, {}};
  std::size_t end = 0;
  while (end < most - same && text[text.size() - 1 - end] == before[before.size() - 1 - end]) ++end;
  TextCopy::Stretch moved{text.size() - end, before.size() - end, end};
  if (end >= (before.size() - same) / 2 || text.size() < 64) return {same, moved};
  // The first place past the first byte, within 64 KiB, where the copy before holds the first 64 bytes of the text.
  for (std::size_t at = 1; at + 64 <= before.size() && at + 64 <= 65'537; ++at) {
    if (before.substr(at, 64) != text.substr(0, 64)) continue;
    std::size_t length = 64;
    while (length < text.size() && at + length < before.size() && text[length] == before[at + length]) ++length;
    if (length > end) moved = {0, at, length};
    break;
  }
  return {same, moved};
}

}  // namespace

// Whatever the edit, a copy knows what the copy before it holds as a comparison of byte with byte finds it: around the lengths at
// which it compares a piece at a time and stops looking for a lost start, with characters that stand anywhere in memory, and with
// texts that repeat, so that the lost start is found where it is first held.
TEST(TextCopy, KnowsOfTheCopyBeforeWhatEachByteComparedFinds) {
  std::mt19937 random(11);
  const auto chatLine = [&] {
    std::string line = "行会" + std::to_string(random() % 50) + ": ";
    for (std::uint32_t letters = random() % 40; letters > 0; --letters) line += static_cast<char>('a' + random() % 3);
    return line + "\n";
  };
  const auto chat = [&](std::size_t size) {
    std::string text;
    while (text.size() < size) text += chatLine();
    text.resize(size);
    return text;
  };
  const std::size_t sizes[] = {0, 1, 32, 33, 63, 64, 65, 4'095, 4'096, 4'097, 8'193, 65'600, 70'000};
  // Each edit of the text before, as owners make them; a number picks how many bytes.
  const std::function<std::string(std::string, std::size_t)> edits[] = {
      [&](std::string text, std::size_t) { return text + chatLine(); },
      [&](std::string text, std::size_t n) { return text.erase(0, std::min(n, text.size())); },
      [&](std::string text, std::size_t n) { return text.erase(0, std::min(n, text.size())) + chatLine(); },
      [&](std::string text, std::size_t) { return text.erase(0, std::min(text.find('\n'), text.size()) + 1) + chatLine(); },
      [&](std::string text, std::size_t) { return chatLine() + text; },
      // The first bytes dropped and what followed them changed further on, at a piece's edge or anywhere.
      [&](std::string text, std::size_t n) {
        text.erase(0, std::min(n, text.size()));
        if (text.empty()) return text;
        const std::size_t at = random() % 2 == 0 ? std::size_t{4'096} * (1 + random() % 2) - random() % 2 : random();
        text[at % text.size()] ^= 1;
        return text;
      },
      [&](std::string text, std::size_t n) {
        if (!text.empty()) text[n % text.size()] ^= 1;
        return text;
      },
      [&](std::string text, std::size_t n) { return text.insert(n % (text.size() + 1), chatLine()); },
      [&](std::string text, std::size_t n) { return text.erase(n % (text.size() + 1), 100); },
      [&](std::string text, std::size_t n) { return text.substr(0, n % (text.size() + 1)); },
      [&](std::string text, std::size_t n) { return text.substr(n % (text.size() + 1)); },
      [&](const std::string&, std::size_t n) { return chat(n); },
  };
  std::string buffer;
  for (int round = 0; round < 3'000; ++round) {
    const std::size_t size = sizes[random() % std::size(sizes)];
    const std::string before = chat(size);
    const std::size_t edit = random() % std::size(edits);
    const std::size_t n = random() % 3 == 0 ? random() % 3 : sizes[random() % std::size(sizes)] + random() % 3;
    const std::string text = edits[edit](before, n);
    // Both at an odd place in memory.
    const std::size_t offset = random() % 16;
    buffer.assign(offset, '-');
    buffer += text;
    const auto earlier = TextCopy::make(before);
    const auto copy = TextCopy::make(std::string_view(buffer).substr(offset), earlier.get());
    const auto [same, moved] = knownOf(text, before);
    const std::string what = "edit " + std::to_string(edit) + " of " + std::to_string(size) + " bytes by " + std::to_string(n);
    ASSERT_EQ(copy->view(), text) << what;
    ASSERT_EQ(copy->sameStart(), same) << what;
    ASSERT_EQ(copy->moved(), moved) << what << ": " << copy->moved().at << ", " << copy->moved().atBefore << ", " << copy->moved().length;
  }
}

// Copies of a text that grows at its end share its characters, each seeing its own: however copies are made from any copy kept, as
// labels that hold the same copy and are given other texts make them, each holds its text, and a text that grew from the longest copy
// of its characters is held in them until their room is taken.
TEST(TextCopy, CopiesOfAGrowingTextEachHoldTheirOwn) {
  std::mt19937 random(5);
  std::string start;
  while (start.size() < 5'000) start += "行会战今晚八点开始 " + std::to_string(start.size()) + "\n";
  std::vector<std::pair<std::shared_ptr<const TextCopy>, std::string>> kept{{TextCopy::make(start), start}};
  std::map<const char*, std::pair<std::size_t, std::size_t>> characters{
      {kept[0].first->view().data(), {start.size() + start.size() / 8, start.size()}}};
  std::size_t grewInto = 0;
  for (int round = 0; round < 2'000; ++round) {
    const auto& [before, text] = kept[random() % kept.size()];
    std::string next = text;
    switch (random() % 5) {
      case 0:
        next.pop_back();
        break;
      case 1:
        next[random() % next.size()] ^= 1;
        break;
      case 2:
        next += std::string(1 + random() % 900, static_cast<char>('a' + random() % 26));
        break;
      default:
        next += "ok " + std::to_string(round) + "\n";
    }
    // The room of each text's characters, and how far copies have written in it: a model of what the copies share.
    auto& [room, written] = characters[before->view().data()];
    auto copy = TextCopy::make(next, before.get());
    const bool mayGrowInto = next.size() > text.size() && next.starts_with(text) && written == text.size() && next.size() <= room;
    ASSERT_EQ(copy->view().data() == before->view().data(), mayGrowInto) << "round " << round;
    if (mayGrowInto) {
      ++grewInto;
      written = next.size();
    } else {
      characters[copy->view().data()] = {next.size() < 4'096 ? next.size() : next.size() + next.size() / 8, next.size()};
    }
    kept.emplace_back(std::move(copy), std::move(next));
    if (kept.size() > 12) kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(random() % kept.size()));
    for (const auto& [one, itsText] : kept) ASSERT_EQ(one->view(), itsText) << "round " << round;
  }
  EXPECT_GT(grewInto, 100U);
}

// A label's run carries the copy that holds its text, which knows the copy that the label held before.
TEST_F(Widgets, ALabelsRunCarriesTheCopyOfItsText) {
  auto* label = scene.addChild(std::make_unique<Label>(Literal("背包"), 20));
  EXPECT_EQ(drawn<TextRun>().at(0).copy, nullptr);
  std::uint64_t before = 0;
  for (const char* text : {"随身商店", "随身商店背包", "背包"}) {
    label->setText(std::string(text));
    const TextRun run = drawn<TextRun>().at(0);
    ASSERT_NE(run.copy, nullptr) << text;
    EXPECT_EQ(run.copy->view().data(), run.text.data()) << text;
    EXPECT_EQ(run.copy->view(), text);
    EXPECT_EQ(run.copy->stamp(), run.stamp) << text;
    EXPECT_EQ(run.copy->stampBefore(), before) << text;
    before = run.stamp;
  }
}

/// Keeps the stamp that each text it measures is named by.
class StampKeeper final : public TextMeasurer {
 public:
  std::vector<std::pair<std::string, std::uint64_t>> asked;

  Size measure(std::string_view text, const TextStyle& style) override { return measureStamped(text, style, 0); }
  Size measureStamped(std::string_view text, const TextStyle& style, std::uint64_t stamp) override {
    asked.emplace_back(text, stamp);
    return {static_cast<float>(text.size()), style.size};
  }
};

// A label whose text is its own names it to the measurer by the stamp that its run carries, so that a measurer may know it again
// by that alone; a label of a literal names none.
TEST(LabelStyle, NamesItsOwnTextToTheMeasurerByItsRunsStamp) {
  support::FakePorts fake;
  StampKeeper keeper;
  const Ports ports = fake.ports();
  const Engine engine({ports.sheets, ports.images, ports.files, ports.clock, keeper});
  Label one(Literal("背包"), 20);
  Label other(Literal("背包"), 20);
  const auto measured = [&](Label& label) {
    keeper.asked.clear();
    (void)label.size();
    EXPECT_EQ(keeper.asked.size(), 1U) << label.text();
    return keeper.asked.empty() ? std::pair<std::string, std::uint64_t>() : keeper.asked.back();
  };
  EXPECT_EQ(measured(one).second, 0U);
  for (const char* text : {"随身商店", "背包背包"}) {
    one.setText(std::string(text));
    other.setText(std::string(text));
    const auto [oneText, oneStamp] = measured(one);
    const auto [otherText, otherStamp] = measured(other);
    EXPECT_EQ(oneText, text);
    EXPECT_NE(oneStamp, 0U) << text;
    EXPECT_NE(oneStamp, otherStamp) << text;
    // Measured again in another box, the copy is the same.
    one.setWrapBox({30, 0});
    EXPECT_EQ(measured(one).second, oneStamp) << text;
    one.setWrapBox({});
  }
}

/// Keeps the style of each height that it is asked for.
class StyleKeeper final : public TextMeasurer {
 public:
  std::vector<TextStyle> asked;

  Size measure(std::string_view /*text*/, const TextStyle& style) override { return {1, style.size}; }
  float height(std::string_view /*text*/, const TextStyle& style) override {
    asked.push_back(style);
    return style.size;
  }
};

// A label's height is asked of the measurer in the label's style, whose wrap width is that of the wrap box to the bit, whatever box
// the label has that breaks no lines, and whether its text is a literal or its own.
TEST(LabelStyle, IsTheLabelsOwnWhateverTheWrapBox) {
  support::FakePorts fake;
  StyleKeeper keeper;
  const Ports ports = fake.ports();
  const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
  for (const bool copied : {false, true})
    for (const Size box : {Size{}, Size{-0.f, 0}, Size{0, 30}, Size{-5, 0}, Size{-5, 30}}) {
      SCOPED_TRACE(copied ? "a text of its own" : "a literal");
      // An engine of its own, whose measurer no label has asked of this text yet.
      const Engine engine({ports.sheets, ports.images, ports.files, ports.clock, keeper});
      Label label(Literal("背包"), 13, {}, Literal("a font"));
      if (copied) label.setText(std::string("背包") + "包");
      label.setWrapBox(box);
      EXPECT_EQ(label.height(), 13);
      ASSERT_EQ(keeper.asked.size(), 1U);
      const TextStyle style = keeper.asked.back();
      keeper.asked.clear();
      EXPECT_EQ(style.font, "a font");
      EXPECT_EQ(bits(style.size), bits(13));
      EXPECT_EQ(bits(style.wrapWidth), bits(box.width)) << box.width;
    }
}

// The many equal labels of a list's rows ask the measurer for the height of their text once; any label that differs in its text, its
// font, its size or its engine, or whose text is its own, asks it anew.
TEST(LabelStyle, EqualLabelsAskForTheirHeightOnce) {
  static constexpr char text[] = "背包";
  static constexpr char font[] = "a font";
  support::FakePorts fake;
  StyleKeeper keeper;
  const Ports ports = fake.ports();
  const Ports keeping{ports.sheets, ports.images, ports.files, ports.clock, keeper};
  auto engine = std::make_unique<Engine>(keeping);
  const auto asks = [&keeper](const Label& label) {
    keeper.asked.clear();
    (void)label.height();
    return keeper.asked.size();
  };
  EXPECT_EQ(asks(Label(Literal(text), 13, {}, Literal(font))), 1U);
  EXPECT_EQ(asks(Label(Literal(text), 13, {}, Literal(font))), 0U);

  static constexpr char otherText[] = "背包";
  static constexpr char otherFont[] = "a font";
  std::vector<std::unique_ptr<Label>> cases;
  cases.push_back(std::make_unique<Label>(Literal(otherText), 13, Colour{}, Literal(font)));
  cases.push_back(std::make_unique<Label>(Literal(text), 14, Colour{}, Literal(font)));
  cases.push_back(std::make_unique<Label>(Literal(text), 13, Colour{}, Literal(otherFont)));
  cases.push_back(std::make_unique<Label>(Literal(text), 13, Colour{}, Literal(font)));
  cases.back()->setText(std::string(text) + "包");
  for (const auto& label : cases) EXPECT_EQ(asks(*label), 1U) << label->text() << " " << label->fontSize() << " " << label->font();
  EXPECT_EQ(asks(*cases.back()), 1U) << "a text of its own, again";
  engine = std::make_unique<Engine>(keeping);
  EXPECT_EQ(asks(Label(Literal(text), 13, {}, Literal(font))), 1U) << "another engine";
}

/// Measures in a scale of its own, tells fonts apart, and gives a text of no characters the height of a line.
class Scaled final : public TextMeasurer {
 public:
  explicit Scaled(float scale) : scale_(scale) {}

  Size measure(std::string_view text, const TextStyle& style) override {
    const float line = style.size * scale_ + (style.font.empty() ? 0 : 1);
    return {static_cast<float>(utf8::characterCount(text)) * line, line};
  }

 private:
  float scale_;
};

// What a label or a caption measures is what the engine that it measures under gives for its own text and style, however many equal
// ones were measured before, and whichever engine was current as it was made.
TEST(LabelStyle, AMeasureIsThatOfTheMeasuringEngineAndTheLabelsOwnStyle) {
  static constexpr char text[] = "背包";
  support::FakePorts fake;
  Scaled once(1);
  Scaled twice(2);
  const Ports ports = fake.ports();
  const auto with = [&ports](TextMeasurer& measurer) { return Ports{ports.sheets, ports.images, ports.files, ports.clock, measurer}; };
  // Made while the thread has no engine.
  const Label heightFirst(Literal(text), 10);
  const Label sizeFirst(Literal(text), 10);
  {
    const Engine first(with(once));
    EXPECT_EQ(heightFirst.height(), 10);
    EXPECT_EQ(Label(Literal(text), 10).size(), (Size{20, 10}));
    EXPECT_EQ(Label(Literal(text), 10, {}, Literal("a font")).size(), (Size{22, 11}));
  }
  const Engine second(with(twice));
  EXPECT_EQ(heightFirst.height(), 20);
  EXPECT_EQ(sizeFirst.size(), (Size{40, 20}));
  // Measured whole, its height is that of its size.
  EXPECT_EQ(sizeFirst.height(), 20);
  EXPECT_EQ(Label(Literal(text), 10).size(), (Size{40, 20}));
  EXPECT_EQ(Label(Literal(text), 10).height(), 20);
  Button button;
  button.setCaption(text, 10, {});
  EXPECT_EQ(button.caption()->size(), (Size{40, 20}));
  // An empty label has no height, whatever a line of no characters measures.
  EXPECT_EQ(Label().height(), 0);
  EXPECT_EQ(Label().size(), Size{});
  // Lines broken by a wrap box are not those of an equal text without one.
  {
    static constexpr char lines[] = "背包背包";
    const Engine wrapping(fake.ports());
    EXPECT_EQ(Label(Literal(lines), 10).size(), (Size{40, 10}));
    Label wrapped(Literal(lines), 10);
    wrapped.setWrapBox({20, 0});
    EXPECT_EQ(wrapped.size(), (Size{20, 20}));
  }
  // A caption made for a text alone is as large as a plain label's.
  Button plain;
  plain.setCaptionText("开");
  EXPECT_EQ(plain.caption()->fontSize(), 20);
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
  made->setEnabled(true);
  EXPECT_THAT(drawnFrames(), ElementsAre(frameNamed("normal")));
  made->setEnabled(false);
  scene.touch({Phase::ended, {10, 10}});
  tap({10, 10});
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(drawnFrames(), ElementsAre(frameNamed("disabled")));
}

// A size that is refused leaves the button sized by its frames, each picture drawn at its own size on the button's centre.
TEST_F(Widgets, ARefusedButtonSizeLeavesTheButtonAsItWas) {
  addFrame("small", {50, 20});
  Button* made = button(scene, {"normal", "small"});
  EXPECT_THROW(made->setButtonSize({std::nanf(""), 40}), std::invalid_argument);
  scene.touch({Phase::began, {50, 20}});
  EXPECT_EQ(boundsOf(drawn<Quad>().at(0).corners), (Rect{25, 10, 50, 20}));
  made->setImages({"small"});
  EXPECT_EQ(made->size(), (Size{50, 20}));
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

/// Feeds the phases of a touch, a letter each, that begins at `from` and goes on at `to`.
void touch(Scene& scene, std::string_view phases, Vec2 from, Vec2 to) {
  for (const char phase : phases) scene.touch({static_cast<Touch::Phase>(std::string_view("bmec").find(phase)), phase == 'b' ? from : to});
}
void touch(Scene& scene, std::string_view phases, Vec2 at) { touch(scene, phases, at, at); }

// What a field shows is its text and, while it is focused, what an input method composes, filtered as the text is; the text changes
// only as its rules allow, and its handler hears only what the player changed. The field lies at (0, 0, 100, 30), a second one at
// (200, 0, 100, 30).
TEST_F(Widgets, ATextFieldShowsItsTextAndItsCompositionAsItsRulesAllow) {
  struct Case {
    const char* name;
    void (*act)(Scene& scene, TextField& field, TextField& second);
    /// What the field draws, its text, how often its handler ran and whether it has the keyboard.
    const char* shown;
    const char* text;
    int changes;
    bool focused;
  };
  const Case cases[] = {
      {"TheCompositionIsFiltered", [](Scene&, TextField& f, TextField&) { f.setComposition("d\na\x7F\xC0o\u0085!"); }, "dao!", "", 0, true},
      {"TheCompositionGoesWithATypedText",
       [](Scene&, TextField& f, TextField&) {
         f.setComposition("dao");
         f.type("刀");
       },
       "刀", "刀", 1, true},
      {"TheCompositionGoesWithTheFocus",
       [](Scene& s, TextField& f, TextField&) {
         f.type("屠");
         f.setComposition("dao");
         touch(s, "be", {150, 10});
       },
       "屠", "屠", 1, false},
      {"TheCompositionGoesAsAnotherFieldIsFocused",
       [](Scene& s, TextField& f, TextField&) {
         f.setComposition("dao");
         touch(s, "be", {250, 10});
       },
       "", "", 0, false},
      // An input method composes a whole word before it is typed in, which the limit then cuts.
      {"TheCompositionIsNotCutByTheLimit",
       [](Scene&, TextField& f, TextField&) {
         f.setMaxLength(2);
         f.type("屠");
         f.setComposition("longdao");
       },
       "屠longdao", "屠", 1, true},
      {"TypingStopsAtTheLimit",
       [](Scene&, TextField& f, TextField&) {
         f.setMaxLength(2);
         f.type("abc");
         f.type("d");
       },
       "ab", "ab", 1, true},
      {"ALimitCutsTheTextWithoutTellingTheHandler",
       [](Scene&, TextField& f, TextField&) {
         f.setText("屠龙宝刀");
         f.setMaxLength(3);
       },
       "屠龙宝", "屠龙宝", 0, true},
      {"DeletingFromNothingChangesNothing", [](Scene&, TextField& f, TextField&) { f.deleteBackward(); }, "", "", 0, true},
      {"DeletingTakesAWholeCharacter",
       [](Scene&, TextField& f, TextField&) {
         f.type("a屠");
         f.deleteBackward();
       },
       "a", "a", 2, true},
      {"ATouchOnTheFieldKeepsTheFocus",
       [](Scene& s, TextField&, TextField&) {
         touch(s, "b", {10, 10});
       },
       "", "", 0, true},
      {"ATouchThatEndsOffTheFieldTakesTheFocusAndGivesNone",
       [](Scene& s, TextField&, TextField& second) {
         touch(s, "be", {10, 10}, {250, 10});
         touch(s, "be", {250, 10}, {10, 10});
         EXPECT_FALSE(second.isFocused());
       },
       "", "", 0, false},
      {"AHiddenFieldHasNoKeyboard", [](Scene&, TextField& f, TextField&) { f.setVisible(false); }, "", "", 0, false},
      // Another scene's field is not this one's, and has its keyboard again once it is back.
      {"AFieldInAnotherSceneIsNotThisScenesFocus",
       [](Scene& s, TextField& f, TextField&) {
         Scene other(s.size());
         Node* moved = other.addChild(f.removeFromParent());
         EXPECT_EQ(s.focusedField(), nullptr);
         s.addChild(moved->removeFromParent());
       },
       "", "", 0, true},
      {"TheOwnerMovesTheFocus",
       [](Scene& s, TextField& f, TextField& second) {
         f.setComposition("dao");
         s.focus(&second);
         EXPECT_EQ(s.focusedField(), &second);
       },
       "", "", 0, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    auto* field = put<TextField>(scene, {0, 0, 100, 30});
    auto* second = put<TextField>(scene, {200, 0, 100, 30});
    second->setText("second");
    int changes = 0;
    field->onChange([&] { ++changes; });
    tap({10, 10});
    ASSERT_TRUE(field->isFocused());
    test.act(scene, *field, *second);
    std::string shown;
    for (const TextRun& run : drawn<TextRun>()) {
      if (run.transform.tx == 0) shown = run.text;
    }
    EXPECT_EQ(shown, test.shown);
    EXPECT_EQ(field->text(), test.text);
    EXPECT_EQ(changes, test.changes);
    EXPECT_EQ(field->isFocused(), test.focused);
    EXPECT_EQ(scene.focusedField() == field, test.focused);
    scene.removeAllChildren();
  }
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

// A change to a widget that runs out of memory on its way leaves the widget as it was, and the same change then succeeds: pictures
// that a row of a list takes at another size, and a first caption.
TEST_F(Widgets, AChangeThatRunsOutOfMemoryLeavesTheWidgetAsItWas) {
  addFrame("small.png", {40, 20});
  addFrame("large.png", {60, 30});
  struct Case {
    const char* name;
    std::function<void(ListView& list, Button& button, CheckBox& box)> change;
  };
  const Case cases[] = {
      // Names that the cache has yet to hold, too long to be kept in place, so that each takes memory.
      {"Button::setImages",
       [](ListView&, Button& button, CheckBox&) {
         button.setImages({"large.png", "the-pressed-button-picture.png", "the-disabled-button-picture.png"});
       }},
      {"CheckBox::setImages",
       [](ListView&, Button&, CheckBox& box) {
         box.setImages({"large.png", "the-check-box-mark-picture.png", "the-disabled-check-box-mark.png"});
       }},
      {"Button::setCaptionText",
       [](ListView&, Button& button, CheckBox&) { button.setCaptionText("a caption long enough to be kept on the heap"); }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    scene.removeAllChildren();
    auto* list = scene.addChild(std::make_unique<ListView>());
    list->setSize({200, 100});
    // Given their pictures before they join, so that the list has yet to make room for the rows that change.
    auto madeButton = std::make_unique<Button>();
    madeButton->setImages({"small.png", "", ""});
    auto* button = list->addChild(std::move(madeButton));
    auto madeBox = std::make_unique<CheckBox>();
    madeBox->setImages({"small.png", "", ""});
    auto* box = list->addChild(std::move(madeBox));
    (void)scene.paint();
    const auto values = [&] {
      std::string said = std::to_string(int(list->alignment())) + std::to_string(int(list->direction())) + ' ' +
                         std::to_string(list->scrolled()) + ' ' + std::to_string(list->contentSize().width) + ' ' +
                         std::to_string(list->contentSize().height);
      for (const Node* node : {static_cast<const Node*>(button), static_cast<const Node*>(box)}) {
        const Rect bounds = node->boundingBox();
        said += ' ' + std::to_string(bounds.x) + ',' + std::to_string(bounds.y) + ',' + std::to_string(bounds.width) + ',' +
                std::to_string(bounds.height);
      }
      const ButtonImages images = button->images();
      const CheckBoxImages marks = box->images();
      return said + ' ' + std::string(images.normal) + std::string(images.pressed) + std::string(images.disabled) + std::string(marks.box) +
             std::string(marks.mark) + std::string(marks.disabledMark) +
             (button->caption() ? std::string(button->caption()->text()) : "none");
    };
    const std::string before = values();
    bool done = false;
    for (std::size_t succeeding = 0; !done && succeeding < 100; ++succeeding) {
      support::failAllocationAfter(succeeding);
      try {
        test.change(*list, *button, *box);
        done = true;
      } catch (const std::bad_alloc&) {
        support::failAllocationAfter(std::nullopt);
        ASSERT_EQ(values(), before) << succeeding << " allocations succeeding";
      }
      support::failAllocationAfter(std::nullopt);
    }
    EXPECT_TRUE(done);
    EXPECT_NE(values(), before);
  }
}

}  // namespace
}  // namespace engine

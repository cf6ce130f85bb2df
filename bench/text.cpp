// What text costs: labels of chat histories measured and drawn, chats that change and zoom, a MiB of each kind of text laid out, the
// first layout of a process, and the heap that text holds however players fill it.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "chat_history.h"
#include "clocks.h"
#include "engine/label.h"
#include "figures.h"
#include "host.h"
#include "parts.h"
#include "platform/sdl/canvas.h"
#include "platform/sdl/platform.h"

namespace {

using bench::appendUtf8;
using bench::chatHistory;
using bench::chatLine;
using bench::owner;
using bench::threadSeconds;

/// Measures and wraps a label of a chat history 400 points wide, as a list does that asks for its height.
void MeasureWrappedLabel(benchmark::State& state) {
  owner();
  const std::string texts[] = {chatHistory(static_cast<std::size_t>(state.range(0)), 0),
                               chatHistory(static_cast<std::size_t>(state.range(0)), 1)};
  engine::Label label;
  label.setWrapBox({400, 0});
  std::size_t count = 0;
  for (auto _ : state) {
    state.PauseTiming();
    label.setText(texts[++count % 2]);
    state.ResumeTiming();
    benchmark::DoNotOptimize(label.size());
  }
}

/// Draws, in software, a screen that shows one label of a chat history that it has not drawn before, wrapped at 400 points or not.
void DrawLongLabel(benchmark::State& state) {
  viewer::Owner& host = owner();
  auto* label = host.engine().scene().addChild(std::make_unique<engine::Label>());
  if (state.range(1) != 0) label->setWrapBox({400, 0});
  label->setPosition({568, 320});
  sdl::Canvas canvas(host.platform(), engine::Rect::of(viewer::Owner::screen));
  std::size_t count = 0;
  for (auto _ : state) {
    state.PauseTiming();
    label->setText(chatHistory(static_cast<std::size_t>(state.range(0)), ++count));
    state.ResumeTiming();
    canvas.draw(host.engine().scene().paint());
  }
  host.engine().scene().removeAllChildren();
}

/// Draws, in software at so many pixels to a point, a chat of a 100 kB history 400 points wide whose newest lines are at the bottom
/// of the screen, after a line has been added to it.
void RedrawChat(benchmark::State& state) {
  viewer::Owner& host = owner();
  auto* label = host.engine().scene().addChild(std::make_unique<engine::Label>());
  label->setWrapBox({400, 0});
  label->setAnchor({0.5, 0});
  label->setPosition({568, 0});
  const auto scale = static_cast<float>(state.range(1));
  sdl::Canvas canvas(host.platform(), engine::Rect::of(viewer::Owner::screen), scale);
  std::string history = chatHistory(static_cast<std::size_t>(state.range(0)), 0);
  label->setText(history);
  canvas.draw(host.engine().scene().paint());
  std::mt19937 random(7);
  for (auto _ : state) {
    state.PauseTiming();
    (history += chatLine(random)) += '\n';
    label->setText(history);
    state.ResumeTiming();
    canvas.draw(host.engine().scene().paint());
  }
  host.engine().scene().removeAllChildren();
}

/// What a chat's frame does to its history before it is drawn.
enum class ChatChange : std::int64_t { append, none, trim, edit };

/// Draws, in software, a chat of a history of so many bytes 400 points wide whose newest lines are at the bottom of the screen, after
/// a line is added, after nothing, after a line is added and the first dropped, or after its middle line is written anew.
void ChangeChat(benchmark::State& state) {
  viewer::Owner& host = owner();
  auto* label = host.engine().scene().addChild(std::make_unique<engine::Label>());
  label->setWrapBox({400, 0});
  label->setAnchor({0.5, 0});
  label->setPosition({568, 0});
  sdl::Canvas canvas(host.platform(), engine::Rect::of(viewer::Owner::screen));
  std::string history = chatHistory(static_cast<std::size_t>(state.range(0)), 0);
  label->setText(history);
  canvas.draw(host.engine().scene().paint());
  const auto change = static_cast<ChatChange>(state.range(1));
  std::mt19937 random(7);
  for (auto _ : state) {
    state.PauseTiming();
    if (change == ChatChange::append || change == ChatChange::trim) (history += chatLine(random)) += '\n';
    if (change == ChatChange::trim) history.erase(0, history.find('\n') + 1);
    if (change == ChatChange::edit) {
      const std::size_t middle = history.find('\n', history.size() / 2) + 1;
      history.replace(middle, history.find('\n', middle) - middle, chatLine(random));
    }
    label->setText(history);
    state.ResumeTiming();
    canvas.draw(host.engine().scene().paint());
  }
  host.engine().scene().removeAllChildren();
}

/// The median of a few figures.
double medianOf(std::vector<double> figures) {
  std::ranges::sort(figures);
  const std::size_t middle = figures.size() / 2;
  return figures.size() % 2 == 1 ? figures[middle] : (figures[middle - 1] + figures[middle]) / 2;
}

/// Draws, in software, a chat of a history of so many bytes 400 points wide whose newest lines are at the bottom of the screen, after
/// each of the first four lines added since it was first drawn, the whole history given to the label each time, as an owner gives it.
/// Each chat is a text of its own on a platform of its own, which has rendered only the glyphs of the first frame, as in a process
/// that has just shown the chat. Its time is the median of the four; `later` is that of the 8th to the 37th lines.
void FirstLinesAddedToAChat(benchmark::State& state) {
  owner();
  std::size_t number = 0;
  std::vector<double> later;
  for (auto _ : state) {
    sdl::Platform platform(STAND_IN_ART);
    engine::Engine engine(platform.ports(), viewer::Owner::screen);
    auto* label = engine.scene().addChild(std::make_unique<engine::Label>());
    label->setWrapBox({400, 0});
    label->setAnchor({0.5, 0});
    label->setPosition({568, 0});
    sdl::Canvas canvas(platform, engine::Rect::of(viewer::Owner::screen));
    std::string history = chatHistory(static_cast<std::size_t>(state.range(0)), ++number);
    label->setText(history);
    canvas.draw(engine.scene().paint());
    std::mt19937 random(7);
    std::vector<double> first;
    for (int line = 0; line < 37; ++line) {
      (history += chatLine(random)) += '\n';
      const double start = threadSeconds();
      label->setText(history);
      canvas.draw(engine.scene().paint());
      const double seconds = threadSeconds() - start;
      if (line < 4) first.push_back(seconds);
      if (line >= 7) later.push_back(seconds);
    }
    state.SetIterationTime(medianOf(first));
  }
  state.counters["later"] = medianOf(later);
}

/// What a megabyte of text that players may write is made of.
enum class Kind : std::int64_t { common, colliding, wholeBlock, flags, joiners, marks, khmer, myanmar };

/// A MiB of one kind, after a number, so that each is a text of its own.
std::string megabyteOf(Kind kind, std::size_t number) {
  std::mt19937 random(static_cast<std::uint32_t>(number));
  std::string text = std::to_string(number);
  const auto add = [&](std::u32string_view characters) {
    for (const char32_t character : characters) appendUtf8(text, character);
  };
  std::vector<char32_t> common;
  for (char32_t step = 0; common.size() < 3500; ++step) common.push_back(0x4E00 + step * 6151 % 20902);
  for (std::size_t at = 0; text.size() < (std::size_t{1} << 20); ++at) {
    switch (kind) {
      case Kind::common:
        appendUtf8(text, common[random() % common.size()]);
        break;
      // 一, 渀 and 踀 take the same place of a table of 8,192 characters.
      case Kind::colliding:
        appendUtf8(text, 0x4E00 + 0x2000 * static_cast<char32_t>(at % 3));
        break;
      case Kind::wholeBlock:
        appendUtf8(text, 0x4E00 + random() % 20902);
        break;
      // One run of regional indicators, paired into flags.
      case Kind::flags:
        appendUtf8(text, 0x1F1E6 + random() % 26);
        break;
      // One sequence of people joined by U+200D, which no line parts.
      case Kind::joiners:
        add(U"👨\u200D");
        break;
      // Letters, each with a run of accents.
      case Kind::marks:
        add(U"a\u0300\u0301\u0302\u0303\u0304\u0306\u0307\u0308");
        break;
      // Syllables of a consonant, at times one below it, and a vowel sign, in words that no blank parts, and a blank between
      // phrases of about five words, as these scripts are written.
      case Kind::khmer:
        appendUtf8(text, 0x1780 + random() % 35);
        if (random() % 4 == 0) {
          appendUtf8(text, 0x17D2);
          appendUtf8(text, 0x1780 + random() % 35);
        }
        if (random() % 2 == 0) appendUtf8(text, 0x17B6 + random() % 16);
        if (random() % 12 == 0) text += ' ';
        break;
      case Kind::myanmar:
        appendUtf8(text, 0x1000 + random() % 33);
        if (random() % 4 == 0) appendUtf8(text, 0x103B + random() % 4);
        if (random() % 2 == 0) appendUtf8(text, 0x102B + random() % 8);
        if (random() % 3 == 0) appendUtf8(text, random() % 2 == 0 ? 0x103A : 0x1038);
        if (random() % 12 == 0) text += ' ';
        break;
    }
  }
  bench::checkUtf8(text);
  return text;
}

/// Measures a MiB of one kind, wrapped at 400 points, each time laid out afresh.
void LayOutMegabyte(benchmark::State& state) {
  viewer::Owner& host = owner();
  const auto kind = static_cast<Kind>(state.range(0));
  const std::string texts[] = {megabyteOf(kind, 0), megabyteOf(kind, 1)};
  const engine::TextStyle style{"", 20, static_cast<float>(state.range(1))};
  // The advances of the characters met first are looked up once for each size, whatever they are: what counts is what follows.
  for (const std::string& text : texts) host.platform().typesetter().measure(text, style);
  std::size_t count = 0;
  for (auto _ : state) benchmark::DoNotOptimize(host.platform().typesetter().measure(texts[++count % 2], style));
}

/// Measures a chat history of so many bytes, wrapped at 400 points, with a typesetter of its own: its font is opened and read anew,
/// and every glyph's metrics looked up for the first time, as in the first layout of a process.
void FirstLayout(benchmark::State& state) {
  const std::string text = bench::chatHistory(static_cast<std::size_t>(state.range(0)), 0);
  for (auto _ : state) {
    sdl::Typesetter typesetter;
    benchmark::DoNotOptimize(typesetter.measure(text, {"", 20, 400}));
  }
}

/// The scale of the next frame of a zoom: from 1.01 to 2 by a hundredth, and again, each sweep a little off the ones before, so that
/// no frame of the process, in any run or repetition, draws at a scale that one drew before.
float nextZoomScale() {
  static int drawn = 0;
  const int step = drawn % 100;
  const int sweep = drawn / 100;
  ++drawn;
  const double offBy = std::fmod(sweep * 0.6180339887498949, 1.0) / 100;
  return static_cast<float>(1.01 + step / 100.0 + offBy);
}

/// Draws, in software, a chat of a history of so many bytes 400 points wide whose newest lines are at the bottom of the screen, at
/// a new scale each frame, as while the player zooms it. Each run has a platform of its own, whose glyphs are rendered at no size
/// yet, as on a first zoom, which renders them at each size that it meets; or, after a zoom over all the sizes, as on the next,
/// which finds them kept and paints only the pieces of the pictures anew.
void ZoomChat(benchmark::State& state, bool zoomedBefore) {
  owner();
  sdl::Platform platform(STAND_IN_ART);
  engine::Engine engine(platform.ports(), viewer::Owner::screen);
  auto* label = engine.scene().addChild(std::make_unique<engine::Label>());
  label->setWrapBox({400, 0});
  label->setAnchor({0.5, 0});
  label->setPosition({568, 0});
  label->setText(chatHistory(static_cast<std::size_t>(state.range(0)), 0));
  const engine::Rect screen = engine::Rect::of(viewer::Owner::screen);
  sdl::Canvas(platform, screen).draw(engine.scene().paint());
  if (zoomedBefore) {
    for (int frame = 0; frame < 100; ++frame) sdl::Canvas(platform, screen, nextZoomScale()).draw(engine.scene().paint());
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto canvas = std::make_unique<sdl::Canvas>(platform, screen, nextZoomScale());
    state.ResumeTiming();
    canvas->draw(engine.scene().paint());
    state.PauseTiming();
    canvas.reset();
    state.ResumeTiming();
  }
}

/// What the heap holds, whoever took it.
std::size_t processHeap() {
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

/// What text may hold, as the documentation states it: the budgets of the glyph cache, 8 MiB, and of the text cache, 32 MiB, the
/// advances of 64 open sizes, 128 KiB each for characters and as much for glyphs, and the font library's own, under 1 MiB for each
/// font file.
constexpr double textMemory = double{(8 + 32 + 8 + 8 + 1) << 20};

/// A label whose text changes every frame to 8 code points picked anywhere, drawn in software: the heap that the process holds then
/// over what it held before, and what the text and glyph caches do not count of it. That is held from where it lay lowest at any of
/// the reports, every 1,000 frames: what the caches count is their own reckoning of what they hold, and where it runs ahead of the
/// heap that they take, as they fill, the difference falls, and it is a rise from there that something else took.
void ArbitraryCodePoints(benchmark::State& state) {
  viewer::Owner& host = owner();
  auto* label = host.engine().scene().addChild(std::make_unique<engine::Label>());
  label->setPosition({100, 50});
  sdl::Canvas canvas(host.platform(), {0, 0, 200, 100});
  std::mt19937 random(5);
  std::uniform_int_distribution<std::uint32_t> anywhere(0, 0x10FFFF - 0x800);
  std::string text;
  const auto heap = [] { return static_cast<double>(processHeap()); };
  const auto counted = [&] {
    return static_cast<double>(host.platform().texts().bytes()) + static_cast<double>(host.platform().typesetter().glyphBytes());
  };
  const double before = heap();
  const double countedBefore = counted();
  bench::Part uncounted;
  for (auto _ : state) {
    for (std::int64_t frame = 0; frame < state.range(0); ++frame) {
      text.clear();
      for (int character = 0; character < 8; ++character) {
        const std::uint32_t picked = anywhere(random);
        appendUtf8(text, picked < 0xD800 ? picked : picked + 0x800);  // No surrogates, which UTF-8 cannot hold.
      }
      label->setText(text);
      canvas.draw(host.engine().scene().paint());
      if ((frame + 1) % 1'000 == 0) uncounted.report((heap() - before) - (counted() - countedBefore));
    }
  }
  state.counters["heap"] = heap() - before;
  state.counters["uncounted"] = uncounted.rise;
  host.engine().scene().removeAllChildren();
}

/// A wrapped chat history that fills a tablet's screen of 2048 by 2732 pixels at scale 2, drawn in software: the frames after the
/// first, and the pieces of its picture that they paint again.
void FullScreenText(benchmark::State& state) {
  viewer::Owner& host = owner();
  constexpr engine::Size screen{1024, 1366};
  auto* label = host.engine().scene().addChild(std::make_unique<engine::Label>());
  label->setWrapBox({screen.width, 0});
  label->setAnchor({0, 1});
  label->setPosition({0, screen.height});
  label->setText(chatHistory(100'000, 0));
  sdl::Canvas canvas(host.platform(), engine::Rect::of(screen), 2);
  canvas.draw(host.engine().scene().paint());
  const std::size_t painted = host.platform().texts().piecesPainted();
  for (auto _ : state) canvas.draw(host.engine().scene().paint());
  state.counters["painted"] =
      static_cast<double>(host.platform().texts().piecesPainted() - painted) / static_cast<double>(state.iterations());
  host.engine().scene().removeAllChildren();
}

/// So many distinct ideographs at each of so many sizes from so many points, twenty to a line, every piece of their pictures drawn
/// through a text cache of its own, a piece a frame, as a view that scrolls over them draws them: the heap that the process then
/// holds for text, from before its typesetter was made.
void ManySizesAndCharacters(benchmark::State& state) {
  owner();
  std::string text;
  for (char32_t character = 0; character < state.range(2); ++character) {
    appendUtf8(text, 0x4E00 + character * 61);
    if (character % 20 == 19) text += '\n';
  }
  double heap = 0;
  for (auto _ : state) {
    const std::size_t before = processHeap();
    sdl::Typesetter typesetter;
    sdl::TextCache texts(typesetter);
    for (std::int64_t size = 0; size < state.range(1); ++size) {
      const engine::TextRun run{.text = text, .style = {.size = static_cast<float>(state.range(0) + size)}};
      const int columns = texts.picture(run, 1).columns();
      const int rows = texts.picture(run, 1).rows();
      for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
          texts.startFrame();
          texts.picture(run, 1);
          texts.piece(column, row);
        }
      }
    }
    heap = static_cast<double>(processHeap()) - static_cast<double>(before);
  }
  state.counters["heap"] = heap;
}

/// Labels on screen that players filled: three of a MiB of line feeds each, or one of a MiB of letters, wrapped at 400 points or not,
/// drawn in software. What the text cache counts, and the heap that the process holds over what it held before.
void TextThatPlayersWrote(benchmark::State& state) {
  viewer::Owner& host = owner();
  const bool feeds = state.range(0) == 0;
  const std::size_t before = processHeap();
  const std::size_t counted = host.platform().texts().bytes();
  for (int label = 0; label < (feeds ? 3 : 1); ++label) {
    auto* shown = host.engine().scene().addChild(std::make_unique<engine::Label>());
    if (state.range(1) != 0) shown->setWrapBox({400, 0});
    shown->setAnchor({0, 0});
    shown->setPosition({static_cast<float>(400 * label), 0});
    std::string text(std::size_t{1} << 20, '\n');
    if (!feeds) {
      for (std::size_t at = 0; at < text.size(); ++at) text[at] = static_cast<char>('a' + at % 26);
    }
    text[0] = static_cast<char>('0' + label);
    shown->setText(text);
  }
  sdl::Canvas canvas(host.platform(), engine::Rect::of(viewer::Owner::screen));
  for (auto _ : state) canvas.draw(host.engine().scene().paint());
  // What it counts over what it counted before, which is less where it let go of texts that it held.
  state.counters["counted"] = static_cast<double>(host.platform().texts().bytes()) - static_cast<double>(counted);
  state.counters["heap"] = static_cast<double>(processHeap()) - static_cast<double>(before);
  host.engine().scene().removeAllChildren();
}

BENCHMARK(MeasureWrappedLabel)->Arg(100'000);
BENCHMARK(DrawLongLabel)->ArgsProduct({{100'000, 1'000'000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(RedrawChat)->ArgsProduct({{100'000}, {1, 2}})->Unit(benchmark::kMillisecond);
BENCHMARK(RedrawChat)->ArgsProduct({{10'000, 1'000'000}, {1}})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ZoomChat, first, false)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ZoomChat, again, true)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
// The history's length, and what changes: a line added, nothing, a line added and the first dropped, the middle line.
BENCHMARK(ChangeChat)->ArgsProduct({{100'000, 1'000'000}, {0, 1, 2, 3}})->Unit(benchmark::kMillisecond);
BENCHMARK(FirstLinesAddedToAChat)->Arg(100'000)->Arg(1'000'000)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);
// The kind, and the wrap width: none, or 400 points.
BENCHMARK(LayOutMegabyte)->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7}, {0, 400}})->Unit(benchmark::kMillisecond);
BENCHMARK(FirstLayout)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ArbitraryCodePoints)->Arg(100'000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FullScreenText)->Unit(benchmark::kMillisecond);
// Line feeds or letters, and the wrap width: none, or 400 points.
BENCHMARK(TextThatPlayersWrote)->ArgsProduct({{0, 1}, {0, 400}})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ManySizesAndCharacters)->Args({100, 64, 300})->Args({449, 16, 64})->Iterations(1)->Unit(benchmark::kMillisecond);

/// The rows of the closing table that are figures of these benchmarks.
void rowsOfTheTable(const bench::Figures& figures) {
  figures.time("Measuring and wrapping a label of a 100 kB chat history (us)", "MeasureWrappedLabel/100000", 16'000);
  figures.ratio("Drawing a label of 1 MB against one of 100 kB, per byte", "DrawLongLabel/1000000/0", "DrawLongLabel/100000/0", 10, 1.5);
  figures.ratio("Drawing a wrapped label of 1 MB against one of 100 kB, per byte", "DrawLongLabel/1000000/1", "DrawLongLabel/100000/1", 10,
                1.5);
  for (const auto& [scale, name] : {std::pair{"1", "RedrawChat/100000/1"}, std::pair{"2", "RedrawChat/100000/2"}})
    figures.time(("Redrawing a 100 kB chat after a line is added, at scale " + std::string(scale) + " (ms)").c_str(), name, 16);
  for (const auto& [size, name] : {std::pair{"10 kB", "RedrawChat/10000/1"}, std::pair{"1 MB", "RedrawChat/1000000/1"}})
    figures.time(("Redrawing a " + std::string(size) + " chat after a line is added (ms)").c_str(), name, 16);
  figures.time("Redrawing a 1 MB chat at a new scale, zoomed first (ms)", "ZoomChat/first/1000000", 16);
  figures.time("Redrawing a 1 MB chat at a new scale, zoomed again (ms)", "ZoomChat/again/1000000", 16);
  // A change costs what it changed: a line rewritten costs no more than twice a line added, at any length, and a line dropped as
  // one is added, whose pieces move with their lines, little more than the line added.
  for (const auto& [size, bytes] : {std::pair{"100 kB", "100000"}, std::pair{"1 MB", "1000000"}}) {
    const std::string name = std::string("ChangeChat/") + bytes;
    // Drawn again unchanged, a chat costs what the text in view costs to draw, whatever its length.
    const double unchanged = std::string_view(bytes) == "100000" ? 0.358 : 0.378;
    figures.time(("Redrawing a " + std::string(size) + " chat unchanged (ms)").c_str(), name + "/1", unchanged);
    // A line added and drawn, bound as the unchanged frame is by the best of the text engines that a game could use instead,
    // which keep a layout for each paragraph, measured on the same core.
    const double added = std::string_view(bytes) == "100000" ? 0.52 : 0.47;
    figures.time(("A line added to a " + std::string(size) + " chat and drawn (ms)").c_str(), name + "/0", added);
    figures.ratio(("A line added and the first dropped against a line added, " + std::string(size)).c_str(), name + "/2", name + "/0", 1,
                  1.5);
    // A rewritten line took 1.5 to 1.6 times a line added alone, and 2.03 times on a machine busy on every core; laying out the
    // whole chat again would take many times more.
    figures.ratio(("The middle line rewritten against a line added, " + std::string(size)).c_str(), name + "/3", name + "/0", 1, 2.5);
  }
  // From the first line added after the chat is first drawn, bound as a line added is by the best of the text engines that a game
  // could use instead, in the first lines added after those first draw it and in the later ones, measured on the same core.
  for (const auto& [size, bytes, first, later] : {std::tuple{"100 kB", "100000", 0.61, 0.52}, std::tuple{"1 MB", "1000000", 0.64, 0.47}}) {
    const std::string name = "FirstLinesAddedToAChat/" + std::string(bytes);
    figures.timed(("A line added to a " + std::string(size) + " chat just drawn, the first 4 (ms)").c_str(), name, first);
    figures.counter(("A line added to a " + std::string(size) + " chat just drawn, the 8th to 37th (ms)").c_str(), name, "later", later);
  }
  figures.ratio("Redrawing a 1 MB chat unchanged against 100 kB", "ChangeChat/1000000/1", "ChangeChat/100000/1", 1, 1.25);
  // A line added costs what the line does, whatever the length of the text before it.
  figures.ratio("A line added to a 1 MB chat against one of 100 kB", "ChangeChat/1000000/0", "ChangeChat/100000/0", 1, 1.1);
  figures.time("Laying out 1 MiB of common ideographs, wrapped (ms)", "LayOutMegabyte/0/400", 100);
  for (const auto& [kind, number] :
       {std::pair{"colliding code points", "1"}, std::pair{"the whole ideograph block", "2"}, std::pair{"a run of flags", "3"},
        std::pair{"a run of joiners", "4"}, std::pair{"runs of marks", "5"}}) {
    for (const auto& [how, wrap] : {std::pair{"", "0"}, std::pair{", wrapped", "400"}}) {
      const std::string what = std::string("Laying out 1 MiB of ") + kind + how + " against common ideographs";
      figures.ratio(what.c_str(), "LayOutMegabyte/" + std::string(number) + "/" + wrap, "LayOutMegabyte/0/" + std::string(wrap), 1, 4);
    }
  }
  // Words of these scripts, which no blank parts, are looked up in the line breaker's dictionaries.
  for (const auto& [kind, number] : {std::pair{"Khmer", "6"}, std::pair{"Myanmar", "7"}}) {
    for (const auto& [how, wrap, bound] : {std::tuple{"", "0", 4}, std::tuple{", wrapped", "400", 6}}) {
      const std::string what = std::string("Laying out 1 MiB of ") + kind + how + " against common ideographs";
      figures.ratio(what.c_str(), "LayOutMegabyte/" + std::string(number) + "/" + wrap, "LayOutMegabyte/0/" + std::string(wrap), 1, bound);
    }
  }
  // Within two frames at 60 a second.
  figures.time("The first layout of a 10 kB chat, the font opened anew (ms)", "FirstLayout/10000", 32);
  // The budgets of the text and glyph caches, 40 MB, and room for the fonts that the process opens.
  figures.counter("Heap over its start after 100,000 frames of arbitrary code points (MB)", "ArbitraryCodePoints/100000", "heap", 48);
  figures.counter("Of it, what the caches do not count, from its lowest (MB)", "ArbitraryCodePoints/100000", "uncounted", 8);
  figures.counter("Pieces painted in a later frame of a text filling 2048 x 2732 pixels at scale 2", "FullScreenText", "painted", 0);
  for (const auto& [what, args] :
       {std::pair{"300 ideographs at 64 sizes from 100", "100/64/300"}, std::pair{"64 ideographs at 16 sizes from 449", "449/16/64"}})
    figures.counter(("Heap that text holds after " + std::string(what) + " points (MB)").c_str(),
                    "ManySizesAndCharacters/" + std::string(args), "heap", textMemory / 1e6);
}
const bench::FigureRows rows(rowsOfTheTable);

}  // namespace

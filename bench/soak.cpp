// A soak of random owners and players on the stand-in art: screens opened, their lists filled with named rows, widgets tapped, text
// typed and shown, frames drawn in software, and every screen closed again, in cycles. Once every screen is closed, at each report, the
// heap that the process holds over what it held once the art was read and every layout had been drawn once, and who holds it; the
// closing lines give the last figures, each beside its bound.
//
//   layout-soak [FRAMES [EVERY]] [--undrawn] [--bounds-scaled-by=FACTOR]
//
// FRAMES is 200,000 unless given, and a report comes every EVERY frames, a tenth of them unless given. With `--undrawn` the frames are
// painted into draw lists and not drawn, which is several times as fast and leaves the text cache and the rendered glyphs out. It
// exits with 0 where every figure held its bound, each bound so many times what it is with `--bounds-scaled-by`; with 1 where one
// was missed or a line of its standard output was lost; with 2 for a wrong argument or any other failure, said in one line.

#include <malloc.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bounds.h"
#include "catalogue/catalogue.h"
#include "ccs_ui/guild/guildWin_applyItem_ExportJson.h"
#include "chat_history.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/scroll_view.h"
#include "engine/text_field.h"
#include "output.h"
#include "parts.h"
#include "platform/sdl/canvas.h"
#include "platform/sdl/platform.h"
#include "viewer/art.h"

namespace {

using engine::Node;

/// What the heap holds, whoever took it, the allocator's own bookkeeping of it included.
std::size_t processHeap() {
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

template <class Kind>
void collect(Node& node, std::vector<Kind*>& found) {
  if (auto* kind = dynamic_cast<Kind*>(&node)) found.push_back(kind);
  for (const auto& child : node.children()) collect(*child, found);
}

class Soak {
 public:
  explicit Soak(bool drawn) : drawn_(drawn) {
    for (const std::string& name : art_.sheetNames()) engine_.loadSheet(name);
    engine_.update(0);
  }

  std::size_t frames() const { return frames_; }
  std::size_t cycles() const { return cycles_; }
  sdl::Platform& platform() { return art_.platform(); }

  /// Opens every layout once, draws it and closes it.
  void openEach() {
    for (const catalogue::Entry& entry : catalogue::all()) {
      Node* const layout = engine_.scene().addChild(entry.make([](double) {}));
      frame();
      (void)layout->removeFromParent();
    }
    frame();
    frames_ = 0;
  }

  /// Opens one to three screens, fills their lists, lets the player act in a few frames, and closes them all.
  void cycle() {
    ++cycles_;
    std::vector<Node*> open;
    for (std::size_t screen = 0, screens = 1 + below(3); screen < screens; ++screen)
      open.push_back(engine_.scene().addChild(catalogue::all()[below(catalogue::all().size())].make([](double) {})));
    for (Node* layout : open) {
      std::vector<engine::ListView*> lists;
      collect(*layout, lists);
      for (engine::ListView* list : lists) {
        for (std::size_t row = 0, rows = below(40); row < rows; ++row)
          list->addChild(std::make_unique<ccs_ui::guildWin_applyItem_ExportJson>())->ccui_guild_name->setText("行会" + characters(3));
      }
    }
    for (std::size_t act = 0, acts = 2 + below(8); act < acts; ++act) {
      frame();
      std::vector<Node*> nodes;
      collect(*open[below(open.size())], nodes);
      const Node& target = *nodes[below(nodes.size())];
      const engine::Vec2 point = target.toAncestor()(target.size().centre());
      engine_.scene().touch({engine::Touch::Phase::began, point});
      engine_.scene().touch({engine::Touch::Phase::ended, point});
      if (engine::TextField* field = engine_.scene().focusedField()) {
        field->type(characters(2));
        if (below(4) == 0) field->deleteBackward();
      }
      std::vector<engine::Label*> labels;
      for (Node* node : nodes)
        if (auto* label = dynamic_cast<engine::Label*>(node)) labels.push_back(label);
      if (!labels.empty() && below(2) == 0) labels[below(labels.size())]->setText(characters(4));
    }
    for (Node* layout : open) (void)layout->removeFromParent();
    frame();
  }

 private:
  std::size_t below(std::size_t limit) { return random_() % limit; }
  /// Ideographs from the whole block and Latin letters, half and half, as players write names and chat.
  std::string characters(int count) {
    std::string text;
    for (int character = 0; character < count; ++character)
      bench::appendUtf8(text, below(2) == 0 ? U'一' + static_cast<char32_t>(below(20'902)) : U'a' + static_cast<char32_t>(below(26)));
    return text;
  }
  void frame() {
    engine_.update(1.f / 60);
    if (drawn_) {
      canvas_.draw(engine_.scene().paint());
    } else {
      (void)engine_.scene().paint();
    }
    ++frames_;
  }

  bool drawn_;
  viewer::Art art_{STAND_IN_ART};
  engine::Engine engine_{art_.ports(), {1136, 640}};
  sdl::Canvas canvas_{art_.platform(), engine::Rect::of({1136, 640})};
  std::mt19937 random_{7};
  std::size_t frames_ = 0;
  std::size_t cycles_ = 0;
};

/// The budgets of the text cache and of the glyph cache, and the advances of the 64 font sizes that may be open, 256 KiB each.
constexpr double textBudget = double{32 << 20};
constexpr double glyphBudget = double{8 << 20};
constexpr double fontsBound = double{16 << 20};
/// The rest: what the font library keeps of its own, under 1 MiB for each font file, and the engine's own, the frame cache with every
/// name that the layouts ask for and what the scene keeps for its largest frame.
constexpr double restBound = double{1 << 20} + 1e6;

/// The most frames that a soak takes, some days' run: more would outrun any machine that runs it.
constexpr std::size_t mostFrames = 1'000'000'000'000;

/// FRAMES or EVERY, a whole number from 1 to `mostFrames`.
std::size_t countOf(const std::string& text) {
  std::size_t count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (error != std::errc() || end != text.data() + text.size() || count == 0 || count > mostFrames)
    throw std::invalid_argument(text + ": a count of frames is a whole number from 1 to " + std::to_string(mostFrames));
  return count;
}

constexpr const char* usage =
    "Usage: layout-soak [FRAMES [EVERY]] [--undrawn] [--bounds-scaled-by=FACTOR]\n"
    "Opens screens, fills their lists, taps, types and draws, and closes them again, in cycles, for FRAMES frames (200000 unless\n"
    "given), and reports the heap every EVERY frames (a tenth of them unless given), each part beside its bound.\n"
    "  --undrawn                   paints the frames into draw lists and does not draw them, several times as fast\n"
    "  --bounds-scaled-by=FACTOR   holds each figure to FACTOR times its bound: a number, 0 or more\n"
    "Exits with 0 where every figure held its bound; with 1 where one was missed or a line of standard output was lost; with 2\n"
    "for a wrong argument or any other failure, said in one line.\n";

int soak(int argc, char** argv) {
  if (std::any_of(argv + 1, argv + argc, [](const char* argument) { return std::strcmp(argument, "--help") == 0; })) {
    std::fputs(usage, stdout);
    bench::flushStandardOutput();
    return 0;
  }
  bench::Bounds bounds(argc, argv);
  std::vector<std::string> numbers;
  bool drawn = true;
  for (int index = 1; index < argc; ++index) {
    if (std::strcmp(argv[index], "--undrawn") == 0) {
      drawn = false;
    } else if (argv[index][0] == '-' || numbers.size() == 2) {
      throw std::invalid_argument(std::string(argv[index]) +
                                  ": the arguments are [FRAMES [EVERY]] [--undrawn] [--bounds-scaled-by=FACTOR]");
    } else {
      numbers.emplace_back(argv[index]);
    }
  }
  const std::size_t frames = numbers.empty() ? 200'000 : countOf(numbers[0]);
  const std::size_t every = numbers.size() > 1 ? countOf(numbers[1]) : std::max<std::size_t>(1, frames / 10);

  Soak soak(drawn);
  const auto read = static_cast<double>(processHeap());
  // What drawing each picture once keeps, as the renderer's textures, and the text of every layout, are counted before the soak.
  soak.openEach();
  const auto start = static_cast<double>(processHeap());
  const sdl::Typesetter& typesetter = soak.platform().typesetter();
  const auto textBytes = [&] { return static_cast<double>(soak.platform().texts().bytes()); };
  const auto glyphBytes = [&] { return static_cast<double>(typesetter.glyphBytes()); };
  const auto fontBytes = [&] { return static_cast<double>(typesetter.fontBytes()); };
  bench::Part heap, texts{textBytes()}, glyphs{glyphBytes()}, fonts{fontBytes()}, rest;
  std::printf("The art read and in the frame cache: %.1f MB; every layout drawn once then: %.1f MB more\n", read / 1e6,
              (start - read) / 1e6);
  std::printf("%9s %8s %12s %12s %12s %12s %12s\n", "frames", "cycles", "heap (MB)", "texts (MB)", "glyphs (MB)", "fonts (MB)",
              "rest (MB)");
  for (std::size_t next = every; soak.frames() < frames; next += every) {
    while (soak.frames() < next && soak.frames() < frames) soak.cycle();
    heap.report(static_cast<double>(processHeap()) - start);
    texts.report(textBytes());
    glyphs.report(glyphBytes());
    fonts.report(fontBytes());
    rest.report(bench::restOf(heap, texts, glyphs, fonts));
    std::printf("%9zu %8zu %12.3f %12.3f %12.3f %12.3f %12.3f\n", soak.frames(), soak.cycles(), heap.now / 1e6, texts.now / 1e6,
                glyphs.now / 1e6, fonts.now / 1e6, rest.now / 1e6);
    // A soak whose figures are lost goes no further.
    bench::flushStandardOutput();
  }
  // Each part is held at its most, at any report, and the heap at the most that its parts may grow by together.
  bounds.print("Heap over the start, every screen closed, at its most (MB)", heap.grown / 1e6,
               (textBudget + glyphBudget + fontsBound + restBound) / 1e6);
  bounds.print("The text cache, at its most (MB)", (texts.start + texts.grown) / 1e6, textBudget / 1e6);
  bounds.print("The glyph cache, the outlines kept included, at its most (MB)", (glyphs.start + glyphs.grown) / 1e6, glyphBudget / 1e6);
  bounds.print("The fonts' advances, at their most (MB)", (fonts.start + fonts.grown) / 1e6, fontsBound / 1e6);
  // Held from where it lay lowest, so that what the parts that it holds gave back cannot hide what others took since.
  bounds.print("The rest (engine, font library) from its lowest, at most (MB)", rest.rise / 1e6, restBound / 1e6);
  std::printf("The most that each shrank by from the start (MB): heap %.2f, texts %.2f, glyphs %.2f, fonts %.2f, rest %.2f\n",
              heap.shrunk / 1e6, texts.shrunk / 1e6, glyphs.shrunk / 1e6, fonts.shrunk / 1e6, rest.shrunk / 1e6);
  bench::flushStandardOutput();
  return bounds.verdict("layout-soak");
}

}  // namespace

int main(int argc, char** argv) {
  // A standard output that no one reads any more, or a file past the size that the process may write, fails the write that meets
  // it, which is said in one line, where the signal would end the soak unheard.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  errno = 0;
  try {
    return soak(argc, argv);
  } catch (const bench::LostOutput& error) {
    std::fprintf(stderr, "layout-soak: %s\n", error.what());
    return 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "layout-soak: %s\n", error.what());
    return 2;
  }
}

// A soak of random owners and players on the stand-in art: screens opened, their lists filled with named rows, widgets tapped, text
// typed and shown, frames drawn in software, and every screen closed again, in cycles. Once every screen is closed, at each report, the
// heap that the process holds over what it held once the art was read and every layout had been drawn once, and who holds it; the
// closing lines give the last figures, each beside its bound.
//
//   layout-soak [FRAMES [EVERY]] [--undrawn]
//
// FRAMES is 200,000 unless given, and a report comes every EVERY frames, a tenth of them unless given. With `--undrawn` the frames are
// painted into draw lists and not drawn, which is several times as fast and leaves the text cache and the rendered glyphs out.

#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "ccs_ui/guild/guildWin_applyItem_ExportJson.h"
#include "chat_history.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/scroll_view.h"
#include "engine/text_field.h"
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

/// The budgets of the text cache and of the glyph cache, and the advances of the 64 sizes that may be open, 256 KiB each, with the
/// font library's own, under 1 MiB for each font file.
constexpr double textBudget = double{32 << 20};
constexpr double glyphBudget = double{8 << 20};
constexpr double fontsBound = double{(16 + 1) << 20};
/// The engine's own: the frame cache with every name that the layouts ask for, and what the scene keeps for its largest frame.
constexpr double engineBound = 1e6;

void print(const char* what, double measured, double bound) {
  std::printf("%-64s %9.2f %9g%s\n", what, measured, bound, measured <= bound ? "" : "  missed");
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> numbers;
  bool drawn = true;
  for (int index = 1; index < argc; ++index) {
    if (std::strcmp(argv[index], "--undrawn") == 0) {
      drawn = false;
    } else {
      numbers.emplace_back(argv[index]);
    }
  }
  const std::size_t frames = numbers.empty() ? 200'000 : std::stoul(numbers[0]);
  const std::size_t every = numbers.size() > 1 ? std::stoul(numbers[1]) : std::max<std::size_t>(1, frames / 10);

  Soak soak(drawn);
  const auto read = static_cast<double>(processHeap());
  // What drawing each picture once keeps, as the renderer's textures, and the text of every layout, are counted before the soak.
  soak.openEach();
  const auto start = static_cast<double>(processHeap());
  const auto textsAtStart = static_cast<double>(soak.platform().texts().bytes());
  const auto glyphsAtStart = static_cast<double>(soak.platform().typesetter().glyphBytes());
  std::printf("The art read and in the frame cache: %.1f MB; every layout drawn once then: %.1f MB more\n", read / 1e6,
              (start - read) / 1e6);
  std::printf("%9s %8s %12s %12s %12s %12s\n", "frames", "cycles", "heap (MB)", "texts (MB)", "glyphs (MB)", "rest (MB)");
  double heap = 0;
  double texts = 0;
  double glyphs = 0;
  double rest = 0;
  for (std::size_t next = every; soak.frames() < frames; next += every) {
    while (soak.frames() < next && soak.frames() < frames) soak.cycle();
    heap = static_cast<double>(processHeap()) - start;
    texts = static_cast<double>(soak.platform().texts().bytes());
    glyphs = static_cast<double>(soak.platform().typesetter().glyphBytes());
    rest = heap - (texts - textsAtStart) - (glyphs - glyphsAtStart);
    std::printf("%9zu %8zu %12.3f %12.3f %12.3f %12.3f\n", soak.frames(), soak.cycles(), heap / 1e6, texts / 1e6, glyphs / 1e6, rest / 1e6);
    std::fflush(stdout);
  }
  print("Heap over the start, every screen closed (MB)", heap / 1e6, (textBudget + glyphBudget + fontsBound + engineBound) / 1e6);
  print("The text cache (MB)", texts / 1e6, textBudget / 1e6);
  print("The glyph cache, the outlines kept included (MB)", glyphs / 1e6, glyphBudget / 1e6);
  print("The rest over the start: fonts, the engine, the allocator's own (MB)", rest / 1e6, (fontsBound + engineBound) / 1e6);
}

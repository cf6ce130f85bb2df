// An owner: opens the guild window with its list of guilds, and saves a picture of it.
//
//     guild-list-example ART_FOLDER PICTURE.png

#include <cerrno>
#include <csignal>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "ccs_ui/bag/bagWin_tip_ExportJson.h"
#include "ccs_ui/guild/guildWin_applyItem_ExportJson.h"
#include "ccs_ui/guild/guildWin_applyWin_ExportJson.h"
#include "ccs_ui/guild/guildWin_main_ExportJson.h"
#include "engine/engine.h"
#include "platform/sdl/canvas.h"

using namespace ccs_ui;

/// Writes a line on standard output at once. A line that it did not take ends the game with the cause of that write, read right
/// after it: later calls of the libraries leave errno set, and a stream that failed takes nothing more.
void print(const auto&... parts) {
  errno = 0;
  if ((std::cout << ... << parts) << std::endl) return;
  const int cause = errno;
  throw std::runtime_error("cannot write to standard output" + (cause == 0 ? "" : ": " + std::generic_category().message(cause)));
}

int main(int argc, char** argv) try {
  // A standard output that no one reads any more, or a file that reaches the size the game may write, fails the write that meets
  // it, which is said, where the signal would end the game unheard.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  if (argc != 3) {
    std::cerr << "usage: guild-list-example ART_FOLDER PICTURE.png\n";
    return 1;
  }
  // A file of the art that cannot be read is a line, as is a frame whose two placements disagree, which is drawn all the same. A
  // sheet that does not load ends the example once the sheets that it waits for are in, with its line, which comes after those of its
  // frames; otherwise the lines are warnings.
  std::vector<std::string> lines;
  sdl::Platform platform(argv[1], [&lines](const std::string& line) { lines.push_back(line); });
  const auto sheetsFailed = [&](bool loaded) {
    if (!loaded) {
      std::cerr << "guild-list-example: cannot load the sheets from " << argv[1] << ": " << (lines.empty() ? "" : lines.back()) << '\n';
      return true;
    }
    for (const std::string& line : lines) std::cerr << "guild-list-example: " << line << '\n';
    lines.clear();
    return false;
  };
  engine::Engine game(platform.ports(), {960, 640});

  // An eager layout needs its frames first. A game would go on running, and `game.update` would take the sheets in.
  bool common = false;
  game.loadSheet("commonUI0", [&common](bool loaded) { common = loaded; });
  platform.sheets().finish();
  if (sheetsFailed(common)) return 1;

  // A window, a page in it and rows in the page. Members are typed: a wrong name or kind does not compile.
  auto* window = game.scene().addChild(std::make_unique<guildWin_main_ExportJson>());
  window->setPosition({20, 16});
  auto* page = window->ccui_Layer->addChild(std::make_unique<guildWin_applyWin_ExportJson>());
  float y = page->ccui_Layer->size().height;
  int rank = 0;
  for (const char* guild : {"龙腾四海", "烈火堂", "风云阁", "逍遥谷"}) {
    auto* row = page->ccui_Layer->addChild(std::make_unique<guildWin_applyItem_ExportJson>());
    row->setPosition({7, y -= row->size().height});
    row->ccui_rank->setText(std::to_string(++rank));
    row->ccui_guild_name->setText(guild);
    row->ccui_applyBtn->onClick([guild, button = row->ccui_applyBtn] {
      print("applied to ", guild);
      button->setEnabled(false);
    });
  }
  window->ccui_closeBtn->onClick([window] { window->removeFromParent(); });

  // A window would feed the player's touches; this one falls on the first row's button.
  game.scene().touch({engine::Touch::Phase::began, {844, 472}});
  game.scene().touch({engine::Touch::Phase::ended, {844, 472}});

  // A streamed layout asks for its own sheets, and reports when they have all come.
  bool ready = false;
  const bagWin_tip_ExportJson hint([&ready](double seconds) {
    ready = true;
    print("the hint was ready after ", seconds, " s");
  });
  platform.sheets().finish();
  if (sheetsFailed(ready)) return 1;

  game.update(1.f / 60);
  sdl::Canvas canvas(platform, engine::Rect::of(game.screenSize()));
  canvas.draw(game.scene().paint(), {46, 48, 54});
  canvas.savePng(argv[2]);
  return 0;
} catch (const std::exception& error) {
  // What the engine and the backend throw: no Chinese font, or a picture that cannot be made or saved.
  std::cerr << "guild-list-example: " << error.what() << '\n';
  return 1;
}

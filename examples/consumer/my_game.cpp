// A game that takes the layouts in as a subproject: it opens the window that finds a player by name, types a name into its field
// and saves a picture. It fails if the art cannot be read or lacks a frame that the window shows.
//
//     my-game ART_FOLDER PICTURE.png

#include <cerrno>
#include <csignal>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "ccs_ui/social/frendaddWin_ExportJson.h"
#include "engine/engine.h"
#include "engine/text_field.h"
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
    std::cerr << "usage: my-game ART_FOLDER PICTURE.png\n";
    return 1;
  }
  // A file of the art that cannot be read is a line, as is a frame whose two placements disagree, which is drawn all the same. A
  // sheet that does not load ends the game once the sheets that it waits for are in, with its line, which comes after those of its
  // frames; otherwise the lines are warnings.
  std::vector<std::string> lines;
  sdl::Platform platform(argv[1], [&lines](const std::string& line) { lines.push_back(line); });
  engine::Engine game(platform.ports(), {960, 640});

  // The window requests its own sheet; its buttons take frames of the common sheet, which is the game's to load.
  bool common = false;
  game.loadSheet("commonUI0", [&common](bool loaded) { common = loaded; });
  bool ready = false;
  auto* window = game.scene().addChild(std::make_unique<frendaddWin_ExportJson>([&ready](double seconds) {
    ready = true;
    print("the window was ready after ", seconds, " s");
  }));
  window->ccui_win2->setVisible(false);  // the search, not the player found
  platform.sheets().finish();
  if (!common || !ready) {
    std::cerr << "my-game: cannot load the sheets from " << argv[1] << ": " << (lines.empty() ? "" : lines.back()) << '\n';
    return 1;
  }
  for (const std::string& line : lines) std::cerr << "my-game: " << line << '\n';
  game.update(1.f / 60);

  // A tap gives the field the keyboard, and what is typed goes to the focused field.
  const engine::Size box = window->ccui_inputtext->size();
  const engine::Vec2 onField = window->ccui_inputtext->toAncestor()({box.width / 2, box.height / 2});
  game.scene().touch({engine::Touch::Phase::began, onField});
  game.scene().touch({engine::Touch::Phase::ended, onField});
  if (engine::TextField* field = game.scene().focusedField()) field->type("小白龙");
  print("searching for ", window->ccui_inputtext->text());

  sdl::Canvas canvas(platform, engine::Rect::of(game.screenSize()));
  canvas.draw(game.scene().paint(), {46, 48, 54});
  canvas.savePng(argv[2]);

  const std::vector<std::string_view> missing = window->unresolvedFrames();
  for (const std::string_view frame : missing) std::cerr << "my-game: not in the art: " << frame << '\n';
  return missing.empty() ? 0 : 1;
} catch (const std::exception& error) {
  // What the engine and the backend throw: no Chinese font, or a picture that cannot be made or saved.
  std::cerr << "my-game: " << error.what() << '\n';
  return 1;
}

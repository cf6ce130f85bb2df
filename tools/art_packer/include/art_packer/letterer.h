#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "platform/sdl/handles.h"

namespace art {

/// Writes captions: outlined, centred, and as large as their box allows. Threads may share one.
class Letterer {
 public:
  Letterer();

  /// "|" breaks the line. In a tall and narrow box the characters run downwards.
  void write(SDL_Surface& picture, const std::string& caption, engine::Rect box, engine::Colour ink);

 private:
  struct Library {
    Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library();
  };

  /// Returns the size that it has set the font to.
  int fitFont(const std::vector<std::string>& lines, engine::Size room);

  Library library_;
  sdl::FontHandle font_;
  std::mutex fontInUse_;
};

}  // namespace art

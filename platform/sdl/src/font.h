#pragma once

#include <unordered_map>

#include "platform/sdl/font_finder.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/image.h"

namespace sdl {

/// One face at one em size, in whole pixels.
class Font {
 public:
  Font(const FontFile& file, int size);

  int size() const { return size_; }
  int lineHeight() const { return TTF_FontHeight(font_.get()); }
  int advance(char32_t character);
  /// Adds a glyph to the image's alpha, with the pen at `x` on a line whose top is at `y`. The glyph is kept until `forgetGlyphs()`,
  /// so that a text renders each of its characters once.
  void stamp(char32_t character, Image& image, int x, int y);
  void forgetGlyphs() { glyphs_.clear(); }

 private:
  /// SDL_ttf counts its users, so every font is one.
  struct Library {
    Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { TTF_Quit(); }
  };

  struct Glyph {
    SurfaceHandle surface;  ///< None if the glyph has no width.
    int left = 0;
    int top = 0;
  };

  Library library_;
  FontHandle font_;
  int size_;
  std::unordered_map<char32_t, int> advances_;
  std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace sdl

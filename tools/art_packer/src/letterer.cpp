/*
 * Letters a caption into a box of a picture. The caption is cut into lines, a font size is
 * searched for from large to small, and each line that has text is rendered in white, then tinted
 * as it is blitted. Size and style are state of the one shared font, so the lock is held from
 * measuring until the last line is rendered.
 */
#include "art_packer/letterer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "art_packer/template.h"
#include "pixels.h"
#include "platform/sdl/font_finder.h"
#include "text.h"

namespace art {
namespace {

constexpr int smallestSize = 8;
/// Below this size, bold strokes run together.
constexpr int boldFrom = 26;
constexpr float linePitch = 1.15F;
constexpr SDL_Color outlineColour{28, 14, 6, 255};

// A box of 40 by 100 is taller than 1.5 * 40 = 60, so its caption runs downwards, one character to
// a line. A bar in the caption overrules this and sets the breaks itself.
std::vector<std::string> linesOf(const std::string& caption, engine::Size room) {
  const bool runsDownwards = room.height > 1.5F * room.width && caption.find('|') == std::string::npos;
  if (!runsDownwards) return split(caption, '|');
  std::vector<std::string> characters;
  for (const char byte : caption) {
    // UTF-8 continuation bytes have the top bits 10. Of the bytes E5 BE AE, the first opens a new
    // line and the other two join it, so no character is torn apart.
    const bool continuesCharacter = (byte & 0xC0) == 0x80;
    if (!continuesCharacter || characters.empty()) characters.emplace_back();
    characters.back() += byte;
  }
  return characters;
}

// The brightest channel decides, so pure red counts as light. Dark ink gets neither an outline nor
// a shine.
bool isDark(engine::Colour ink) { return std::max({ink.r, ink.g, ink.b}) < 128; }

void outline(SDL_Surface& picture, SDL_Surface& text, int x, int y) {
  SDL_SetSurfaceColorMod(&text, outlineColour.r, outlineColour.g, outlineColour.b);
  // It reaches one pixel further downwards, as a shadow.
  for (int dy = -1; dy <= 2; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) overlay(picture, text, x + dx, y + dy);
  }
}

/// Colours white text row by row, lighter at the top, like polished metal.
void fill(SDL_Surface& picture, SDL_Surface& text, int x, int y, engine::Colour ink) {
  const double shine = isDark(ink) ? 0 : 110;
  for (int line = 0; line < text.h; ++line) {
    // Runs from 0.55 in the top row to about -0.45 in the last. Light ink thus starts 110 * 0.55 *
    // 1.4 = 84.7 percent towards white and ends up to about 25 percent towards black.
    const double aboveMiddle = 0.55 - static_cast<double>(line) / text.h;
    const auto colour = shade(ink, shine * aboveMiddle * (aboveMiddle > 0 ? 1.4 : 0.5));
    SDL_SetSurfaceColorMod(&text, colour.r, colour.g, colour.b);
    const SDL_Rect from{0, line, text.w, 1};
    SDL_Rect to{x, y + line, text.w, 1};
    SDL_BlitSurface(&text, &from, &picture, &to);
  }
}

}  // namespace

Letterer::Library::Library() {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start the font library: ") + SDL_GetError());
}

Letterer::Library::~Library() { TTF_Quit(); }

Letterer::Letterer() {
  const sdl::FontFile file = sdl::findFont("微软雅黑");
  font_.reset(sdl::orThrow(TTF_OpenFontIndex(file.path.c_str(), smallestSize, file.index), "cannot open " + file.path));
}

// Leaves the font at the size and style it returns, which the rendering in write relies on. For
// two lines in a height of 100 it starts at 100 / 2.3, that is 43.
int Letterer::fitFont(const std::vector<std::string>& lines, engine::Size room) {
  int size = std::max(smallestSize, static_cast<int>(room.height / (linePitch * static_cast<float>(lines.size()))));
  while (true) {
    TTF_SetFontSize(font_.get(), size);
    TTF_SetFontStyle(font_.get(), size >= boldFrom ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    int widest = 1;
    for (const std::string& line : lines) {
      int width = 0;
      TTF_SizeUTF8(font_.get(), line.c_str(), &width, nullptr);
      widest = std::max(widest, width);
    }
    const float share = room.width / static_cast<float>(widest);
    if (share >= 1 || size == smallestSize) return size;
    // If the widest line is twice too wide, 43 becomes 21, which is measured again because the
    // bold style is dropped on the way. The upper bound of size - 1 makes the loop end; at the
    // smallest size the text is accepted even if too wide.
    size = std::clamp(static_cast<int>(static_cast<float>(size) * share), smallestSize, size - 1);
  }
}

void Letterer::write(SDL_Surface& picture, const std::string& caption, engine::Rect box, engine::Colour ink) {
  const std::scoped_lock lock(fontInUse_);
  const auto lines = linesOf(caption, box.size());
  const float pitch = linePitch * static_cast<float>(fitFont(lines, box.size()));
  // Starts one pitch above the first line's centre, as the loop adds the pitch first. With a
  // height of 100, a pitch of 40 and two lines, it starts at -10 and the centres fall on 30 and
  // 70.
  float centreY = box.y + (box.height - pitch * static_cast<float>(lines.size() + 1)) / 2;
  for (const std::string& line : lines) {
    centreY += pitch;
    // The pitch is already added, so an empty line leaves a gap.
    if (line.empty()) continue;
    const sdl::SurfaceHandle text(
        sdl::orThrow(TTF_RenderUTF8_Blended(font_.get(), line.c_str(), {255, 255, 255, 255}), "cannot letter " + inQuotes(line)));
    const int x = static_cast<int>(std::lround(box.x + (box.width - static_cast<float>(text->w)) / 2));
    const int y = static_cast<int>(std::floor(centreY - static_cast<float>(text->h) / 2));
    if (!isDark(ink)) outline(picture, *text, x, y);
    fill(picture, *text, x, y, ink);
  }
}

}  // namespace art

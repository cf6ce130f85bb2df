/*
 * Packs pictures into one texture and writes it as a PNG beside a plist that says where each frame
 * lies. Every picture is first bordered, measured for its transparent margin and perhaps turned;
 * then the cells are arranged, the pixels copied in, and both files written. Pictures, placed
 * copies and cells are parallel lists, so the same index must mean the same frame throughout.
 */
#include "art_packer/sheet_writer.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "pixels.h"
#include "platform/sdl/errors.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/whole_file.h"

namespace art {
namespace {

/// The longest side of a texture that any current graphics card takes.
constexpr int longestSide = 8192;
constexpr int jpegQuality = 92;

/// A picture as the sheet holds it.
struct Placed {
  /// Bordered, and turned if the form says so.
  sdl::SurfaceHandle pixels;
  /// The bordered picture's own size.
  int width = 0;
  int height = 0;
  /// What is left of it inside its transparent margin, in its own orientation; all of it if it is wholly transparent.
  SDL_Rect kept{};
};

// SDL hands out the pixels zeroed, so borders and gaps between cells start out transparent.
sdl::SurfaceHandle newSurface(int width, int height) {
  return sdl::SurfaceHandle(
      sdl::orThrow(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), "cannot make a picture"));
}

Placed place(const SDL_Surface& picture, const SheetForm& form) {
  Placed placed{.width = picture.w + 2 * form.border, .height = picture.h + 2 * form.border};
  const sdl::SurfaceHandle bordered = newSurface(placed.width, placed.height);
  for (int y = 0; y < picture.h; ++y) std::ranges::copy(row(picture, y), row(*bordered, y + form.border).begin() + form.border);

  // The bounds start inside out, so the first visible pixel sets all four. If none is found, left
  // stays at the full width and right at 0, which is how a wholly transparent picture is
  // recognised below.
  int left = placed.width;
  int top = placed.height;
  int right = 0;
  int bottom = 0;
  for (int y = 0; y < placed.height; ++y) {
    const auto pixels = row(*bordered, y);
    for (int x = 0; x < placed.width; ++x) {
      if (pixels[x].a == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = std::max(bottom, y + 1);
    }
  }
  placed.kept = left < right ? SDL_Rect{left, top, right - left, bottom - top} : SDL_Rect{0, 0, placed.width, placed.height};

  if (!form.turned) {
    placed.pixels = newSurface(placed.width, placed.height);
    // Without this the blit would blend onto the clear surface and alter half-transparent colours.
    SDL_SetSurfaceBlendMode(bordered.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(bordered.get(), nullptr, placed.pixels.get(), nullptr);
    return placed;
  }
  // A quarter clockwise: the picture's left column becomes the top row.
  placed.pixels = newSurface(placed.height, placed.width);
  for (int y = 0; y < placed.height; ++y) {
    const auto from = row(*bordered, y);
    // In a picture 2 high, the pixel at (0, 1) lands in column 0 of the top row and the one at (0,
    // 0) in column 1. The kept rectangle is not turned along with it; writeFrameList converts it.
    for (int x = 0; x < placed.width; ++x) row(*placed.pixels, x)[placed.height - 1 - y] = from[x];
  }
  return placed;
}

void clearInvisible(SDL_Surface& pixels) {
  for (int y = 0; y < pixels.h; ++y) {
    for (SDL_Color& pixel : row(pixels, y)) {
      if (pixel.a == 0) pixel = {};
    }
  }
}

// The sides start at 1, so a sheet without pictures still gets a valid texture of 1 by 1.
struct Arrangement {
  int width = 1;
  int height = 1;
  /// Each picture's cell, with its extruded edge.
  std::vector<stbrp_rect> cells;
};

Arrangement arrange(const std::string& sheet, const std::vector<Placed>& pictures) {
  Arrangement result;
  double area = 0;
  int widest = 1;
  for (const Placed& picture : pictures) {
    // The 2 extra pixels each way hold the extruded edge, one on each side.
    const stbrp_rect& cell = result.cells.emplace_back(stbrp_rect{.w = picture.pixels->w + 2, .h = picture.pixels->h + 2});
    area += cell.w * cell.h;
    widest = std::max(widest, cell.w);
  }

  // Aims at a roughly square sheet with a fifth of slack: cells covering 10000 pixels give a width
  // of 120, or more if one cell is wider.
  const int width = std::clamp(static_cast<int>(std::sqrt(area) * 1.2), widest, longestSide);
  // With as many nodes as the target is wide, stb_rect_pack cannot run out of them and need not
  // round widths up.
  std::vector<stbrp_node> nodes(width);
  stbrp_context packer;
  stbrp_init_target(&packer, width, longestSide, nodes.data(), width);
  // The packer sorts the cells while it works but restores their order before it returns, so a
  // cell's index still matches its picture.
  if (!pictures.empty() && !stbrp_pack_rects(&packer, result.cells.data(), static_cast<int>(result.cells.size()))) {
    throw std::runtime_error("the frames of the sheet " + sheet + " do not fit one texture");
  }
  // The packer was offered the full height, so the texture is cut down here to what the cells
  // really use.
  for (const stbrp_rect& cell : result.cells) {
    result.width = std::max(result.width, cell.x + cell.w);
    result.height = std::max(result.height, cell.y + cell.h);
  }
  return result;
}

// Repeats the outermost pixels once around the picture, corners included, so that filtered
// sampling at a frame's edge meets its own colour and not a neighbour's. Clamping y - 1 makes the
// first two rows of the cell alike, and the last two.
void copyExtruded(const SDL_Surface& picture, SDL_Surface& texture, const stbrp_rect& cell) {
  for (int y = 0; y < cell.h; ++y) {
    const auto from = row(picture, std::clamp(y - 1, 0, picture.h - 1));
    const auto to = row(texture, cell.y + y).subspan(cell.x, cell.w);
    to.front() = from.front();
    std::ranges::copy(from, to.begin() + 1);
    to.back() = from.back();
  }
}

std::string pair(int first, int second) { return '{' + std::to_string(first) + ',' + std::to_string(second) + '}'; }

// A plist dictionary is a flat run of keys, each followed directly by its value, so the two must
// be appended together and in this order.
pugi::xml_node addEntry(pugi::xml_node dict, const std::string& key, const char* type) {
  dict.append_child("key").text() = key.c_str();
  return dict.append_child(type);
}

void addString(pugi::xml_node dict, const std::string& key, const std::string& value) {
  addEntry(dict, key, "string").text() = value.c_str();
}

/// Half of a number of pixels, which may end in a half.
std::string halves(int twice) {
  // The sign is written apart because -1 / 2 is 0 and would lose it: -1 gives "-0.5" and -3 gives
  // "-1.5".
  std::string text = twice < 0 ? "-" : "";
  text += std::to_string(std::abs(twice) / 2);
  if (twice % 2 != 0) text += ".5";
  return text;
}

void writeFrameList(const std::filesystem::path& file, const std::string& textureName, const std::vector<Picture>& pictures,
                    const std::vector<Placed>& placed, const Arrangement& arrangement, const SheetForm& form) {
  pugi::xml_document document;
  pugi::xml_node plist = document.append_child("plist");
  plist.append_attribute("version") = "1.0";
  const pugi::xml_node root = plist.append_child("dict");

  const pugi::xml_node frames = addEntry(root, "frames", "dict");
  for (std::size_t index = 0; index < pictures.size(); ++index) {
    const stbrp_rect& cell = arrangement.cells[index];
    const Placed& picture = placed[index];
    // Untrimmed sheets use the whole bordered picture, which makes the offset zero.
    const SDL_Rect kept = form.trimmed ? picture.kept : SDL_Rect{0, 0, picture.width, picture.height};
    // Where the kept part's top-left corner lies in the texture.
    const int x = cell.x + 1 + (form.turned ? picture.height - kept.y - kept.h : kept.x);
    // The 1 skips the extruded edge. Once turned, the picture's x runs down the texture and its
    // bottom row is the left column: with a height of 10, a kept part at y 2 that is 5 high starts
    // 3 columns in.
    const int y = cell.y + 1 + (form.turned ? kept.x : kept.y);
    const pugi::xml_node frame = addEntry(frames, pictures[index].name, "dict");
    // Width and height stay in the picture's own orientation even if it lies turned in the
    // texture.
    addString(frame, "frame", '{' + pair(x, y) + ',' + pair(kept.w, kept.h) + '}');
    // From the middle of the picture to the middle of what is kept, upwards, in halves of a pixel.
    const int across = 2 * kept.x + kept.w - picture.width;
    const int up = picture.height - 2 * kept.y - kept.h;
    // A width of 10 with 5 pixels kept from x 1 gives 2 + 5 - 10 = -3, written as "-1.5". As a
    // whole number it is -1, since the division drops the half towards zero.
    addString(frame, "offset", form.wholeOffsets ? pair(across / 2, up / 2) : '{' + halves(across) + ',' + halves(up) + '}');
    addEntry(frame, "rotated", form.turned ? "true" : "false");
    if (form.wholeOffsets) addString(frame, "sourceColorRect", '{' + pair(kept.x, kept.y) + ',' + pair(kept.w, kept.h) + '}');
    addString(frame, "sourceSize", pair(picture.width, picture.height));
  }

  const pugi::xml_node metadata = addEntry(root, "metadata", "dict");
  addEntry(metadata, "format", "integer").text() = 2;
  addString(metadata, "size", pair(arrangement.width, arrangement.height));
  addString(metadata, "textureFileName", textureName);
  std::ostringstream text;
  document.save(text, "  ");
  sdl::writeWholeFile(file, text.str());
}

}  // namespace

// The pictures are borrowed and left unchanged; bordering and turning happen on copies.
void writeSheet(const std::filesystem::path& folder, const std::string& name, const std::vector<Picture>& pictures, const SheetForm& form) {
  std::vector<Placed> placed;
  placed.reserve(pictures.size());
  for (const Picture& picture : pictures) placed.push_back(place(*picture.pixels, form));
  const Arrangement arrangement = arrange(name, placed);
  const sdl::SurfaceHandle texture(
      sdl::orThrow(SDL_CreateRGBSurfaceWithFormat(0, arrangement.width, arrangement.height, 32, SDL_PIXELFORMAT_RGBA32),
                   "cannot make the sheet " + name));
  // The copies are made directly, without blending, so alpha reaches the texture as it is.
  for (std::size_t index = 0; index < placed.size(); ++index) copyExtruded(*placed[index].pixels, *texture, arrangement.cells[index]);

  const std::string textureName = name + ".png";
  writeImage(folder / textureName, *texture, form);
  writeFrameList(folder / (name + ".plist"), textureName, pictures, placed, arrangement, form);
}

void writeImage(const std::filesystem::path& file, SDL_Surface& pixels, const SheetForm& form) {
  std::error_code error;
  // Folders that exist already are no error here.
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) throw std::runtime_error("cannot write " + sdl::quote(file.string()) + ": " + error.message());
  const bool jpeg = file.extension() == ".jpg";
  sdl::SurfaceHandle cleared;
  // A JPEG file has no transparency: what is invisible in the picture shows in the file.
  if (form.clear && !jpeg) {
    // Works on a copy, so the caller's pixels keep their colours. The conversion also ensures the
    // RGBA32 layout that row expects.
    cleared.reset(sdl::orThrow(SDL_ConvertSurfaceFormat(&pixels, SDL_PIXELFORMAT_RGBA32, 0), "cannot copy " + file.string()));
    clearInvisible(*cleared);
  }
  sdl::saveImage(file, cleared ? *cleared : pixels, jpeg ? std::optional(jpegQuality) : std::nullopt);
}

}  // namespace art

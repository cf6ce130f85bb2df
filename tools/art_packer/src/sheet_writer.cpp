#include "art_packer/sheet_writer.h"

#include <SDL_image.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>
#include <stdexcept>

#include "pixels.h"
#include "platform/sdl/handles.h"

namespace art {
namespace {

/// The longest side of a texture that any current graphics card takes.
constexpr int longestSide = 8192;
constexpr int jpegQuality = 92;

struct Arrangement {
  int width = 1;
  int height = 1;
  /// Each picture's cell, with its extruded edge.
  std::vector<stbrp_rect> cells;
};

Arrangement arrange(const std::string& sheet, const std::vector<Picture>& pictures) {
  Arrangement result;
  double area = 0;
  int widest = 1;
  for (const Picture& picture : pictures) {
    const stbrp_rect& cell = result.cells.emplace_back(stbrp_rect{.w = picture.pixels->w + 2, .h = picture.pixels->h + 2});
    area += cell.w * cell.h;
    widest = std::max(widest, cell.w);
  }

  const int width = std::clamp(static_cast<int>(std::sqrt(area) * 1.2), widest, longestSide);
  std::vector<stbrp_node> nodes(width);
  stbrp_context packer;
  stbrp_init_target(&packer, width, longestSide, nodes.data(), width);
  if (!pictures.empty() && !stbrp_pack_rects(&packer, result.cells.data(), static_cast<int>(result.cells.size()))) {
    throw std::runtime_error("the frames of the sheet " + sheet + " do not fit one texture");
  }
  for (const stbrp_rect& cell : result.cells) {
    result.width = std::max(result.width, cell.x + cell.w);
    result.height = std::max(result.height, cell.y + cell.h);
  }
  return result;
}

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

pugi::xml_node addEntry(pugi::xml_node dict, const std::string& key, const char* type) {
  dict.append_child("key").text() = key.c_str();
  return dict.append_child(type);
}

void addString(pugi::xml_node dict, const std::string& key, const std::string& value) {
  addEntry(dict, key, "string").text() = value.c_str();
}

void writeFrameList(const std::filesystem::path& file, const std::string& textureName, const std::vector<Picture>& pictures,
                    const Arrangement& arrangement) {
  pugi::xml_document document;
  pugi::xml_node plist = document.append_child("plist");
  plist.append_attribute("version") = "1.0";
  const pugi::xml_node root = plist.append_child("dict");

  const pugi::xml_node frames = addEntry(root, "frames", "dict");
  for (std::size_t index = 0; index < pictures.size(); ++index) {
    const stbrp_rect& cell = arrangement.cells[index];
    const std::string size = pair(pictures[index].pixels->w, pictures[index].pixels->h);
    const pugi::xml_node frame = addEntry(frames, pictures[index].name, "dict");
    addString(frame, "frame", '{' + pair(cell.x + 1, cell.y + 1) + ',' + size + '}');
    addString(frame, "offset", pair(0, 0));
    addEntry(frame, "rotated", "false");
    addString(frame, "sourceSize", size);
  }

  const pugi::xml_node metadata = addEntry(root, "metadata", "dict");
  addEntry(metadata, "format", "integer").text() = 2;
  addString(metadata, "size", pair(arrangement.width, arrangement.height));
  addString(metadata, "textureFileName", textureName);
  if (!document.save_file(file.c_str(), "  ")) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

void writeSheet(const std::filesystem::path& folder, const std::string& name, const std::vector<Picture>& pictures) {
  const Arrangement arrangement = arrange(name, pictures);
  const sdl::SurfaceHandle texture(
      sdl::orThrow(SDL_CreateRGBSurfaceWithFormat(0, arrangement.width, arrangement.height, 32, SDL_PIXELFORMAT_RGBA32),
                   "cannot make the sheet " + name));
  for (std::size_t index = 0; index < pictures.size(); ++index) copyExtruded(*pictures[index].pixels, *texture, arrangement.cells[index]);

  const std::string textureName = name + ".png";
  writeImage(folder / textureName, *texture);
  writeFrameList(folder / (name + ".plist"), textureName, pictures, arrangement);
}

void writeImage(const std::filesystem::path& file, SDL_Surface& pixels) {
  std::filesystem::create_directories(file.parent_path());
  const std::string path = file.string();
  const int status = file.extension() == ".jpg" ? IMG_SaveJPG(&pixels, path.c_str(), jpegQuality) : IMG_SavePNG(&pixels, path.c_str());
  if (status != 0) throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
}

}  // namespace art

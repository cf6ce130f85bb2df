/*
 * Loads the SVG templates of a folder once and turns them into drawings for a given layer and
 * size. Parts are pasted in at loading; the formulas in braces are worked out at each draw, as
 * they depend on the size and the tint. Attributes of the root element supply the default tint,
 * the caption's box and its ink.
 */
#include "art_packer/styles.h"

#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "art_packer/template.h"
#include "text.h"

namespace art {
namespace {

constexpr const char* defaultTint = "#808080";
constexpr const char* defaultInk = "#ffd970";
// For a frame of 200 by 100 this gives a box at 16, 15 that is 168 wide and 70 high.
constexpr const char* defaultCaptionBox = "{w*0.08} {h*0.15} {w*0.84} {h*0.7}";

/// Replaces each "{>name}" with the text of parts/name.svg.
std::string withParts(std::string text, const std::filesystem::path& folder) {
  for (std::size_t open = text.find("{>"); open != std::string::npos; open = text.find("{>", open)) {
    const std::size_t close = text.find('}', open);
    const std::string part = readFile(folder / "parts" / (text.substr(open + 2, close - open - 2) + ".svg"));
    text.replace(open, close - open + 1, part);
    // The search goes on behind the inserted text, so references inside a part are not replaced.
    open += part.size();
  }
  return text;
}

Drawing drawTemplate(const std::string& text, const Layer& layer, int width, int height) {
  pugi::xml_document document;
  // Parsed only to read the root's attributes; the drawing itself is made from the raw text. The
  // template must therefore be well-formed XML before its formulas are expanded.
  if (const auto parsed = document.load_string(text.c_str()); !parsed) throw std::runtime_error(parsed.description());
  const pugi::xml_node root = document.child("svg");

  // The layer's own tint wins over the template's. It is settled first because the caption box,
  // the ink and the drawing are all expanded with it.
  const TemplateValues values{width, height, layer.tint.value_or(parseColour(root.attribute("data-tint").as_string(defaultTint)))};
  engine::Rect box;
  std::istringstream numbers(expand(root.attribute("data-caption").as_string(defaultCaptionBox), values));
  if (!(numbers >> box.x >> box.y >> box.width >> box.height)) throw std::runtime_error("data-caption is not \"x y width height\"");
  return {expand(text, values), box, parseColour(expand(root.attribute("data-ink").as_string(defaultInk), values))};
}

}  // namespace

Styles::Styles(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // The listing does not descend into subfolders, so files in parts do not become styles.
    if (entry.path().extension() == ".svg") templates_[entry.path().stem().string()] = withParts(readFile(entry.path()), folder);
  }
}

Drawing Styles::draw(const Layer& layer, int width, int height) const {
  const auto found = templates_.find(layer.style);
  if (found == templates_.end()) throw std::runtime_error("there is no style " + inQuotes(layer.style));
  try {
    return drawTemplate(found->second, layer, width, height);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error("in " + layer.style + ".svg: " + error.what());
  }
}

}  // namespace art

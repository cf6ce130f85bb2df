#include "platform/sdl/frame_list.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>

namespace sdl {
namespace {

using engine::Rect;
using engine::Size;
using engine::SpriteFrame;
using engine::Vec2;

/// Far beyond any texture, and small enough for sums to stay exact in a float.
constexpr float largestNumber = 1e6f;

bool isA(pugi::xml_node node, std::string_view type) { return node.name() == type; }

/// A name from the file, made fit for a one-line message.
std::string quoted(std::string name) {
  std::ranges::replace_if(
      name, [](unsigned char byte) { return byte < ' '; }, ' ');
  return '"' + name + '"';
}

/// A <dict>: keys, each followed by its value.
class Dictionary {
 public:
  explicit Dictionary(pugi::xml_node node) : node_(node) {}

  pugi::xml_node operator[](std::string_view key) const {
    for (const pugi::xml_node candidate : node_.children("key"))
      if (candidate.child_value() == key) return candidate.next_sibling();
    return {};
  }

  bool flag(const char* key) const { return isA((*this)[key], "true"); }
  float number(const char* key) const { return numbers<1>(key)[0]; }
  float numberOr(const char* key, float absent) const { return (*this)[key] ? number(key) : absent; }

  template <class Pair>
  Pair pairOr(const char* key, Pair absent) const {
    if (!(*this)[key]) return absent;
    const auto [first, second] = numbers<2>(key);
    return {first, second};
  }

  Rect rect(const char* key) const {
    const auto [x, y, width, height] = numbers<4>(key);
    return {x, y, width, height};
  }

 private:
  /// Reads "3", "{1,2}" or "{{1,2},{3,4}}".
  template <std::size_t count>
  std::array<float, count> numbers(const char* key) const {
    const pugi::xml_node value = (*this)[key];
    if (!value) throw std::runtime_error(quoted(key) + " is missing");
    std::string_view text = value.child_value();
    const auto skipPunctuation = [&text] { text.remove_prefix(std::min(text.size(), text.find_first_not_of("{}, \t\r\n"))); };

    std::array<float, count> result{};
    for (float& each : result) {
      skipPunctuation();
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), each);
      if (error != std::errc{} || !(std::abs(each) <= largestNumber)) throw std::runtime_error(quoted(key) + " is malformed");
      text.remove_prefix(end - text.data());
    }
    skipPunctuation();
    if (!text.empty()) throw std::runtime_error(quoted(key) + " is malformed");
    return result;
  }

  pugi::xml_node node_;
};

/// `packed` has the picture's own width and height even if it is rotated. `offset` leads from the centre of the
/// untrimmed picture to the centre of what was kept, y upwards.
SpriteFrame makeFrame(Rect packed, bool rotated, Vec2 offset, Size source) {
  if (std::min({packed.width, packed.height, source.width, source.height}) < 0) throw std::runtime_error("its size is negative");
  if (source.isEmpty()) source = packed.size();
  const Rect kept{(source.width - packed.width) / 2 + offset.x, (source.height - packed.height) / 2 - offset.y, packed.width,
                  packed.height};
  return {.size = source, .kept = kept, .origin = {packed.x, packed.y}, .rotated = rotated};
}

SpriteFrame readFrame(const Dictionary& entry) {
  if (entry["textureRect"]) {  // format 3
    Rect packed = entry.rect("textureRect");
    const Size size = entry.pairOr("spriteSize", packed.size());
    packed = {packed.x, packed.y, size.width, size.height};
    return makeFrame(packed, entry.flag("textureRotated"), entry.pairOr("spriteOffset", Vec2{}), entry.pairOr("spriteSourceSize", Size{}));
  }
  if (entry["x"]) {  // format 0, in which some packers write the original size with a minus sign
    return makeFrame({entry.number("x"), entry.number("y"), entry.number("width"), entry.number("height")}, false,
                     {entry.numberOr("offsetX", 0), entry.numberOr("offsetY", 0)},
                     {std::abs(entry.numberOr("originalWidth", 0)), std::abs(entry.numberOr("originalHeight", 0))});
  }
  return makeFrame(entry.rect("frame"), entry.flag("rotated"), entry.pairOr("offset", Vec2{}), entry.pairOr("sourceSize", Size{}));
}

}  // namespace

engine::SpriteSheet parseFrameList(std::string_view xml) {
  pugi::xml_document document;
  if (const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size()); !parsed)
    throw std::runtime_error("malformed XML at byte " + std::to_string(parsed.offset) + ": " + parsed.description());

  const Dictionary top(document.child("plist").child("dict"));
  const pugi::xml_node frames = top["frames"];
  if (!isA(frames, "dict")) throw std::runtime_error("not a frame list: it has no \"frames\" dictionary");
  if (const float format = Dictionary(top["metadata"]).numberOr("format", 0); format < 0 || format > 3)
    throw std::runtime_error("format " + std::to_string(std::lround(format)) + " is not supported");

  engine::SpriteSheet sheet;
  for (const pugi::xml_node key : frames.children("key")) {
    try {
      if (!isA(key.next_sibling(), "dict")) throw std::runtime_error("not a dictionary");
      const Dictionary entry(key.next_sibling());
      const SpriteFrame frame = readFrame(entry);
      sheet.push_back({key.child_value(), frame});
      for (const pugi::xml_node alias : entry["aliases"].children("string")) sheet.push_back({alias.child_value(), frame});
    } catch (const std::runtime_error& error) {
      throw std::runtime_error("frame " + quoted(key.child_value()) + ": " + error.what());
    }
  }
  return sheet;
}

}  // namespace sdl

#include "platform/sdl/frame_list.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "file_forms.h"
#include "platform/sdl/errors.h"
#include "platform/sdl/image.h"

namespace sdl {
namespace {

using engine::Rect;
using engine::Size;
using engine::SpriteFrame;
using engine::Vec2;

/// Far beyond any texture, and small enough for sums to stay exact in a float.
constexpr float largestNumber = 1e6f;
constexpr float largestSide = Image::maxTextureSide;
/// Packers round a trimmed frame's offset to whole pixels, which can move what was kept half a pixel past the picture's edge.
constexpr float offsetSlack = 1;
/// How far a frame's colour rectangle may lie from where its offset puts what it keeps, on either axis, before the two are
/// said to disagree: a rounded offset is at most half a pixel out.
constexpr float colourRectSlack = 1;

bool isA(pugi::xml_node node, std::string_view type) { return node.name() == type; }

bool isWhole(float number) { return number == std::floor(number); }

std::string text(float number) {
  std::array<char, 64> buffer{};
  return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, std::chars_format::fixed).ptr};
}
std::string text(Vec2 pair) { return '{' + text(pair.x) + ',' + text(pair.y) + '}'; }
std::string text(Size size) { return text(size.width) + 'x' + text(size.height); }
std::string text(Rect rect) { return '{' + text(Vec2{rect.x, rect.y}) + ',' + text(Vec2{rect.width, rect.height}) + '}'; }

/// An element as it might have been written, for a message: "<string>YES</string>". Its text is cut short and escaped.
std::string shown(pugi::xml_node node) {
  const auto unquoted = [](std::string_view text) {
    const std::string quoted = quote(text);
    return quoted.substr(1, quoted.size() - 2);
  };
  const std::string name = unquoted(node.name());
  const std::string_view text = node.child_value();
  if (text.empty()) return '<' + name + (node.first_child() ? ">...</" + name + '>' : "/>");
  constexpr std::size_t longest = 24;
  return '<' + name + '>' + unquoted(text.substr(0, longest)) + (text.size() > longest ? "..." : "") + "</" + name + '>';
}

/// A <dict>: keys, each followed by its value.
class Dictionary {
 public:
  /// Throws if a key has no value or a value no key: a line of the list is lost.
  explicit Dictionary(pugi::xml_node node) : node_(node) {
    pugi::xml_node key;
    for (const pugi::xml_node child : node.children()) {
      if (child.type() != pugi::node_element) continue;
      if (isA(child, "key") == static_cast<bool>(key))
        throw std::runtime_error(key ? quote(key.child_value()) + " has no value" : shown(child) + " follows no key");
      key = isA(child, "key") ? child : pugi::xml_node{};
    }
    if (key) throw std::runtime_error(quote(key.child_value()) + " has no value");
  }

  pugi::xml_node operator[](std::string_view key) const {
    pugi::xml_node value;
    bool found = false;
    for (const pugi::xml_node candidate : node_.children("key")) {
      if (candidate.child_value() != key) continue;
      if (std::exchange(found, true)) throw std::runtime_error(quote(key) + " is given twice");
      value = candidate.next_sibling();
    }
    return value;
  }

  /// Absent, <true/> or <false/>: anything else is not taken for either.
  bool flag(const char* key) const {
    const pugi::xml_node value = (*this)[key];
    if (!value || isA(value, "false")) return false;
    if (isA(value, "true")) return true;
    throw std::runtime_error(quote(key) + " is " + shown(value) + ", neither <true/> nor <false/>");
  }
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
  std::optional<Rect> rectOr(const char* key) const { return (*this)[key] ? std::optional(rect(key)) : std::nullopt; }

 private:
  /// Reads "3", "{1,2}" or "{{1,2},{3,4}}".
  template <std::size_t count>
  std::array<float, count> numbers(const char* key) const {
    const pugi::xml_node value = (*this)[key];
    if (!value) throw std::runtime_error(quote(key) + " is missing");
    std::string_view rest = value.child_value();
    const auto skipPunctuation = [&rest] { rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of("{}, \t\r\n"))); };

    std::array<float, count> result{};
    for (float& each : result) {
      skipPunctuation();
      const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), each);
      if (error != std::errc{} || !(std::abs(each) <= largestNumber)) throw std::runtime_error(quote(key) + " is malformed");
      rest.remove_prefix(end - rest.data());
    }
    skipPunctuation();
    if (!rest.empty()) throw std::runtime_error(quote(key) + " is malformed");
    return result;
  }

  pugi::xml_node node_;
};

/// Whether `colourRect`, a frame's "sourceColorRect", has the size of what the frame keeps. A rotated frame's may be given as it
/// lies in the texture.
bool sizedAsKept(const Rect& colourRect, Size kept, bool rotated) {
  return colourRect.size() == kept || (rotated && colourRect.size() == Size{kept.height, kept.width});
}

/// Whether the corner of `colourRect` gives the exact place of what the frame keeps: in whole pixels, and with all of it inside
/// the picture.
bool placesKept(const Rect& colourRect, Size kept, Size source) {
  return std::ranges::all_of(std::array{colourRect.x, colourRect.y}, isWhole) && colourRect.x >= 0 && colourRect.y >= 0 &&
         colourRect.x + kept.width <= source.width && colourRect.y + kept.height <= source.height;
}

/// A frame, and a line on what it leaves in doubt if anything.
struct ReadFrame {
  SpriteFrame frame;
  std::string doubt;
};

/// `packed` has the picture's own width and height even if it is rotated. `offset` leads from the centre of the
/// untrimmed picture to the centre of what was kept, y upwards; packers that round it to whole pixels may also give
/// `colourRect`, what was kept in the picture's pixels, y downwards. Refuses what no texture that may be loaded can hold.
///
/// Where the two say where the kept part lies, they agree within a pixel in what packers write. Where they do not, the rectangle
/// places it if it can: it says the place in the picture's own pixels, where an offset is a figure derived from it, which packers
/// write with their own rounding and some with y downwards. A rectangle that is not the size kept describes something else, and
/// the offset places it. Either way the frame has a line that names both figures.
ReadFrame makeFrame(Rect packed, bool rotated, Vec2 offset, Size source, std::optional<Rect> colourRect) {
  if (std::min({packed.width, packed.height, source.width, source.height}) < 0) throw std::runtime_error("its size is negative");
  const Rect area = rotated ? Rect{packed.x, packed.y, packed.height, packed.width} : packed;
  if (!std::ranges::all_of(std::array{area.x, area.y, area.width, area.height}, isWhole))
    throw std::runtime_error("its rectangle " + text(packed) + " is not in whole pixels");
  if (area.x < 0 || area.y < 0 || area.maxX() > largestSide || area.maxY() > largestSide)
    throw std::runtime_error("its rectangle " + text(packed) + " lies outside the largest texture, " + text(largestSide) +
                             " pixels a side");

  // An untrimmed picture may leave its size out. A trimmed one that kept nothing is wholly transparent, and draws nothing.
  if (source.width == 0) source.width = packed.width;
  if (source.height == 0) source.height = packed.height;
  if (source.isEmpty()) throw std::runtime_error("it has no size: a picture is at least one pixel wide and high");
  if (!isWhole(source.width) || !isWhole(source.height))
    throw std::runtime_error("its source size " + text(source) + " is not in whole pixels");
  if (std::max(source.width, source.height) > largestSide)
    throw std::runtime_error("its source size " + text(source) + " is larger than a texture may be, " + text(largestSide) +
                             " pixels a side");

  if (packed.width > source.width || packed.height > source.height)
    throw std::runtime_error("it keeps " + text(packed.size()) + ", more than its source size " + text(source));
  Rect kept{(source.width - packed.width) / 2 + offset.x, (source.height - packed.height) / 2 - offset.y, packed.width, packed.height};
  std::string doubt;
  // What keeps nothing draws nothing, wherever it is put.
  if (colourRect && !kept.size().isEmpty()) {
    const Vec2 byOffset{kept.x, kept.y};
    const auto figures = [&] {
      return "its sourceColorRect " + text(*colourRect) + " and its offset " + text(offset) + " put the " + text(kept.size()) +
             " that it keeps at " + text(Vec2{colourRect->x, colourRect->y}) + " and at " + text(byOffset);
    };
    const bool far = std::abs(colourRect->x - kept.x) > colourRectSlack || std::abs(colourRect->y - kept.y) > colourRectSlack;
    if (!sizedAsKept(*colourRect, kept.size(), rotated)) {
      doubt = "its sourceColorRect " + text(*colourRect) + " is not the size that it keeps, " + text(kept.size()) +
              "; it is drawn where its offset " + text(offset) + " puts it, at " + text(byOffset);
    } else if (placesKept(*colourRect, kept.size(), source)) {
      if (far) doubt = figures() + "; it is drawn where sourceColorRect says";
      kept.x = colourRect->x;
      kept.y = colourRect->y;
    } else if (far) {
      doubt =
          figures() + "; it is drawn where its offset says, as the rectangle is not in whole pixels inside its source size " + text(source);
    }
  }
  if (kept.x < -offsetSlack || kept.y < -offsetSlack || kept.maxX() > source.width + offsetSlack ||
      kept.maxY() > source.height + offsetSlack) {
    throw std::runtime_error("its offset " + text(offset) + " puts the " + text(packed.size()) + " that it keeps outside its source size " +
                             text(source));
  }
  return {{.size = source, .kept = kept, .origin = {packed.x, packed.y}, .rotated = rotated}, std::move(doubt)};
}

ReadFrame readFrame(const Dictionary& entry) {
  if (entry["textureRect"]) {  // format 3
    const Rect packed = entry.rect("textureRect");
    const bool rotated = entry.flag("textureRotated");
    // Its own size; a packer may give the rectangle's in the texture's orientation.
    const Size size = entry.pairOr("spriteSize", packed.size());
    if (size != packed.size() && !(rotated && size == Size{packed.height, packed.width}))
      throw std::runtime_error("its spriteSize " + text(size) + " is not the size of its textureRect " + text(packed));
    return makeFrame({packed.x, packed.y, size.width, size.height}, rotated, entry.pairOr("spriteOffset", Vec2{}),
                     entry.pairOr("spriteSourceSize", Size{}), entry.rectOr("sourceColorRect"));
  }
  if (entry["x"]) {  // format 0, in which some packers write the original size with a minus sign
    return makeFrame({entry.number("x"), entry.number("y"), entry.number("width"), entry.number("height")}, false,
                     {entry.numberOr("offsetX", 0), entry.numberOr("offsetY", 0)},
                     {std::abs(entry.numberOr("originalWidth", 0)), std::abs(entry.numberOr("originalHeight", 0))},
                     entry.rectOr("sourceColorRect"));
  }
  return makeFrame(entry.rect("frame"), entry.flag("rotated"), entry.pairOr("offset", Vec2{}), entry.pairOr("sourceSize", Size{}),
                   entry.rectOr("sourceColorRect"));
}

/// The names that a frame list gives, each once.
class Names {
 public:
  /// Throws if `name` was given before.
  void add(std::string_view name, std::string_view what) {
    if (!names_.insert(name).second) throw std::runtime_error(std::string(what) + ' ' + quote(name) + " is given twice");
  }

 private:
  std::unordered_set<std::string_view> names_;
};

/// Adds the frame under each of the names that its "aliases" give.
void addAliases(const Dictionary& entry, const SpriteFrame& frame, Names& names, engine::SpriteSheet& sheet) {
  const pugi::xml_node aliases = entry["aliases"];
  if (aliases && !isA(aliases, "array")) throw std::runtime_error("\"aliases\" is " + shown(aliases) + ", not an <array>");
  for (const pugi::xml_node alias : aliases.children()) {
    if (!isA(alias, "string")) throw std::runtime_error("an alias is " + shown(alias) + ", not a <string>");
    if (!*alias.child_value()) throw std::runtime_error("an alias needs a name");
    names.add(alias.child_value(), "its alias");
    sheet.push_back({alias.child_value(), frame});
  }
}

}  // namespace

engine::SpriteSheet parseFrameList(std::string xml, const ErrorHandler& onDoubt) {
  if (xml.empty()) throw std::runtime_error("the file is empty, not a frame list");
  if (const std::optional<FileForm> form = foreignFormOf(xml))
    throw std::runtime_error(std::string(form->name) + ": the frame list must be an XML property list");
  pugi::xml_document document;
  // In place, and with each element's text kept in the element: the least that the parser can build.
  const pugi::xml_parse_result parsed =
      document.load_buffer_inplace(xml.data(), xml.size(), pugi::parse_default | pugi::parse_embed_pcdata);
  if (parsed.status == pugi::status_out_of_memory) throw std::bad_alloc();
  if (!parsed) throw std::runtime_error("malformed XML at byte " + std::to_string(parsed.offset) + ": " + parsed.description());

  const Dictionary top(document.child("plist").child("dict"));
  const pugi::xml_node frames = top["frames"];
  if (!isA(frames, "dict")) throw std::runtime_error("not a frame list: it has no \"frames\" dictionary");
  if (const float format = Dictionary(top["metadata"]).numberOr("format", 0); format < 0 || format > 3 || !isWhole(format))
    throw std::runtime_error("format " + text(format) + " is not supported");

  engine::SpriteSheet sheet;
  Names names;
  std::vector<std::string> doubts;
  for (const pugi::xml_node key : frames.children("key")) {
    names.add(key.child_value(), "frame");
    try {
      if (!isA(key.next_sibling(), "dict")) throw std::runtime_error("not a dictionary");
      if (!*key.child_value()) throw std::runtime_error("a frame needs a name");
      const Dictionary entry(key.next_sibling());
      auto [frame, doubt] = readFrame(entry);
      sheet.push_back({key.child_value(), frame});
      if (!doubt.empty()) doubts.push_back("frame " + quote(key.child_value()) + ": " + doubt);
      addAliases(entry, frame, names, sheet);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error("frame " + quote(key.child_value()) + ": " + error.what());
    }
  }
  static_cast<void>(Dictionary(frames));  // the values that follow no key
  // Only of a list that is read whole.
  if (onDoubt) std::ranges::for_each(doubts, onDoubt);
  return sheet;
}

}  // namespace sdl

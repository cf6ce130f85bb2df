/*
 * Turns tab-separated frame tables into checked `Frame` records. Each line is split into columns
 * that small parsers read into one frame; they throw messages without a place, and
 * `readFrameTables` puts the file and line in front. Whatever concerns several lines is checked
 * there too: repeated keys while reading, and pictures that replace a frame in a second pass, once
 * all tables are read, so that such a line may come before the frame it replaces or lie in another
 * table.
 */
#include "art_packer/frame_table.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <stdexcept>

#include "art_packer/template.h"
#include "text.h"

namespace art {
namespace {

constexpr int longestSide = 2048;
/// Stands in a column that has no value.
constexpr std::string_view none = "-";
/// Before a layout's name in the sheets column.
constexpr char layoutMark = '@';

// The order is that of the columns in a line. `styleColumn` is also the last one that a line must
// have.
enum Column { nameColumn, sizeColumn, sheetsColumn, styleColumn, tintColumn, captionColumn, columnCount };

// The mark counts only as the very first character; a line that begins with a blank is parsed as a
// frame.
bool isRemark(const std::string& line) { return line.empty() || line.starts_with('#'); }

// Dropping the carriage returns lets files with Windows line ends pass. Empty lines have to stay
// in the result, because `readFrameTables` numbers lines by their position.
std::vector<std::string> readLines(const std::filesystem::path& file) {
  std::string text = readFile(file);
  std::erase(text, '\r');
  return split(text, '\n');
}

/// 0 unless the whole text is a usable length.
int parseSide(std::string_view text) {
  // Stays 0 if there is no number or one too large for an int. "2048" is accepted; "2049", "12a"
  // and "-5" give 0.
  int side = 0;
  const char* const end = text.data() + text.size();
  return std::from_chars(text.data(), end, side).ptr == end && side > 0 && side <= longestSide ? side : 0;
}

/// -1 unless the whole text is a usable offset.
int parseOffset(std::string_view text) {
  // Nought is a usable offset, so a failure has to be negative. The largest is 2047, which leaves
  // room for one pixel within the longest side.
  int offset = -1;
  const char* const end = text.data() + text.size();
  return !text.empty() && std::from_chars(text.data(), end, offset).ptr == end && offset < longestSide ? offset : -1;
}

/// "WIDTHxHEIGHT+X+Y", inside the frame.
Area parsePaintedArea(const std::string& text, const Frame& frame) {
  // Starts out invalid, so that a wrong number of fields ends in the same error as a bad number.
  Area area{-1, -1, 0, 0};
  const auto fields = split(text, '+');
  if (const auto sides = split(fields[0], 'x'); fields.size() == 3 && sides.size() == 2) {
    area = {parseOffset(fields[1]), parseOffset(fields[2]), parseSide(sides[0]), parseSide(sides[1])};
  }
  // In a frame of 100 by 50, "40x20+60+30" just fits, as 60 + 40 = 100 and 30 + 20 = 50; with
  // "+61" it would stick out.
  if (area.x < 0 || area.y < 0 || area.width == 0 || area.height == 0 || area.x + area.width > frame.width ||
      area.y + area.height > frame.height) {
    throw std::runtime_error("the painted area " + inQuotes(text) + " is not WIDTHxHEIGHT+X+Y inside the frame");
  }
  return area;
}

void parseSize(const std::string& text, Frame& frame) {
  const auto parts = split(text, ':');
  // With a wrong number of parts the sides keep their 0 and the check below reports it.
  if (const auto sides = split(parts[0], 'x'); sides.size() == 2 && parts.size() <= 2) {
    frame.width = parseSide(sides[0]);
    frame.height = parseSide(sides[1]);
  }
  if (frame.width == 0 || frame.height == 0) {
    throw std::runtime_error("the size " + inQuotes(text) + " is not WIDTHxHEIGHT, each from 1 to " + std::to_string(longestSide) +
                             ", and optionally :WIDTHxHEIGHT+X+Y");
  }
  // The frame's own sides must be set by now, since the painted area is checked against them.
  frame.painted = parts.size() == 2 ? parsePaintedArea(parts[1], frame) : Area{0, 0, frame.width, frame.height};
}

// Bars folders, extensions and the layout mark, as well as "-" on its own; a dash within a name is
// fine.
bool isName(const std::string& text) { return !text.empty() && text != none && text.find_first_of(" ./@") == std::string::npos; }

void parseSheets(const std::string& text, Frame& frame) {
  // Needs the frame's name to be set already. A loose file leaves both lists empty.
  if (frame.isLoose()) {
    if (text != none) throw std::runtime_error("a loose file lies in no sheet: write \"-\"");
    // Refuses a name such as "ui/../x.png", which begins with "ui/" but climbs out of it.
    if (frame.name.find("/../") != std::string::npos) throw std::runtime_error("a loose file must stay under ui/");
    return;
  }
  const auto names = split(text, ',');
  // The first character decides for the whole column: "@a,@b" names two layouts, while "@a,b" and
  // "a,@b" are both refused.
  const bool forLayouts = text.starts_with(layoutMark);
  for (std::string name : names) {
    if (name.starts_with(layoutMark) != forLayouts) throw std::runtime_error("a picture lies either in sheets or with layouts, not both");
    // The mark has to go before the check, which does not allow it in a name.
    if (forLayouts) name.erase(0, 1);
    if (!isName(name)) {
      throw std::runtime_error(inQuotes(name) +
                               (forLayouts ? " is not a layout's name" : " is not a sheet's name (no blanks, folder or extension)"));
    }
    std::vector<std::string>& list = forLayouts ? frame.layouts : frame.sheets;
    if (std::ranges::count(list, name) > 0) throw std::runtime_error(inQuotes(name) + " is named twice");
    list.push_back(std::move(name));
  }
}

// There is no word for the normal state; a look without a colon keeps the frame's default.
State parseState(const std::string& text) {
  if (text == "pressed") return State::pressed;
  if (text == "disabled") return State::disabled;
  throw std::runtime_error("the state " + inQuotes(text) + R"( is neither "pressed" nor "disabled")");
}

void parseLook(const std::string& look, const std::string& tintList, Frame& frame) {
  const std::size_t colon = look.find(':');
  if (colon != std::string::npos) frame.state = parseState(look.substr(colon + 1));
  // For "plate+star:pressed" the layers are "plate" and "star". Without a colon, `substr` takes
  // the whole text.
  for (const std::string& style : split(look.substr(0, colon), '+')) frame.layers.push_back({style});

  const auto tints = split(tintList, '+');
  if (tints.size() > frame.layers.size()) throw std::runtime_error("there are more tints than styles");
  // Tints belong to layers by position: "-+#ff0000" leaves the first layer its style's own tint
  // and makes the second red. Layers beyond the last tint keep theirs too.
  for (std::size_t index = 0; index < tints.size(); ++index) {
    if (!tints[index].empty() && tints[index] != none) frame.layers[index].tint = parseColour(tints[index]);
  }
}

Frame parseFrame(const std::string& line) {
  auto columns = split(line, '\t');
  // From four to six columns are accepted.
  if (columns.size() <= styleColumn || columns.size() > columnCount || columns[nameColumn].empty()) {
    throw std::runtime_error("expected name, size, sheets, style and optionally tint and caption, with one tab between each two");
  }
  // Fills in a missing tint and caption as empty text, so that every column can be indexed below.
  columns.resize(columnCount);
  Frame frame{.name = columns[nameColumn], .caption = columns[captionColumn]};
  parseSize(columns[sizeColumn], frame);
  parseSheets(columns[sheetsColumn], frame);
  parseLook(columns[styleColumn], columns[tintColumn], frame);
  return frame;
}

/// A frame's own line, or a line that gives layouts another picture for it.
std::vector<std::string> keysOf(const Frame& frame) {
  // The frame's own line has the key "a.png", a line for the layout "shop" the key "a.png for
  // shop". The two may stand side by side, but neither may appear twice.
  if (frame.layouts.empty()) return {frame.name};
  std::vector<std::string> keys;
  for (const std::string& layout : frame.layouts) keys.push_back(frame.name + " for " + layout);
  return keys;
}

/// A layout's own picture takes the place of a frame, which it must match in size: the layout is measured on it.
void checkStandsIn(const Frame& picture, const std::map<std::string, const Frame*>& framesByName) {
  const auto found = framesByName.find(picture.name);
  if (found == framesByName.end()) {
    throw std::runtime_error(inQuotes(picture.name) + " is not listed for any sheet, so no picture is replaced");
  }
  const Frame& frame = *found->second;
  if (frame.width != picture.width || frame.height != picture.height) {
    throw std::runtime_error(inQuotes(picture.name) + " is " + std::to_string(frame.width) + 'x' + std::to_string(frame.height) + " at " +
                             frame.source + ", and a picture in its place must be as large");
  }
}

}  // namespace

std::vector<Frame> readFrameTables(const std::vector<std::filesystem::path>& tables) {
  std::vector<Frame> frames;
  std::map<std::string, std::string> sourceByKey;
  for (const auto& table : tables) {
    int number = 0;
    for (const std::string& line : readLines(table)) {
      // Counted before remarks are skipped, so that the number matches the line in the file.
      const std::string source = table.string() + ':' + std::to_string(++number);
      if (isRemark(line)) continue;
      try {
        // The reference holds only until the next frame is added, so it must not be kept beyond
        // this turn of the loop.
        Frame& frame = frames.emplace_back(parseFrame(line));
        frame.source = source;
        for (const std::string& key : keysOf(frame)) {
          // `emplace` leaves an existing entry as it is, so `first` points to the earlier line for
          // the message. The map spans all tables, which catches repeats between files as well.
          const auto [first, isNew] = sourceByKey.emplace(key, source);
          if (!isNew) throw std::runtime_error(inQuotes(key) + " is already listed at " + first->second);
        }
      } catch (const std::runtime_error& error) {
        throw std::runtime_error(source + ": " + error.what());
      }
    }
  }

  // Holds pointers into `frames`, which must not grow or be reordered while the map is in use.
  std::map<std::string, const Frame*> framesByName;
  for (const Frame& frame : frames) {
    // Layouts' own pictures are left out, so one of them cannot stand in for another.
    if (frame.layouts.empty()) framesByName.emplace(frame.name, &frame);
  }
  for (const Frame& frame : frames) {
    try {
      if (!frame.layouts.empty()) checkStandsIn(frame, framesByName);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(frame.source + ": " + error.what());
    }
  }
  return frames;
}

// Skips the same remarks and empty lines as the tables do, and keeps the order of the file.
std::vector<std::string> readSheetList(const std::filesystem::path& file) {
  auto names = readLines(file);
  std::erase_if(names, isRemark);
  return names;
}

}  // namespace art

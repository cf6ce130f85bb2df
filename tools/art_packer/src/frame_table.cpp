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

enum Column { nameColumn, sizeColumn, sheetsColumn, styleColumn, tintColumn, captionColumn, columnCount };

bool isRemark(const std::string& line) { return line.empty() || line.starts_with('#'); }

std::vector<std::string> readLines(const std::filesystem::path& file) {
  std::string text = readFile(file);
  std::erase(text, '\r');
  return split(text, '\n');
}

/// 0 unless the whole text is a usable length.
int parseSide(std::string_view text) {
  int side = 0;
  const char* const end = text.data() + text.size();
  return std::from_chars(text.data(), end, side).ptr == end && side > 0 && side <= longestSide ? side : 0;
}

void parseSize(const std::string& text, Frame& frame) {
  if (const auto sides = split(text, 'x'); sides.size() == 2) {
    frame.width = parseSide(sides[0]);
    frame.height = parseSide(sides[1]);
  }
  if (frame.width == 0 || frame.height == 0) {
    throw std::runtime_error("the size " + inQuotes(text) + " is not WIDTHxHEIGHT, each from 1 to " + std::to_string(longestSide));
  }
}

void parseSheets(const std::string& text, Frame& frame) {
  if (frame.isLoose()) {
    if (text != none) throw std::runtime_error("a loose file lies in no sheet: write \"-\"");
    if (frame.name.find("/../") != std::string::npos) throw std::runtime_error("a loose file must stay under ui/");
    return;
  }
  frame.sheets = split(text, ',');
  for (const std::string& sheet : frame.sheets) {
    if (sheet.empty() || sheet == none || sheet.find_first_of(" ./") != std::string::npos) {
      throw std::runtime_error(inQuotes(sheet) + " is not a sheet's name (no blanks, folder or extension)");
    }
    if (std::ranges::count(frame.sheets, sheet) > 1) throw std::runtime_error("the sheet " + inQuotes(sheet) + " is named twice");
  }
}

State parseState(const std::string& text) {
  if (text == "pressed") return State::pressed;
  if (text == "disabled") return State::disabled;
  throw std::runtime_error("the state " + inQuotes(text) + R"( is neither "pressed" nor "disabled")");
}

void parseLook(const std::string& look, const std::string& tintList, Frame& frame) {
  const std::size_t colon = look.find(':');
  if (colon != std::string::npos) frame.state = parseState(look.substr(colon + 1));
  for (const std::string& style : split(look.substr(0, colon), '+')) frame.layers.push_back({style});

  const auto tints = split(tintList, '+');
  if (tints.size() > frame.layers.size()) throw std::runtime_error("there are more tints than styles");
  for (std::size_t index = 0; index < tints.size(); ++index) {
    if (!tints[index].empty() && tints[index] != none) frame.layers[index].tint = parseColour(tints[index]);
  }
}

Frame parseFrame(const std::string& line) {
  auto columns = split(line, '\t');
  if (columns.size() <= styleColumn || columns.size() > columnCount || columns[nameColumn].empty()) {
    throw std::runtime_error("expected name, size, sheets, style and optionally tint and caption, with one tab between each two");
  }
  columns.resize(columnCount);
  Frame frame{.name = columns[nameColumn], .caption = columns[captionColumn]};
  parseSize(columns[sizeColumn], frame);
  parseSheets(columns[sheetsColumn], frame);
  parseLook(columns[styleColumn], columns[tintColumn], frame);
  return frame;
}

}  // namespace

std::vector<Frame> readFrameTables(const std::vector<std::filesystem::path>& tables) {
  std::vector<Frame> frames;
  std::map<std::string, std::string> sourceByName;
  for (const auto& table : tables) {
    int number = 0;
    for (const std::string& line : readLines(table)) {
      const std::string source = table.string() + ':' + std::to_string(++number);
      if (isRemark(line)) continue;
      try {
        Frame& frame = frames.emplace_back(parseFrame(line));
        frame.source = source;
        const auto [first, isNew] = sourceByName.emplace(frame.name, source);
        if (!isNew) throw std::runtime_error(inQuotes(frame.name) + " is already listed at " + first->second);
      } catch (const std::runtime_error& error) {
        throw std::runtime_error(source + ": " + error.what());
      }
    }
  }
  return frames;
}

std::vector<std::string> readSheetList(const std::filesystem::path& file) {
  auto names = readLines(file);
  std::erase_if(names, isRemark);
  return names;
}

}  // namespace art

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace art {

/// Under the output folder.
constexpr std::string_view layoutSheetFolder = "layouts";

enum class State { normal, pressed, disabled };

struct Layer {
  std::string style;
  /// Without one, the style's own.
  std::optional<engine::Colour> tint;
};

/// A part of a picture, in pixels from its top-left corner.
struct Area {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  friend bool operator==(const Area&, const Area&) = default;
};

/// One line of a frame table.
struct Frame {
  std::string name;
  int width = 0;
  int height = 0;
  /// Where the style is painted; the rest of the picture stays clear. The whole picture unless the table says otherwise.
  Area painted;
  /// Empty for a loose file, and for a picture that only some layouts are given.
  std::vector<std::string> sheets;
  /// The layouts whose owner gives them this picture in place of the frame's own, where one picture cannot serve every use of the
  /// name. Each gets a sheet of its own, named after it, in the folder `layoutSheetFolder`.
  std::vector<std::string> layouts;
  /// The first fills the frame; the others are emblems in its middle.
  std::vector<Layer> layers;
  State state = State::normal;
  std::string caption;
  /// "file:line", for messages.
  std::string source;

  bool isLoose() const { return name.starts_with("ui/"); }
};

/// Throws std::runtime_error, naming the file and the line, at a bad line, a frame that is listed twice, or a layout's own picture that
/// has no frame of its name and size to stand in for.
std::vector<Frame> readFrameTables(const std::vector<std::filesystem::path>& tables);

/// One name a line.
std::vector<std::string> readSheetList(const std::filesystem::path& file);

}  // namespace art

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace art {

enum class State { normal, pressed, disabled };

struct Layer {
  std::string style;
  /// Without one, the style's own.
  std::optional<engine::Colour> tint;
};

/// One line of a frame table.
struct Frame {
  std::string name;
  int width = 0;
  int height = 0;
  /// Empty for a loose file.
  std::vector<std::string> sheets;
  /// The first fills the frame; the others are emblems in its middle.
  std::vector<Layer> layers;
  State state = State::normal;
  std::string caption;
  /// "file:line", for messages.
  std::string source;

  bool isLoose() const { return name.starts_with("ui/"); }
};

/// Throws std::runtime_error, naming the file and the line, at a bad line or a frame that is listed twice.
std::vector<Frame> readFrameTables(const std::vector<std::filesystem::path>& tables);

/// One name a line.
std::vector<std::string> readSheetList(const std::filesystem::path& file);

}  // namespace art

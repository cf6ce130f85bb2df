/*
 * Small text helpers that share no state and return their results as new strings.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace art {

/// Keeps empty pieces, so there is always at least one.
inline std::vector<std::string> split(std::string_view text, char separator) {
  // Starting from one empty piece, "a,,b" split at a comma gives "a", "" and "b".
  std::vector<std::string> pieces(1);
  for (const char character : text) {
    if (character == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += character;
    }
  }
  return pieces;
}

inline std::string readFile(const std::filesystem::path& file) {
  const std::ifstream stream(file);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream text;
  // An empty file puts `text` in a failed state, yet str() still returns an empty string.
  text << stream.rdbuf();
  return text.str();
}

inline std::string inQuotes(std::string_view text) { return '"' + std::string(text) + '"'; }

}  // namespace art

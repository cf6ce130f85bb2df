/*
 * Writes messages to standard error, and puts names in quotes with control characters, quotes and
 * backslashes escaped, so that no name can break a line.
 */
#include "platform/sdl/errors.h"

#include <iostream>

namespace sdl {

void printToStderr(const std::string& line) { std::cerr << line << '\n'; }

std::string quote(std::string_view name) {
  std::string text;
  text.reserve(name.size() + 2);
  text += '"';
  for (const char each : name) {
    // Where char is signed, the bytes of UTF-8 are negative and would pass for control characters
    // below the space.
    const auto byte = static_cast<unsigned char>(each);
    if (each == '"' || each == '\\') {
      text.append({'\\', each});
    } else if (each == '\n') {
      text += "\\n";
    } else if (each == '\r') {
      text += "\\r";
    } else if (each == '\t') {
      text += "\\t";
    } else if (byte < ' ' || byte == 0x7F) {
      constexpr std::string_view digits = "0123456789ABCDEF";
      // The high half comes first: 0x1B becomes \x1B.
      text.append({'\\', 'x', digits[byte >> 4], digits[byte & 0xF]});
    } else {
      text += each;  // UTF-8 goes through as it is.
    }
  }
  text += '"';
  return text;
}

}  // namespace sdl

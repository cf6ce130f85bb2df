#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace sdl {

/// Takes one line, "\"<file>\": <cause>", for each file that could not be loaded. It is called on the main thread.
using ErrorHandler = std::function<void(const std::string& line)>;

void printToStderr(const std::string& line);

/// A name that comes from a file or a folder (a frame, a sheet, a path in the art), in double quotes and on one line, for a
/// message: a control character, a quote and a backslash are written as escapes, as in C.
std::string quote(std::string_view name);

}  // namespace sdl

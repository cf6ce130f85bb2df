#pragma once

#include <functional>
#include <string>

namespace sdl {

/// Takes one line, "<file>: <cause>", for each file that could not be loaded. It is called on the main thread.
using ErrorHandler = std::function<void(const std::string& line)>;

void printToStderr(const std::string& line);

}  // namespace sdl

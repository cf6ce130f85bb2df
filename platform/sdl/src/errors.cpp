#include "platform/sdl/errors.h"

#include <iostream>

namespace sdl {

void printToStderr(const std::string& line) { std::cerr << line << '\n'; }

}  // namespace sdl

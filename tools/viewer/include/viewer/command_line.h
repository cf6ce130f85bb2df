#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace viewer {

/// The whole program, given the arguments after its name. Returns its exit status, which is not 0 if a sheet or a loose file
/// that is there could not be read, or a layout could not be built or drawn; each is named on `err`, and the others are drawn
/// all the same. A frame or a loose file that the art lacks is only named.
int run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace viewer

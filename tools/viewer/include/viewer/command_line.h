#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace viewer {

/// The whole program, given the arguments after its name. Returns its exit status, which is not 0 if a sheet could not be read;
/// a frame or a loose file that the art lacks is only named on `err`.
int run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace viewer

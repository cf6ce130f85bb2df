// The engine that the benchmarks of layout-bench run in, on the stand-in art that the build puts beside the program.

#pragma once

#include "viewer/art.h"
#include "viewer/owner.h"

namespace bench {

/// The stand-in art, read as `bench::readArt` says, so that the heap that the layouts take is the same in every run and build folder.
viewer::Art& standInArt();

/// An engine with every sheet in its cache and nothing in its scene.
viewer::Owner& owner();

}  // namespace bench

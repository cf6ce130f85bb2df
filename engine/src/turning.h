#pragma once

#include "engine/geometry.h"

namespace engine {

/// The cosine and sine of an angle that is not 0, exact for quarter turns so that turned pictures stay on whole pixels.
Vec2 turnedDirection(float degrees);

/// The same of any angle, without a call for the many nodes that are not turned.
inline Vec2 direction(float degrees) { return degrees == 0 ? Vec2{1, 0} : turnedDirection(degrees); }

}  // namespace engine

#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

/// Room for so many elements, growing as a vector does by itself, so that pushes after it cannot fail for want of memory.
template <class Element>
void reserveFor(std::vector<Element>& vector, std::size_t size) {
  if (size > vector.capacity()) vector.reserve(std::max(size, 2 * vector.capacity()));
}

}  // namespace engine

#pragma once

#include <algorithm>
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// Room for so many elements, growing as a vector does by itself, so that pushes after it cannot fail for want of memory.
template <class Element>
void reserveFor(std::vector<Element>& vector, std::size_t size) {
  if (size > vector.capacity()) vector.reserve(std::max(size, 2 * vector.capacity()));
}

/// The rule for every buffer that grows with the rows: room is given back once it is far larger than its last use needed, more
/// than twice that and `slack` elements over it. Less is kept, so that doing the same again, or about as much, allocates nothing.
constexpr bool isFarLarger(std::size_t room, std::size_t needed, std::size_t slack) noexcept { return room > 2 * needed + slack; }

/// Gives back the vector's room by the rule above, keeping its elements and room for `needed`. Without memory for the smaller
/// room, the larger is kept, which does no harm.
template <class Element>
void fitRoom(std::vector<Element>& vector, std::size_t needed, std::size_t slack) noexcept {
  static_assert(std::is_nothrow_move_constructible_v<Element>);
  if (!isFarLarger(vector.capacity(), needed, slack)) return;
  std::vector<Element> fitted;
  try {
    fitted.reserve(std::max(needed, vector.size()));
  } catch (const std::bad_alloc&) {  // NOLINT(bugprone-empty-catch): the larger room is kept
    return;
  }
  for (Element& element : vector) fitted.push_back(std::move(element));
  vector.swap(fitted);
}

}  // namespace engine

// Each case is compiled on its own: case 0 must compile, the others must not. A literal type takes only arrays that last as long as
// the program.

#include <memory>

#include "engine/label.h"

namespace {

[[maybe_unused]] constexpr char title[] = "背包";

[[maybe_unused]] engine::Literal keep(engine::Literal literal) { return literal; }

template <std::size_t N>
[[maybe_unused]] engine::Literal passOn(const char (&text)[N]) {
  return engine::Literal(text);
}

}  // namespace

[[maybe_unused]] void cases() {
#if CASE == 0
  static const char kept[] = "kept";
  (void)keep("literal");
  (void)keep(kept);
  (void)keep(title);
  const engine::Label label("literal");
  (void)std::make_unique<engine::Label>(engine::Literal("passed on"));
#elif CASE == 1
  const char name[] = "in the frame";
  (void)keep(name);
#elif CASE == 2
  const char name[] = "in the frame";
  const engine::Label label(name);
#elif CASE == 3
  (void)passOn("passed on by reference");
#elif CASE == 4
  (void)std::make_unique<engine::Label>("passed on by make_unique");
#elif CASE == 5
  char buffer[] = "a buffer";
  (void)keep(buffer);
#endif
}

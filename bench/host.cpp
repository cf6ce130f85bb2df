/*
 * Makes one art and one owner on first use and shares them with every later caller.
 */
#include "host.h"

#include <filesystem>
#include <optional>

#include "stand_in_art.h"

namespace bench {

viewer::Art& standInArt() {
  static std::optional<viewer::Art> art;
  if (!art) readArt(art, [] { return std::filesystem::path(STAND_IN_ART); });
  return *art;
}

viewer::Owner& owner() {
  static viewer::Owner instance(standInArt());
  // Runs at each call, so calling again empties a scene still in use.
  instance.engine().scene().removeAllChildren();
  return instance;
}

}  // namespace bench

#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/platform.h"

namespace viewer {

/// An art folder for any number of engines: each sheet is decoded once, and arrives on an engine's next frame.
class Art final : private engine::SheetLoader, private engine::ImageLoader {
 public:
  /// Reads every sheet in the folder. Throws std::runtime_error if there is none.
  explicit Art(const std::filesystem::path& folder, sdl::ErrorHandler onError = sdl::printToStderr);
  /// Throws std::runtime_error, as the constructor does, where the folder holds no sheet; reads none.
  static void holdsSheets(const std::filesystem::path& folder);

  engine::Ports ports();
  sdl::Platform& platform() { return platform_; }
  /// The base names of the folder's sheets, sorted.
  std::span<const std::string> sheetNames() const { return names_; }
  /// The base name of the sheet that the layout's owner puts into the cache after all the others, so that its frames take the place
  /// of theirs for that layout alone; null if it has none. Such sheets lie in the folder "layouts", named after their layout.
  const std::string* layoutSheet(std::string_view layout) const;
  /// How many sheets, of the folder's and of those asked for since, could not be read.
  std::size_t badSheetCount() const;
  /// How many loose files that are there could not be read. One that is not there is only named.
  std::size_t badLooseFileCount() const { return badLooseFiles_.size(); }

 private:
  void load(const engine::SheetFiles& files, Delivery deliver) override;
  void poll() override;
  void read(const engine::SheetFiles& files);
  std::optional<engine::SpriteFrame> loadImage(const std::string& fullPath) override;

  std::vector<std::string> names_;
  /// By the layout's name.
  std::map<std::string, std::string, std::less<>> layoutSheets_;
  sdl::Platform platform_;
  /// By the path of the frame list.
  std::map<std::string, std::optional<engine::SpriteSheet>> sheets_;
  std::vector<std::pair<std::string, Delivery>> due_;
  std::set<std::string> badLooseFiles_;
};

}  // namespace viewer

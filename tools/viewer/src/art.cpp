/*
 * Stands between engines and the platform's loaders, and keeps the outcome of sheet reads, good or
 * failed, under the path of the frame list. The constructor reads the folder's sheets up front. A
 * later request reads only a sheet that has no entry yet and queues its delivery, which the next
 * poll hands out. Loose images are passed straight on, with failures noted.
 */
#include "viewer/art.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "platform/sdl/errors.h"

namespace viewer {
namespace {

constexpr std::string_view layoutSheetFolder = "layouts";

/// The base names of the frame lists in the folder; an empty list if there is no such folder.
std::vector<std::string> frameListsIn(const std::filesystem::path& folder, std::error_code& error) {
  std::vector<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
    if (file.path().extension() == ".plist") names.push_back(file.path().stem().string());
  }
  std::ranges::sort(names);
  return names;
}

std::vector<std::string> sheetsIn(const std::filesystem::path& folder) {
  std::error_code error;
  std::vector<std::string> names = frameListsIn(folder, error);
  // A folder that cannot be opened ends here too: its iterator yields nothing and leaves the cause
  // in `error`.
  if (names.empty())
    throw std::runtime_error("no art in " + sdl::quote(folder.string()) + ": " + (error ? error.message() : "it has no .plist file"));
  return names;
}

}  // namespace

Art::Art(const std::filesystem::path& folder, sdl::ErrorHandler onError) : names_(sheetsIn(folder)), platform_(folder, std::move(onError)) {
  std::error_code absent;
  // `absent` is not looked at, as a folder without the subfolder just has no layout sheets. A list
  // Shop.plist is entered as "Shop" with the value "layouts/Shop".
  for (const std::string& layout : frameListsIn(folder / layoutSheetFolder, absent)) {
    layoutSheets_.emplace(layout, std::string(layoutSheetFolder) + '/' + layout);
  }
  const engine::Engine resolver(platform_.ports());
  for (const std::string& name : names_) read(resolver.sheetFiles(name));
  platform_.sheets().finish();
}

void Art::holdsSheets(const std::filesystem::path& folder) { sheetsIn(folder); }

const std::string* Art::layoutSheet(std::string_view layout) const {
  const auto found = layoutSheets_.find(layout);
  return found == layoutSheets_.end() ? nullptr : &found->second;
}

engine::Ports Art::ports() {
  const engine::Ports real = platform_.ports();
  return {*this, *this, real.files, real.clock, real.text};
}

std::size_t Art::badSheetCount() const {
  return std::ranges::count_if(sheets_, [](const auto& entry) { return !entry.second; });
}

void Art::load(const engine::SheetFiles& files, Delivery deliver) {
  if (!sheets_.contains(files.frameList)) read(files);
  due_.emplace_back(files.frameList, std::move(deliver));
}

void Art::poll() {
  platform_.sheets().finish();
  // Taking the queue out first lets a callback request another sheet without disturbing this loop;
  // that request waits for the next poll.
  for (const auto& [frameList, deliver] : std::exchange(due_, {})) deliver(sheets_.at(frameList));
}

std::optional<engine::SpriteFrame> Art::loadImage(const std::string& fullPath) {
  std::optional<engine::SpriteFrame> frame = platform_.ports().images.loadImage(fullPath);
  std::error_code error;
  // A set, so a bad file that is asked for repeatedly counts once.
  if (!frame && std::filesystem::exists(fullPath, error)) badLooseFiles_.insert(fullPath);
  return frame;
}

void Art::read(const engine::SheetFiles& files) {
  // The callback holds its own copy of the path, so it does not depend on the lifetime of `files`.
  platform_.sheets().load(files,
                          [this, path = files.frameList](std::optional<engine::SpriteSheet> sheet) { sheets_[path] = std::move(sheet); });
}

}  // namespace viewer

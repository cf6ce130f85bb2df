#include "viewer/art.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"

namespace viewer {
namespace {

std::vector<std::string> sheetsIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
    if (file.path().extension() == ".plist") names.push_back(file.path().stem().string());
  }
  if (names.empty()) throw std::runtime_error("no art in " + folder.string() + ": " + (error ? error.message() : "it has no .plist file"));
  std::ranges::sort(names);
  return names;
}

}  // namespace

Art::Art(const std::filesystem::path& folder, sdl::ErrorHandler onError) : names_(sheetsIn(folder)), platform_(folder, std::move(onError)) {
  const engine::Engine resolver(platform_.ports());
  for (const std::string& name : names_) read(resolver.sheetFiles(name));
  platform_.sheets().finish();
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
  for (const auto& [frameList, deliver] : std::exchange(due_, {})) deliver(sheets_.at(frameList));
}

std::optional<engine::SpriteFrame> Art::loadImage(const std::string& fullPath) {
  std::optional<engine::SpriteFrame> frame = platform_.ports().images.loadImage(fullPath);
  std::error_code error;
  if (!frame && std::filesystem::exists(fullPath, error)) badLooseFiles_.insert(fullPath);
  return frame;
}

void Art::read(const engine::SheetFiles& files) {
  platform_.sheets().load(files,
                          [this, path = files.frameList](std::optional<engine::SpriteSheet> sheet) { sheets_[path] = std::move(sheet); });
}

}  // namespace viewer

#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"

namespace support {

inline engine::SpriteFrame frameOf(engine::Size size) { return {.size = size, .kept = engine::Rect::of(size)}; }

/// Ports that touch nothing outside, and whose sheets arrive when the test says so.
class FakePorts final : engine::SheetLoader, engine::ImageLoader, engine::FileResolver, engine::Clock, engine::TextMeasurer {
 public:
  /// By base name. A sheet that is not here cannot be read.
  std::map<std::string, engine::SpriteSheet> sheets;
  /// The sheets that are delivered inside their request.
  std::vector<std::string> immediate;
  /// The sheets that the next poll delivers, as a frame of the engine begins.
  std::vector<std::string> onPoll;
  /// By full path.
  std::map<std::string, engine::Size> looseFiles;
  double time = 100;

  std::vector<std::string> sheetsRead;
  int imagesRead = 0;
  int textsMeasured = 0;

  engine::Ports ports() { return {*this, *this, *this, *this, *this}; }

  /// Delivers a sheet if it was asked for. If memory runs out before the delivery, the request is kept.
  void deliver(const std::string& baseName) {
    const auto request = pending_.find(baseName);
    if (request == pending_.end()) return;
    const auto found = sheets.find(baseName);
    std::optional<engine::SpriteSheet> sheet = found == sheets.end() ? std::nullopt : std::optional(found->second);
    const Delivery delivery = std::move(request->second);
    pending_.erase(request);
    delivery(std::move(sheet));
  }

 private:
  static constexpr std::string_view folder = "/art/";

  void load(const engine::SheetFiles& files, Delivery delivery) override {
    const std::string baseName = files.frameList.substr(folder.size(), files.frameList.rfind('.') - folder.size());
    sheetsRead.push_back(baseName);
    pending_[baseName] = std::move(delivery);
    if (std::ranges::count(immediate, baseName) > 0) deliver(baseName);
  }
  void poll() override {
    for (const std::string& baseName : std::exchange(onPoll, {})) deliver(baseName);
  }

  std::optional<engine::SpriteFrame> loadImage(const std::string& path) override {
    ++imagesRead;
    return looseFiles.contains(path) ? std::optional(frameOf(looseFiles[path])) : std::nullopt;
  }
  std::string fullPath(std::string_view name) const override { return std::string(folder).append(name); }
  double now() const override { return time; }

  /// Every character is a square of the font size. A character wider than the wrap width is not broken: it makes a line of its own,
  /// wider than the box.
  engine::Size measure(std::string_view text, const engine::TextStyle& style) override {
    ++textsMeasured;
    const auto characters = static_cast<float>(engine::utf8::characterCount(text));
    const float width = characters * style.size;
    if (style.wrapWidth <= 0 || width <= style.wrapWidth) return {width, style.size};
    if (style.size > style.wrapWidth) return {style.size, width};
    return {style.wrapWidth, std::ceil(width / style.wrapWidth) * style.size};
  }

  std::map<std::string, Delivery> pending_;
};

}  // namespace support

#pragma once

#include <filesystem>

#include "engine/ports.h"
#include "platform/sdl/errors.h"
#include "platform/sdl/sheet_loader.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/typesetter.h"

namespace sdl {

/// All of the engine's ports, over one folder of art. It needs no display, and must outlive the engine, windows and canvases.
class Platform final : private engine::ImageLoader, private engine::FileResolver, private engine::Clock {
 public:
  explicit Platform(const std::filesystem::path& artFolder, ErrorHandler onError = printToStderr);

  engine::Ports ports() { return {sheets_, *this, *this, *this, typesetter_}; }
  SheetLoader& sheets() { return sheets_; }
  TextCache& texts() { return texts_; }
  Typesetter& typesetter() { return typesetter_; }

 private:
  std::optional<engine::SpriteFrame> loadImage(const std::string& path) override;
  std::string fullPath(std::string_view name) const override;
  double now() const override;

  std::string artFolder_;  ///< With its closing separator.
  ErrorHandler onError_;
  SheetLoader sheets_{onError_};
  Typesetter typesetter_;
  TextCache texts_{typesetter_};
};

}  // namespace sdl

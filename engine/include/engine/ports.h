#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/sprite_frame.h"
#include "engine/text.h"
#include "engine/text_style.h"

// Everything that the engine needs from the outside. It calls the ports on its own thread only, the one that made it.

namespace engine {

/// Reads sprite sheets. The engine keeps the frames, and asks only for sheets that it neither has nor awaits.
class SheetLoader {
 public:
  /// Takes the sheet, or nothing if it could not be read; the loader says why in its own way.
  using Delivery = std::function<void(std::optional<SpriteSheet>)>;

  virtual ~SheetLoader() = default;
  /// Calls `deliver` once on the engine's thread, before returning or from a later `poll`.
  virtual void load(const SheetFiles& files, Delivery deliver) = 0;
  /// Delivers the sheets that have been read since the last call. A delivery may call `load`.
  virtual void poll() = 0;
};

/// Reads loose image files, at once.
class ImageLoader {
 public:
  virtual ~ImageLoader() = default;
  virtual std::optional<SpriteFrame> loadImage(const std::string& fullPath) = 0;
};

class FileResolver {
 public:
  virtual ~FileResolver() = default;
  /// Where a resource such as "commonUI0.plist" or "ui/guild/flag.png" lies. Touches no file.
  virtual std::string fullPath(std::string_view name) const = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  /// Seconds since some fixed moment.
  virtual double now() const = 0;
};

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  /// The width of the longest line and the height of all lines.
  virtual Size measure(std::string_view text, const TextStyle& style) = 0;
  /// `measure` of the copy of a text that `stamp` names, as `Text::stamp` gives it: no two copies whose texts differ have the same
  /// stamp, so a measurer that keeps what it measured last may know the text again by it without reading it. 0 names none.
  virtual Size measureStamped(std::string_view text, const TextStyle& style, std::uint64_t /*stamp*/) { return measure(text, style); }
  /// `measureStamped` of a copy's text and stamp. A measurer that keeps what it measured last may keep a reference to the copy in place
  /// of copying its text, and know from it how much of the text is what it measured last.
  virtual Size measureCopy(const TextCopy& text, const TextStyle& style) { return measureStamped(text.view(), style, text.stamp()); }
  /// The height that `measure` gives, to the bit. A measurer that knows it without the lines' widths, as one that does not wrap may,
  /// can answer it at less cost.
  virtual float height(std::string_view text, const TextStyle& style);
};

/// The ports must outlive the engine that is given them.
struct Ports {
  SheetLoader& sheets;
  ImageLoader& images;
  FileResolver& files;
  Clock& clock;
  TextMeasurer& text;
};

}  // namespace engine

#pragma once

#include <list>
#include <map>
#include <string>
#include <tuple>

#include "engine/draw_list.h"
#include "platform/sdl/typesetter.h"

namespace sdl {

/// Keeps the pictures of the texts that were drawn last, within a budget of memory.
class TextCache {
 public:
  static constexpr std::size_t defaultBudget = std::size_t{32} << 20;

  explicit TextCache(Typesetter& typesetter, std::size_t budgetInBytes = defaultBudget) : typesetter_(typesetter), budget_(budgetInBytes) {}
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  /// The run's text at `scale` pixels to a point. Valid until the next call. Finding one again allocates nothing.
  const TextPicture& picture(const engine::TextRun& run, float scale);
  /// Beyond the budget only while a single picture is.
  std::size_t bytes() const { return bytes_; }

 private:
  /// Text, font, size, wrap width, alignment and scale. The numbers are bit patterns, which are ordered even if not finite.
  using Key = std::tuple<std::string_view, std::string_view, std::uint32_t, std::uint32_t, engine::HAlign, std::uint32_t>;
  struct Entry {
    std::string text;
    std::string font;
    TextPicture picture;
    Key key;  ///< Views the strings above.

    std::size_t bytes() const;
  };

  Typesetter& typesetter_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::list<Entry> entries_;  ///< The most recently used first.
  std::map<Key, std::list<Entry>::iterator> index_;
};

}  // namespace sdl

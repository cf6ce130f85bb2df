#include "platform/sdl/text_cache.h"

#include <bit>

namespace sdl {

std::size_t TextCache::Entry::bytes() const {
  return sizeof(Entry) + text.size() +
         sizeof(std::uint32_t) * static_cast<std::size_t>(picture.frame.size.width * picture.frame.size.height);
}

const TextPicture& TextCache::picture(const engine::TextRun& run, float scale) {
  const auto keyOver = [&](std::string_view text, std::string_view font) {
    const auto bits = [](float number) { return std::bit_cast<std::uint32_t>(number); };
    return Key(text, font, bits(run.style.size), bits(run.style.wrapWidth), run.hAlign, bits(scale));
  };
  if (const auto found = index_.find(keyOver(run.text, run.style.font)); found != index_.end()) {
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->picture;
  }

  entries_.push_front({std::string(run.text), std::string(run.style.font), typesetter_.rasterise(run.text, run.style, run.hAlign, scale)});
  Entry& entry = entries_.front();
  entry.key = keyOver(entry.text, entry.font);
  index_.emplace(entry.key, entries_.begin());
  bytes_ += entry.bytes();

  while (bytes_ > budget_ && entries_.size() > 1) {
    bytes_ -= entries_.back().bytes();
    index_.erase(entries_.back().key);
    entries_.pop_back();
  }
  return entry.picture;
}

}  // namespace sdl

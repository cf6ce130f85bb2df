#include "platform/sdl/text_cache.h"

#include <algorithm>
#include <bit>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace sdl {
namespace {

/// A map's node, with its links and colour.
template <class Map>
constexpr std::size_t mapNode = sizeof(typename Map::value_type) + 4 * sizeof(void*);

/// A list's node, with its links.
template <class List>
constexpr std::size_t listNode = sizeof(typename List::value_type) + 2 * sizeof(void*);

/// Of more bytes than this, a text is looked for at other scales before it is laid out.
constexpr std::size_t longText = 4096;

/// The picture of the run's text, in its font, size and wrap width, at another scale or alignment, if one of the entries has it: the
/// lines depend on neither, and those of a long text are taken, as when it is zoomed.
template <class Entries>
const TextPicture* sameTextAtAnotherScale(const Entries& entries, const engine::TextRun& run) {
  const auto bits = [](float number) { return std::bit_cast<std::uint32_t>(number); };
  for (const auto& entry : entries) {
    if (entry.text().size() == run.text.size() && std::get<2>(entry.key) == bits(run.style.size) &&
        std::get<3>(entry.key) == bits(run.style.wrapWidth) && entry.font == run.style.font && entry.text() == run.text)
      return &entry.picture;
  }
  return nullptr;
}

/// The run laid out anew, or from its lines at another scale.
template <class Entries>
TextPicture pictureOf(Typesetter& typesetter, const Entries& entries, const engine::TextRun& run, float scale) {
  const TextPicture* const atAnotherScale = run.text.size() < longText ? nullptr : sameTextAtAnotherScale(entries, run);
  return typesetter.picture(run.text, run.style, run.hAlign, scale, atAnotherScale, run.stamp, run.copy);
}

/// The most lines that a text may have lost at its start and still share pieces with the text before.
constexpr std::size_t mostDropped = 1024;

/// How many lines at the start of the one picture are not in the other, whose lines are then those that follow them: 0 if the two
/// begin alike, or if no few lines dropped make them.
std::size_t linesDropped(const TextPicture& before, const TextPicture& after) {
  const TextLines& was = before.lines;
  const TextLines& now = after.lines;
  if (now.empty() || was.empty() || was.front() == now.front()) return 0;
  const auto second = std::next(now.begin());
  auto line = std::next(was.begin());
  for (std::size_t dropped = 1; dropped < std::min(was.size(), mostDropped); ++dropped, ++line) {
    if (*line != now.front()) continue;
    // The first line alone may be one of many alike, as blank lines are.
    if (second == now.end() || std::next(line) == was.end() || *std::next(line) == *second) return dropped;
  }
  return 0;
}

SDL_Rect united(const SDL_Rect& one, const SDL_Rect& other) {
  const int left = std::min(one.x, other.x);
  const int top = std::min(one.y, other.y);
  return {left, top, std::max(one.x + one.w, other.x + other.w) - left, std::max(one.y + one.h, other.y + other.h) - top};
}

/// The alpha of the pixels of the bands, a band after another, if all of them are white; else none.
std::vector<std::uint8_t> alphaOf(const Image& image, const std::vector<SDL_Rect>& bands) {
  std::size_t pixels = 0;
  for (const SDL_Rect& band : bands) pixels += static_cast<std::size_t>(band.w) * band.h;
  std::vector<std::uint8_t> alpha(pixels);
  std::uint8_t* to = alpha.data();
  std::uint32_t notWhite = 0;
#if defined(__SSE2__)
  const __m128i white = _mm_set1_epi32(0xFFFFFF);
  __m128i notWhiteOfAny = _mm_setzero_si128();
#endif
  for (const SDL_Rect& band : bands) {
    for (int y = band.y; y < band.y + band.h; ++y) {
      const std::uint32_t* const from = image.row(y).data() + band.x;
      int x = 0;
#if defined(__SSE2__)
      // Sixteen at a time: the alphas, of up to 255, packed to bytes.
      for (; band.w - x >= 16; x += 16, to += 16) {
        const auto alphasOf = [&](int part) {
          const __m128i pixel = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x) + part);
          notWhiteOfAny = _mm_or_si128(notWhiteOfAny, _mm_andnot_si128(pixel, white));
          return _mm_srli_epi32(pixel, 24);
        };
        const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(alphasOf(0), alphasOf(1)), _mm_packs_epi32(alphasOf(2), alphasOf(3)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), bytes);
      }
#endif
      for (; x < band.w; ++x) {
        notWhite |= ~from[x] & 0xFFFFFF;
        *to++ = static_cast<std::uint8_t>(from[x] >> 24);
      }
    }
  }
#if defined(__SSE2__)
  notWhite |= static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(notWhiteOfAny, _mm_setzero_si128())) ^ 0xFFFF);
#endif
  if (notWhite != 0) alpha = {};
  return alpha;
}

/// Bands of rows that hold ink, each between rows that hold none and cut to the columns that hold some, in the order of their rows,
/// and the alpha of their pixels where all of them are white, as a text's are.
/// Where a line of text lies between blank rows, a band holds it; the cost of drawing a picture lies in its inked pixels more than in
/// the copies or the blank pixels within a band, so that cutting the bands finer gains nothing.
std::pair<std::vector<SDL_Rect>, std::vector<std::uint8_t>> inkOf(const Image& image) {
  const auto inked = [](std::uint32_t pixel) { return pixel >> 24 != 0; };
  // Blank pixels are passed over a stride at a time, each read without stopping, which the compiler does several at once.
  constexpr std::ptrdiff_t stride = 16;
  const auto strideInked = [](const std::uint32_t* pixels) {
    std::uint32_t all = 0;
    for (std::ptrdiff_t at = 0; at < stride; ++at) all |= pixels[at];
    return all >> 24 != 0;
  };
  std::vector<SDL_Rect> bands;
  for (int y = 0; y < image.height(); ++y) {
    const std::span<const std::uint32_t> row = image.row(y);
    const std::uint32_t* const begin = row.data();
    const std::uint32_t* first = begin;
    const std::uint32_t* end = begin + row.size();
    while (end - first >= stride && !strideInked(first)) first += stride;
    first = std::find_if(first, end, inked);
    if (first == end) continue;
    while (end - first >= stride && !strideInked(end - stride)) end -= stride;
    while (!inked(end[-1])) --end;
    const SDL_Rect line{static_cast<int>(first - begin), y, static_cast<int>(end - first), 1};
    if (bands.empty() || bands.back().y + bands.back().h != y)
      bands.push_back(line);
    else
      bands.back() = united(bands.back(), line);
  }
  bands.shrink_to_fit();
  std::vector<std::uint8_t> alpha = alphaOf(image, bands);
  return {std::move(bands), std::move(alpha)};
}

}  // namespace

bool TextCache::TextsLast::operator()(const Key& one, const Key& other) const {
  const auto allButCharacters = [](const Key& key) {
    const auto& [text, font, size, wrapWidth, align, scale] = key;
    return std::tuple(text.size(), font, size, wrapWidth, align, scale);
  };
  const auto first = allButCharacters(one);
  const auto second = allButCharacters(other);
  if (first != second) return first < second;
  return std::get<0>(one) < std::get<0>(other);
}

std::size_t TextCache::Piece::bytes() const {
  using Pieces = decltype(Entry::pieces);
  const auto pixels = static_cast<std::size_t>(frame.size.width * frame.size.height) * sizeof(std::uint32_t);
  // The image, its surface and the painter's texture of it, with what each holds besides its pixels.
  constexpr std::size_t images = heapBlock(sizeof(Image) + 2 * sizeof(long)) + 2 * heapBlock(sizeof(SDL_Surface)) + 1024;
  const std::size_t inkBytes = heapBlock(sizeof(Ink) + 2 * sizeof(long)) +
                               (ink->bands.empty() ? 0 : heapBlock(ink->bands.capacity() * sizeof(SDL_Rect))) +
                               (ink->alpha.empty() ? 0 : heapBlock(ink->alpha.capacity()));
  return heapBlock(listNode<std::list<Piece>>) + heapBlock(mapNode<Pieces>) + images + 2 * heapBlock(pixels) + inkBytes;
}

std::size_t TextCache::Entry::bytes() const {
  const auto string = [](std::size_t capacity) { return capacity < sizeof(std::string) ? 0 : heapBlock(capacity + 1); };
  // A copy's characters are counted as a string of their own would be: the entry keeps them however long their text does.
  return heapBlock(listNode<std::list<Entry>>) + heapBlock(mapNode<decltype(index_)>) + heapBlock(mapNode<decltype(stamped_)>) +
         string(copy ? copy->view().size() : owned.capacity()) + string(font.capacity()) + picture.bytes() - sizeof(TextPicture);
}

TextCache::StampKey TextCache::Entry::stampKey() const {
  const auto& [_, fontName, size, wrapWidth, align, scale] = key;
  return {stamp, stamp == 0 ? reinterpret_cast<std::uintptr_t>(this) : 0, fontName, size, wrapWidth, align, scale};
}

const TextPicture& TextCache::use(std::list<Entry>::iterator entry, std::uint64_t stamp) {
  entries_.splice(entries_.begin(), entries_, entry);
  entry->used = ++uses_;
  // The entry is found by the stamp from now on, in the node that it had: nothing is allocated.
  if (stamp != 0 && entry->stamp != stamp) {
    auto node = stamped_.extract(entry->stampKey());
    entry->stamp = stamp;
    node.key() = entry->stampKey();
    stamped_.insert(std::move(node));
  }
  return entry->picture;
}

const TextPicture& TextCache::picture(const engine::TextRun& run, float scale) {
  const auto bits = [](float number) { return std::bit_cast<std::uint32_t>(number); };
  const auto keyOver = [&](std::string_view text, std::string_view font) {
    return Key(text, font, bits(run.style.size), bits(run.style.wrapWidth), run.hAlign, bits(scale));
  };
  if (run.stamp != 0) {
    const StampKey key(run.stamp, 0, run.style.font, bits(run.style.size), bits(run.style.wrapWidth), run.hAlign, bits(scale));
    if (const auto found = stamped_.find(key); found != stamped_.end()) return use(found->second, 0);
  }
  if (const auto found = index_.find(keyOver(run.text, run.style.font)); found != index_.end()) return use(found->second, run.stamp);

  // A run's copy holds its text, which is kept without a copy of its own.
  const bool copied = run.copy && run.copy->view().data() == run.text.data() && run.copy->view().size() == run.text.size();
  entries_.push_front({copied ? run.copy->shared_from_this() : nullptr, copied ? std::string() : std::string(run.text),
                       std::string(run.style.font), pictureOf(typesetter_, entries_, run, scale)});
  Entry& entry = entries_.front();
  entry.key = keyOver(entry.text(), entry.font);
  entry.used = ++uses_;
  entry.stamp = run.stamp;
  try {
    entry.indexed = index_.emplace(entry.key, entries_.begin()).first;
    try {
      stamped_.emplace(entry.stampKey(), entries_.begin());
    } catch (...) {
      index_.erase(entry.indexed);
      throw;
    }
  } catch (...) {
    entries_.pop_front();
    throw;
  }
  if (entry.text().size() >= longText) follow(entry);
  bytes_ += entry.bytes();
  keepWithinBudget(nullptr);
  return entry.picture;
}

void TextCache::follow(Entry& entry) {
  // Among those drawn in this frame or the one before, the one drawn last.
  const auto style = [](const Key& key) {
    return std::tuple(std::get<1>(key), std::get<2>(key), std::get<3>(key), std::get<4>(key), std::get<5>(key));
  };
  for (auto other = std::next(entries_.begin()); other != entries_.end() && other->used > keptAfter_; ++other) {
    if (other->pieces.empty() || style(other->key) != style(entry.key)) continue;
    if (other->after) other->after->before = nullptr;
    other->after = &entry;
    entry.before = &*other;
    if (std::ranges::find(followed_, &*other) == followed_.end()) followed_.push_back(&*other);
    // Where the lines are those of the text before from a line on, its grid of pieces moves up with them, by whole pixels.
    const TextPicture& was = other->picture;
    TextPicture& now = entry.picture;
    entry.dropped = linesDropped(was, now);
    const auto moved = static_cast<int>(was.lineTop(entry.dropped)) - was.gridTop;
    now.gridTop = -(moved % TextPicture::pieceHeight);
    entry.rowsDropped = moved / TextPicture::pieceHeight;
    return;
  }
}

const TextCache::Piece* TextCache::paintedBefore(const Entry& entry, std::pair<int, int> place) {
  const Entry* const before = entry.before;
  if (!before) return nullptr;
  const int row = place.second + entry.rowsDropped;
  const auto found = before->pieces.find({place.first, row});
  if (found == before->pieces.end() ||
      !typesetter_.paintsAlike(before->picture, row, entry.picture, place.first, place.second, entry.dropped))
    return nullptr;
  return &*found->second;
}

const TextPicture& TextCache::pictureCutFromTop() {
  Entry& entry = entries_.front();
  if (entry.picture.gridTop != 0) {
    while (!entry.pieces.empty()) drop(entry.pieces.begin()->second);
    entry.picture.gridTop = 0;
    lastPiece_ = nullptr;
  }
  return entry.picture;
}

const engine::SpriteFrame& TextCache::piece(int column, int row) {
  Entry& entry = entries_.front();
  const std::pair place(column, row);
  // The text of a piece is used when the piece is, and stays the first.
  if (const auto found = entry.pieces.find(place); found != entry.pieces.end()) {
    pieces_.splice(pieces_.begin(), pieces_, found->second);
    found->second->used = entry.used = ++uses_;
    lastPiece_ = &*found->second;
    return found->second->frame;
  }

  // The same pixels are shared, and counted for each, as both may yet be drawn.
  const Piece* const before = paintedBefore(entry, place);
  if (before) {
    pieces_.push_front({&entry, place, before->frame, uses_ + 1, before->ink});
  } else {
    std::shared_ptr<const Image> image = typesetter_.paint(entry.picture, column, row);
    auto [bands, alpha] = inkOf(*image);
    auto ink = std::make_shared<const Ink>(Ink{std::move(bands), std::move(alpha)});
    pieces_.push_front({&entry, place, wholeFrame(std::move(image)), uses_ + 1, std::move(ink)});
  }
  try {
    entry.pieces.emplace(place, pieces_.begin());
  } catch (...) {
    pieces_.pop_front();
    throw;
  }
  entry.used = ++uses_;
  piecesPainted_ += before == nullptr;
  bytes_ += pieces_.front().bytes();
  keepWithinBudget(&pieces_.front());
  lastPiece_ = &pieces_.front();
  return pieces_.front().frame;
}

void TextCache::startFrame() {
  keptAfter_ = frameStart_;
  frameStart_ = uses_;
  dropFollowedPieces();
  keepWithinBudget(nullptr);
}

void TextCache::dropFollowedPieces() {
  std::erase_if(followed_, [&](Entry* entry) {
    const Entry* const after = entry->after;
    if (!after) return true;
    for (auto piece = entry->pieces.begin(); piece != entry->pieces.end();) {
      const auto [column, row] = piece->first;
      const auto next = std::next(piece);
      if (piece->second->used <= keptAfter_ && after->pieces.contains({column, row - after->rowsDropped})) drop(piece->second);
      piece = next;
    }
    // Looked at again while the entry after has pieces to come.
    return entry->pieces.empty() || after->used <= keptAfter_;
  });
}

void TextCache::keepWithinBudget(const Piece* inUse) {
  // The text in use is the first, and its piece in use too. What was used last goes last: once the one used longest ago is kept,
  // all are.
  while (bytes_ > budget_) {
    const bool pieceToGo = !pieces_.empty() && &pieces_.back() != inUse && pieces_.back().used <= keptAfter_;
    const bool textToGo = entries_.size() > 1 && entries_.back().used <= keptAfter_;
    if (pieceToGo && (!textToGo || pieces_.back().used < entries_.back().used)) {
      drop(std::prev(pieces_.end()));
    } else if (textToGo) {
      drop(std::prev(entries_.end()));
    } else {
      break;
    }
  }
}

void TextCache::drop(std::list<Piece>::iterator piece) {
  bytes_ -= piece->bytes();
  piece->text->pieces.erase(piece->place);
  pieces_.erase(piece);
}

void TextCache::drop(std::list<Entry>::iterator entry) {
  while (!entry->pieces.empty()) drop(entry->pieces.begin()->second);
  bytes_ -= entry->bytes();
  if (entry->before) entry->before->after = nullptr;
  if (entry->after) entry->after->before = nullptr;
  stamped_.erase(entry->stampKey());
  index_.erase(entry->indexed);
  std::erase(followed_, &*entry);
  entries_.erase(entry);
}

}  // namespace sdl

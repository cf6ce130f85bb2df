#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

/// Plain values in pages of `pageSize`, held by pointer, so that growing moves none of them but those of a first page that is not
/// yet full: a long array grows by a page at a time, at the cost of a few, and a short one takes no more room than a vector would.
/// Growing is all or nothing.
template <class Value, unsigned PageShift = 14>
class PagedArray {
 public:
  /// Large enough that a long array is few pages to give back at once.
  static constexpr unsigned pageShift = PageShift;
  static constexpr std::size_t pageSize = std::size_t{1} << pageShift;

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::size_t capacity() const { return pages_.size() > 1 ? pages_.size() << pageShift : firstCapacity_; }
  Value& operator[](std::size_t at) { return pages_[at >> pageShift][at & (pageSize - 1)]; }
  const Value& operator[](std::size_t at) const { return pages_[at >> pageShift][at & (pageSize - 1)]; }

  /// Room for so many values, so that pushes up to there cannot fail. The first page doubles, as a vector does.
  void reserve(std::size_t size) {
    if (size > capacity()) grow(size);
  }
  /// There must be room for it.
  void push_back(Value value) noexcept { (*this)[size_++] = value; }
  /// So many values, all alike; without room for them, as it was.
  void assign(std::size_t size, Value value) {
    reserve(size);
    refill(size, value);
  }
  /// The same within the room that there is, which must hold them.
  void refill(std::size_t size, Value value) noexcept {
    size_ = size;
    for (std::size_t at = 0; at < size; ++at) (*this)[at] = value;
  }
  /// Drops the values from `size` on, and keeps the room.
  void truncate(std::size_t size) noexcept { size_ = std::min(size_, size); }
  /// Drops the values from `size` on and gives back the pages that the rest do not take, all of them if there is no rest. The first
  /// page stays for a rest, as it is: making a smaller one would be the only allocation of the call, and after a long run of values,
  /// the heap's search for it costs more than giving back the pages does.
  void shrink(std::size_t size) noexcept {
    truncate(size);
    const std::size_t needed = (size + pageSize - 1) >> pageShift;
    while (pages_.size() > std::max<std::size_t>(needed, 1)) pages_.pop_back();
    if (needed == 0) {
      pages_.clear();
      firstCapacity_ = 0;
    }
  }

 private:
  void grow(std::size_t size) {
    if (size <= pageSize) return growFirst(std::min(pageSize, std::max({size, std::size_t{16}, 2 * firstCapacity_})));
    if (firstCapacity_ < pageSize) growFirst(pageSize);
    std::vector<std::unique_ptr<Value[]>> added((size + pageSize - 1) / pageSize - pages_.size());
    for (auto& page : added) page = std::make_unique_for_overwrite<Value[]>(pageSize);
    pages_.reserve(pages_.size() + added.size());
    for (auto& page : added) pages_.push_back(std::move(page));
  }
  void growFirst(std::size_t capacity) {
    auto page = std::make_unique_for_overwrite<Value[]>(capacity);
    if (pages_.empty()) {
      pages_.push_back(std::move(page));
    } else {
      std::copy_n(pages_.front().get(), std::min(size_, firstCapacity_), page.get());
      pages_.front() = std::move(page);
    }
    firstCapacity_ = capacity;
  }

  std::vector<std::unique_ptr<Value[]>> pages_;
  std::size_t firstCapacity_ = 0;
  std::size_t size_ = 0;
};

}  // namespace engine

#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace sdl {

/// The bytes of a file, mapped read-only into memory for as long as this lives: the system reads the pages that are looked at, once,
/// and none of them is copied onto the heap. A file cut short while it is mapped, as a copy made over it cuts it first, ends no
/// process that reads it: from the first read of a page that is gone, all of its bytes read as zeros, and `cutShort` says so.
/// That holds for up to `mostGuarded` files mapped at once.
class MappedFile {
 public:
  /// Throws std::runtime_error, one line naming the file and the cause: it cannot be opened, is not a file, is empty, or cannot be
  /// mapped.
  explicit MappedFile(const std::string& path);
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  std::span<const std::byte> bytes() const { return {data_, size_}; }
  /// Whether a read met a page of the file that was gone, since when its bytes are zeros. Safe to call from any thread.
  bool cutShort() const;

  static constexpr std::size_t mostGuarded = 64;

 private:
  const std::byte* data_ = nullptr;
  std::size_t size_ = 0;
  /// Its place among the files guarded against being cut short, if it has one.
  std::size_t guard_ = mostGuarded;
};

}  // namespace sdl

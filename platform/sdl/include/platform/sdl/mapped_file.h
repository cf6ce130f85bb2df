#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace sdl {

/// The bytes of a file, mapped read-only into memory for as long as this lives: the system reads the pages that are looked at, once,
/// and none of them is copied onto the heap.
class MappedFile {
 public:
  /// Throws std::runtime_error, one line naming the file and the cause: it cannot be opened, is not a file, is empty, or cannot be
  /// mapped.
  explicit MappedFile(const std::string& path);
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  std::span<const std::byte> bytes() const { return {data_, size_}; }

 private:
  const std::byte* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace sdl

#include "platform/sdl/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace sdl {
namespace {

[[noreturn]] void fail(const std::string& what, const std::string& path, const char* cause) {
  throw std::runtime_error("cannot " + what + " " + path + ": " + cause);
}

}  // namespace

MappedFile::MappedFile(const std::string& path) {
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) fail("open", path, std::strerror(errno));
  const auto map = [&]() -> const char* {
    struct stat status {};
    if (::fstat(file, &status) != 0) return std::strerror(errno);
    if (!S_ISREG(status.st_mode)) return "it is not a file";
    if (status.st_size == 0) return "it is empty";
    const auto size = static_cast<std::size_t>(status.st_size);
    void* const mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
    if (mapped == MAP_FAILED) return std::strerror(errno);
    data_ = static_cast<const std::byte*>(mapped);
    size_ = size;
    return nullptr;
  };
  const char* const cause = map();
  // The mapping outlives the descriptor.
  ::close(file);
  if (cause) fail("map", path, cause);
}

// A mapped file holds its mapping from its making on.
MappedFile::~MappedFile() { ::munmap(const_cast<std::byte*>(data_), size_); }

}  // namespace sdl

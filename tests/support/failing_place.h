#pragma once

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "support/art_folder.h"

namespace test {

/// A folder in which a file cannot be written, each in its own way, made for one test and undone after. Where this process cannot
/// make one of them (a disk of its own needs root), `unavailable` says why.
class FailingPlace {
 public:
  enum Kind {
    full,        ///< the file's name is a link to a device that is always full
    directory,   ///< a folder stands at the file's name
    readOnly,    ///< the folder cannot be written
    smallDisk,   ///< the folder is a disk of its own, which is full
    sizeLimited  ///< the process may write no byte to a file
  };
  static constexpr Kind all[] = {full, directory, readOnly, smallDisk, sizeLimited};

  /// `name` is the file's name in the folder; `old` is written there first, where a file can be, and must be there after.
  FailingPlace(Kind kind, const std::string& name, const std::string& old = "old") : kind_(kind), file_(scratch_.path() / "in" / name) {
    const std::filesystem::path in = file_.parent_path();
    std::filesystem::create_directories(in);
    switch (kind) {
      case full:
        std::filesystem::create_symlink("/dev/full", file_);
        cause_ = std::strerror(ENOSPC);
        old_.reset();
        return;
      case directory:
        std::filesystem::create_directory(file_);
        cause_ = std::strerror(EISDIR);
        old_.reset();
        return;
      case readOnly:
        if (geteuid() == 0) {
          // Root writes whatever the permissions say.
          mountDisk("size=64k");
          writeOld(old);
          if (::mount(nullptr, in.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) unavailable_ = std::strerror(errno);
          cause_ = std::strerror(EROFS);
          return;
        }
        writeOld(old);
        std::filesystem::permissions(in, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        cause_ = std::strerror(EACCES);
        return;
      case smallDisk:
        mountDisk("size=64k");
        writeOld(old);
        if (!unavailable_) fill();
        cause_ = std::strerror(ENOSPC);
        return;
      case sizeLimited:
        writeOld(old);
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &limit_);
        rlimit small = limit_;
        small.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &small);
        cause_ = std::strerror(EFBIG);
        return;
    }
  }
  FailingPlace(const FailingPlace&) = delete;
  FailingPlace& operator=(const FailingPlace&) = delete;
  ~FailingPlace() {
    if (kind_ == sizeLimited) setrlimit(RLIMIT_FSIZE, &limit_);
    if (mounted_) umount2(folder().c_str(), MNT_DETACH);
    std::error_code ignored;
    std::filesystem::permissions(folder(), std::filesystem::perms::owner_all, ignored);
  }

  /// Why this process cannot make such a place, if it cannot.
  const std::optional<std::string>& unavailable() const { return unavailable_; }
  std::filesystem::path folder() const { return file_.parent_path(); }
  const std::filesystem::path& file() const { return file_; }
  /// The system's words for what stops the write.
  const std::string& cause() const { return cause_; }
  /// What the file held before, if it could hold anything.
  const std::optional<std::string>& old() const { return old_; }

  /// The names in the folder, which the failed write must not have added to.
  std::vector<std::string> names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder())) names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
  }

 private:
  void mountDisk(const char* options) {
    if (::mount("tmpfs", folder().c_str(), "tmpfs", 0, options) != 0) {
      unavailable_ = std::string("cannot mount a disk of its own: ") + std::strerror(errno);
      return;
    }
    mounted_ = true;
  }
  /// The rest of the disk, with a file of its own.
  void fill() const {
    std::ofstream filler(folder() / "filler", std::ios::binary);
    const std::string page(4096, 'f');
    while (filler.write(page.data(), std::ssize(page)) && filler.flush()) {
    }
  }
  void writeOld(const std::string& old) {
    if (unavailable_) return;
    std::ofstream(file_, std::ios::binary) << old;
    old_ = old;
  }

  ArtFolder scratch_;
  Kind kind_;
  std::filesystem::path file_;
  std::string cause_;
  std::optional<std::string> old_;
  std::optional<std::string> unavailable_;
  bool mounted_ = false;
  rlimit limit_{};
};

}  // namespace test

#pragma once

#include <exception>
#include <ostream>
#include <set>
#include <string_view>

#include "catalogue/catalogue.h"

namespace viewer {

/// The layouts that could not be built or drawn. Each is named once, with its cause, on a line of its own.
class Failures {
 public:
  explicit Failures(std::ostream& err) : err_(err) {}

  /// Runs `step` for the layout, and says whether it came through.
  template <class Step>
  bool attempt(const catalogue::Entry& entry, Step&& step) {
    try {
      step();
      return true;
    } catch (const std::exception& error) {
      if (names_.insert(entry.name).second) err_ << entry.name << ": " << error.what() << '\n';
      return false;
    }
  }

  std::size_t count() const { return names_.size(); }

 private:
  std::ostream& err_;
  std::set<std::string_view> names_;
};

}  // namespace viewer

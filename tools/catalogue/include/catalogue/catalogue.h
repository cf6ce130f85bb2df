#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "ui_runtime/streamed_layout.h"

/// Every layout there is, for the tools and tests that deal with all of them. The build derives it from the feature folders.
namespace catalogue {

struct Entry {
  std::string_view name;
  std::string_view feature;
  /// Only a reporting layout is given the handler.
  std::unique_ptr<ui::ExportJsonLayout> (*make)(ui::CompleteHandler handler);
};

/// By feature, then by file name.
std::span<const Entry> all();
/// Null if there is no class of that name.
const Entry* find(std::string_view name);

}  // namespace catalogue

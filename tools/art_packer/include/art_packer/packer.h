#pragma once

#include <filesystem>
#include <vector>

#include "art_packer/sheet_writer.h"

namespace art {

struct Job {
  std::vector<std::filesystem::path> tables;
  std::filesystem::path styles;
  /// Names the sheets that are written even if they hold no frame. Optional.
  std::filesystem::path sheetList;
  std::filesystem::path output;
  SheetForm form;
};

/// Paints every frame of the tables and writes the sheets and the loose files. Throws std::runtime_error at the first fault.
void pack(const Job& job);

}  // namespace art

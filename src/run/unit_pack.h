// A unit pack: a folder of unit folders, each holding one unit's FLIC files.
// Every folder under the pack's folder, that folder included, that holds .flc
// or .fli files is one unit; its files find their slots by the name rule.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "run/slot_table.h"

namespace orlanvex {

struct PackUnit {
  std::string folder;         // the unit's folder: the pack folder joined with relative_path
  std::string relative_path;  // to the pack folder, with kPathSeparator; empty for the pack folder
  std::array<std::optional<std::string>, kSlotCount> slot_files;  // index slot - 1
  std::vector<std::string> unknown_files;  // FLIC files whose names fit no slot: skipped
  std::vector<std::string> clashes;        // one line per slot named by two files or more

  // The relative path, or "." for the pack folder itself.
  std::string Name() const;
};

// The units, sorted by relative path; inside a unit the files are taken in
// name order. Raises Error naming pack_folder when it is no folder or cannot
// be read; a subfolder that cannot be read is left out.
std::vector<PackUnit> FindPackUnits(const std::string& pack_folder);

// True for a name ending in .flc or .fli, letter case aside.
bool IsFlicFileName(const std::string& name);

}  // namespace orlanvex

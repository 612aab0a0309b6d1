// A unit pack: a folder of unit folders, each holding one unit's FLIC files.
// Every folder under the pack's folder, that folder included, that holds .flc
// or .fli files is one unit; its files find their slots by the name rule.
#pragma once

#include <string>
#include <vector>

#include "run/unit.h"

namespace orlanvex {

// The units, sorted by their paths under the pack folder, each exporting to
// the same path under export_root (the pack folder itself to export_root);
// inside a unit the files are taken in name order. A unit whose files cannot
// all be read, or name one slot twice, or none at all, carries its problems.
// Raises Error naming pack_folder when it is no folder or cannot be read; a
// subfolder that cannot be read is left out.
std::vector<Unit> FindPackUnits(const std::string& pack_folder, const std::string& export_root);

}  // namespace orlanvex

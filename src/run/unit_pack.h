// A unit pack: a folder of unit folders. A folder under the pack's folder,
// that folder included, that holds a Civilization III INI is one unit, its
// slots from the INI; one without an INI that holds .flc or .fli files is a
// unit whose files find their slots by the name rule, unless every one of
// them is a file some unit's INI names (a Shared folder, a unit's Anims).
#pragma once

#include <string>
#include <vector>

#include "run/slot_mapping.h"
#include "run/unit.h"

namespace orlanvex {

// The units, sorted by their paths under the pack folder, each exporting to
// the same path under export_root (the pack folder itself to export_root);
// inside a unit the files are taken in name order. A unit whose files cannot
// all be read, or name one slot twice, or none at all, carries its problems,
// as does one whose INI cannot give its slots. INI paths that climb out of
// the pack folder are flagged as outside it.
// Raises Error naming pack_folder when it is no folder or cannot be read; a
// subfolder that cannot be read is left out.
// "<pack_folder>: no folder under it holds .flc or .fli files": what a front
// end says of a pack folder in which FindPackUnits found no unit.
std::string NoUnitsText(const std::string& pack_folder);

// A folder given where one unit or a pack may stand (dropped on a program,
// given as a FILE) is a pack when it holds neither an INI nor FLIC files of
// its own: a unit folder always holds one of them.
bool IsPackFolder(const std::string& folder);

std::vector<Unit> FindPackUnits(const std::string& pack_folder, const std::string& export_root,
                                const SlotMapping& mapping);

}  // namespace orlanvex

// Files named for their slots: "walk.flc" or "Walk.FLC" fills the Walk slot,
// so that a shell's "units/goblin/*.flc", or files dropped onto the program,
// need no option each.
#pragma once

#include <string>

#include "run/slot_table.h"

namespace orlanvex::cli {

// The slot whose option name (its GIF name) equals the file's name without
// its extension, letter case aside; nullptr when none does.
const AnimationSlot* SlotNamedBy(const std::string& file_path);

// The names a file may have, e.g. "walk, run, idle1, ...".
std::string KnownSlotNames();

}  // namespace orlanvex::cli

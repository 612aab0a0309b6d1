// Files named for their slots, one rule wherever a file arrives without a
// slot (files on the command line, a unit pack's folders, files dropped on
// the window): the name's stem, lower-cased and stripped to its letters and
// digits, fills the slot whose GIF name or alias is its longest suffix.
// "ArcherWalk.flc" fills Walk, "Goblin_Attack2.FLC" Attack 2, "Death.flc" Die 1.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orlanvex {

// The slot (1..13) a file stem names, or nothing when no name or alias ends it.
std::optional<int> SlotForFileName(std::string_view stem);

// The same for a path: its file name without the last extension.
std::optional<int> SlotForFilePath(const std::string& path);

// True for a path whose file name is a stem and .flc or .fli, letter case
// aside: the files the name rule, a pack and a drop take for FLIC files.
bool IsFlicFileName(const std::string& path);

// The names a file may end in, e.g. "walk, run, ..., die2 (also idle, attack, ...)".
std::string KnownSlotNames();

}  // namespace orlanvex

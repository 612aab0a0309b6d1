// Stale sprites: sprite files in the export folder that a run did not write,
// left by an earlier run of other slots or longer animations. They would ship
// beside an index that does not list them, so the run counts them and, when
// asked, removes them.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace orlanvex {

// True for exactly the names the run writes sprites under: a sprite number
// of the slot table, "_", a frame number, ".bmp"; decimal, no leading zeros.
bool IsSpriteFileName(const std::string& name);

// The sprite files in export_dir whose names are not in written, sorted.
// Only regular files count; a folder of that name is no sprite.
std::vector<std::string> StaleSpriteFiles(const std::string& export_dir,
                                          const std::set<std::string>& written);

// Removes the named files from export_dir; returns how many went.
std::size_t RemoveSpriteFiles(const std::string& export_dir, const std::vector<std::string>& names);

}  // namespace orlanvex
